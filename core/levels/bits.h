#pragma once
// Base-2 logarithms by integer arithmetic alone: a difficulty in bits that chooses between stages
// must come out the same on every build, and the math libraries' log2 may differ in the last place.
#include <bit>
#include <cmath>
#include <cstdint>

namespace numbox::levels {

// log2(n) for n >= 1, to within 1e-7 of a bit; 0 for n = 0.
constexpr double log2_bits(std::uint64_t n) {
  if (n == 0) return 0;
  const int whole = 63 - std::countl_zero(n);
  // The mantissa in [1, 2) as a Q30 fixed-point number; each squaring yields one bit of fraction.
  std::uint64_t m = whole >= 30 ? n >> (whole - 30) : n << (30 - whole);
  std::uint64_t fraction = 0;
  for (int bit = 0; bit < 28; ++bit) {
    m = (m * m) >> 30;
    fraction <<= 1;
    if (m >= (std::uint64_t{2} << 30)) {
      m >>= 1;
      fraction |= 1;
    }
  }
  return whole + static_cast<double>(fraction) / (1 << 28);
}

// -log2(p) for a chance 0 < p <= 1, by the same arithmetic on its exact binary exponent and
// mantissa (frexp and ldexp are exact on every build).
inline double chance_bits(double p) {
  if (!(p > 0)) return 0;
  int exponent = 0;
  const double mantissa = std::frexp(p, &exponent);  // p = mantissa x 2^exponent, [0.5, 1)
  const auto scaled = static_cast<std::uint64_t>(std::ldexp(mantissa, 53));
  return (53 - exponent) - log2_bits(scaled);
}

}  // namespace numbox::levels
