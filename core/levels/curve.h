#pragma once
// The catalogue's plan: which idea each stage number introduces or practises, what it may hold,
// and how hard it should be for a thinking player (the human effort to a perfect clear).
#include "core/levels/rng.h"

namespace numbox::levels {

// The ideas, in the order the catalogue introduces them (see tools/levels/README.md).
enum class Lesson {
  None,
  Sum,           // walk to the door with its number; the stars are on the way
  Minus,         // a Minus box that every perfect clear takes
  Tight,         // one move to spare for the perfect grade
  Zero,          // a zero box changes nothing but carries a star
  NegativeDoor,  // the door at or below zero
  Decoy,         // the straight way to the door breaks the sum
  StepBack,      // the perfect walk crosses an emptied cell again
  TallBoard,     // five rows
  TwoMinus,      // two Minus boxes on every perfect walk
  WideBoard,     // six columns
  MinusStar,     // a star on a Minus box: the star costs number
  LongWay,       // the door is near, every clear goes the long way round
  DoorInside,    // the door stands inside the board, not on its edge
};

enum class Role {
  Intro,      // the idea alone on a small board, a breather
  Practice,   // the idea again, with what came before
  Mix,        // what came before, with the tight allowance and the low door coming back
  Highlight,  // every 25th: a small board where every cell matters and the first move surprises
};

const char* lesson_name(Lesson lesson);
const char* role_name(Role role);

struct Profile {
  int cols = 3;
  int rows = 2;
  int route_min = 4;  // steps of the planned walk that the stage is built around
  int route_max = 4;
  int max_number = 2;
  int negative_pct = 0;
  int zero_pct = 0;
  int revisit_pct = 0;        // chance that the planned walk turns back over a taken cell
  int slack = 0;              // allowance beyond the fewest moves of a perfect clear plus one
  bool door_positive = true;  // until the low door is introduced
  double target = 1;          // wanted human effort to perfect, in bits
  int min_cells_pct = 60;     // share of the cells some clear must walk over
  bool against_instinct = false;
  Lesson lesson = Lesson::None;
  Role role = Role::Mix;
};

// The idea and role of a stage number (past the plan's end, mixes with an odd highlight).
struct PlanEntry {
  Lesson lesson = Lesson::None;
  Role role = Role::Mix;
};
PlanEntry plan_for(int stage);

// The stage number that introduces a lesson, 0 for None.
int introduced_at(Lesson lesson);

// The wanted effort to perfect in the middle of the stage's block of ten, in bits.
double block_middle(int stage);

// The stage number's profile; the board shape is drawn from the number's tier (an introduction
// and a highlight take its smallest, unless `any_shape`).
Profile profile_for(int stage, Rng& rng, bool any_shape = false);

}  // namespace numbox::levels
