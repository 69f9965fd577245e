/*
 * Opens and closes the windows over the board, saves progress on the way to another scene and
 * reads it back at the start. Two flags steer the saving: a GivenStage leaves or reloads without
 * writing progress, and a Replaying stage does not move the saved current stage. CheckCurStage
 * settles currentStage and Replaying, so it has to run before the methods that save by them.
 * Related writes are grouped in a SaveBatch.
 */
#include "context/game_context.h"
#include "core/game_manager.h"
#include "core/rules/contact_rule.h"
#include "core/scene_names.h"
#include "core/swipe_simple_cst.h"
#include "engine/game_object.h"
#include "engine/saturating.h"
#include "engine/tween.h"
#include "engine/tweens.h"
#include "engine/world.h"
#include "platform/device.h"
#include "save/gem_set_controller.h"
#include "save/motion_choice.h"
#include "save/save_batch.h"
#include "save/saved_keys.h"
#include "save/saved_state.h"

// The stage controller's navigation: the windows over the board, the scenes it leaves for and
// what each saves on the way, and the stored progress it starts from.
namespace numbox {

namespace {
void show(engine::GameObject* o, bool on) {
  if (o != nullptr) o->set_active(on);
}
}  // namespace

void GameManager::WinOpen() {
  SetCover(Cover::ResultWindow, true);
  show(WinObj, true);
}

// The cover goes up at once but the window waits for ResultBeat. Meanwhile result_pending_ keeps
// step_settled false, even after the mover has stopped.
void GameManager::OpenResult() {
  SetCover(Cover::ResultWindow, true);
  result_pending_ = true;
  start_sequence(ResultBeat());
}

// Lets the last step finish, swells the doors and brings them back within kResultBeat, then shows
// the window. The mover is looked up again at each check instead of being held across the wait,
// and having none counts as finished.
engine::Sequence GameManager::ResultBeat() {
  const engine::World* w = &world();
  co_await engine::wait_until([w] {
    const SwipeSimpleCST* mover = w->find_first<SwipeSimpleCST>();
    return mover == nullptr || !mover->isMoving;
  });
  for (engine::GameObject* door : world().find_with_tag("Door")) {
    world().tweens().play(engine::Tween(*door)
                              .scale_to(1.15f, kResultBeat * 0.5f)
                              .scale_to(1.0f, kResultBeat * 0.5f, engine::Ease::QuadIn));
  }
  co_await engine::wait_seconds(kResultBeat);
  result_pending_ = false;
  show(WinObj, true);
}

// A missing mover or manager counts as settled, so a scene without them never blocks the caller.
bool step_settled(const engine::World& world) {
  const SwipeSimpleCST* mover = world.find_first<SwipeSimpleCST>();
  const GameManager* gm = GameManager::instance(world);
  return (mover == nullptr || !mover->isMoving) && (gm == nullptr || !gm->result_pending_);
}

void GameManager::WinClose() {
  SetCover(Cover::ResultWindow, false);
  show(WinObj, false);
}

void GameManager::CloseWin() {
  SetCover(Cover::Tutorial, false);
  show(Wins, false);
}

void GameManager::ViewTutorial() {
  SetCover(Cover::Tutorial, true);
  Wins = world().instantiate("UIs/Panel_Tutorial", TutoWinPos);
  if (TutoWinPos != nullptr) TutoWinPos->set_local_position({0, 0, 0});
}

void GameManager::NextScene() {
  // Leaves before SaveAdvance, so a given stage changes no stored progress.
  if (GivenStage) return goMain_manu();
  FadeOut();
  SaveAdvance();
  if (auto* device = world().platform().device) device->reclaim_memory();
  // A stage played again leads back to the stages, where the player picks the next one to better.
  world().load_scene(Replaying ? kStageSelectScene : kStageScene);
}

void GameManager::SaveAdvance() {
  // A skip is one event in the save; a clear has saved this already, as one with its reward.
  const SaveBatch advance(world());
  saves(world()).set(keys::kStar(currentStage), StageStarNum.get());
  StagePlus();
  saves(world()).set(keys::kReloadCount, 0);
}

void GameManager::ReloadScene() {
  if (GivenStage) {
    FadeOut();
    return world().load_scene(kStageScene);
  }
  const SaveBatch retry(world());
  // A clear moved the saved stage on; a retry plays this one again (after a data reset, the
  // first one).
  if (!Replaying && GameStep == rules::GameStep::Cleared && saves(world()).has(keys::kCurStage)) {
    saves(world()).set(keys::kCurStage, currentStage);
  }
  // The score must pass 18: a limit of 20 with 3 stars gives 19 after 19 moves, which is perfect,
  // but 18 after 20 moves, which is not. Anything less resets kPerfectNum.
  const int rest = rules::stage_score(LimtMoveCount, StageStarNum, currentMoveCount);
  if (rules::is_perfect_score(rest)) {
    saves(world()).set(keys::kReloadCount, 1);
  } else {
    saves(world()).set(keys::kPerfectNum, 0);
    saves(world()).set(keys::kReloadCount, 0);
  }
  FadeOut();
  world().load_scene(kStageScene);
}

// The wipe comes first, so ReloadScene finds no kCurStage and does not write the old stage back;
// StoredStage then answers 1.
void GameManager::DataReset() {
  saves(world()).delete_all();
  load_motion_choice(world());
  ReloadScene();
}

void GameManager::goMain_manu() {
  world().load_scene(0);
}

void GameManager::GoShopScene() {
  FadeOut();
  world().load_scene(kShopScene);
}

// kStage only ever rises here, while kCurStage follows the stage just played. Finishing stage 12
// normally stores 13 as current; replaying stage 5 with 12 stored changes neither.
void GameManager::StagePlus() {
  if (saves(world()).get(keys::kStage) < currentStage) {
    saves(world()).set(keys::kStage, currentStage);
  }
  if (!Replaying) saves(world()).set(keys::kCurStage, engine::add_saturating(currentStage, 1));
}

// Compares with StageCount as CheckStage loaded it, not with the store, so CheckStage has to run
// earlier. The achievement callback is optional and is called only for a stage beyond that count.
void GameManager::SaveGameStage() {
  if (StageCount < currentStage) {
    saves(world()).set(keys::kStage, currentStage);
    if (BestStage < currentStage) saves(world()).set(keys::kBestStage, currentStage);
    if (Achievement_Stage) Achievement_Stage(currentStage);
  }
  if (!Replaying) saves(world()).set(keys::kCurStage, currentStage);
}

void GameManager::CheckStage() {
  if (!saves(world()).has(keys::kStage)) {
    StageCount = 1;
  } else {
    const int stored = saves(world()).get(keys::kStage);
    // A stored value below 2 leaves StageCount as it stands.
    if (stored >= 2) StageCount = stored;
  }
}

void GameManager::checkAd() {
  if (AdCheck) AdCheck();
}

void GameManager::CheckGem() {
  if (GemSetController* wallet = GemSetController::instance(world())) wallet->GetGemNum();
}

void GameManager::FadeIn() {
  start_sequence(Hud.FadeIn(world()));
}
void GameManager::FadeOut() {
  start_sequence(Hud.FadeOut(world()));
}

// A missing, zero or negative value reads as stage 1, so callers get a stage number of at least 1.
int GameManager::StoredStage(engine::World& world) {
  SavedState saved = saves(world);
  if (!saved.has(keys::kCurStage)) return 1;
  const int stored = saved.get(keys::kCurStage);
  return stored > 1 ? stored : 1;
}

void GameManager::CheckCurStage() {
  if (!saves(world()).has(keys::kCurStage)) saves(world()).set(keys::kStage, 1);
  currentStage = StoredStage(world());
  // A stage below the progress chosen on the stage select: played as any, the progress kept.
  const int chosen = game(world()).replayStage;
  // With 12 stored, choosing 5 replays stage 5; choosing 12, or 0 for no choice, plays 12 as
  // normal progress.
  Replaying = chosen > 0 && chosen < currentStage;
  if (Replaying) currentStage = chosen;
}

void GameManager::CheckSelectTileId() {
  // Asks whether the key exists, because a stored 0 is a valid choice and must not be taken for a
  // first run.
  if (saves(world()).has(keys::kSelectTileID)) {
    SelectTileId = saves(world()).get(keys::kSelectTileID);
  } else {
    saves(world()).set(keys::kSelectTileID, 0);
    saves(world()).set(keys::kHaveItem(0), 0);
    SelectTileId = 0;
  }
}

// Each call adds the stage's stars again, so it belongs once to a finished stage. TotalStarNum
// keeps the total from before: with 40 stored and 3 collected, 43 is saved and the member stays
// 40.
void GameManager::SaveStar() {
  TotalStarNum = saves(world()).get(keys::kTotalStar);
  saves(world()).set(keys::kTotalStar, engine::add_saturating(TotalStarNum, StageStarNum.get()));
}

}  // namespace numbox
