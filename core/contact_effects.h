#pragma once
// The burst a contact shows on the box it takes. The effect pool (above core/) gives it; with
// none in the world a contact shows no burst.
#include "engine/behaviour.h"

namespace engine {
class GameObject;
}

namespace numbox {

class ContactEffects : public engine::Behaviour {
 public:
  ENGINE_KIND(ContactEffects, engine::Behaviour);
  virtual void ShowEffect(engine::GameObject& box) = 0;
};

}  // namespace numbox
