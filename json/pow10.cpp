#include <cmath>
#include <cstdint>

#include "json/rapidjson.h"

namespace rapidjson::internal {

double Pow10(int n) {
  double exact = 1;  // powers up to 10^22 are exact in a double
  if (n <= 22) {
    for (int i = 0; i < n; ++i) exact *= 10;
    return exact;
  }
  // 10^n = 5^n * 2^n: 5^n exactly (at most 716 bits), rounded to 53 bits.
  std::uint32_t limbs[24] = {1};
  int size = 1;
  for (int i = 0; i < n; ++i) {
    std::uint64_t carry = 0;
    for (int k = 0; k < size; ++k) {
      carry += std::uint64_t{limbs[k]} * 5;
      limbs[k] = static_cast<std::uint32_t>(carry);
      carry >>= 32;
    }
    if (carry != 0) limbs[size++] = static_cast<std::uint32_t>(carry);
  }
  const auto bit = [&](int i) { return (limbs[i / 32] >> (i % 32)) & 1u; };
  int length = size * 32;
  while (bit(length - 1) == 0) --length;
  std::uint64_t mantissa = 0;
  for (int i = length - 1; i >= length - 53; --i) mantissa = mantissa << 1 | bit(i);
  // To nearest, ties to even (only 5^23 lies exactly half way).
  const bool half = bit(length - 54) != 0;
  bool above = false;
  for (int i = length - 55; i >= 0 && !above; --i) above = bit(i) != 0;
  if (half && (above || (mantissa & 1) != 0)) ++mantissa;  // 2^53 stays exact
  return std::ldexp(static_cast<double>(mantissa), length - 53 + n);
}

}  // namespace rapidjson::internal
