#pragma once
// UI units and screen anchoring. The UI camera shows kUiHeight units top to bottom whatever the
// window's size, and as many across as the aspect gives.
#include "engine/behaviour.h"
#include "engine/math.h"

namespace engine {

constexpr int kUiLayer = 5;
constexpr float kUiHeight = 1920;

// Width of the screen in UI units.
float ui_width(const World& world);

// Keeps the object at a point of the screen (0..1 across and up) plus an offset in UI units,
// so the layout follows any aspect without stretching.
class UiAnchor : public Behaviour {
 public:
  const char* kind() const override { return "UiAnchor"; }
  UiAnchor(Vec2 point, Vec2 offset) : point(point), offset(offset) {}
  void awake() override { apply(); }
  void update(float) override { apply(); }
  void apply();

  Vec2 point{0.5f, 0.5f};
  Vec2 offset{};
};

}  // namespace engine
