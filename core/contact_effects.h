#pragma once
// The burst a contact shows on the box it takes. The effect pool (above core/) gives it; with
// none in the world a contact shows no burst.
namespace engine {
class GameObject;
}

namespace numbox {

class ContactEffects {
 public:
  virtual ~ContactEffects() = default;
  virtual void ShowEffect(engine::GameObject& box) = 0;
};

}  // namespace numbox
