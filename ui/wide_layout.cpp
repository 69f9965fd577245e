#include "ui/wide_layout.h"

#include <algorithm>

#include "core/board_camera_fit.h"
#include "core/game_manager.h"
#include "engine/game_object.h"
#include "engine/ui/label.h"
#include "engine/ui/layout.h"
#include "engine/ui/widget.h"
#include "engine/world.h"
#include "ui/menu_set_controller.h"

namespace numbox {

namespace {
// Portrait: the counter under the board. Landscape: at the right, level with the board's middle.
constexpr engine::Vec2 kBelow{0.5f, 0}, kBelowOffset{0, 200};
constexpr engine::Vec2 kBeside{1, 0.5f}, kBesideOffset{-270, -40};
constexpr float kRoomTop = 400;
constexpr float kPortraitRoomBottom = 330, kLandscapeRoomBottom = 120;
constexpr float kPortraitRoomSide = 60;
// Landscape: the board keeps this far inside the HUD's column, clear of the counter beside it.
constexpr float kLandscapeRoomSide = 470;

// The world rectangle of a shown widget; false when it is not shown.
bool shown_rect(const engine::GameObject* o, engine::Vec2& low, engine::Vec2& high) {
  if (o == nullptr || !o->active_in_hierarchy()) return false;
  const auto* widget = o->get<engine::Widget>();
  if (widget == nullptr) return false;
  widget->world_rect(low, high);
  return true;
}
}  // namespace

void WideLayout::apply() {
  engine::World& w = world();
  const bool wide = engine::ui_width(w) > engine::ui_height(w) * kWide;
  if (counter != nullptr) {
    counter->point = wide ? kBeside : kBelow;
    counter->offset = wide ? kBesideOffset : kBelowOffset;
  }
  // The HUD's corners gather round the board: a column as wide as the screen is tall.
  const float column = wide ? engine::ui_height(w) * kColumnShare : 0;
  if (column != column_) {
    column_ = column;
    for (engine::UiAnchor* anchor : w.find_all<engine::UiAnchor>()) {
      anchor->column = column;
      anchor->apply();
    }
  }
  if (counter != nullptr) counter->apply();
  if (board == nullptr) return;
  // The fit adds the device's insets to its room; what stands on the screen has them already.
  const engine::World::Insets in = w.safe_insets();
  const float k = engine::ui_units_per_pixel(w);
  const float half = engine::ui_height(w) * 0.5f;
  float top = kRoomTop;
  float bottom = wide ? kLandscapeRoomBottom : kPortraitRoomBottom;
  engine::Vec2 low, high;
  const MenuSetController* menu = MenuSetController::instance(w);
  if (menu != nullptr && menu->MenuOn && shown_rect(menu->DisSet, low, high)) {
    top = std::max(top, half - low.y + kGap - in.top * k);
  }
  if (!wide && lesson != nullptr && !lesson->text().empty() &&
      shown_rect(&lesson->object(), low, high)) {
    bottom = std::max(bottom, half + high.y + kGap - in.bottom * k);
  }
  const GameManager* gm = GameManager::instance(w);
  const engine::GameObject* tutorial = gm != nullptr ? gm->Wins : nullptr;
  if (tutorial != nullptr && shown_rect(tutorial->find_child("Panel"), low, high)) {
    bottom = std::max(bottom, half + high.y + kGap - in.bottom * k);
  }
  const float side =
      wide ? (engine::ui_width(w) - column) * 0.5f + kLandscapeRoomSide : kPortraitRoomSide;
  if (board->room_top == top && board->room_bottom == bottom && board->room_side == side) return;
  board->room_top = top;
  board->room_bottom = bottom;
  board->room_side = side;
  w.mark_dirty();
}

}  // namespace numbox
