/*
 * Finds what is wrong with a stage catalogue and returns it as messages. Each stage first has its
 * shape checked on plain numbers, and only a stage without shape faults goes to the solver, whose
 * result then decides fairness. An empty list means nothing was found; faults in one stage do not
 * stop the stages after it.
 */
#include "tools/levels/check.h"

#include <algorithm>
#include <cstdint>

#include "core/rules/contact_rule.h"

namespace numbox::levels {

namespace {

std::string board_text(const Stage& stage) {
  return std::to_string(stage.cols) + "x" + std::to_string(stage.rows);
}

}  // namespace

std::vector<std::string> shape_faults(const Stage& stage) {
  std::vector<std::string> faults;
  if (stage.cols < 1) {
    faults.push_back("\"mapsizex\": " + std::to_string(stage.cols) + " columns, need at least 1");
  }
  if (stage.rows < 1 || stage.rows > 5) {
    faults.push_back("\"mapsizey\": " + std::to_string(stage.rows) +
                     " rows, the board holds 1 to 5");
  }
  // With a bad column or row count, the cell count and ranges below would mean nothing.
  if (!faults.empty()) return faults;

  // Columns have no upper limit above, so the product is taken in 64 bits, where two ints cannot
  // overflow.
  const std::int64_t cells = std::int64_t{stage.cols} * stage.rows;
  if (cells > rules::kMaxWalkCells) {
    faults.push_back("\"mapsizex\": a " + board_text(stage) + " board has " +
                     std::to_string(cells) + " cells, the checker handles up to " +
                     std::to_string(rules::kMaxWalkCells));
    // A board too big for the checker gets this one message and no cell checks.
    return faults;
  }
  if (static_cast<std::int64_t>(stage.numbers.size()) != cells) {
    faults.push_back("\"boxnums\": " + std::to_string(stage.numbers.size()) + " numbers for a " +
                     board_text(stage) + " board of " + std::to_string(cells) + " cells");
  }
  // Cells count from 0, so a 4x5 board takes 0 to 19.
  const auto inside = [&](int cell) { return cell >= 0 && cell < cells; };
  const std::string range =
      " outside the " + board_text(stage) + " board (cells 0 to " + std::to_string(cells - 1) + ")";
  if (!inside(stage.start)) {
    faults.push_back("\"start\": cell " + std::to_string(stage.start) + range);
  }
  if (!inside(stage.end)) faults.push_back("\"end\": cell " + std::to_string(stage.end) + range);
  if (stage.start == stage.end) {
    faults.push_back("\"end\": the same cell as \"start\", so the board has no door");
  }
  if (stage.stars.size() != 3) {
    faults.push_back("\"star\": " + std::to_string(stage.stars.size()) + " cells, need exactly 3");
  }
  // Each star gets at most one message. The repeat search covers only the stars before this one,
  // so 7, 3, 7 is reported once, at the last 7.
  for (std::size_t i = 0; i < stage.stars.size(); ++i) {
    const int star = stage.stars[i];
    const std::string cell = "\"star\": cell " + std::to_string(star);
    if (!inside(star)) {
      faults.push_back(cell + range);
    } else if (star == stage.start) {
      faults.push_back(cell + " is the player's start, whose star is never collected");
    } else if (star == stage.end) {
      faults.push_back(cell + " is the door, whose star is never collected");
    } else if (std::find(stage.stars.begin(), stage.stars.begin() + static_cast<long>(i), star) !=
               stage.stars.begin() + static_cast<long>(i)) {
      faults.push_back(cell + " listed twice");
    }
  }
  return faults;
}

std::vector<std::string> fairness_faults(const Stage& stage, const Solution& solution) {
  std::vector<std::string> faults;
  const std::string allowance = std::to_string(stage.move_chance);
  // An unfinished search comes first, as it gets its own message whatever the other flags say.
  // After that only the first failing step is named: no clear at all, then no perfect grade.
  if (!solution.complete) {
    faults.push_back("\"movechance\": the search passed " + std::to_string(solution.states) +
                     " states within " + allowance + " moves; too large to prove fair");
  } else if (!solution.solvable) {
    faults.push_back("\"movechance\": no clear within " + allowance + " moves");
  } else if (!solution.perfect) {
    faults.push_back("\"movechance\": the perfect grade is out of reach (best score " +
                     std::to_string(solution.best_score) + ", needs 19)");
  }
  return faults;
}

std::vector<std::string> check_catalogue(std::string_view text, std::string_view source) {
  const rules::Catalogue catalogue = rules::read_catalogue_text(text, source);
  if (!catalogue.error.empty()) return {catalogue.error};
  std::vector<std::string> errors;
  if (catalogue.records.empty()) {
    errors.push_back(std::string(source) + ": \"map\": no records (record 0 and the stages)");
  } else if (catalogue.records.size() == 1) {
    errors.push_back(std::string(source) + ": \"map\": no stages after record 0");
  }
  // Record 0 is skipped, even when it failed to read.
  for (std::size_t number = 1; number < catalogue.records.size(); ++number) {
    const auto& read = catalogue.records[number];
    if (!read.stage) {
      // The reader's message goes out as it is; only faults found here get the source and stage
      // prefix.
      errors.push_back(read.error);
      continue;
    }
    const std::string prefix = std::string(source) + ": stage " + std::to_string(number) + ": ";
    auto faults = shape_faults(*read.stage);
    // Solving waits for a sound shape, so the solver is not given cells outside the board.
    if (faults.empty()) faults = fairness_faults(*read.stage, solve(*read.stage));
    for (const auto& fault : faults) errors.push_back(prefix + fault);
  }
  return errors;
}

}  // namespace numbox::levels
