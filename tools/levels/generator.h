#pragma once
// A deterministic catalogue along the difficulty curve: each stage is built around a planned walk
// that collects all three stars, then kept only if the solver finds it fair.
#include <cstdint>
#include <functional>
#include <vector>

#include "core/rules/solver.h"
#include "tools/levels/curve.h"

namespace numbox::levels {

struct GeneratedStage {
  Stage stage;
  Solution solution;
  Lesson lesson = Lesson::None;
};

// The record at position 0: never played, but a valid stage all the same.
Stage record_zero();

// Stages 1 to count, each unlike every earlier one; the same seed gives the same stages.
// `made`, if given, hears of each stage as it comes out (for progress lines).
std::vector<GeneratedStage> generate(
    int count, std::uint64_t seed,
    const std::function<void(const GeneratedStage&)>& made = nullptr);

// One stage for a stage number, unlike those given.
GeneratedStage generate_stage(int number, std::uint64_t seed, const std::vector<Stage>& earlier);

// The board's content up to mirroring, so a flipped copy counts as the same stage.
std::string likeness_key(const Stage& stage);

}  // namespace numbox::levels
