// Our powers of ten against the table the JSON library ships (taken in under another name).
#include <gtest/gtest.h>

#include "json/json_text.h"

#undef RAPIDJSON_POW10_
#define Pow10 LibraryPow10
#include <rapidjson/internal/pow10.h>
#undef Pow10

namespace {

TEST(Pow10, EveryPowerIsTheLibraryTablesToTheBit) {
  for (int n = 0; n <= 308; ++n)
    ASSERT_EQ(rapidjson::internal::Pow10(n), rapidjson::internal::LibraryPow10(n)) << "10^" << n;
}

TEST(Pow10, NumbersWithLargeExponentsReadCorrectlyRounded) {
  const auto read = numbox::json::parse_json_text("[1e23, 1.7976931348623157e308, 2.5e-300, 0.1]");
  ASSERT_TRUE(read.error.empty());
  EXPECT_EQ(read.document[0].GetDouble(), 1e23);
  EXPECT_EQ(read.document[1].GetDouble(), 1.7976931348623157e308);
  EXPECT_EQ(read.document[2].GetDouble(), 2.5e-300);
  EXPECT_EQ(read.document[3].GetDouble(), 0.1);
}

}  // namespace
