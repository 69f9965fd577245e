#include "core/levels/curve.h"

#include <algorithm>
#include <cmath>
#include <iterator>

namespace numbox::levels {

namespace {

struct Shape {
  int cols;
  int rows;
};

struct Tier {
  int last_stage;
  Shape shapes[4];
  int max_number;
  int negative_pct;
  int zero_pct;
  int revisit_pct;
  int slack_lo;
  int slack_hi;
};

// Boards grow, numbers widen, Minus boxes and zeros spread and the allowance tightens.
constexpr Tier kTiers[] = {
    {25, {{3, 3}, {4, 3}, {3, 4}, {4, 2}}, 4, 15, 6, 5, 2, 2},
    {50, {{4, 3}, {3, 4}, {4, 4}, {5, 3}}, 5, 25, 6, 8, 1, 2},
    {80, {{4, 4}, {5, 4}, {4, 5}, {5, 3}}, 6, 30, 8, 10, 1, 1},
    {120, {{5, 4}, {4, 5}, {5, 5}, {6, 4}}, 8, 30, 8, 12, 0, 1},
    {160, {{5, 5}, {6, 4}, {6, 5}, {5, 5}}, 9, 35, 8, 14, 0, 1},
    {1 << 30, {{6, 5}, {6, 4}, {6, 5}, {5, 5}}, 9, 35, 8, 15, 0, 0},
};

// One idea per stage, in the order a player meets them: sums, a Minus box, a zero, a decoy, a
// larger board, then the allowance and the finer points.
constexpr Profile kLessonProfiles[] = {
    {3, 2, 4, 4, 2, 0, 0, 0, 2, 1.0, Lesson::Walk},
    {4, 2, 4, 6, 3, 0, 0, 0, 2, 1.5, Lesson::Minus},
    {4, 2, 4, 6, 3, 0, 0, 0, 2, 1.8, Lesson::Zero},
    {3, 3, 4, 6, 3, 0, 0, 0, 2, 2.2, Lesson::Decoy},
    {3, 5, 5, 8, 3, 0, 0, 0, 2, 2.5, Lesson::TallBoard},
    {3, 3, 4, 6, 3, 10, 0, 0, 0, 2.8, Lesson::Tight},
    {4, 2, 5, 7, 3, 0, 0, 40, 1, 3.0, Lesson::StepBack},
    {3, 3, 4, 7, 3, 45, 0, 0, 2, 3.2, Lesson::NegativeDoor},
    {4, 3, 5, 8, 3, 15, 0, 0, 1, 3.4, Lesson::StarsOrSpeed},
    {4, 3, 5, 8, 4, 25, 10, 5, 1, 3.6, Lesson::Mixed},
};
constexpr int kLessons = static_cast<int>(std::size(kLessonProfiles));

}  // namespace

const char* lesson_name(Lesson lesson) {
  switch (lesson) {
    case Lesson::None:
      return "";
    case Lesson::Walk:
      return "walk to the door";
    case Lesson::Minus:
      return "a Minus box";
    case Lesson::Zero:
      return "a zero box";
    case Lesson::Decoy:
      return "a decoy on the straight way";
    case Lesson::Tight:
      return "a tight allowance";
    case Lesson::StepBack:
      return "back over an emptied cell";
    case Lesson::NegativeDoor:
      return "a door below zero";
    case Lesson::StarsOrSpeed:
      return "stars or speed";
    case Lesson::TallBoard:
      return "five rows";
    case Lesson::Mixed:
      return "Plus, Minus and zero";
  }
  return "";
}

Profile profile_for(int stage, Rng& rng) {
  if (stage <= kLessons) return kLessonProfiles[std::max(stage, 1) - 1];
  const Tier* tier = &kTiers[0];
  for (const Tier& t : kTiers) {
    tier = &t;
    if (stage <= t.last_stage) break;
  }
  const Shape shape = tier->shapes[rng.range(0, 3)];
  Profile p;
  p.cols = shape.cols;
  p.rows = shape.rows;
  const int cells = shape.cols * shape.rows;
  // Past a dozen steps the walks on an open board outgrow what the checker can prove; a bigger
  // board gives more wrong ways, not a longer right one.
  p.route_min = std::max(4, std::min(cells * 2 / 5, 9));
  p.route_max = std::max(p.route_min, std::min(cells * 3 / 5, 12));
  p.max_number = tier->max_number;
  p.negative_pct = tier->negative_pct;
  p.zero_pct = tier->zero_pct;
  p.revisit_pct = tier->revisit_pct;
  p.slack = rng.range(tier->slack_lo, tier->slack_hi);
  // A steady climb, with a breather at the start of every ten.
  const double progress = static_cast<double>(stage - kLessons) / (200 - kLessons);
  p.target = 4.0 + 10.0 * std::min(progress, 1.0);
  if (stage % 10 == 1) p.target -= 1.5;
  return p;
}

}  // namespace numbox::levels
