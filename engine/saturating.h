#pragma once
// Counters kept in the store stop at the ends of int instead of wrapping: a stage, a gem balance
// or a streak at the top stays there rather than turning negative on the next clear.
#include <cstdint>
#include <limits>

namespace engine {

constexpr int clamp_to_int(std::int64_t value) {
  constexpr std::int64_t lo = std::numeric_limits<int>::min();
  constexpr std::int64_t hi = std::numeric_limits<int>::max();
  return static_cast<int>(value < lo ? lo : value > hi ? hi : value);
}

constexpr int add_saturating(int a, int b) {
  return clamp_to_int(std::int64_t{a} + b);
}

}  // namespace engine
