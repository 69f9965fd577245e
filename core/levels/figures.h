#pragma once
// What a puzzle designer measures on a stage and on a catalogue: whether the stars ask for more
// than the way to the door, how much of the board matters, how loose the allowance is, how hard
// it is for a thinking player, and whether it repeats another stage up to a turn or a mirror.
#include <string>
#include <vector>

#include "core/levels/effort.h"
#include "core/levels/solver.h"

namespace numbox::levels {

struct StageFigures {
  Solution solution;
  Effort effort;
  int star_tour = -1;               // fewest moves that take the three stars and end on the door
  bool star_tour_perfects = false;  // a perfect clear as short as that tour
  bool fewest_perfects = false;     // a perfect clear among the fewest-move clears
  int cells_used = 0;               // cells that lie on some clear within the allowance
  int slack = 0;                    // allowance - fewest moves of any clear
  bool against_instinct = false;    // no perfect clear starts with a step nearer the door
  std::string board_key;            // the board up to the eight symmetries
  std::string walk_key;             // start, door, stars and best walk up to them

  int cells_used_pct(const Stage& stage) const {
    return stage.cells() > 0 ? cells_used * 100 / stage.cells() : 0;
  }
};

StageFigures stage_figures(const Stage& stage, SolveBudget budget = {});
// The same around a solution already found for the stage as it stands; without `effort` the
// human effort is left out (it costs the most).
StageFigures stage_figures(const Stage& stage, Solution solution, SolveBudget budget = {},
                           bool effort = true);

// The cells of the board that some clear within the allowance walks over (start and door too).
int cells_on_clears(const Stage& stage, std::size_t max_states);

// The board's key under the eight symmetries (turns and mirrors; a turned board swaps its sides).
std::string symmetric_key(const Stage& stage);
// The layout (sides, start, door, stars) and a walk over it, under the same symmetries.
std::string walk_key(const Stage& stage, const std::vector<Dir>& walk);

// --- The rules a catalogue keeps beyond fairness, and the figures its designer reads. ---

// The stage that teaches stars (the first) is perfected by its star tour; no other may be.
inline constexpr int kStarLessonStage = 1;
// The least share of the board that some clear walks over, in percent.
inline constexpr int kMinCellsUsedPct = 60;
// After the first stages, the allowance is at most this far above the fewest moves of a clear.
inline constexpr int kMaxSlack = 4;
inline constexpr int kSlackFreeStages = 10;
// A stage this many bits harder to perfect than the median of its ten neighbours is a spike.
inline constexpr double kSpikeBits = 2.0;

struct CatalogueFigures {
  int stages = 0;
  int star_tour_perfects = 0;    // outside the star lesson
  int fewest_perfects = 0;       // outside the star lesson
  int symmetric_repeats = 0;     // stages equal to an earlier one up to a symmetry
  int walk_repeats = 0;          // same layout and best walk as an earlier one up to a symmetry
  int few_cells_used = 0;        // 40 % or fewer of the cells on any clear
  int under_min_cells = 0;       // under kMinCellsUsedPct
  int loose_allowances = 0;      // slack 5 or more after kSlackFreeStages
  std::vector<int> spikes;       // stage numbers
  std::vector<int> flat_blocks;  // first stage of each block of ten whose median is not above
                                 // the last block's
  std::vector<double> block_medians;  // perfect effort in bits, per block of ten
};

// `figures[i]` belongs to stage i + 1.
CatalogueFigures catalogue_figures(const std::vector<Stage>& stages,
                                   const std::vector<StageFigures>& figures);

// Faults of the design rules one stage keeps on its own as stage `number`: stars that ask for
// more than the way, cells that matter, a snug allowance. Empty when it keeps them.
std::vector<std::string> stage_design_faults(int number, const Stage& stage,
                                             const StageFigures& figures);

// Faults of the catalogue's design rules, one line per stage and rule (the stage's prefix is
// added by the caller): star tours, cells used, loose allowances, repeats.
std::vector<std::pair<int, std::string>> design_faults(const std::vector<Stage>& stages,
                                                       const std::vector<StageFigures>& figures);

// The median of the perfect effort of the ten stages around each (five either side, shifted at
// the ends).
std::vector<double> neighbour_medians(const std::vector<StageFigures>& figures);

}  // namespace numbox::levels
