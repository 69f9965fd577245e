/*
 * Sells the next step of a solution from where the stage now stands. ShowHint solves from the
 * current position, takes the price and leaves a pulsing marker over the cell to enter; update
 * removes it once the move count changes or the stage ends. shown_ ties them together: "none"
 * means no hint is on show, while a direction letter blocks another purchase.
 */
#include "ui/hint.h"

#include <string>

#include "core/game_manager.h"
#include "core/levels/solver.h"
#include "core/player_controller.h"
#include "core/sound_cue.h"
#include "engine/game_object.h"
#include "engine/mesh.h"
#include "engine/tween.h"
#include "engine/ui/label.h"
#include "engine/world.h"
#include "save/gem_set_controller.h"
#include "save/save_batch.h"
#include "save/saved_keys.h"
#include "save/saved_state.h"
#include "ui/localization_manager.h"
#include "ui/text_keys.h"

namespace numbox {

namespace {

constexpr engine::Color kMarker{1.0f, 0.82f, 0.25f, 0.6f};
constexpr int kPulses = 4;
constexpr float kMarkerHeight = 0.45f;  // just over a box's top

}  // namespace

HintController* HintController::instance(engine::World& world) {
  return world.find_first<HintController>();
}

void HintController::start() {
  if (Caption != nullptr) {
    Caption->set_text(LocalizationManager::G(world(), text::kHint) + " " + std::to_string(Price));
  }
  if (RetryBtn != nullptr) RetryBtn->set_active(false);
  if (Message != nullptr) Message->object().set_active(false);
}

void HintController::update(float dt) {
  // The countdown runs only while positive, so the label is switched off once, in the frame that
  // reaches zero.
  if (message_left_ > 0 && (message_left_ -= dt) <= 0 && Message != nullptr) {
    Message->object().set_active(false);
  }
  // The pulse goes once the step it points at is taken (or the stage ends).
  const GameManager* gm = GameManager::instance(world());
  if (gm != nullptr && shown_ != "none" &&
      (gm->Play().now().moves != moves_when_shown_ || gm->GameStep != rules::GameStep::None)) {
    Clear();
  }
}

void HintController::Say(const char* key) {
  if (Message == nullptr) return;
  Message->set_text(LocalizationManager::G(world(), key));
  Message->object().set_active(true);
  message_left_ = kMessageSeconds;
}

void HintController::Clear() {
  shown_ = "none";
  // The marker is kept as an id and looked up again, so one that is already gone is simply
  // skipped.
  if (engine::GameObject* marker = world().resolve(marker_)) world().remove(*marker);
  marker_ = {};
}

void HintController::ShowHint() {
  engine::World& w = world();
  GameManager* gm = GameManager::instance(w);
  // One price a position: a hint on show is not bought again.
  if (gm == nullptr || gm->WindowOn || gm->GameStep != rules::GameStep::None ||
      gm->Play().under_way() != nullptr || shown_ != "none") {
    return;
  }
  const StagePlay& play = gm->Play();
  levels::SolveBudget budget;
  budget.chances = false;  // the way, not a random player's odds: each state once
  const levels::Solution way = levels::solve_from(play.stage(), play.now(), play.bonus(), budget);
  // Solved before any gems are taken, so a position with no way out costs nothing and offers the
  // retry button instead. The check for an empty path also keeps front() below valid.
  if (!way.solvable || way.best.empty()) {
    Clear();
    Say(text::kHintNoWay);
    if (RetryBtn != nullptr) RetryBtn->set_active(true);
    return;
  }
  if (saves(w).get(keys::kGemNumSave) < Price) {
    Say(text::kHintNoGems);
    return;
  }
  if (Price > 0) {
    // Named so that it lives to the end of this block and spans the whole payment.
    const SaveBatch paid(w);
    if (GemSetController* wallet = GemSetController::instance(w)) {
      wallet->SaveGemNum(-Price);
    } else {
      // With no wallet in the world the price comes straight off the saved balance, which the
      // check above keeps from going below zero.
      saves(w).set(keys::kGemNumSave, saves(w).get(keys::kGemNumSave) - Price);
    }
  }
  Clear();
  const rules::Dir dir = way.best.front();
  shown_ = std::string(1, rules::dir_letter(dir));
  moves_when_shown_ = play.now().moves;
  play_sound(w, platform::Sound::Hint);
  // A flat glow over the cell to enter, pulsing a few times; cells stand at (column, 0, row) as
  // the board builder places them, on the player's layer.
  const int cell = play.next(dir).cell;
  const PlayerController* player = w.find_first<PlayerController>();
  engine::GameObject& marker = w.create("HintMarker");
  if (player != nullptr) marker.set_layer(player->object().layer());
  marker.set_world_position({static_cast<float>(play.stage().column_of(cell)), kMarkerHeight,
                             static_cast<float>(play.stage().row_of(cell))});
  auto& look = marker.add<engine::MeshRenderer>();
  look.size = {0.96f, 0.04f, 0.96f};
  look.set_color(kMarker);
  engine::Tween pulse(marker);
  // Four rounds of 0.25 s up and 0.25 s down take 2 s; the marker then rests at its normal size
  // until Clear removes it.
  for (int i = 0; i < kPulses; ++i) {
    pulse.scale_to(1.12f, 0.25f, engine::Ease::QuadOut).scale_to(1.0f, 0.25f, engine::Ease::QuadIn);
  }
  w.tweens().play(std::move(pulse));
  marker_ = marker.id();
}

}  // namespace numbox
