#include "ui/wide_layout.h"

#include "core/board_camera_fit.h"
#include "engine/ui/layout.h"
#include "engine/world.h"

namespace numbox {

namespace {
// Portrait: the counter under the board. Landscape: at the right, level with the board's middle.
constexpr engine::Vec2 kBelow{0.5f, 0}, kBelowOffset{0, 200};
constexpr engine::Vec2 kBeside{1, 0.5f}, kBesideOffset{-420, -40};
constexpr float kPortraitRoomBottom = 330, kLandscapeRoomBottom = 120;
}  // namespace

void WideLayout::apply() {
  const bool wide = engine::ui_width(world()) > engine::ui_height(world()) * kWide;
  if (counter != nullptr) {
    counter->point = wide ? kBeside : kBelow;
    counter->offset = wide ? kBesideOffset : kBelowOffset;
    counter->apply();
  }
  if (board != nullptr) board->room_bottom = wide ? kLandscapeRoomBottom : kPortraitRoomBottom;
}

}  // namespace numbox
