/*
 * Pins down the random generator's exact output and the spread of the values derived from it.
 * Fixed sequences guard the seeded and the default start, and reseeding must restart a sequence.
 * The statistical tests use fixed seeds, so their results repeat from run to run.
 */
#include "engine/random.h"

#include <gtest/gtest.h>

#include <climits>
#include <map>
#include <vector>

namespace {

// Advances the caller's generator, so a second call continues the sequence unless it is reseeded
// in between.
std::vector<std::uint32_t> draw(engine::Random& random, int count) {
  std::vector<std::uint32_t> values;
  for (int i = 0; i < count; ++i) values.push_back(random.next_u32());
  return values;
}

TEST(Random, SeedFortyTwoGivesThePcg32ReferenceSequence) {
  engine::Random random(42);
  EXPECT_EQ(draw(random, 6), (std::vector<std::uint32_t>{0xa15c02b7u, 0x7b47f409u, 0xba1d3330u,
                                                         0x83d2f293u, 0xbfa4784bu, 0xcbed606eu}));
}

// Replays recorded without a seed depend on these staying put.
TEST(Random, DefaultSequenceIsPinned) {
  engine::Random random;
  EXPECT_EQ(draw(random, 4),
            (std::vector<std::uint32_t>{0x03db5f82u, 0x9726a774u, 0x88f5147cu, 0x4b0e9dd7u}));
  engine::Random seeded(engine::Random::kDefaultSeed);
  engine::Random fresh;
  EXPECT_EQ(draw(seeded, 100), draw(fresh, 100));
}

TEST(Random, ReseedingRestartsTheSequenceAndSeedsDiffer) {
  engine::Random random(7);
  const auto first = draw(random, 50);
  random.seed(7);
  EXPECT_EQ(draw(random, 50), first);
  random.seed(8);
  EXPECT_NE(draw(random, 50), first);
}

TEST(Random, Value01StaysInTheHalfOpenUnitIntervalAndCoversIt) {
  engine::Random random(1);
  // Each starts at the opposite end, so the first draw replaces both.
  float low = 1.0f, high = 0.0f;
  double sum = 0;
  int buckets[5] = {};
  const int draws = 200000;
  for (int i = 0; i < draws; ++i) {
    const float value = random.value01();
    ASSERT_GE(value, 0.0f);
    ASSERT_LT(value, 1.0f);
    low = std::min(low, value);
    high = std::max(high, value);
    sum += value;
    // The protected store draws its key index this way.
    ++buckets[int(value * 5)];
  }
  // With 200000 even draws, about 20 should fall below 0.0001 and as many above 0.9999.
  EXPECT_LT(low, 0.0001f);
  EXPECT_GT(high, 0.9999f);
  EXPECT_NEAR(sum / draws, 0.5, 0.005);
  // Each fifth should get 40000 draws, give or take 4000.
  for (int count : buckets) EXPECT_NEAR(count, draws / 5, draws / 50);
}

TEST(Random, RangeStaysInsideItsInclusiveBounds) {
  const struct {
    int lo, hi;
  } cases[] = {{0, 4},
               {-3, 3},
               {5, 5},
               {INT_MAX - 1, INT_MAX},
               {INT_MIN, INT_MIN + 2},
               {INT_MIN, INT_MAX},
               {-1000000, 1000000}};
  engine::Random random(3);
  for (const auto& c : cases) {
    std::map<int, int> seen;
    for (int i = 0; i < 5000; ++i) {
      const int value = random.range(c.lo, c.hi);
      ASSERT_GE(value, c.lo) << c.lo << ".." << c.hi;
      ASSERT_LE(value, c.hi) << c.lo << ".." << c.hi;
      ++seen[value];
    }
    // Widened before subtracting: INT_MIN to INT_MAX spans 4294967296 values, which overflows int.
    const long long span = (long long)c.hi - c.lo + 1;
    // 5000 draws are plenty to hit each of up to 7 values, but cannot fill the wide ranges, where
    // only the bounds are checked.
    if (span <= 7) {
      EXPECT_EQ((long long)seen.size(), span) << c.lo << ".." << c.hi;
    }
  }
}

TEST(Random, RangeIsUniformAndAnEmptyRangeGivesItsLowEnd) {
  engine::Random random(11);
  std::map<int, int> counts;
  const int draws = 70000;
  for (int i = 0; i < draws; ++i) ++counts[random.range(-3, 3)];
  // Seven values share 70000 draws: 10000 each, within 1000.
  for (const auto& [value, count] : counts) EXPECT_NEAR(count, draws / 7, draws / 70) << value;
  // With the bounds reversed, the low argument comes back, here 9.
  EXPECT_EQ(random.range(9, 2), 9);
}

}  // namespace
