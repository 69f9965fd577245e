/*
 * Chooses the height of the child "Panel" by moving the object that holds it: 0 by default, or
 * lower when an open menu would overlap it and there is room beneath. It measures the menu's
 * resting items, then the controls at the bottom, and writes the position only when the height
 * differs. Nothing is remembered between calls, so closing the menu brings the panel back to the
 * middle.
 */
#include "ui/clear_of_menu.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "engine/game_object.h"
#include "engine/ui/layout.h"
#include "engine/ui/sprite.h"
#include "engine/world.h"
#include "ui/menu_set_controller.h"

namespace numbox {

void ClearOfMenu::apply() {
  engine::World& w = world();
  const engine::GameObject* panel_object = object().find_child("Panel");
  const auto* panel = panel_object != nullptr ? panel_object->get<engine::Sprite>() : nullptr;
  if (panel == nullptr) return;
  const float half = panel->size().y * 0.5f, half_width = panel->size().x * 0.5f;
  float y = 0;
  const engine::GameObject* menu = w.find("MenuSet");
  const auto* c = menu != nullptr ? menu->get<MenuSetController>() : nullptr;
  if (c != nullptr && c->MenuOn) {
    // Where the opened items come to rest (their anchors), whether or not they are there yet,
    // so the panel takes its place once.
    std::vector<std::pair<const engine::GameObject*, const engine::Sprite*>> rests{
        {c->Pos1, c->Item1}, {c->Pos3, c->Item3}, {c->Pos4, c->Item4}};
    for (const MenuSetController::ExtraItem& e : c->Extras) rests.emplace_back(e.anchor, e.item);
    // These extremes survive if no item can be measured, and the overlap test below then fails,
    // leaving y at 0.
    float low = 1e9f, right = -1e9f;
    for (const auto& [at, item] : rests) {
      if (at == nullptr || item == nullptr) continue;
      const engine::Vec3 p = at->world_position();
      low = std::min(low, p.y - item->size().y * 0.5f);
      right = std::max(right, p.x + item->size().x * 0.5f);
    }
    // Landscape keeps the menu to the side, clear of a centred panel.
    if (right > -half_width && low < half) {
      // Starts at the bottom edge of the UI, with 0 in the middle, and rises to the top of the
      // higher control found.
      float floor = -engine::ui_height(w) * 0.5f;
      for (const char* name : {"PauseBtn", "MoveCounter"}) {
        const engine::GameObject* o = w.find(name);
        const auto* widget = o != nullptr ? o->get<engine::Widget>() : nullptr;
        if (widget == nullptr) continue;
        engine::Vec2 a, b;
        widget->world_rect(a, b);
        floor = std::max(floor, b.y);
      }
      // The panel's new centre. With low at 500 and half at 300 it is 500 - 30 - 300 = 170, so the
      // panel's bottom is at -130 and floor may be at most -160.
      const float below = low - kGap - half;
      if (below - half >= floor + kGap) y = below;
    }
  }
  const engine::Vec3 p = object().local_position();
  // This runs on every late update, so an unchanged height must not mark the world dirty each
  // time.
  if (p.y == y) return;
  object().set_local_position({p.x, y, p.z});
  w.mark_dirty();
}

}  // namespace numbox
