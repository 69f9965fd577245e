#pragma once
// A deterministic catalogue along the difficulty curve: each stage is built around a planned walk
// that collects all three stars, then kept only if the solver finds it fair.
#include <cstdint>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "core/levels/curve.h"
#include "core/levels/effort.h"
#include "core/levels/figures.h"
#include "core/levels/solver.h"

namespace numbox::levels {

struct GeneratedStage {
  Stage stage;
  Solution solution;
  StageFigures figures;
  Lesson lesson = Lesson::None;
  Role role = Role::Mix;
};

// The record at position 0: never played, but a valid stage all the same.
Stage record_zero();

// Stages 1 to count, each unlike every earlier one; the same seed gives the same stages.
// `made`, if given, hears of each stage as it comes out (for progress lines).
std::vector<GeneratedStage> generate(
    int count, std::uint64_t seed,
    const std::function<void(const GeneratedStage&)>& made = nullptr);

// One stage for a stage number, unlike those given (or unlike the keys given: the symmetric_key
// and walk_key of each).
GeneratedStage generate_stage(int number, std::uint64_t seed, const std::vector<Stage>& earlier);
// `raise` lifts the wanted effort (in bits), so a block can be kept above the one before.
GeneratedStage generate_stage(int number, std::uint64_t seed, const std::set<std::string>& taken,
                              double raise = 0);

// Stage 1 as the tutorial shows it: kept as it is.
Stage stage_one();

// --- A stage made on its own (the game's stage of a day): from a seed, within a band of the
// human-effort difficulty to a perfect clear, on a board no larger than a limit. The same seed,
// band and limit give the same stage on every build. ---

struct EffortBand {
  double min_bits = 0;  // Effort::perfect_bits
  double max_bits = 0;
};

struct BoardLimit {
  int max_cols = 5;
  int max_rows = 5;
};

struct DesignedStage {
  Stage stage;  // named "0"; fair by check_stage
  Solution solution;
  Effort effort;
  bool in_band = false;  // false when no candidate met the band: the nearest one found
};

DesignedStage design_stage(std::uint64_t seed, EffortBand band, BoardLimit limit);

// The board's content up to the eight symmetries, so a turned or mirrored copy is the same.
std::string likeness_key(const Stage& stage);

}  // namespace numbox::levels
