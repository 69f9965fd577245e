// What the stage tool costs: solving the shipped catalogue (the check that runs in every test
// run), its human effort, one stage along the difficulty curve and the whole catalogue.
#include <benchmark/benchmark.h>

#include <fstream>
#include <set>
#include <sstream>
#include <string>

#include "core/levels/effort.h"
#include "core/levels/generator.h"
#include "core/levels/solver.h"
#include "core/rules/stage.h"

namespace {

std::vector<numbox::rules::Stage> shipped_stages() {
  std::ifstream in(std::string(NUMBOX_DATA_DIR) + "/DBmap.json", std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  const auto catalogue = numbox::rules::read_catalogue_text(text.str(), "DBmap.json");
  std::vector<numbox::rules::Stage> stages;
  for (std::size_t i = 1; i < catalogue.records.size(); ++i) {
    if (catalogue.records[i].stage) stages.push_back(*catalogue.records[i].stage);
  }
  return stages;
}

void BM_SolveShippedCatalogue(benchmark::State& state) {
  const auto stages = shipped_stages();
  std::size_t states = 0;
  for (auto _ : state) {
    states = 0;
    for (const auto& stage : stages) states += numbox::levels::solve(stage).states;
    benchmark::DoNotOptimize(states);
  }
  state.counters["stages"] = static_cast<double>(stages.size());
  state.counters["states"] = static_cast<double>(states);
  state.counters["states_per_s"] = benchmark::Counter(
      static_cast<double>(states), benchmark::Counter::kIsIterationInvariantRate);
}
BENCHMARK(BM_SolveShippedCatalogue)->Unit(benchmark::kMillisecond);

// One shipped stage by number: the lessons are tiny, the last tier holds the largest searches.
void BM_SolveShippedStage(benchmark::State& state) {
  const auto stages = shipped_stages();
  const auto& stage = stages.at(static_cast<std::size_t>(state.range(0) - 1));
  std::size_t states = 0;
  for (auto _ : state) {
    states = numbox::levels::solve(stage).states;
    benchmark::DoNotOptimize(states);
  }
  state.counters["states"] = static_cast<double>(states);
}
BENCHMARK(BM_SolveShippedStage)
    ->Arg(5)
    ->Arg(50)
    ->Arg(100)
    ->Arg(150)
    ->Arg(200)
    ->Unit(benchmark::kMillisecond);

// One stage of the curve from scratch (no earlier stages to stay unlike), by stage number.
void BM_GenerateStage(benchmark::State& state) {
  const int number = static_cast<int>(state.range(0));
  for (auto _ : state) {
    auto generated = numbox::levels::generate_stage(number, 1, std::set<std::string>{});
    benchmark::DoNotOptimize(generated.stage.numbers.data());
  }
}
BENCHMARK(BM_GenerateStage)
    ->Arg(5)
    ->Arg(30)
    ->Arg(70)
    ->Arg(110)
    ->Arg(150)
    ->Arg(190)
    ->Unit(benchmark::kMillisecond);

// The human effort of every shipped stage (the check measures it, the generator for each
// candidate it keeps).
void BM_EffortShippedCatalogue(benchmark::State& state) {
  const auto stages = shipped_stages();
  for (auto _ : state) {
    std::uint64_t positions = 0;
    for (const auto& stage : stages)
      positions += numbox::levels::human_effort(stage).perfect_positions;
    benchmark::DoNotOptimize(positions);
  }
}
BENCHMARK(BM_EffortShippedCatalogue)->Unit(benchmark::kMillisecond);

// The whole catalogue, as `generate --count 200 --seed 1` makes the shipped file.
void BM_GenerateCatalogue(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(numbox::levels::generate(200, 1).size());
}
BENCHMARK(BM_GenerateCatalogue)->Unit(benchmark::kSecond)->Iterations(1);

}  // namespace
