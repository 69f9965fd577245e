/*
 * Hashes the date's text into a seed, has the designer build a stage from it, and names the stage
 * with that text.
 */
#include "daily/daily_stage.h"

#include <string>

namespace numbox::daily {

std::uint64_t daily_seed(CivilDate date) {
  std::uint64_t hash = 14695981039346656037ull;
  for (const char c : date_text(date)) {
    hash ^= static_cast<unsigned char>(c);
    // Unsigned overflow wraps modulo 2^64, which the hash relies on.
    hash *= 1099511628211ull;
  }
  return hash;
}

levels::DesignedStage daily_stage(CivilDate date) {
  levels::DesignedStage made = levels::design_stage(daily_seed(date), kDailyBand, kDailyBoard);
  made.stage.name = date_text(date);
  return made;
}

}  // namespace numbox::daily
