/*
 * Formats numbers using exact integer arithmetic, so no digit is lost to floating-point rounding.
 * general_text splits the double into mantissa and binary exponent, scales the mantissa in a
 * Decimal to a whole number, and rounds its decimal digits as text. The first digit's power of ten
 * then picks plain or exponent layout, with padded_text writing the exponent.
 */
#include "engine/number_text.h"

#include <cmath>
#include <cstdint>
#include <cstring>

namespace engine {

namespace {

// A non-negative integer in base 10^9, least significant limb first: big enough for a double's
// mantissa times 5^1074, the longest exact expansion a double has.
class Decimal {
 public:
  // The body runs once even for 0, so digits() can rely on a top limb.
  explicit Decimal(std::uint64_t value) {
    do {
      limbs_[size_++] = static_cast<std::uint32_t>(value % kBase);
      value /= kBase;
    } while (value != 0);
  }

  void times(std::uint32_t factor) {
    std::uint64_t carry = 0;
    for (int i = 0; i < size_; ++i) {
      carry += std::uint64_t{limbs_[i]} * factor;
      limbs_[i] = static_cast<std::uint32_t>(carry % kBase);
      carry /= kBase;
    }
    for (; carry != 0; carry /= kBase) limbs_[size_++] = static_cast<std::uint32_t>(carry % kBase);
  }

  std::string digits() const {
    std::string text = std::to_string(limbs_[size_ - 1]);
    for (int i = size_ - 2; i >= 0; --i) {
      const std::string limb = std::to_string(limbs_[i]);
      // A limb below the top stands for nine digits: 7 must read 000000007.
      text.append(9 - limb.size(), '0');
      text += limb;
    }
    return text;
  }

 private:
  static constexpr std::uint32_t kBase = 1000000000;
  std::uint32_t limbs_[90];
  int size_ = 0;
};

}  // namespace

std::string general_text(double value, int digits, bool upper) {
  std::string text = std::signbit(value) ? "-" : "";
  if (std::isnan(value)) return text + (upper ? "NAN" : "nan");
  if (std::isinf(value)) return text + (upper ? "INF" : "inf");
  const int precision = digits < 1 ? 1 : digits;

  // |value| = mantissa * 2^exponent exactly; its decimal digits times 10^point.
  std::uint64_t bits;  // (the page's library has no std::bit_cast)
  std::memcpy(&bits, &value, sizeof bits);
  const int biased = static_cast<int>(bits >> 52 & 0x7ff);
  std::uint64_t mantissa = bits & ((std::uint64_t{1} << 52) - 1);
  if (biased != 0) mantissa |= std::uint64_t{1} << 52;
  // Subnormals share the scale of biased exponent 1 but lack the implicit bit; 1075 is the bias
  // 1023 plus 52 fraction bits.
  int exponent = (biased != 0 ? biased : 1) - 1075;
  while (mantissa != 0 && mantissa % 2 == 0 && exponent < 0) {
    mantissa /= 2;
    ++exponent;
  }
  Decimal number(mantissa);
  // m * 2^-k equals m * 5^k / 10^k: 0.5 reduces to 1 * 2^-1, giving digits 5 and point -1.
  const int point = mantissa != 0 && exponent < 0 ? exponent : 0;
  for (int twos = mantissa != 0 ? exponent : 0; twos > 0; twos -= 29)
    number.times(1u << (twos < 29 ? twos : 29));
  // 5^13 is the largest power of five that fits in 32 bits.
  for (int fives = -point; fives > 0; fives -= 13) {
    std::uint32_t factor = 1;
    for (int i = 0; i < 13 && i < fives; ++i) factor *= 5;
    number.times(factor);
  }
  std::string shown = number.digits();
  int tens = static_cast<int>(shown.size()) - 1 + point;  // the first digit's power of ten

  if (static_cast<int>(shown.size()) > precision) {
    const auto rest = shown.begin() + precision;
    const bool tie =
        *rest == '5' && shown.find_first_not_of('0', precision + 1) == std::string::npos;
    // An exact half goes to the even digit: at one digit 2.5 gives 2 and 3.5 gives 4.
    const bool up = *rest > '5' || (*rest == '5' && (!tie || (rest[-1] - '0') % 2 == 1));
    shown.erase(rest, shown.end());
    if (up) {
      int i = precision - 1;
      for (; i >= 0 && shown[i] == '9'; --i) shown[i] = '0';
      if (i >= 0) {
        ++shown[i];
      } else {
        // All nines carried: 99.5 at two digits becomes 10 with tens raised from 1 to 2, which now
        // selects the exponent form, 1e+02.
        shown.insert(shown.begin(), '1');
        shown.pop_back();
        ++tens;
      }
    }
  }
  while (shown.size() > 1 && shown.back() == '0') shown.pop_back();

  const int count = static_cast<int>(shown.size());
  if (tens >= -4 && tens < precision) {
    if (tens < 0) {
      text += "0.";
      text.append(-tens - 1, '0');
      text += shown;
    } else if (count <= tens + 1) {
      text += shown;
      // Restores stripped zeros: 100 is held as 1 with tens 2.
      text.append(tens + 1 - count, '0');
    } else {
      text.append(shown, 0, tens + 1);
      text += '.';
      text.append(shown, tens + 1);
    }
    return text;
  }
  text += shown[0];
  if (count > 1) {
    text += '.';
    text.append(shown, 1);
  }
  text += upper ? "E" : "e";
  text += tens < 0 ? '-' : '+';
  return text + padded_text(tens < 0 ? -tens : tens, 2);
}

// The width includes the sign, and zeros go after it: -5 at width 3 gives -05.
std::string padded_text(long long value, int width) {
  std::string digits = std::to_string(value);
  const bool negative = value < 0;
  const int length = static_cast<int>(digits.size());
  if (length < width) digits.insert(negative ? 1 : 0, width - length, '0');
  return digits;
}

}  // namespace engine
