// What the game costs: from nothing to a playable stage, a frame of play while a step animates,
// and a frame of an idle stage, all on the headless host so only the game and the engine count.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <fstream>
#include <iterator>
#include <string>

#include "backends/headless/headless_host.h"
#include "core/game_manager.h"
#include "core/levels/solver.h"
#include "core/rules/stage.h"
#include "core/rules/walk.h"
#include "core/swipe_simple_cst.h"
#include "save/encrypted_player_prefs.h"
#include "save/saved_state.h"
#include "scenes/game_registry.h"

namespace {

struct Stage {
  headless::HeadlessHost host;
  explicit Stage(int stage) : host(options()) {
    numbox::register_game_with(host.world(), {"ProtoType", {}});
    host.world().load_scene(0);
    while (host.world().scene_name() != "ProtoType") host.frame(1 / 60.0f);
    numbox::SavedState saved = numbox::saves(host.world());
    saved.set(numbox::keys::kCurStage, stage);
    saved.set(numbox::keys::kTutoLevel, 1);
    while (!ready()) host.frame(1 / 60.0f);
    host.advance(2.0, 60);  // past the fade and the labels
  }
  static headless::HostOptions options() {
    headless::HostOptions o;
    o.data_dir = NUMBOX_DATA_DIR;
    return o;
  }
  bool ready() {
    const numbox::GameManager* gm = numbox::GameManager::instance(host.world());
    return gm != nullptr && gm->setup_done();
  }
};

void BM_StartToPlayableStage(benchmark::State& state) {
  for (auto _ : state) {
    Stage s(1);
    benchmark::DoNotOptimize(s.host.world().objects().size());
  }
}
BENCHMARK(BM_StartToPlayableStage)->Unit(benchmark::kMillisecond);

void BM_FrameWhileStepping(benchmark::State& state) {
  Stage s(static_cast<int>(state.range(0)));
  auto* mover = s.host.world().find_first<numbox::SwipeSimpleCST>();
  bool right = true;
  for (auto _ : state) {
    state.PauseTiming();
    if (!mover->isMoving) {
      // Back and forth on the bottom row keeps a step animating without ending the stage.
      right ? mover->MoveRight() : mover->MoveLeft();
      right = !right;
    }
    state.ResumeTiming();
    s.host.frame(1 / 60.0f);
  }
  state.counters["objects"] = static_cast<double>(s.host.world().objects().size());
}
// Stage 1 is 3 x 2; stage 123 is the first 6 x 5 board, the largest the catalogue has.
BENCHMARK(BM_FrameWhileStepping)->Arg(1)->Arg(123)->Unit(benchmark::kMicrosecond);

void BM_IdleFrame(benchmark::State& state) {
  Stage s(123);
  for (auto _ : state) s.host.frame(1 / 60.0f);
  state.counters["objects"] = static_cast<double>(s.host.world().objects().size());
}
BENCHMARK(BM_IdleFrame)->Unit(benchmark::kMicrosecond);

// A protected write (value, digest and index as one batch) and a checked read, in memory so the
// figure is the store's own work; bench/prefs_bench.cpp has the SQLite file's.
// The hint's solve from a stage's start, for every shipped stage: the mean per stage, and the
// slowest stage's time as a counter (the hint must answer at once on the largest board too).
void BM_HintFromEveryShippedStart(benchmark::State& state) {
  std::ifstream in(std::string(NUMBOX_DATA_DIR) + "/DBmap.json");
  const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  const numbox::rules::Catalogue catalogue = numbox::rules::read_catalogue_text(text, "DBmap.json");
  double slowest = 0;
  std::size_t solved = 0;
  for (auto _ : state) {
    for (std::size_t i = 1; i < catalogue.records.size(); ++i) {
      const auto& stage = catalogue.records[i].stage;
      if (!stage) continue;
      const auto t0 = std::chrono::steady_clock::now();
      numbox::levels::SolveBudget budget;
      budget.chances = false;  // as the hint asks
      const auto way =
          numbox::levels::solve_from(*stage, numbox::rules::start_walk(*stage), 0, budget);
      benchmark::DoNotOptimize(way.best.data());
      slowest = std::max(
          slowest,
          std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count());
      ++solved;
    }
  }
  state.counters["slowest_ms"] = slowest;
  state.counters["stages"] = static_cast<double>(solved) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_HintFromEveryShippedStart)->Unit(benchmark::kMillisecond);

void BM_ProtectedWriteAndRead(benchmark::State& state) {
  Stage s(1);
  numbox::EncryptedPlayerPrefs& guarded = numbox::protected_prefs(s.host.world());
  int n = 0;
  for (auto _ : state) {
    guarded.SetInt("Gem", ++n);
    benchmark::DoNotOptimize(guarded.GetInt("Gem"));
  }
}
BENCHMARK(BM_ProtectedWriteAndRead);

}  // namespace
