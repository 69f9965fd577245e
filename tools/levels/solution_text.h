#pragma once
// A solved stage as one line for people, or as JSON for the replay test and scripts.
#include <string>

#include "core/levels/check.h"
#include "core/levels/solver.h"
#include "json/rapidjson.h"

namespace numbox::levels {

std::string solution_line(int number, const Stage& stage, const Solution& solution);
json::Value solution_json(int number, const Stage& stage, const Solution& solution,
                          json::Allocator& allocator);

// The designer's table of a checked catalogue: star tours, repeats, cells used, loose
// allowances, the blocks' medians and the spikes, one figure a line.
std::string figures_text(const CatalogueCheck& check);

// One stage's human effort: "effort 5.2 bits to clear, 7.9 to perfect".
std::string effort_text(const Effort& effort);

}  // namespace numbox::levels
