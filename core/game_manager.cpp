#include "core/game_manager.h"

#include "context/game_context.h"
#include "core/game_settings.h"
#include "core/read_json.h"
#include "core/rules/walk.h"
#include "core/scene_names.h"
#include "core/sound_cue.h"
#include "core/swipe_simple_cst.h"
#include "engine/game_object.h"
#include "engine/saturating.h"
#include "engine/single_instance.h"
#include "engine/tween.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
#include "engine/world.h"
#include "platform/device.h"
#include "platform/log.h"
#include "platform/prefs.h"
#include "save/gem_set_controller.h"
#include "save/save_batch.h"
#include "save/saved_keys.h"
#include "save/saved_state.h"

namespace numbox {

GameManager* GameManager::instance(const engine::World& world) {
  return game(world).gameManager.get();
}

namespace {
constexpr engine::Color kConstructorColor{253, 188, 134, 1};

void show(engine::GameObject* o, bool on) {
  if (o != nullptr) o->set_active(on);
}
}  // namespace

GameManager::GameManager()
    : ColorPlayer(kConstructorColor),
      TextColorPlayer{0.5f, 0.5f, 0.5f, 1},
      ColorDoor(kConstructorColor),
      TextColorDoor{253, 188, 134, 255},
      ColorPlus(kConstructorColor),
      TextColorPlus(kConstructorColor),
      ColorMinus(kConstructorColor),
      TextColorMinus(kConstructorColor),
      ColorStar(kConstructorColor),
      ColorWall(kConstructorColor),
      ColorFloor(kConstructorColor) {}

void GameManager::awake() {
  engine::claim_single_instance(game(world()).gameManager, *this);
}

void GameManager::start() {
  if (instance(world()) != this) return;
  if (auto* device = world().platform().device) device->keep_awake(true);
  const GameSettings& s = settings(world());
  covers_ = 0;
  WindowOn = false;
  AdSkipBtnView = false;
  show(AdSkipBtn, false);
  CheckCurStage();
  checkAd();
  FadeIn();
  invoke(&GameManager::CheckStageSetting, s.SetupDelay);
}

int GameManager::StoredStage(engine::World& world) {
  SavedState saved = saves(world);
  if (!saved.has(keys::kCurStage)) return 1;
  const int stored = saved.get(keys::kCurStage);
  return stored > 1 ? stored : 1;
}

void GameManager::CheckCurStage() {
  if (!saves(world()).has(keys::kCurStage)) saves(world()).set(keys::kStage, 1);
  currentStage = StoredStage(world());
}

void GameManager::CheckSelectTileId() {
  if (saves(world()).has(keys::kSelectTileID)) {
    SelectTileId = saves(world()).get(keys::kSelectTileID);
  } else {
    saves(world()).set(keys::kSelectTileID, 0);
    saves(world()).set(keys::kHaveItem(0), 0);
    SelectTileId = 0;
  }
}

void GameManager::CheckStageSetting() {
  show(WinObj, false);
  CheckSelectTileId();
  if (currentStageLabel != nullptr) {
    currentStageLabel->set_text(GivenStage ? GivenStageTitle : std::to_string(currentStage));
  }
  if (TotalStageNum >= currentStage) {
    SetStageNum = currentStage;
  } else {
    // Past the last stage any earlier one comes back; the last itself is never drawn.
    SetStageNum = world().random().range(1, TotalStageNum - 1);
  }
  Result<rules::Stage> record = GivenStage ? Result<rules::Stage>(*GivenStage)
                                           : ReadJson::INSTANCE(world())->GetStage(SetStageNum);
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
  ClearNumber = walkable ? stage.numbers[static_cast<std::size_t>(stage.end)] : 0;
  LimtMoveCount = stage.move_chance;
  BonusMoveCount = play_.bonus();
  currentMoveCount = now.moves;
  GameStep = now.result;
  if (StageStarNum != now.stars) {
    StageStarNum = now.stars;
    ShowStars();
  }
}

void GameManager::checkMoveCountLabel() {
  const int total = LimtMoveCount + BonusMoveCount;
  const std::string count = std::to_string(currentMoveCount);
  const std::string rest = " / " + std::to_string(total);
  // The count turns red on the last allowed step.
  const bool last = rules::at_last_move(currentMoveCount, LimtMoveCount, BonusMoveCount) ||
                    rules::out_of_moves(currentMoveCount, LimtMoveCount, BonusMoveCount);
  if (MoveCounter != nullptr) {
    MoveCounter->set_text(last ? "[EB3232]" + count + "[-]" + rest : count + rest);
  }
  ViewAdSkipBtn();
}

void GameManager::ViewAdSkipBtn() {
  if (GivenStage) return;
  if (!AdSkipBtnView && rules::skip_offered(currentMoveCount, LimtMoveCount)) {
    show(AdSkipBtn, true);
    AdSkipBtnView = true;
  }
}

const rules::Step* GameManager::BeginStep(rules::Dir dir) {
  return play_.begin(dir);
}

void GameManager::EnterStep() {
  if (play_.enter()) ShowState();
}

void GameManager::AddMoveCounet() {
  EnterStep();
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

void GameManager::ShowStars() {
  if (StageStarLabel != nullptr) StageStarLabel->set_text(std::to_string(StageStarNum));
  // Earlier indicators stay on; a count past three lights none more.
  engine::GameObject* const indicators[] = {SpritStar1, SpritStar2, SpritStar3};
  for (int i = 0; i < 3 && i < StageStarNum; ++i) show(indicators[i], true);
}

void GameManager::SaveStar() {
  TotalStarNum = saves(world()).get(keys::kTotalStar);
  saves(world()).set(keys::kTotalStar, engine::add_saturating(TotalStarNum, StageStarNum.get()));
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
  covers_ = on ? covers_ | bit : covers_ & ~bit;
  WindowOn = covers_ != 0;
}

void cover_board(engine::World& world, GameManager::Cover cover, bool on) {
  if (GameManager* gm = GameManager::instance(world)) gm->SetCover(cover, on);
}

void GameManager::WinOpen() {
  SetCover(Cover::ResultWindow, true);
  show(WinObj, true);
}

void GameManager::OpenResult() {
  SetCover(Cover::ResultWindow, true);
  result_pending_ = true;
  start_sequence(ResultBeat());
}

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

// --- leaving the stage ---------------------------------------------------------------------------

void GameManager::NextScene() {
  if (GivenStage) return goMain_manu();
  FadeOut();
  SaveAdvance();
  if (auto* device = world().platform().device) device->reclaim_memory();
  world().load_scene(kStageScene);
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
  if (GameStep == rules::GameStep::Cleared && saves(world()).has(keys::kCurStage)) {
    saves(world()).set(keys::kCurStage, currentStage);
  }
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

void GameManager::DataReset() {
  saves(world()).delete_all();
  ReloadScene();
}

void GameManager::goMain_manu() {
  world().load_scene(0);
}

void GameManager::GoShopScene() {
  FadeOut();
  world().load_scene(kShopScene);
}

void GameManager::StagePlus() {
  if (saves(world()).get(keys::kStage) < currentStage) {
    saves(world()).set(keys::kStage, currentStage);
  }
  saves(world()).set(keys::kCurStage, engine::add_saturating(currentStage, 1));
}

void GameManager::SaveGameStage() {
  if (StageCount < currentStage) {
    saves(world()).set(keys::kStage, currentStage);
    if (BestStage < currentStage) saves(world()).set(keys::kBestStage, currentStage);
    if (Achievement_Stage) Achievement_Stage(currentStage);
  }
  saves(world()).set(keys::kCurStage, currentStage);
}

void GameManager::CheckStage() {
  if (!saves(world()).has(keys::kStage)) {
    StageCount = 1;
  } else {
    const int stored = saves(world()).get(keys::kStage);
    if (stored >= 2) StageCount = stored;
  }
}

void GameManager::checkAd() {
  if (AdCheck) AdCheck();
}

void GameManager::CheckGem() {
  if (GemSetController* wallet = GemSetController::instance(world())) wallet->GetGemNum();
}

// --- fades ---------------------------------------------------------------------------------------

void GameManager::FadeIn() {
  start_sequence(FadeInSequence());
}
void GameManager::FadeOut() {
  start_sequence(FadeOutSequence());
}

engine::Sequence GameManager::FadeInSequence() {
  if (m_Fade == nullptr) co_return;
  m_Fade->object().set_active(true);
  co_await engine::wait_seconds(m_fDuration * 0.5f);
  world().tweens().play(engine::Tween(m_Fade->object()).fade_to(0.0f, m_fDuration));
}

engine::Sequence GameManager::FadeOutSequence() {
  if (m_Fade == nullptr) co_return;
  m_Fade->object().set_active(true);
  co_await engine::wait_seconds(m_fDuration * 0.5f);
  world().tweens().play(engine::Tween(m_Fade->object()).fade_to(1.0f, m_fDuration));
  co_await engine::wait_seconds(m_fDuration);
}

}  // namespace numbox
