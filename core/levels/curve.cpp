#include "core/levels/curve.h"

#include <algorithm>
#include <iterator>

namespace numbox::levels {

namespace {

struct Introduction {
  int stage;
  Lesson lesson;
};

// One idea at a time, each with four stages of practice after it; the tight allowance and the
// low door come early, and new ideas keep coming to stage 91.
constexpr Introduction kIntroductions[] = {
    {1, Lesson::Sum},         {6, Lesson::Minus},         {11, Lesson::Tight},
    {16, Lesson::Zero},       {21, Lesson::NegativeDoor}, {26, Lesson::Decoy},
    {31, Lesson::StepBack},   {41, Lesson::TallBoard},    {51, Lesson::TwoMinus},
    {61, Lesson::WideBoard},  {71, Lesson::MinusStar},    {81, Lesson::LongWay},
    {91, Lesson::DoorInside},
};
constexpr int kPractice = 4;
constexpr int kHighlightEvery = 25;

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
};

// Boards grow and numbers widen; five rows and six columns wait for their introductions.
constexpr Tier kTiers[] = {
    {10, {{3, 3}, {4, 3}, {4, 2}, {3, 3}}, 3, 25, 0, 5},
    {30, {{3, 3}, {4, 3}, {3, 4}, {4, 4}}, 4, 25, 8, 8},
    {50, {{4, 3}, {4, 4}, {5, 3}, {3, 5}}, 5, 30, 8, 10},
    {80, {{4, 4}, {5, 4}, {4, 5}, {6, 3}}, 6, 30, 8, 12},
    {120, {{5, 4}, {4, 5}, {5, 5}, {6, 4}}, 8, 30, 8, 12},
    {1 << 30, {{5, 5}, {6, 4}, {6, 5}, {5, 5}}, 9, 35, 8, 14},
};

bool introduced_by(Lesson lesson, int stage) {
  const int at = introduced_at(lesson);
  return at > 0 && stage >= at;
}

// Whether the idea needs Minus boxes of its own.
bool wants_minus(Lesson lesson) {
  return lesson == Lesson::Minus || lesson == Lesson::NegativeDoor || lesson == Lesson::TwoMinus ||
         lesson == Lesson::MinusStar;
}

}  // namespace

const char* lesson_name(Lesson lesson) {
  switch (lesson) {
    case Lesson::None:
      return "";
    case Lesson::Sum:
      return "the sum to the door, stars on the way";
    case Lesson::Minus:
      return "a Minus box";
    case Lesson::Tight:
      return "a tight allowance";
    case Lesson::Zero:
      return "a zero box";
    case Lesson::NegativeDoor:
      return "a door at or below zero";
    case Lesson::Decoy:
      return "a decoy on the straight way";
    case Lesson::StepBack:
      return "back over an emptied cell";
    case Lesson::TallBoard:
      return "five rows";
    case Lesson::TwoMinus:
      return "two Minus boxes";
    case Lesson::WideBoard:
      return "six columns";
    case Lesson::MinusStar:
      return "a star on a Minus box";
    case Lesson::LongWay:
      return "the long way round";
    case Lesson::DoorInside:
      return "a door inside the board";
  }
  return "";
}

const char* role_name(Role role) {
  switch (role) {
    case Role::Intro:
      return "introduces";
    case Role::Practice:
      return "practises";
    case Role::Mix:
      return "mixes";
    case Role::Highlight:
      return "highlight";
  }
  return "";
}

int introduced_at(Lesson lesson) {
  for (const Introduction& i : kIntroductions) {
    if (i.lesson == lesson) return i.stage;
  }
  return 0;
}

PlanEntry plan_for(int stage) {
  if (stage % kHighlightEvery == 0) return {Lesson::None, Role::Highlight};
  for (const Introduction& i : kIntroductions) {
    if (stage == i.stage) return {i.lesson, Role::Intro};
    if (stage > i.stage && stage <= i.stage + kPractice) return {i.lesson, Role::Practice};
  }
  // Mixes bring the tight allowance and the low door back, two stages in five.
  if (stage % 5 == 2 && introduced_by(Lesson::Tight, stage)) return {Lesson::Tight, Role::Mix};
  if (stage % 5 == 4 && introduced_by(Lesson::NegativeDoor, stage)) {
    return {Lesson::NegativeDoor, Role::Mix};
  }
  return {Lesson::None, Role::Mix};
}

double block_middle(int stage) {
  const int block = (std::max(stage, 1) - 1) / 10;
  return 4.6 + 0.23 * std::min(block, 19);
}

Profile profile_for(int stage, Rng& rng, bool any_shape) {
  stage = std::max(stage, 1);
  const PlanEntry plan = plan_for(stage);
  const Tier* tier = &kTiers[0];
  for (const Tier& t : kTiers) {
    tier = &t;
    if (stage <= t.last_stage) break;
  }
  Profile p;
  p.lesson = plan.lesson;
  p.role = plan.role;
  // The shapes this stage may use: no five rows or six columns before their introduction.
  Shape shapes[4];
  int count = 0;
  for (const Shape& s : tier->shapes) {
    if (s.rows == 5 && !introduced_by(Lesson::TallBoard, stage)) continue;
    if (s.cols == 6 && !introduced_by(Lesson::WideBoard, stage)) continue;
    shapes[count++] = s;
  }
  Shape shape = shapes[rng.range(0, count - 1)];
  if (!any_shape && (plan.role == Role::Intro || plan.role == Role::Highlight)) shape = shapes[0];
  if (p.lesson == Lesson::TallBoard) shape = {plan.role == Role::Intro ? 3 : 4, 5};
  if (p.lesson == Lesson::WideBoard) shape = {6, plan.role == Role::Intro ? 3 : 4};
  p.cols = shape.cols;
  p.rows = shape.rows;
  const int cells = shape.cols * shape.rows;
  // Past a dozen steps the walks on an open board outgrow what the checker can prove; a bigger
  // board gives more wrong ways, not a longer right one.
  p.route_min = std::max(4, std::min(cells * 2 / 5, 7));
  p.route_max = std::max(p.route_min + 2, std::min(cells / 2, 9));
  p.max_number = tier->max_number;
  p.negative_pct = introduced_by(Lesson::Minus, stage) ? tier->negative_pct : 0;
  p.zero_pct = introduced_by(Lesson::Zero, stage) ? tier->zero_pct : 0;
  p.revisit_pct = tier->revisit_pct;
  p.door_positive = !introduced_by(Lesson::NegativeDoor, stage);
  if (plan.role == Role::Intro) {
    // The idea alone: Plus boxes and what the idea itself needs.
    p.negative_pct = wants_minus(p.lesson) ? 20 : 0;
    p.zero_pct = p.lesson == Lesson::Zero ? 10 : 0;
    p.door_positive = p.lesson != Lesson::NegativeDoor;
  }
  if (p.lesson == Lesson::NegativeDoor) p.negative_pct = std::max(p.negative_pct, 40);
  if (p.lesson == Lesson::StepBack) p.revisit_pct = 40;
  p.slack = p.lesson == Lesson::Tight ? 0 : rng.range(0, stage < 40 ? 2 : 1);

  // Blocks of ten climb from a breather; each block's middle lies above the last one's.
  const int place = (stage - 1) % 10;
  const double middle = block_middle(stage);
  p.target = middle + (place - 4.5) * 0.2;
  if (plan.role == Role::Intro) p.target = middle - 1.2;
  if (plan.role == Role::Highlight) {
    p.target = middle + 2.6;
    p.min_cells_pct = 100;
    p.against_instinct = true;
  }
  return p;
}

}  // namespace numbox::levels
