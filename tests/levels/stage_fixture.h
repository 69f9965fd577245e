#pragma once
// Small hand-made stages for the levels tests, written as the catalogue holds them.
#include <vector>

#include "core/rules/stage.h"

namespace levels_test {

inline numbox::rules::Stage board(int cols, int rows, int start, int end, int allowance,
                                  std::vector<int> numbers, std::vector<int> stars = {}) {
  numbox::rules::Stage stage;
  stage.name = "t";
  stage.cols = cols;
  stage.rows = rows;
  stage.start = start;
  stage.end = end;
  stage.move_chance = allowance;
  stage.numbers = std::move(numbers);
  stage.stars = std::move(stars);
  return stage;
}

}  // namespace levels_test
