#include "scenes/auto_move.h"

#include "core/game_manager.h"
#include "core/game_settings.h"
#include "core/levels/solver.h"
#include "core/read_json.h"
#include "core/rules/stage.h"
#include "core/swipe_simple_cst.h"
#include "engine/game_object.h"
#include "engine/ui/label.h"
#include "engine/ui/layout.h"
#include "engine/world.h"
#include "json/json_text.h"
#include "platform/log.h"
#include "save/overlay_prefs.h"
#include "save/saved_keys.h"
#include "save/saved_state.h"
#include "scenes/esc_script.h"
#include "scenes/flow_scenes.h"
#include "scenes/prototype_scene.h"
#include "ui/localization_manager.h"
#include "ui/localization_ui_label.h"
#include "ui/menu_set_controller.h"
#include "ui/text_keys.h"
#include "ui/ui_factory.h"

namespace numbox {

namespace {
// Enough for every shipped stage; a stage past it is skipped rather than stalling the show.
constexpr std::size_t kSolveBudget = 400'000;
constexpr float kPauseAfterStage = 1.5f;

engine::Vec2 toward(rules::Dir dir, float length) {
  switch (dir) {
    case rules::Dir::Up:
      return {0, length};
    case rules::Dir::Down:
      return {0, -length};
    case rules::Dir::Left:
      return {-length, 0};
    case rules::Dir::Right:
      return {length, 0};
  }
  return {};
}
}  // namespace

void AutoMove::awake() {
  platform::Platform& p = world().platform();
  // Taken only when none is held: with an overlay still installed, p.prefs would be that overlay,
  // not the player's store.
  if (run_.player_store == nullptr) run_.player_store = p.prefs;
  run_.store = std::make_unique<OverlayPrefs>(*run_.player_store);
  // Must precede the writes below: saves() binds to whatever store the platform points at, so
  // earlier writes would go to the player's.
  p.prefs = run_.store.get();  // the protected store follows the platform's store
  // The stage the show is at, its tutorial seen, as this store alone knows.
  saves(world()).set(keys::kCurStage, run_.stage);
  saves(world()).set(keys::kTutoLevel, 1);
}

// A second call does nothing, as player_store is null by then. The platform's pointer goes back
// before the overlay is freed, or it would dangle.
void AutoMove::restore() {
  if (run_.player_store == nullptr) return;
  platform::Platform& p = world().platform();
  p.prefs = run_.player_store;
  run_.player_store = nullptr;
  run_.store.reset();
}

void AutoMove::on_destroy() {
  restore();
}

void AutoMove::BackToTitle() {
  if (leaving_) return;
  leaving_ = true;
  world().load_scene(kTitleScene);
}

bool AutoMove::plan() {
  const ReadJson* catalogue = ReadJson::INSTANCE(world());
  const GameManager* gm = GameManager::instance(world());
  // A catalogue that did not read has no sheet: the read below says so.
  const json::Value* sheet = json::member(catalogue->subData, "map");
  const json::Value none;
  const rules::StageRead read =
      rules::read_stage(sheet != nullptr ? *sheet : none, gm->SetStageNum, catalogue->m_strName);
  if (!read.stage) {
    world().log().warning("AutoMove: " + read.error + "; the next stage follows");
    return false;
  }
  levels::SolveBudget budget;
  budget.max_states = kSolveBudget;
  const levels::Solution s = levels::solve(*read.stage, budget);
  if (!s.solvable) {
    world().log().warning("AutoMove: stage " + std::to_string(gm->SetStageNum) +
                          " found no clear; the next stage follows");
    return false;
  }
  walk_ = s.best;
  return true;
}

// Wraps after the last stage: of 50, stage 49 leads to 50 and 50 to 1. leaving_ keeps later
// updates from asking for another load.
void AutoMove::next_stage() {
  const GameManager* gm = GameManager::instance(world());
  const int total = gm != nullptr ? gm->TotalStageNum : 1;
  run_.stage = run_.stage >= total ? 1 : run_.stage + 1;
  world().load_scene(kAttractScene);
  leaving_ = true;
}

void AutoMove::update(float dt) {
  if (leaving_) return;
  std::vector<engine::Touch>& touches = world().input().touches;
  for (const engine::Touch& t : touches) {
    if (t.finger != kFinger && t.phase == engine::TouchPhase::Began) {
      BackToTitle();
      return;
    }
  }
  const GameManager* gm = GameManager::instance(world());
  if (gm == nullptr || !gm->setup_done()) return;
  if (!planned_) {
    planned_ = true;
    if (!plan()) {
      next_stage();
      return;
    }
    wait_ = StepTime;
  }
  // A swipe is three frames of one finger: down, a firm drag, up.
  if (swipe_frame_ >= 0) {
    const engine::Vec2 at{world().screen_size().x * 0.5f, world().screen_size().y * 0.2f};
    const float length = 0.08f * std::min(world().screen_size().x, world().screen_size().y);
    if (swipe_frame_ == 0) {
      touches.push_back(
          {kFinger, engine::TouchPhase::Moved, at + toward(dir_, length), toward(dir_, length)});
      swipe_frame_ = 1;
    } else {
      touches.push_back({kFinger, engine::TouchPhase::Ended, at + toward(dir_, length), {}});
      swipe_frame_ = -1;
    }
    return;
  }
  if (gm->GameStep != rules::GameStep::None) {
    world().want_next_frame();
    wait_ -= dt;
    if (wait_ > -kPauseAfterStage) return;
    if (gm->GameStep == rules::GameStep::Cleared) ++run_.cleared;
    next_stage();
    return;
  }
  // The first stage opens the side menu by itself; the show folds it as a player would.
  MenuSetController* menu = MenuSetController::instance(world());
  if (gm->WindowOn && menu != nullptr && menu->MenuOn) {
    menu->MenuClose();
    return;
  }
  const auto* mover = world().find_first<SwipeSimpleCST>();
  if (mover == nullptr || mover->isMoving || gm->WindowOn) return;
  // With motion reduced the show stands on its stage, a still picture of the game, until a tap.
  if (world().reduced_motion()) return;
  // The waits between moves are counted here, frame by frame.
  world().want_next_frame();
  wait_ -= dt;
  if (wait_ > 0 || next_ >= walk_.size()) return;
  wait_ = StepTime;
  dir_ = walk_[next_++];
  const engine::Vec2 at{world().screen_size().x * 0.5f, world().screen_size().y * 0.2f};
  touches.push_back({kFinger, engine::TouchPhase::Began, at, {}});
  swipe_frame_ = 0;
}

// After the frame's updates, so a window opened in this frame hides the banner before it draws.
void AutoMove::late_update(float) {
  const GameManager* gm = GameManager::instance(world());
  if (Banner == nullptr || gm == nullptr) return;
  if (Banner->active_self() == gm->WindowOn) Banner->set_active(!gm->WindowOn);
}

void build_attract_scene(engine::World& world, AttractRun& run) {
  world.begin_build();
  // First, so its store is in place before anything of the stage reads one.
  engine::GameObject& show = world.create("AutoMove");
  auto& player = show.add<AutoMove>(run);
  player.StepTime = settings(world).AutoMoveStepTime;
  show.add<EscScript>().back = [&player, w = &world, id = show.id()] {
    if (w->resolve(id) != nullptr) player.BackToTitle();
  };
  build_prototype_scene(world);
  // The show is no player's stage start: it counts toward no interstitial and asks for none.
  if (GameManager* gm = world.find_first<GameManager>()) gm->AdCheck = {};
  engine::GameObject* root = world.find_any("UI Root");
  const engine::Vec2 top{0.5f, 1};
  engine::GameObject& banner = ui::node(world, root, "DemoBanner", {0, -300}, &top);
  localize(ui::label(world, &banner, "DemoText", "", 52, {0, 0}, {900, 0}), text::kDemo)
      .set_depth(900);
  player.Banner = &banner;
  world.end_build();
}

}  // namespace numbox
