// The one copy of the standard sorts: the same outcome as theirs, ties, moves and ranges included.
#include "base/sort.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

#include "engine/random.h"

namespace {

// Sorting looks at key alone, while id tells records with equal keys apart. Equality covers both,
// so two ties that changed places make the comparison fail.
struct Record {
  int key;
  int id;
  friend bool operator==(const Record&, const Record&) = default;
};

bool by_key(const Record& a, const Record& b) {
  return a.key < b.key;
}

// Within each input the ids run from 0 to size - 1 in their starting order. The unstable test
// relies on this to find lost or doubled records, so a new case must number its records the same
// way.
std::vector<std::vector<Record>> inputs() {
  std::vector<std::vector<Record>> cases = {{}, {{1, 0}}, {{2, 0}, {1, 1}}};
  engine::Random random(3);
  for (int keys : {1, 3, 50, 1000}) {
    std::vector<Record> records;
    for (int id = 0; id < 300; ++id) records.push_back({random.range(0, keys - 1), id});
    cases.push_back(records);
  }
  std::vector<Record> falling;
  // Integer division gives neighbours the same key: ids 0 and 1 get 100, ids 2 and 3 get 99, down
  // to 51 for 98 and 99.
  for (int id = 0; id < 100; ++id) falling.push_back({100 - id / 2, id});
  cases.push_back(falling);
  return cases;
}

TEST(Sort, StableKeepsTiesInOrderAsTheStandardOne) {
  for (const std::vector<Record>& input : inputs()) {
    std::vector<Record> ours = input, standard = input;
    engine::stable_sort(ours.begin(), ours.end(), by_key);
    std::stable_sort(standard.begin(), standard.end(), by_key);
    EXPECT_EQ(ours, standard) << input.size() << " records";
  }
}

// Ties may land in any order here, so the result is not compared with the standard sort's.
TEST(Sort, UnstableOrdersEveryElementOnce) {
  for (const std::vector<Record>& input : inputs()) {
    std::vector<Record> ours = input;
    engine::sort(ours.begin(), ours.end(), by_key);
    EXPECT_TRUE(std::is_sorted(ours.begin(), ours.end(), by_key));
    std::vector<int> ids;
    for (const Record& r : ours) ids.push_back(r.id);
    std::sort(ids.begin(), ids.end());
    for (std::size_t i = 0; i < ids.size(); ++i) ASSERT_EQ(ids[i], static_cast<int>(i));
  }
}

TEST(Sort, MovesElementsAndKeepsOutsideTheRange) {
  std::vector<std::unique_ptr<int>> v;
  for (int x : {9, 5, 7, 1, 3, 0}) v.push_back(std::make_unique<int>(x));
  const auto by_value = [](const std::unique_ptr<int>& a, const std::unique_ptr<int>& b) {
    return *a < *b;
  };
  // Only 5, 7, 1, 3 are in the range; sorting the whole vector would bring 0 to the front.
  engine::stable_sort(v.begin() + 1, v.end() - 1, by_value);
  std::vector<int> values;
  for (const auto& p : v) values.push_back(*p);
  EXPECT_EQ(values, (std::vector<int>{9, 1, 3, 5, 7, 0}));
}

}  // namespace
