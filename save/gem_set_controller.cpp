/*
 * Reads the stored gem balance, shows it on the label and applies changes to it. The holder of the
 * world's single slot schedules the first read after a short delay. Each change writes the store
 * and then reads it back through GetGemNum(), so GemNum and the label follow what was saved.
 */
#include "save/gem_set_controller.h"

#include <string>

#include "context/game_context.h"
#include "engine/game_object.h"
#include "engine/saturating.h"
#include "engine/single_instance.h"
#include "engine/tween.h"
#include "engine/ui/label.h"
#include "engine/world.h"
#include "platform/prefs.h"
#include "save/saved_keys.h"
#include "save/saved_state.h"

namespace numbox {

GemSetController* GemSetController::instance(const engine::World& world) {
  return game(world).gemSet.get();
}

void GemSetController::awake() {
  engine::claim_single_instance(game(world()).gemSet, *this);
}

void GemSetController::start() {
  if (instance(world()) != this) return;
  invoke(&GemSetController::GetGemNum, kFirstReadDelay);
}

void GemSetController::GetGemNum() {
  if (saves(world()).has(keys::kGemNumSave)) {
    GemNum = saves(world()).get(keys::kGemNumSave);
  } else {
    GemNum = 1;  // a fresh install starts with one gem
    saves(world()).set(keys::kGemNumSave, GemNum);
  }
  // The label may be unset; the balance is still read and kept in GemNum.
  if (GemNumlbl != nullptr) GemNumlbl->set_text(std::to_string(GemNum));
}

void GemSetController::SaveGemNum(int i) {
  // Not kept: a second change while one pulses starts another pulse.
  world().tweens().play(
      engine::Tween(object()).scale_to(kPulseScale, kPulseHalf).scale_to(1.0f, kPulseHalf));
  // Starts from the store, not from GemNum, which is 0 until the first read: a stored 5 with i =
  // -3 saves 2.
  const int balance = saves(world()).get(keys::kGemNumSave);
  saves(world()).set(keys::kGemNumSave, engine::add_saturating(balance, i));
  GetGemNum();
}

void GemSetController::AdGemBtnHide() {
  if (AdGemBtn != nullptr) AdGemBtn->set_active(false);
}

}  // namespace numbox
