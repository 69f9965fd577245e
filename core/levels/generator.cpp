#include "core/levels/generator.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <set>
#include <string>

#include "core/levels/lessons.h"
#include "core/levels/rng.h"

namespace numbox::levels {

namespace {

// Candidates are kept small enough that checking the whole catalogue stays quick.
constexpr std::size_t kCandidateStates = 150'000;
constexpr int kAttempts = 600;
constexpr int kWanted = 10;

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
  std::sort(starred.begin(), starred.end());
  stage.stars = starred;

  int door = stage.numbers[static_cast<std::size_t>(stage.start)];
  for (int cell : boxes) door += stage.numbers[static_cast<std::size_t>(cell)];
  stage.numbers[static_cast<std::size_t>(stage.end)] = door;
  stage.move_chance = static_cast<int>(route->size()) + p.slack;
  return stage;
}

int fewest_perfect_walk(const Solution& solution) {
  int fewest = -1;
  for (const Clear& clear : solution.clears) {
    if (clear.stars == 3 && (fewest < 0 || clear.moves < fewest)) fewest = clear.moves;
  }
  return fewest;
}

// Sets the allowance from the quickest three-star clear and keeps the stage if it is fair.
std::optional<GeneratedStage> evaluate(Stage stage, const Profile& p) {
  const SolveBudget budget{kCandidateStates};
  Solution first = solve(stage, budget);
  if (!first.complete) return std::nullopt;
  const int fewest = fewest_perfect_walk(first);
  if (fewest < 0) return std::nullopt;
  const int allowance = fewest + 1 + p.slack;
  GeneratedStage out;
  if (allowance != stage.move_chance) {
    stage.move_chance = allowance;
    first = solve(stage, budget);
  }
  if (!first.complete || !first.perfect || !teaches(p.lesson, stage, first)) return std::nullopt;
  out.stage = std::move(stage);
  out.solution = std::move(first);
  out.lesson = p.lesson;
  return out;
}

// When nothing fair comes out of a profile: first the lesson gives way to a plain stage of its
// size, then the planned walk shortens. A short walk on a small allowance always comes out, so
// every stage number gets a stage.
void relax(Profile& p) {
  if (p.lesson != Lesson::None) {
    p.lesson = Lesson::None;
  } else if (p.route_max > p.route_min) {
    --p.route_max;
  } else if (p.route_min > 3) {
    p.route_max = --p.route_min;
  } else {
    ++p.slack;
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

std::string likeness_key(const Stage& stage) {
  std::string best;
  for (int flip = 0; flip < 4; ++flip) {
    const auto map = [&](int cell) {
      int col = stage.column_of(cell), row = stage.row_of(cell);
      if (flip & 1) col = stage.cols - 1 - col;
      if (flip & 2) row = stage.rows - 1 - row;
      return row * stage.cols + col;
    };
    std::vector<int> numbers(stage.numbers.size());
    for (int cell = 0; cell < stage.cells(); ++cell) {
      numbers[static_cast<std::size_t>(map(cell))] = stage.numbers[static_cast<std::size_t>(cell)];
    }
    std::vector<int> stars;
    for (int star : stage.stars) stars.push_back(map(star));
    std::sort(stars.begin(), stars.end());
    // Appended piece by piece: GCC 12 warns falsely (-Wrestrict) on a chain of "+" here.
    std::string key;
    const auto put = [&key](char mark, int value) {
      key += mark;
      key += std::to_string(value);
    };
    put('#', stage.cols);
    put('x', stage.rows);
    put(' ', map(stage.start));
    put('>', map(stage.end));
    for (int n : numbers) put(',', n);
    key += " *";
    for (int s : stars) put(',', s);
    if (best.empty() || key < best) best = key;
  }
  return best;
}

GeneratedStage generate_stage(int number, std::uint64_t seed, const std::vector<Stage>& earlier) {
  Rng rng(stage_seed(seed, number));
  std::set<std::string> taken;
  for (const Stage& stage : earlier) taken.insert(likeness_key(stage));

  Profile profile = profile_for(number, rng);
  std::vector<GeneratedStage> found;
  int idle = 0;  // attempts since the profile was last relaxed
  for (int attempt = 0; found.size() < kWanted; ++attempt, ++idle) {
    if (attempt >= 2 * kAttempts && !found.empty()) break;
    if (idle == kAttempts && found.empty()) {
      relax(profile);
      idle = 0;
    }
    auto stage = build(profile, rng);
    if (!stage || taken.count(likeness_key(*stage))) continue;
    auto candidate = evaluate(std::move(*stage), profile);
    if (!candidate) continue;
    taken.insert(likeness_key(candidate->stage));
    found.push_back(std::move(*candidate));
  }
  // The candidate nearest the wanted difficulty; the first found wins a tie.
  std::size_t pick = 0;
  for (std::size_t i = 1; i < found.size(); ++i) {
    if (std::abs(found[i].solution.difficulty - profile.target) <
        std::abs(found[pick].solution.difficulty - profile.target)) {
      pick = i;
    }
  }
  GeneratedStage chosen = std::move(found[pick]);
  chosen.stage.name = std::to_string(number);
  return chosen;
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
    auto candidate = evaluate(std::move(*stage), p);
    if (!candidate) continue;
    DesignedStage made{std::move(candidate->stage), std::move(candidate->solution), {}, false};
    made.effort = human_effort(made.stage);
    if (!made.effort.complete || !made.effort.perfects) continue;
    made.stage.name = "0";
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

std::vector<GeneratedStage> generate(int count, std::uint64_t seed,
                                     const std::function<void(const GeneratedStage&)>& made) {
  std::vector<GeneratedStage> stages;
  std::vector<Stage> earlier;
  for (int number = 1; number <= count; ++number) {
    stages.push_back(generate_stage(number, seed, earlier));
    earlier.push_back(stages.back().stage);
    if (made) made(stages.back());
  }
  return stages;
}

}  // namespace numbox::levels
