#pragma once
// Seedable random numbers that give the same sequence on every platform and standard library
// (PCG32, XSH-RR output): replays and tests depend on it, so no std distributions here.
#include <cstdint>

namespace engine {

class Random {
 public:
  // Fixed so that a run that never seeds is reproducible; the app seeds from the time.
  static constexpr std::uint32_t kDefaultSeed = 0x6e756d62u;

  Random() { seed(kDefaultSeed); }
  explicit Random(std::uint32_t seed_value) { seed(seed_value); }

  void seed(std::uint32_t seed_value);
  // A seed that differs from one launch to the next, for the game's own runs.
  static std::uint32_t time_seed();

  std::uint32_t next_u32();
  // Uniform in [0, 1) with 24 random bits, exactly representable as a float.
  float value01();
  // Uniform in [lo, hi_inclusive], without modulo bias; hi_inclusive < lo gives lo.
  int range(int lo, int hi_inclusive);

 private:
  std::uint64_t state_ = 0;
};

}  // namespace engine
