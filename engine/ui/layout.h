#pragma once
// UI units and screen anchoring. The UI camera shows a reference frame of kUiWidth x kUiHeight
// units whole on any screen: the height when the screen is at least as wide as the frame's
// aspect, the width on taller screens (which then show more than kUiHeight top to bottom).
#include "engine/behaviour.h"
#include "engine/math.h"

namespace engine {

constexpr int kUiLayer = 5;
constexpr float kUiHeight = 1920;
constexpr float kUiWidth = 1080;

// The screen in UI units.
float ui_width(const World& world);
float ui_height(const World& world);
// UI units to one screen pixel.
float ui_units_per_pixel(const World& world);

// Keeps the UI camera showing the reference frame (put it on the UI camera's object).
class UiCameraFit : public Behaviour {
 public:
  ENGINE_KIND(UiCameraFit, Behaviour);
  void awake() override { apply(); }
  void update(float) override { apply(); }
  void apply();
};

// Keeps the object at a point of the screen (0..1 across and up) plus an offset in UI units,
// so the layout follows any aspect without stretching. A point on an edge keeps clear of the
// part of that edge the device covers.
class UiAnchor : public Behaviour {
 public:
  ENGINE_KIND(UiAnchor, Behaviour);
  UiAnchor(Vec2 point, Vec2 offset) : point(point), offset(offset) {}
  void awake() override { apply(); }
  void update(float) override { apply(); }
  void apply();

  Vec2 point{0.5f, 0.5f};
  Vec2 offset{};
  // Across, the point is taken in a centred column this wide (UI units) where the screen is
  // wider; 0: the whole screen.
  float column = 0;
};

}  // namespace engine
