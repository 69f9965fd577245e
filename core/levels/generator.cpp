#include "core/levels/generator.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <optional>
#include <set>
#include <string>

#include "base/sort.h"
#include "core/levels/figures.h"
#include "core/levels/lessons.h"
#include "core/levels/rng.h"

namespace numbox::levels {

namespace {

// Candidates are kept small enough that checking the whole catalogue stays quick.
constexpr std::size_t kCandidateStates = 50'000;
constexpr int kAttempts = 600;
constexpr int kWanted = 5;
constexpr double kNearBits = 0.3;
// A stage made on its own keeps the rules of any stage past the lessons.
constexpr int kDesignedNumber = 1000;

int draw_number(const Profile& p, Rng& rng) {
  if (rng.percent(p.zero_pct)) return 0;
  const int size = rng.range(1, p.max_number);
  return rng.percent(p.negative_pct) ? -size : size;
}

std::vector<int> neighbours(const Profile& p, int cell) {
  std::vector<int> out;
  const int col = cell % p.cols, row = cell / p.cols;
  if (row + 1 < p.rows) out.push_back(cell + p.cols);
  if (row > 0) out.push_back(cell - p.cols);
  if (col > 0) out.push_back(cell - 1);
  if (col + 1 < p.cols) out.push_back(cell + 1);
  return out;
}

// A walk from a random cell whose last step enters a cell it has not visited: the door.
std::optional<std::vector<int>> plan_route(const Profile& p, int steps, Rng& rng) {
  const int cells = p.cols * p.rows;
  std::vector<int> route{rng.range(0, cells - 1)};
  std::vector<bool> seen(static_cast<std::size_t>(cells), false);
  seen[static_cast<std::size_t>(route.back())] = true;
  for (int i = 0; i < steps; ++i) {
    std::vector<int> fresh, old;
    for (int next : neighbours(p, route.back())) {
      (seen[static_cast<std::size_t>(next)] ? old : fresh).push_back(next);
    }
    const bool last = i + 1 == steps;
    int next;
    if (!fresh.empty() && (last || old.empty() || !rng.percent(p.revisit_pct))) {
      next = fresh[static_cast<std::size_t>(rng.range(0, static_cast<int>(fresh.size()) - 1))];
    } else if (!last && !old.empty()) {
      next = old[static_cast<std::size_t>(rng.range(0, static_cast<int>(old.size()) - 1))];
    } else {
      return std::nullopt;
    }
    seen[static_cast<std::size_t>(next)] = true;
    route.push_back(next);
  }
  return route;
}

int grid_distance(const Profile& p, int a, int b) {
  return std::abs(a % p.cols - b % p.cols) + std::abs(a / p.cols - b / p.cols);
}

// A walk of exactly `steps` moves from `from` to `to` that never enters a cell twice, found by a
// small random search; empty when none turns up.
std::vector<int> exact_walk(const Profile& p, int from, int to, int steps, Rng& rng) {
  std::vector<int> walk{from};
  std::vector<bool> seen(static_cast<std::size_t>(p.cols * p.rows), false);
  seen[static_cast<std::size_t>(from)] = true;
  int budget = 400;
  // Recursive through its own argument (a std::function would cost the page its whole machinery).
  const auto extend = [&](const auto& self) -> bool {
    if (--budget < 0) return false;
    const int at = walk.back();
    const int left = steps - (static_cast<int>(walk.size()) - 1);
    if (left == 0) return at == to;
    std::vector<int> next = neighbours(p, at);
    for (std::size_t i = 0; i + 1 < next.size(); ++i) {
      std::swap(next[i], next[static_cast<std::size_t>(
                             rng.range(static_cast<int>(i), static_cast<int>(next.size()) - 1))]);
    }
    for (int cell : next) {
      if (seen[static_cast<std::size_t>(cell)]) continue;
      if (cell == to && left != 1) continue;
      const int d = grid_distance(p, cell, to);
      if (d > left - 1 || (left - 1 - d) % 2 != 0) continue;
      seen[static_cast<std::size_t>(cell)] = true;
      walk.push_back(cell);
      if (self(self)) return true;
      walk.pop_back();
      seen[static_cast<std::size_t>(cell)] = false;
    }
    return false;
  };
  return extend(extend) ? walk : std::vector<int>{};
}

// A quicker way to the door that leaves a star behind: the boxes it takes off the planned walk
// are numbered so that it clears too, and the stars must be earned by the longer walk.
bool add_shortcut(const Profile& p, Stage& stage, const std::vector<int>& route,
                  const std::vector<int>& boxes, Rng& rng) {
  const int planned = static_cast<int>(route.size()) - 1;
  const int shorter = planned - 2 * rng.range(1, 2);
  if (shorter < grid_distance(p, stage.start, stage.end)) return false;
  const std::vector<int> walk = exact_walk(p, stage.start, stage.end, shorter, rng);
  if (walk.empty()) return false;
  int stars_on = 0, sum = stage.numbers[static_cast<std::size_t>(stage.start)];
  std::vector<int> off;
  for (std::size_t i = 1; i + 1 < walk.size(); ++i) {
    const int cell = walk[i];
    stars_on += std::count(stage.stars.begin(), stage.stars.end(), cell) > 0;
    if (std::find(boxes.begin(), boxes.end(), cell) != boxes.end()) {
      sum += stage.numbers[static_cast<std::size_t>(cell)];
    } else {
      off.push_back(cell);
    }
  }
  if (stars_on == 3 || off.empty()) return false;
  int rest = stage.numbers[static_cast<std::size_t>(stage.end)] - sum;
  const int k = static_cast<int>(off.size());
  const bool signed_boxes = p.negative_pct > 0 && p.lesson != Lesson::Minus;
  if (rest < k && !signed_boxes) return false;
  for (int i = 0; i < k; ++i) {
    int n;
    if (i + 1 == k) {
      n = rest;
    } else if (rest >= k - i) {
      n = rng.range(1, std::max(1, std::min(p.max_number, rest - (k - i - 1))));
    } else {
      n = -rng.range(1, p.max_number);
    }
    if (n == 0 && p.zero_pct == 0) return false;
    if (n < 0 && !signed_boxes) return false;
    stage.numbers[static_cast<std::size_t>(off[static_cast<std::size_t>(i)])] = n;
    rest -= n;
  }
  return true;
}

std::optional<Stage> build(const Profile& p, Rng& rng) {
  const auto route = plan_route(p, rng.range(p.route_min, p.route_max), rng);
  if (!route) return std::nullopt;
  Stage stage;
  stage.cols = p.cols;
  stage.rows = p.rows;
  stage.start = route->front();
  stage.end = route->back();
  stage.numbers.resize(static_cast<std::size_t>(p.cols * p.rows));
  for (int& n : stage.numbers) n = draw_number(p, rng);
  stage.numbers[static_cast<std::size_t>(stage.start)] = rng.range(1, p.max_number);

  // The boxes the planned walk takes, in order.
  std::vector<int> boxes;
  for (std::size_t i = 1; i + 1 < route->size(); ++i) {
    const int cell = (*route)[i];
    if (cell != stage.start && std::find(boxes.begin(), boxes.end(), cell) == boxes.end()) {
      boxes.push_back(cell);
    }
  }
  if (boxes.size() < 3) return std::nullopt;
  if (p.lesson == Lesson::Minus) {
    for (int cell = 0; cell < stage.cells(); ++cell) {
      auto& n = stage.numbers[static_cast<std::size_t>(cell)];
      if (n <= 0) n = rng.range(1, p.max_number);
    }
    stage.numbers[static_cast<std::size_t>(
        boxes[static_cast<std::size_t>(rng.range(0, static_cast<int>(boxes.size()) - 1))])] =
        -rng.range(1, p.max_number);
  }
  std::vector<int> starred = boxes;
  for (std::size_t i = 0; i + 1 < starred.size(); ++i) {
    const auto j = static_cast<std::size_t>(
        rng.range(static_cast<int>(i), static_cast<int>(starred.size()) - 1));
    std::swap(starred[i], starred[j]);
  }
  starred.resize(3);
  if (p.lesson == Lesson::Zero) {
    for (int& n : stage.numbers) n = std::max(n, 1);
    stage.numbers[static_cast<std::size_t>(starred[0])] = 0;
  }
  engine::sort(starred.begin(), starred.end(), std::less<>());
  stage.stars = starred;

  int door = stage.numbers[static_cast<std::size_t>(stage.start)];
  for (int cell : boxes) door += stage.numbers[static_cast<std::size_t>(cell)];
  if (p.door_positive && door <= 0) return std::nullopt;
  stage.numbers[static_cast<std::size_t>(stage.end)] = door;
  stage.move_chance = static_cast<int>(route->size()) + p.slack;
  if (!add_shortcut(p, stage, *route, boxes, rng)) return std::nullopt;
  return stage;
}

int fewest_perfect_walk(const Solution& solution) {
  int fewest = -1;
  for (const Clear& clear : solution.clears) {
    if (clear.stars == 3 && (fewest < 0 || clear.moves < fewest)) fewest = clear.moves;
  }
  return fewest;
}

// Sets the allowance from the quickest three-star clear and keeps the stage if it is fair, keeps
// the design rules as stage `number` and fits the profile. Cheap refusals come first.
std::optional<GeneratedStage> evaluate(Stage stage, const Profile& p, int number) {
  const SolveBudget budget{.max_states = kCandidateStates, .chances = false};
  Solution solution = solve(stage, budget);
  if (!solution.complete) return std::nullopt;
  const int fewest = fewest_perfect_walk(solution);
  if (fewest < 0) return std::nullopt;
  const int allowance = fewest + 1 + p.slack;
  if (allowance != stage.move_chance) {
    stage.move_chance = allowance;
    solution = solve(stage, budget);
  }
  if (!solution.complete || !solution.perfect) return std::nullopt;
  // The quickest clear must leave a star behind, and the allowance stay snug.
  if (number != kStarLessonStage && fewest_perfect_walk(solution) <= solution.fewest_moves) {
    return std::nullopt;
  }
  if (stage.move_chance - solution.fewest_moves > kMaxSlack) return std::nullopt;
  if (!teaches(p.lesson, stage, solution)) return std::nullopt;
  GeneratedStage out;
  out.figures = stage_figures(stage, std::move(solution), budget, false);
  StageFigures& f = out.figures;
  if (!stage_design_faults(number, stage, f).empty()) return std::nullopt;
  if (f.cells_used_pct(stage) < p.min_cells_pct) return std::nullopt;
  if (p.against_instinct && !f.against_instinct) return std::nullopt;
  f.effort = human_effort(stage);
  if (!f.effort.complete || !f.effort.perfects) return std::nullopt;
  out.stage = std::move(stage);
  out.solution = f.solution;
  out.lesson = p.lesson;
  out.role = p.role;
  return out;
}

// When nothing fair comes out of a profile: a highlight first asks less of the board, then the
// lesson gives way to a plain stage of its size, then the planned walk shortens. A short walk on
// a small allowance always comes out, so every stage number gets a stage.
void relax(Profile& p, int number, int tries, Rng& rng) {
  if (p.against_instinct) {
    p.against_instinct = false;
  } else if (p.min_cells_pct > kMinCellsUsedPct) {
    p.min_cells_pct = std::max(kMinCellsUsedPct, p.min_cells_pct - 20);
  } else if (p.lesson != Lesson::None &&
             (p.role == Role::Mix || (p.role == Role::Practice && tries > 12) || tries > 40)) {
    p.lesson = Lesson::None;
  } else {
    // Another board of the number's tier, keeping what was given up.
    const Profile drawn = profile_for(number, rng, tries > 4);
    p.cols = drawn.cols;
    p.rows = drawn.rows;
    p.route_min = drawn.route_min;
    p.route_max = drawn.route_max;
    p.slack = drawn.slack;
  }
}

// A board within the limit with the middle tiers' numbers.
Profile design_profile(BoardLimit limit, Rng& rng) {
  Profile p;
  p.cols = rng.range(std::min(3, std::max(limit.max_cols, 1)), std::max(limit.max_cols, 1));
  p.rows =
      rng.range(std::min(3, std::clamp(limit.max_rows, 1, 5)), std::clamp(limit.max_rows, 1, 5));
  const int cells = p.cols * p.rows;
  p.route_min = std::max(4, std::min(cells * 2 / 5, 9));
  p.route_max = std::max(p.route_min, std::min(cells * 3 / 5, 12));
  p.max_number = 6;
  p.negative_pct = 30;
  p.zero_pct = 8;
  p.revisit_pct = 10;
  p.slack = rng.range(0, 1);
  return p;
}

std::uint64_t stage_seed(std::uint64_t seed, int number) {
  return seed * 0x100000001B3ull + static_cast<std::uint64_t>(number) * 0x9E3779B97F4A7C15ull;
}

}  // namespace

Stage record_zero() {
  return Stage{.name = std::string(1, '0'),
               .cols = 5,
               .rows = 1,
               .start = 0,
               .end = 4,
               .move_chance = 5,
               .numbers = {1, 1, 1, 1, 4},
               .stars = {1, 2, 3}};
}

Stage stage_one() {
  return Stage{.name = "1",
               .cols = 3,
               .rows = 2,
               .start = 2,
               .end = 4,
               .move_chance = 7,
               .numbers = {1, 2, 1, 1, 5, 2},
               .stars = {0, 1, 3}};
}

std::string likeness_key(const Stage& stage) {
  return symmetric_key(stage);
}

GeneratedStage generate_stage(int number, std::uint64_t seed, const std::vector<Stage>& earlier) {
  std::set<std::string> taken;
  for (const Stage& stage : earlier) {
    taken.insert(symmetric_key(stage));
    taken.insert(
        walk_key(stage, solve(stage, {.max_states = kCandidateStates, .chances = false}).best));
  }
  return generate_stage(number, seed, taken);
}

GeneratedStage generate_stage(int number, std::uint64_t seed, const std::set<std::string>& taken,
                              double raise) {
  if (number == kStarLessonStage) {
    GeneratedStage one;
    one.stage = stage_one();
    one.figures = stage_figures(one.stage);
    one.solution = one.figures.solution;
    one.lesson = Lesson::Sum;
    one.role = Role::Intro;
    return one;
  }
  Rng rng(stage_seed(seed, number));
  Profile profile = profile_for(number, rng);
  profile.target += raise;
  std::vector<GeneratedStage> found;
  int idle = 0;  // attempts since the profile was last relaxed
  int relaxed = 0;
  const auto off = [&](const GeneratedStage& g) {
    return std::abs(g.figures.effort.perfect_bits - profile.target);
  };
  // The candidate nearest the wanted effort; the first found wins a tie. The search goes on past
  // kWanted while none lies near it, up to a bound.
  std::size_t pick = 0;
  for (int attempt = 0;; ++attempt, ++idle) {
    if (!found.empty()) {
      const bool near = off(found[pick]) <= kNearBits;
      if ((found.size() >= kWanted && near) || found.size() >= 4 * kWanted ||
          attempt >= 3 * kAttempts) {
        break;
      }
    }
    if (idle == kAttempts && found.empty()) {
      relax(profile, number, ++relaxed, rng);
      idle = 0;
    }
    auto stage = build(profile, rng);
    if (!stage || taken.count(symmetric_key(*stage))) continue;
    auto candidate = evaluate(std::move(*stage), profile, number);
    if (!candidate || taken.count(candidate->figures.board_key) ||
        taken.count(candidate->figures.walk_key)) {
      continue;
    }
    found.push_back(std::move(*candidate));
    if (off(found.back()) < off(found[pick])) pick = found.size() - 1;
  }
  GeneratedStage chosen = std::move(found[pick]);
  chosen.stage.name = std::to_string(number);
  return chosen;
}

std::vector<GeneratedStage> generate(int count, std::uint64_t seed,
                                     const std::function<void(const GeneratedStage&)>& made) {
  std::vector<GeneratedStage> stages;
  std::set<std::string> taken;
  // Each block of ten is wanted a little above the last one's median, whatever the plan says,
  // so the curve never goes flat where the boards come out harder than planned.
  double last_median = 0, raise = 0;
  for (int number = 1; number <= count; ++number) {
    if (number % 10 == 1 && number > 1) {
      std::vector<double> block;
      for (std::size_t i = stages.size() - 10; i < stages.size(); ++i) {
        block.push_back(stages[i].figures.effort.perfect_bits);
      }
      engine::sort(block.begin(), block.end(), std::less<>());
      last_median = (block[4] + block[5]) / 2;
      raise = std::max(0.0, last_median + 0.15 - block_middle(number));
    }
    stages.push_back(generate_stage(number, seed, taken, raise));
    taken.insert(stages.back().figures.board_key);
    taken.insert(stages.back().figures.walk_key);
    if (made) made(stages.back());
  }
  return stages;
}

DesignedStage design_stage(std::uint64_t seed, EffortBand band, BoardLimit limit) {
  Rng rng(stage_seed(seed, 0));
  const double middle = (band.min_bits + band.max_bits) / 2;
  std::optional<DesignedStage> nearest;
  const auto distance = [&](const DesignedStage& d) {
    return std::abs(d.effort.perfect_bits - middle);
  };
  for (int attempt = 0; attempt < kAttempts; ++attempt) {
    Profile p = design_profile(limit, rng);
    auto stage = build(p, rng);
    if (!stage) continue;
    auto candidate = evaluate(std::move(*stage), p, kDesignedNumber);
    if (!candidate) continue;
    DesignedStage made{std::move(candidate->stage), std::move(candidate->solution),
                       candidate->figures.effort, false};
    made.stage.name = std::string(1, '0');  // GCC 12 warns falsely (-Wrestrict) on = "0"
    made.in_band =
        made.effort.perfect_bits >= band.min_bits && made.effort.perfect_bits <= band.max_bits;
    if (made.in_band) return made;
    if (!nearest || distance(made) < distance(*nearest)) nearest = std::move(made);
  }
  if (nearest) return std::move(*nearest);
  // Nothing fair came out of the limit's boards (a limit of a cell or two): the plain row.
  DesignedStage plain{record_zero(), {}, {}, false};
  plain.solution = solve(plain.stage);
  plain.effort = human_effort(plain.stage);
  return plain;
}

}  // namespace numbox::levels
