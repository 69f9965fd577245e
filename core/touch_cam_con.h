#pragma once
// A touch control that orbits the main camera around a target: one finger turns, two pinch.
// Not part of the stage flow; kept for inspection scenes.
#include "engine/behaviour.h"
#include "engine/math.h"

namespace engine {
class Camera;
class GameObject;
}  // namespace engine

namespace numbox {

class TouchCamCon : public engine::Behaviour {
 public:
  const char* kind() const override { return "TouchCamCon"; }
  void start() override;
  void update(float dt) override;

  engine::GameObject* charTarget = nullptr;
  engine::Camera* cameratarget = nullptr;
  engine::Vec2 PrevPoint{};
  float orthoZoomSpeed = 0.05f;
  float moveSensitivityX = 1, moveSensitivityY = 1;
  bool updateZoomSensitivity = true;
  float minZoom = 1, maxZoom = 20;
  float perspectiveZoomSpeed = 0.5f;
};

}  // namespace numbox
