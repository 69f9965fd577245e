// The holder of a callable: each kind of callable (small and plain inside, big or owning on the
// heap) is called through every move and destroyed exactly once.
#include "base/callback.h"

#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <string>
#include <utility>

namespace {

using engine::Callback;

// The callables are moved twice, from the table to moved and then to assigned, and called only
// after that, so a move that loses or damages a capture shows in the result. The reference count
// of owned tells whether the owning callable was destroyed once.
TEST(Callback, EveryKindIsCalledThroughMovesAndDroppedOnce) {
  auto owned = std::make_shared<int>(5);
  int plain = 2;
  std::array<int, 16> big{};
  big[15] = 7;
  struct Case {
    const char* kind;
    Callback<int(int)> make;
  };
  Case cases[] = {
      {"inside", [&plain](int x) { return x * plain; }},
      {"big and plain", [big](int x) { return x + big[15]; }},
      {"owning", [owned](int x) { return x - *owned; }},
  };
  // With the argument 3: 3 * 2 = 6, 3 + 7 = 10 and 3 - 5 = -2.
  const int expected[] = {6, 10, -2};
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    SCOPED_TRACE(cases[i].kind);
    Callback<int(int)> moved = std::move(cases[i].make);
    EXPECT_FALSE(cases[i].make);
    // The target already holds a callable, so the move has to replace one; a result of 0 would
    // mean the old one stayed.
    Callback<int(int)> assigned = [](int) { return 0; };
    assigned = std::move(moved);
    EXPECT_FALSE(moved);
    ASSERT_TRUE(assigned);
    EXPECT_EQ(assigned(3), expected[i]);
  }
  EXPECT_EQ(owned.use_count(), 1) << "the owning callable is gone with its last holder";

  Callback<void()> reset = [owned] {};
  EXPECT_EQ(owned.use_count(), 2);
  // Assigning null must destroy the capture at once, while reset itself is still in scope.
  reset = nullptr;
  EXPECT_FALSE(reset);
  EXPECT_EQ(owned.use_count(), 1);
}

TEST(Callback, ArgumentsPassAsDeclared) {
  Callback<std::string(std::unique_ptr<int>, const std::string&)> f =
      [](std::unique_ptr<int> p, const std::string& s) { return s + std::to_string(*p); };
  const std::string text = "n=";
  EXPECT_EQ(f(std::make_unique<int>(4), text), "n=4");
  Callback<int()> function_pointer = +[] { return 9; };
  EXPECT_EQ(function_pointer(), 9);
}

}  // namespace
