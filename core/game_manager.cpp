/*
 * Runs one stage of play and mirrors the rules' state, held in play_, into public fields and the
 * HUD. start() schedules CheckStageSetting, which picks a stage record and hands it to PlayStage.
 * A move then goes through BeginStep, EnterStep and AddMoveCounet, with ShowState copying play_
 * out after a change. The result opens from the door contact or from the counted move.
 */
#include "core/game_manager.h"

#include "context/game_context.h"
#include "core/game_settings.h"
#include "core/read_json.h"
#include "core/rules/walk.h"
#include "core/sound_cue.h"
#include "engine/game_object.h"
#include "engine/single_instance.h"
#include "engine/world.h"
#include "platform/device.h"
#include "save/saved_keys.h"
#include "save/saved_state.h"

namespace numbox {

GameManager* GameManager::instance(const engine::World& world) {
  return game(world).gameManager.get();
}

namespace {
void show(engine::GameObject* o, bool on) {
  if (o != nullptr) o->set_active(on);
}
}  // namespace

void GameManager::awake() {
  engine::claim_single_instance(game(world()).gameManager, *this);
}

void GameManager::start() {
  // A duplicate that lost the claim in awake() stops here, so it neither resets the HUD nor
  // schedules a second setup.
  if (instance(world()) != this) return;
  if (auto* device = world().platform().device) device->keep_awake(true);
  const GameSettings& s = settings(world());
  covers_ = 0;
  WindowOn = false;
  Hud.HideSkip();
  CheckCurStage();
  checkAd();
  FadeIn();
  invoke(&GameManager::CheckStageSetting, s.SetupDelay);
}

void GameManager::CheckStageSetting() {
  show(WinObj, false);
  CheckSelectTileId();
  // The label keeps the player's own count: with 200 stages and currentStage 201 it reads 201,
  // while the record comes from an earlier stage.
  Hud.ShowStage(GivenStage ? GivenStageTitle : std::to_string(currentStage));
  if (TotalStageNum >= currentStage) {
    SetStageNum = currentStage;
  } else {
    // Past the last stage any earlier one comes back; the last itself is never drawn.
    SetStageNum = world().random().range(1, TotalStageNum - 1);
  }
  Result<rules::Stage> record = GivenStage ? Result<rules::Stage>(*GivenStage)
                                           : ReadJson::INSTANCE(world())->GetStage(SetStageNum);
  // A failed read leaves before the map and menu are shown and before setup_done_ is set.
  if (!record) return world().fail(record.error());
  PlayStage(std::move(*record));
  show(MapManager, true);
  if (!GivenStage && currentStage == 1 && !saves(world()).has(keys::kTutoLevel)) ViewTutorial();
  show(MenuSet, true);
  setup_done_ = true;
}

void GameManager::PlayStage(rules::Stage stage, std::optional<rules::WalkState> at) {
  play_.start(std::move(stage), at);
  ShowState();
  checkMoveCountLabel();
}

void GameManager::ShowState() {
  const rules::WalkState& now = play_.now();
  const rules::Stage& stage = play_.stage();
  const bool walkable = rules::walkable(stage);
  PlayerNumber = now.number;
  // stage.end serves as an index only when the stage is walkable; otherwise the target reads 0.
  ClearNumber = walkable ? stage.numbers[static_cast<std::size_t>(stage.end)] : 0;
  LimtMoveCount = stage.move_chance;
  BonusMoveCount = play_.bonus();
  currentMoveCount = now.moves;
  GameStep = now.result;
  if (StageStarNum != now.stars) {
    StageStarNum = now.stars;
    Hud.ShowStars(StageStarNum);
  }
}

void GameManager::checkMoveCountLabel() {
  Hud.ShowCounter(currentMoveCount, LimtMoveCount, BonusMoveCount);
  if (!GivenStage) Hud.OfferSkip(currentMoveCount, LimtMoveCount);
}

const rules::Step* GameManager::BeginStep(rules::Dir dir) {
  return play_.begin(dir);
}

void GameManager::EnterStep() {
  if (play_.enter()) ShowState();
}

void GameManager::AddMoveCounet() {
  EnterStep();
  // Taken after EnterStep, so a result that entering the box already gave is not opened again
  // here; only one brought by counting the move is.
  const rules::GameStep before = GameStep;
  if (!play_.complete()) return;
  ShowState();
  checkMoveCountLabel();
  // Out of moves: the count's verdict.
  if (GameStep != before) OpenResult();
}

void GameManager::AddBonusMoveCount() {
  play_.add_bonus();
  ShowState();
  checkMoveCountLabel();
}

void GameManager::ClearCheck() {
  // The door is met while the step that reaches it is still under way, before it is counted.
  EnterStep();
  if (GameStep != rules::GameStep::None) OpenResult();
}

void GameManager::VibrateCheck() {
  vibrate_if_on(world(), platform::Buzz::Contact);
}

void GameManager::SetCover(Cover cover, bool on) {
  const unsigned bit = static_cast<unsigned>(cover);
  // Each cover owns a bit, so overlapping windows close in any order: with bits 1 and 2 set,
  // clearing 1 leaves 2 and WindowOn stays true.
  covers_ = on ? covers_ | bit : covers_ & ~bit;
  WindowOn = covers_ != 0;
}

void cover_board(engine::World& world, GameManager::Cover cover, bool on) {
  if (GameManager* gm = GameManager::instance(world)) gm->SetCover(cover, on);
}

}  // namespace numbox
