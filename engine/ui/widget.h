#pragma once
// Base of the UI widgets: a rectangle on the UI layer with colour, opacity and draw order.
// Sizes and positions are UI units (the UI camera shows 1920 of them top to bottom).
#include "engine/behaviour.h"
#include "engine/element.h"
#include "engine/input.h"
#include "engine/math.h"

namespace engine {

class Widget : public Element {
 public:
  ENGINE_KIND(Widget, Element);

  // What it covers (a label's box grows with its text).
  virtual Vec2 size() const { return size_; }
  void set_size(Vec2 size);
  Color color() const { return color_; }
  void set_color(Color color);
  // The widget's own opacity; what is drawn multiplies those of the widgets above it.
  float alpha() const override { return alpha_; }
  void set_alpha(float alpha) override;
  float effective_alpha() const;
  // Higher draws later (on top) and wins hit tests.
  int depth() const { return depth_; }
  void set_depth(int depth);

  // The widget's rectangle in the world of the UI camera (centre pivot, scaled with the object).
  void world_rect(Vec2& min, Vec2& max) const;
  bool covers(Vec3 world_point) const;

  // The first touch of this frame, and where it and its previous position fall in the world of
  // the camera that draws this widget. Null when there is no touch or no such camera.
  struct TouchHere {
    const Touch* touch = nullptr;
    Vec3 at{}, before{};
  };
  TouchHere first_touch() const;

 protected:
  void changed();

 private:
  Vec2 size_{100, 100};
  Color color_{};
  float alpha_ = 1;
  int depth_ = 0;
};

}  // namespace engine
