/*
 * Judges a stage's numbers before a board is made of them and returns the faults as text, leaving
 * the stage unchanged. The size is settled first, because the cell count and the ranges in the
 * messages depend on it; after that the faults are gathered together. The star check repeats the
 * size test itself, so it does not rely on an earlier call.
 */
#include "core/rules/shape.h"

#include <algorithm>
#include <cstdint>

#include "core/rules/walk.h"

namespace numbox::rules {

// The walk keeps one bit per cell, so raising the board limit alone must stop the build here.
static_assert(kMaxWalkCells >= kMaxBoardCells, "the solver walks every board the game builds");

namespace {

std::string board_text(const Stage& stage) {
  return std::to_string(stage.cols) + "x" + std::to_string(stage.rows);
}

// The same size bounds as in shape_faults, to be changed together. Once this holds, cols * rows
// fits an int.
bool board_fits(const Stage& stage) {
  return stage.cols >= 1 && stage.rows >= 1 && stage.rows <= 5 &&
         std::int64_t{stage.cols} * stage.rows <= kMaxBoardCells;
}

// Needs a board whose size has passed, as the product is a plain int. An 8x5 board reads "cells 0
// to 39".
std::string outside(const Stage& stage) {
  return " outside the " + board_text(stage) + " board (cells 0 to " +
         std::to_string(stage.cols * stage.rows - 1) + ")";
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
  if (!faults.empty()) return faults;

  // Widened before multiplying: 1000000000 columns by 5 rows is 5000000000, past a 32-bit int.
  const std::int64_t cells = std::int64_t{stage.cols} * stage.rows;
  if (cells > kMaxBoardCells) {
    faults.push_back("\"mapsizex\": a " + board_text(stage) + " board has " +
                     std::to_string(cells) + " cells, at most " + std::to_string(kMaxBoardCells) +
                     " are built");
    return faults;
  }
  if (static_cast<std::int64_t>(stage.numbers.size()) != cells) {
    faults.push_back("\"boxnums\": " + std::to_string(stage.numbers.size()) + " numbers for a " +
                     board_text(stage) + " board of " + std::to_string(cells) + " cells");
  }
  const auto inside = [&](int cell) { return cell >= 0 && cell < cells; };
  const std::string range = outside(stage);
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
  return faults;
}

// Each listed star gets at most one line, from the first test it fails, so the start listed twice
// reads as the start both times.
std::vector<std::string> star_faults(const Stage& stage) {
  std::vector<std::string> faults;
  if (!board_fits(stage)) return faults;
  const int cells = stage.cols * stage.rows;
  for (std::size_t i = 0; i < stage.stars.size(); ++i) {
    const int star = stage.stars[i];
    const std::string cell = "\"star\": cell " + std::to_string(star);
    if (star < 0 || star >= cells) {
      faults.push_back(cell + outside(stage));
    } else if (star == stage.start) {
      faults.push_back(cell + " is the player's start, whose star is never collected");
    } else if (star == stage.end) {
      faults.push_back(cell + " is the door, whose star is never collected");
    } else if (std::find(stage.stars.begin(), stage.stars.begin() + static_cast<long>(i), star) !=
               stage.stars.begin() + static_cast<long>(i)) {
      // The search covers the entries before this one, so 4, 9, 4 reports the second 4 alone.
      faults.push_back(cell + " listed twice");
    }
  }
  return faults;
}

}  // namespace numbox::rules
