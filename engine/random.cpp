#include "engine/random.h"

#include <chrono>

namespace engine {
namespace {

constexpr std::uint64_t kMultiplier = 6364136223846793005ull;
// One fixed stream; seeding with 42 then matches the PCG reference output for stream 54.
constexpr std::uint64_t kIncrement = (54ull << 1) | 1u;

}  // namespace

void Random::seed(std::uint32_t seed_value) {
  state_ = 0;
  next_u32();
  state_ += seed_value;
  next_u32();
}

std::uint32_t Random::time_seed() {
  const auto wall = std::chrono::system_clock::now().time_since_epoch().count();
  const auto tick = std::chrono::steady_clock::now().time_since_epoch().count();
  const std::uint64_t mixed = std::uint64_t(wall) * kMultiplier ^ std::uint64_t(tick);
  return std::uint32_t(mixed ^ (mixed >> 32));
}

std::uint32_t Random::next_u32() {
  const std::uint64_t old = state_;
  state_ = old * kMultiplier + kIncrement;
  const auto xorshifted = std::uint32_t(((old >> 18) ^ old) >> 27);
  const auto rotation = std::uint32_t(old >> 59);
  return (xorshifted >> rotation) | (xorshifted << ((32 - rotation) & 31));
}

float Random::value01() {
  return float(next_u32() >> 8) * (1.0f / 16777216.0f);
}

int Random::range(int lo, int hi_inclusive) {
  if (hi_inclusive <= lo) return lo;
  // Span minus one fits in 32 bits even for the full int range.
  const std::uint32_t span_minus_one = std::uint32_t(std::int64_t(hi_inclusive) - lo);
  std::uint32_t offset;
  if (span_minus_one == UINT32_MAX) {
    offset = next_u32();
  } else {
    const std::uint32_t span = span_minus_one + 1;
    // Reject the low end that would make some offsets more likely than others.
    const std::uint32_t threshold = (0u - span) % span;
    std::uint32_t draw;
    do {
      draw = next_u32();
    } while (draw < threshold);
    offset = draw % span;
  }
  return int(std::int64_t(lo) + offset);
}

}  // namespace engine
