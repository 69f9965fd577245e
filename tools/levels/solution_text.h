#pragma once
// A solved stage as one line for people, or as JSON for the replay test and scripts.
#include <nlohmann/json.hpp>
#include <string>

#include "core/rules/solver.h"

namespace numbox::levels {

std::string solution_line(int number, const Stage& stage, const Solution& solution);
nlohmann::ordered_json solution_json(int number, const Stage& stage, const Solution& solution);

}  // namespace numbox::levels
