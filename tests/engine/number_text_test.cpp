// Our number texts against the C library's printf, which they replace in the page.
#include "engine/number_text.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <limits>
#include <string>

#include "engine/random.h"

namespace {

// Checks the engine's number texts by writing the same value with snprintf and requiring equal
// strings. The general form is tried on chosen hard doubles and on pseudo-random ones, both
// through one shared helper; the zero-padded form is compared in a test of its own. Comparing text
// rather than numbers lets NaN and negative zero be checked like other values.
std::string printf_general(double value, int digits, bool upper) {
  char text[512];
  std::snprintf(text, sizeof text, upper ? "%.*G" : "%.*g", digits, value);
  return text;
}

void expect_as_printf(double value) {
  // The precision decides the form as well as the rounding: 12345678 is 1.234568e+07 at 7 digits
  // but 12345678 at 9.
  for (int digits : {1, 2, 6, 7, 9, 17})
    for (bool upper : {false, true})
      ASSERT_EQ(engine::general_text(value, digits, upper), printf_general(value, digits, upper))
          << std::hexfloat << value << " at " << digits << (upper ? " G" : " g");
}

TEST(NumberText, HardValuesReadAsPrintfWrites) {
  constexpr double kInf = std::numeric_limits<double>::infinity();
  constexpr double kNan = std::numeric_limits<double>::quiet_NaN();
  // At 6 digits 1234565 is an exact tie and goes to the even 1.23456e+06, while 1234575 goes up to
  // 1.23458e+06; the next double above 1234565 must give 1.23457e+06.
  const double values[] = {
      0.0, -0.0, 1.0, -1.0, 0.1, 0.5, 1.5, 2.5,
      // denormals, and the ends of the range
      std::numeric_limits<double>::denorm_min(), -std::numeric_limits<double>::denorm_min(),
      std::numeric_limits<double>::min(), std::nextafter(std::numeric_limits<double>::min(), 0.0),
      std::numeric_limits<double>::max(), static_cast<double>(std::numeric_limits<float>::max()),
      static_cast<double>(std::numeric_limits<float>::denorm_min()),
      // where fixed and exponent forms meet
      1e-5, 1e-4, 0.5e-4, 0.99999995e-4, 9.9999995e-5, 1e16, 1e17, 123456.75, 999999.5, 9999999.5,
      9999995.0, 99999995.0, 1e6, 1e7, 1234567.0, 12345678.0, 0.000123456789,
      // exact ties at the digit kept, both parities, and just beside them
      0.125, 0.375, 2.5e-5, 1234565.0, 1234575.0, 12345665.0, 12345675.0,
      std::nextafter(1234565.0, 0.0), std::nextafter(1234565.0, 2e6), 1e23, 5e-324, 8.5, 9.5, kInf,
      -kInf, kNan, -kNan};
  for (double v : values) expect_as_printf(v);
}

TEST(NumberText, AnyBitPatternReadsAsPrintfWrites) {
  // The fixed seed makes a failing value come up again on the next run.
  engine::Random random(7);
  for (int i = 0; i < 4000; ++i) {
    const std::uint64_t bits = std::uint64_t{random.next_u32()} << 32 | random.next_u32();
    expect_as_printf(std::bit_cast<double>(bits));
    // the protected store's values: floats' thousandths, whole numbers
    const float f = std::bit_cast<float>(random.next_u32());
    expect_as_printf(static_cast<double>(std::floor(f * 1000.0f)));
    expect_as_printf(static_cast<double>(random.range(-20000000, 20000000)));
  }
}

TEST(NumberText, PaddedReadsAsPrintfWrites) {
  // The width counts the minus sign and never cuts digits: -7 at width 4 is -007, and 12345 at
  // width 4 stays 12345.
  for (long long v : {0LL, 7LL, -7LL, 42LL, 2026LL, -123LL, 12345LL, -99999LL,
                      std::numeric_limits<long long>::max(), std::numeric_limits<long long>::min()})
    for (int width : {0, 2, 4, 6}) {
      char text[64];
      std::snprintf(text, sizeof text, "%0*lld", width, v);
      EXPECT_EQ(engine::padded_text(v, width), text) << v << " width " << width;
    }
}

}  // namespace
