#pragma once
// Lays out the result window for the variant it opens as: the rows that variant shows, top to
// bottom in one rhythm, and the panel as tall as they need. On a failure Retry is the main
// action and the video skip steps down to the row of small buttons. A row whose texts have grown
// (the player's text size) is taller by as much, as their words come.
#include "engine/behaviour.h"
#include "engine/math.h"

namespace numbox {

class ResultLayout : public engine::Behaviour {
 public:
  ENGINE_KIND(ResultLayout, engine::Behaviour);
  // After the window's manager has chosen the variant (it is added after it).
  void on_enable() override { lay_out(); }
  void update(float) override;

  static constexpr engine::Vec2 kMain{640, 150};
  static constexpr engine::Vec2 kSmall{270, 150};
  static constexpr engine::Vec2 kSecond{540, 150};
  static constexpr float kGap = 28, kPadding = 60, kWidth = 920, kSmallStep = 290;

 private:
  void lay_out();
  float laid_for_ = 0;  // the rows' growth the layout stands for
};

}  // namespace numbox
