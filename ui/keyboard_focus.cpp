/*
 * Creates one persistent object carrying the engine's focus component and finds it again by name,
 * so both queries give null or an empty string until the install has run.
 */
#include "ui/keyboard_focus.h"

#include "base/pictures.h"
#include "core/game_manager.h"
#include "core/swipe_simple_cst.h"
#include "engine/game_object.h"
#include "engine/ui/focus.h"
#include "engine/ui/layout.h"
#include "engine/world.h"

namespace numbox {

namespace {
constexpr const char* kFocusObject = "KeyboardFocus";
}

void install_keyboard_focus(engine::World& world) {
  // A repeated call finds the object by name and returns, so no second focus is added.
  if (world.find_any(kFocusObject) != nullptr) return;
  engine::GameObject& o = world.create(kFocusObject);
  o.set_layer(engine::kUiLayer);
  o.set_persistent(true);
  auto& focus = o.add<engine::Focus>();
  focus.ring_picture = pictures::kFocusRing;
  // Asked at each call and not fixed at install, since this object outlives the scene whose game
  // manager and swipe object it looks for.
  focus.board_takes_arrows = [&world] {
    const GameManager* gm = GameManager::instance(world);
    return gm != nullptr && !gm->WindowOn && world.find_first<SwipeSimpleCST>() != nullptr;
  };
}

const engine::Button* focused_button(const engine::World& world) {
  const engine::GameObject* o = world.find_any(kFocusObject);
  const engine::Focus* focus = o != nullptr ? o->get<engine::Focus>() : nullptr;
  return focus != nullptr ? focus->focused() : nullptr;
}

std::string focused_control(const engine::World& world) {
  const engine::Button* b = focused_button(world);
  return b != nullptr ? b->object().name() : std::string{};
}

}  // namespace numbox
