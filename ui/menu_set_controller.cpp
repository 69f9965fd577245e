/*
 * Opens and closes a side menu by starting one tween per item and switching the container object
 * on or off around them. A first check shortly after enabling picks the starting state; later
 * clicks go by MenuOn, which changes as soon as a movement starts and not when it ends. Both
 * directions schedule the same end check, which brings the container in line with MenuOn once the
 * movement time has passed.
 */
#include "ui/menu_set_controller.h"

#include "context/game_context.h"
#include "core/game_manager.h"
#include "engine/game_object.h"
#include "engine/single_instance.h"
#include "engine/tween.h"
#include "engine/ui/focus.h"
#include "engine/ui/sprite.h"
#include "engine/world.h"
#include "save/saved_keys.h"
#include "save/saved_state.h"

namespace numbox {

MenuSetController* MenuSetController::instance(const engine::World& world) {
  return game(world).menuSet.get();
}

namespace {
// Angles are in degrees about z: ordinary items lie at 90 when closed and at 0 when open, while
// the button strokes go from 0 to 45 and -45, a right angle apart.
constexpr float kOpenAngle = 0, kClosedAngle = 90, kStrokeAngle = 45;
constexpr float kShown = 1, kHidden = 0;
}  // namespace

void MenuSetController::awake() {
  engine::claim_single_instance(game(world()).menuSet, *this);
}

void MenuSetController::on_enable() {
  invoke(&MenuSetController::FirstMenuCheck, kFirstCheckDelay);
}

void MenuSetController::FirstMenuCheck() {
  // Without a game manager the menu starts closed.
  const GameManager* gm = GameManager::instance(world());
  // Stage 1 shows the menu with its tutorial, once: a retry of stage 1 starts closed as every
  // other stage does (the tutorial's close writes its key).
  if (gm != nullptr && !gm->GivenStage && gm->currentStage == 1 &&
      !saves(world()).has(keys::kTutoLevel)) {
    MenuOpen();
  } else {
    // Closing also runs on a menu that was never opened: it sends the items to their resting
    // points, uncovers the board and has the container switched off DisTime later.
    MenuClose();
  }
}

void MenuSetController::BtnMenuClick() {
  if (MenuOn) {
    MenuClose();
  } else {
    MenuOpen();
  }
}

engine::Sprite* MenuSetController::VibrateIcon() const {
  // Read once for each test, as the setting may be anything a damaged store holds.
  if (saves(world()).get(keys::kVibrateOn) == keys::kSettingOn) return Item2_1;
  if (saves(world()).get(keys::kVibrateOn) == keys::kSettingOff) return Item2_2;
  // The callers accept null, so with an unreadable setting neither icon is faded.
  return nullptr;
}

void MenuSetController::MenuOpen() {
  MenuOn = true;
  cover_board(world(), GameManager::Cover::SideMenu, true);
  if (Trap != nullptr) Trap->set_enabled(true);
  // Switched on before the tweens start, so the items can be seen on their way out; closing leaves
  // it on until the end check for the same reason.
  if (DisSet != nullptr) DisSet->set_active(true);
  MenusOpen(Item0, Pos0);
  MenusOpen(Item1, Pos1);
  MenuTransformOpen(Item2, Pos2);
  SubIconOpen(VibrateIcon());
  MenusOpen(Item3, Pos3);
  MenusOpen(Item4, Pos4);
  for (const ExtraItem& e : Extras) MenusOpen(e.item, e.anchor);
  BtnMenu1Open(Item5_1, Pos5);
  BtnMenu2Open(Item5_2, Pos5);
  invoke(&MenuSetController::MenuEndCheck, DisTime);
}

void MenuSetController::MenuClose() {
  MenuOn = false;
  cover_board(world(), GameManager::Cover::SideMenu, false);
  if (Trap != nullptr) Trap->set_enabled(false);
  MenusClose(Item0, Pos0);
  // Closing sends the items to the shared Pos0 and not to the anchors they were opened to; only
  // the two strokes have resting points of their own.
  MenusClose(Item1, Pos0);
  MenuTransformClose(Item2, Pos0);
  // The setting is read again here, because it may have been flipped while the menu was open and
  // the icon to fade out is then the other one.
  SubIconClose(VibrateIcon());
  MenusClose(Item3, Pos0);
  MenusClose(Item4, Pos0);
  for (const ExtraItem& e : Extras) MenusClose(e.item, Pos0);
  BtnMenu1Close(Item5_1, Pos0_1);
  BtnMenu2Close(Item5_2, Pos0_2);
  invoke(&MenuSetController::MenuEndCheck, DisTime);
}

void MenuSetController::MenuEndCheck() {
  // MenuOn is read when the check runs, not when it was scheduled. If the menu closes and is
  // reopened 0.1 s later, the check from the closing still finds it open at 0.3 s and leaves the
  // container on.
  if (DisSet != nullptr) DisSet->set_active(MenuOn);
}

void MenuSetController::Move(engine::GameObject* item, engine::GameObject* anchor, float angle,
                             const float* alpha) {
  // Items and anchors are optional: no item means no tween, and no anchor means the item turns and
  // fades where it stands.
  if (item == nullptr) return;
  engine::Tween t(*item);
  if (anchor != nullptr) {
    // Anchors are read where they stand as the movement starts, whatever their parents.
    const engine::Vec3 to =
        item->parent() != nullptr
            ? item->parent()->world_matrix().inverse().transform_point(anchor->world_position())
            : anchor->world_position();
    // The target is in the space of the item's parent: with an unscaled, unturned parent at world
    // x 100, an anchor at world x 130 gives 30. join() lets the turn below run along with the
    // move.
    t.move_to(to, DisTime, kEase).join();
  }
  // Only z is animated; x and y keep the values they have as the movement starts.
  const engine::Vec3 r = item->local_rotation();
  t.rotate_to({r.x, r.y, angle}, DisTime, kEase);
  if (alpha != nullptr) t.join().fade_to(*alpha, DisTime, kEase);
  world().tweens().play(std::move(t));
}

void MenuSetController::MenusOpen(engine::Sprite* s, engine::GameObject* anchor) {
  if (s != nullptr) Move(&s->object(), anchor, kOpenAngle, &kShown);
}
void MenuSetController::MenusClose(engine::Sprite* s, engine::GameObject* anchor) {
  if (s != nullptr) Move(&s->object(), anchor, kClosedAngle, &kHidden);
}
void MenuSetController::MenuTransformOpen(engine::GameObject* item, engine::GameObject* anchor) {
  Move(item, anchor, kOpenAngle, nullptr);
}
void MenuSetController::MenuTransformClose(engine::GameObject* item, engine::GameObject* anchor) {
  Move(item, anchor, kClosedAngle, nullptr);
}
void MenuSetController::SubIconOpen(engine::Sprite* s) {
  if (s != nullptr)
    world().tweens().play(engine::Tween(s->object()).fade_to(kShown, DisTime, kEase));
}
void MenuSetController::SubIconClose(engine::Sprite* s) {
  if (s != nullptr)
    world().tweens().play(engine::Tween(s->object()).fade_to(kHidden, DisTime, kEase));
}
void MenuSetController::BtnMenu1Open(engine::Sprite* s, engine::GameObject* anchor) {
  // Both strokes go to the same anchor, Pos5, so their opposite angles make them cross there.
  if (s != nullptr) Move(&s->object(), anchor, kStrokeAngle, nullptr);
}
void MenuSetController::BtnMenu2Open(engine::Sprite* s, engine::GameObject* anchor) {
  if (s != nullptr) Move(&s->object(), anchor, -kStrokeAngle, nullptr);
}
void MenuSetController::BtnMenu1Close(engine::Sprite* s, engine::GameObject* anchor) {
  if (s != nullptr) Move(&s->object(), anchor, kOpenAngle, nullptr);
}
void MenuSetController::BtnMenu2Close(engine::Sprite* s, engine::GameObject* anchor) {
  if (s != nullptr) Move(&s->object(), anchor, kOpenAngle, nullptr);
}

}  // namespace numbox
