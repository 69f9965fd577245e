#pragma once
// The difficulty curve of the catalogue: what kind of stage each stage number asks for.
#include "core/levels/rng.h"

namespace numbox::levels {

// The idea a teaching stage stands for; the rest of the catalogue uses None.
enum class Lesson {
  None,
  Walk,          // walk to the door with the right sum
  Minus,         // a Minus box takes away
  Zero,          // a zero box changes nothing but still carries its star
  Decoy,         // the straight way to the door breaks the sum
  Tight,         // the allowance leaves one move to spare for the perfect grade
  StepBack,      // the perfect walk crosses an emptied cell again
  NegativeDoor,  // the door asks for a number below zero
  StarsOrSpeed,  // the quickest clear leaves stars behind
  TallBoard,     // five rows
  Mixed,         // Plus, Minus and zero together
};

const char* lesson_name(Lesson lesson);

struct Profile {
  int cols = 3;
  int rows = 2;
  int route_min = 4;  // steps of the planned walk that the stage is built around
  int route_max = 4;
  int max_number = 2;
  int negative_pct = 0;
  int zero_pct = 0;
  int revisit_pct = 0;  // chance that the planned walk turns back over a taken cell
  int slack = 2;        // allowance beyond the fewest moves of a perfect clear plus one
  double target = 1;    // wanted difficulty in bits (Solution::difficulty)
  Lesson lesson = Lesson::None;
};

// The stage number's profile; the board shape is drawn from the number's tier.
Profile profile_for(int stage, Rng& rng);

}  // namespace numbox::levels
