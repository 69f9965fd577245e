#pragma once
// The stage screen's layout by the screen's shape and what stands open. A landscape screen (a
// desktop window, a tablet turned) has room at the sides and little in height: the move counter
// moves beside the board, the board takes the height it frees, and the HUD's corners stand in a
// column round the board rather than at the screen's far corners. The open side menu's panel
// reaches down into the board's room: the board then fits below it. The first
// stage's tutorial stands at the foot of the screen: the board fits above it. So neither ever
// covers the board.
#include "engine/behaviour.h"

namespace engine {
class UiAnchor;
}

namespace engine {
class Label;
}

namespace numbox {

class BoardCameraFit;

class WideLayout : public engine::Behaviour {
 public:
  ENGINE_KIND(WideLayout, engine::Behaviour);
  void awake() override { apply(); }
  // Late, so a menu or tutorial opened this frame moves the board before the frame is drawn.
  void late_update(float) override { apply(); }
  void apply();

  engine::UiAnchor* counter = nullptr;
  BoardCameraFit* board = nullptr;
  // The line under the board that names a stage's idea: in portrait the board keeps over it.
  engine::Label* lesson = nullptr;
  // Wider than this share of its height counts as landscape.
  static constexpr float kWide = 1.25f;
  // Landscape: the HUD's anchors in a centred column this share of the screen's height wide.
  static constexpr float kColumnShare = 1.3f;
  // UI units between the board's room and a panel beside it.
  static constexpr float kGap = 40;

 private:
  float column_ = -1;  // the column the anchors were last given
};

}  // namespace numbox
