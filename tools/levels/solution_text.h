#pragma once
// A solved stage as one line for people, or as JSON for the replay test and scripts.
#include <string>

#include "core/levels/solver.h"
#include "json/rapidjson.h"

namespace numbox::levels {

std::string solution_line(int number, const Stage& stage, const Solution& solution);
json::Value solution_json(int number, const Stage& stage, const Solution& solution,
                          json::Allocator& allocator);

}  // namespace numbox::levels
