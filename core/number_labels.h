#pragma once
// The number label a box shows on the HUD: a box asks for one as it is set up. The stage screen's
// label maker (ui/) gives it; with none in the world a box shows no label.
#include <string>

#include "engine/behaviour.h"

namespace engine {
class GameObject;
}

namespace numbox {

class NumberLabels : public engine::Behaviour {
 public:
  ENGINE_KIND(NumberLabels, engine::Behaviour);
  virtual void SetHpBar(engine::GameObject& actor, const std::string& tag) = 0;
};

}  // namespace numbox
