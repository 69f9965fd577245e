#pragma once
// Keeps a UI element over a world object, snapped to whole UI units, on every physics step.
#include "engine/behaviour.h"
#include "engine/handle.h"

namespace engine {
class Camera;
class GameObject;
}  // namespace engine

namespace numbox {

class HUDHP : public engine::Behaviour {
 public:
  ENGINE_KIND(HUDHP, engine::Behaviour);
  void fixed_update(float dt) override;

  engine::Camera* worldCam = nullptr;
  engine::Camera* uiCam = nullptr;
  engine::ObjectId target{};
};

}  // namespace numbox
