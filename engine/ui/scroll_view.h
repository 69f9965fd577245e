#pragma once
// A vertical scroll view: a drag that begins inside its rectangle, or the mouse wheel over it,
// moves its content object, kept between the top and `content_height` below it. Drawing and
// button presses clip to the rectangle; a drag past a small slop lets a pressed button go
// unclicked, so scrolling never chooses what the finger started on.
#include "engine/handle.h"
#include "engine/ui/widget.h"

namespace engine {

class ScrollView : public Widget {
 public:
  ENGINE_KIND(ScrollView, Widget);
  ObjectId content{};
  float content_height = 0;
  float wheel_step = 120;  // UI units a notch of the wheel moves
  static constexpr float kClickSlop = 24;
  void update(float dt) override;
  float offset() const { return offset_; }
  void scroll_to(float offset);
  // Scrolls the least that brings the world rectangle wholly into the view (its top, where it
  // is taller than the view).
  void scroll_into_view(Vec2 min, Vec2 max);
  // A world rectangle of `o` cut to what the scroll views it moves in leave in sight; none left
  // is a line of no height at the edge it went past.
  static void clip_to_views(const GameObject& o, Vec2& min, Vec2& max);

 private:
  bool dragging_ = false;
  float dragged_ = 0;
  float offset_ = 0;
};

}  // namespace engine
