/*
 * Runs a numbered box: its label and star shortly after it starts, and what is shown and heard
 * when it meets another box. The stage controller keeps the number, stars and moves;
 * on_overlap_begin calls it first and then reads its results for the player's number and the
 * sounds. Taken boxes are removed from the world, while the door starts a squash that keeps
 * repeating. Labels, effects and the controller are looked up at each use and may be absent.
 */
#include "core/player_controller.h"

#include <algorithm>

#include "core/character_attribute.h"
#include "core/character_ui.h"
#include "core/contact_effects.h"
#include "core/game_manager.h"
#include "core/number_labels.h"
#include "core/rules/walk.h"
#include "core/sound_cue.h"
#include "core/taken_pop.h"
#include "engine/game_object.h"
#include "engine/tweens.h"
#include "engine/world.h"

namespace numbox {

namespace {
// An unknown tag gives no kind and counts as not a pickup.
bool is_pickup(const std::string& tag) {
  const auto kind = rules::kind_of_tag(tag);
  return kind && rules::taken_on_entry(*kind);
}

// Scale is set back to 1 when the tween starts, so a squash that follows an unfinished one does
// not begin from a shrunken box. The box is looked up by id because it may be gone by then. An
// empty `then` is allowed.
void squash(engine::World& world, engine::GameObject& box, float down, float up,
            engine::Callback<void()> then) {
  engine::Tween tween(box);
  tween
      .on_start([w = &world, id = box.id()] {
        if (auto* o = w->resolve(id)) o->set_local_scale({1, 1, 1});
      })
      .scale_to(0.8f, down, engine::Ease::QuintOut)
      .scale_to(1.0f, up, engine::Ease::CubicOut);
  if (then) tween.on_complete(std::move(then));
  world.tweens().play(std::move(tween));
}
}  // namespace

// The record is taken at once, not only when the label is made, so a step in the first tenth of
// a second still takes the box it enters.
void PlayerController::awake() {
  attribute = object().get<CharacterAttribute>();
}

void PlayerController::start() {
  dead = false;
  invoke(&PlayerController::PlaySet, kPlaySetDelay);
}

void PlayerController::PlaySet() {
  attribute = object().get<CharacterAttribute>();
  if (auto* hud = world().find_first<NumberLabels>()) hud->SetHpBar(object(), object().tag());
  if (is_pickup(object().tag()) && StarObject != nullptr) {
    StarObject->set_active(attribute != nullptr && attribute->havestar);
  }
  dead = false;
}

namespace {

// A perfect clear sounds brighter; the step that reaches the door is not counted yet.
platform::Sound door_sound(const GameManager& gm) {
  if (gm.GameStep != rules::GameStep::Cleared) return platform::Sound::DoorFailed;
  // After 7 counted moves the score is worked out with 8.
  const int score = rules::stage_score(gm.LimtMoveCount, gm.StageStarNum, gm.currentMoveCount + 1);
  return rules::is_perfect_score(score) ? platform::Sound::PerfectClear
                                        : platform::Sound::DoorCleared;
}

}  // namespace

// The rule has decided the step when it began; a contact shows its half of it as the box is met.
void PlayerController::on_overlap_begin(engine::GameObject& other) {
  GameManager* gm = GameManager::instance(world());
  const std::optional<rules::BoxKind> kind = rules::kind_of_tag(other.tag());
  if (kind && rules::taken_on_entry(*kind)) {
    const auto* theirs = other.get<CharacterAttribute>();
    // A contact that arrives while dead is set skips the counting but still gets its effects and
    // sound.
    if (!dead && attribute != nullptr) {
      dead = true;
      if (gm != nullptr) {
        gm->EnterStep();
        // The number is copied from the controller after EnterStep, not added up here, so the two
        // cannot drift apart.
        attribute->Num = gm->PlayerNumber;
      }
    }
    if (auto* label = other.get<CharacterUI>()) label->Die();
    AniGet();
    if (auto* effects = world().find_first<ContactEffects>()) effects->ShowEffect(other);
    // Plus, Plus, Minus, Plus gives runs of 1, 2, 0, 1 and sound steps of 0, 1, 0, 0. A Plus box
    // with a star also lengthens the run, though it plays the star sound.
    plus_run = *kind == rules::BoxKind::Plus ? plus_run + 1 : 0;
    if (theirs != nullptr && theirs->havestar) {
      // The first, second and third star climb.
      play_sound(world(), platform::Sound::Star, gm != nullptr ? gm->StageStarNum - 1 : 0);
    } else {
      play_sound(
          world(),
          *kind == rules::BoxKind::Plus ? platform::Sound::BoxPlus : platform::Sound::BoxMinus,
          std::max(0, plus_run - 1));
    }
    if (gm != nullptr) gm->VibrateCheck();
    // The pop works from the taken box, so it comes before the removal.
    pop_taken_box(world(), other);
    world().remove(other);
    dead = false;
  }
  if (kind == rules::BoxKind::Door) {
    if (gm != nullptr) {
      gm->ClearCheck();
      play_sound(world(), door_sound(*gm));
    }
    if (auto* effects = world().find_first<ContactEffects>()) effects->ShowEffect(other);
    AniGetRe();
    if (gm != nullptr) gm->VibrateCheck();
    if (IconDum != nullptr) IconDum->set_active(false);
  }
  // Reached for any contact, whatever the tag; at the door the label has already been animated
  // once by AniGetRe.
  if (auto* label = object().get<CharacterUI>()) label->AniGet();
}

void PlayerController::AniGet() {
  squash(world(), object(), 0.12f, 0.2f, nullptr);
}

// Each squash, 0.08 down and 0.16 up, starts the next from its completion callback, and this goes
// on while the box's id still resolves.
void PlayerController::AniGetRe() {
  if (auto* label = object().get<CharacterUI>()) label->AniGet();
  const engine::ObjectId self = object().id();
  squash(world(), object(), 0.08f, 0.16f, [this, self] {
    if (world().resolve(self) != nullptr) AniGetRe();
  });
}

// Does nothing for the player, the door or the floor. A pickup is only switched off through
// DeletObject and Destory, not removed from the world as a taken box is.
void PlayerController::Die() {
  if (!is_pickup(object().tag())) return;
  dead = true;
  if (auto* label = object().get<CharacterUI>()) label->Die();
  DeletObject();
}

void PlayerController::DeletObject() {
  Destory();
}
void PlayerController::Destory() {
  object().set_active(false);
}

void PlayerController::ShowEffect() {
  if (auto* effects = world().find_first<ContactEffects>()) effects->ShowEffect(object());
}

}  // namespace numbox
