#pragma once
// A vertical scroll view: a drag that begins inside its rectangle moves its content object,
// kept between the top and `content_height` below it. Drawing clips to the rectangle.
#include "engine/handle.h"
#include "engine/ui/widget.h"

namespace engine {

class ScrollView : public Widget {
 public:
  const char* kind() const override { return "ScrollView"; }
  ObjectId content{};
  float content_height = 0;
  void update(float dt) override;
  float offset() const { return offset_; }
  void scroll_to(float offset);

 private:
  bool dragging_ = false;
  float offset_ = 0;
};

}  // namespace engine
