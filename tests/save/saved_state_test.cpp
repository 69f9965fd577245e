// Saved state by typed keys: the key's type picks the store, so a protected key always writes its
// check record and a plain one never does, and a value of the wrong type does not compile.
#include "save/saved_state.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <type_traits>

#include "backends/native/captured_log.h"
#include "backends/native/memory_prefs.h"
#include "engine/random.h"

namespace {

namespace keys = numbox::keys;
using numbox::EncryptedPlayerPrefs;

// True when a set with this key and value would compile. Nothing is run and no SavedState is
// built, so the checks below cost nothing at run time.
template <class K, class V>
concept Settable = requires(numbox::SavedState s, K k, V v) {
  s.set(k, v);
};
static_assert(Settable<keys::Protected<int>, int>);
// A wrong pairing makes the concept false instead of stopping the build, which is what lets a test
// state that it must not compile.
static_assert(!Settable<keys::Protected<int>, std::string>);
static_assert(!Settable<keys::Plain<std::string>, int>);
static_assert(!Settable<std::string_view, int>, "a bare name picks no store");
// A key made for one item keeps its value type and its store in its own type, so the choice of
// store is fixed at compile time.
static_assert(std::is_same_v<decltype(keys::kStar(3)), keys::ItemKey<int, keys::Store::Protected>>);

// Both routes end in the same memory store: plain keys go straight to it, protected ones through
// guarded. This lets a test look at, or change, a protected entry from behind.
struct Stores {
  Stores() {
    guarded.SetPrivateKey("p0123456789abcdefghi");
    guarded.SetKeys({"k0aaaaaa", "k1bbbbbb", "k2cccccc", "k3dddddd", "k4eeeeee"});
  }
  // The order of the members matters: guarded points at the three before it, and saved is built
  // from plain and guarded.
  headless::MemoryPreferenceStore plain;
  engine::Random random;
  headless::CapturedLog log;
  EncryptedPlayerPrefs guarded{&plain, &random, &log};
  numbox::SavedState saved{plain, guarded};
};

// Looks in the underlying store for both companions of a value, the digest and the key index. One
// of them alone does not count.
bool checked(const Stores& s, std::string_view name) {
  return s.plain.has_key(std::string(name) + "_encryption_check") &&
         s.plain.has_key(std::string(name) + "_used_key");
}

TEST(SavedState, TheKeyTypePicksTheStore) {
  Stores s;
  s.saved.set(keys::kOpenNum, 3);
  s.saved.set(keys::kGamePlaySpeed, 1.5f);
  s.saved.set(keys::kNextSecneName, std::string("ShopScene"));
  s.saved.set(keys::kGemNumSave, 7);
  s.saved.set(keys::kStar(12), 2);
  s.saved.set(keys::kLocalBoard(0), std::string("5 100"));
  // Three keys of each kind, with an int or a string among both, so it is the key's type and not
  // the value's that decides. Numbered keys are stored as name plus number, such as Star12.
  for (std::string_view plain : {"OpenNum", "GamePlaySpeed", "NextSecneName"}) {
    EXPECT_FALSE(checked(s, plain)) << plain;
  }
  for (std::string_view guarded : {"GemNumSave", "Star12", "LocalBoard0"}) {
    EXPECT_TRUE(checked(s, guarded)) << guarded;
  }
  EXPECT_EQ(s.saved.get(keys::kOpenNum), 3);
  EXPECT_FLOAT_EQ(s.saved.get(keys::kGamePlaySpeed), 1.5f);
  EXPECT_EQ(s.saved.get(keys::kNextSecneName), "ShopScene");
  EXPECT_EQ(s.saved.get(keys::kGemNumSave), 7);
  EXPECT_EQ(s.saved.get(keys::kStar(12)), 2);
  EXPECT_EQ(s.saved.get(keys::kLocalBoard(0)), "5 100");

  // Changed behind the store's back, a protected value reads as the fallback; a plain one as is.
  s.plain.set_int("GemNumSave", 70);
  // Same kind of change as to the protected count, but with no check record there is nothing to
  // contradict it, so the 30 is believed.
  s.plain.set_int("OpenNum", 30);
  EXPECT_EQ(s.saved.get(keys::kGemNumSave, -1), -1);
  EXPECT_TRUE(s.saved.has(keys::kGemNumSave)) << "presence is the store's, whatever the check";
  EXPECT_EQ(s.saved.get(keys::kOpenNum), 30);
}

TEST(SavedState, OneNameThroughTwoStoresReadsAsEachStoreSays) {
  Stores s;
  // The ads controller starts the count plainly; its cadence reads it protected.
  s.saved.set(keys::kAdCountPlain, 4);
  // kAdCountPlain and kAdCount have the same stored name, AdCount, and differ only in the route
  // they take.
  EXPECT_EQ(s.saved.get(keys::kAdCountPlain), 4);
  EXPECT_EQ(s.saved.get(keys::kAdCount, -1), -1) << "a plain write has no check record";
  // Overwrites the shared entry and adds the digest and index, after which the protected read
  // accepts it.
  s.saved.set(keys::kAdCount, 5);
  EXPECT_EQ(s.saved.get(keys::kAdCount), 5);
  s.saved.remove(keys::kAdCount);
  EXPECT_FALSE(checked(s, "AdCount")) << "removed with its check record";
  // There is only one value entry under the name, so removing it by the protected key takes it
  // from the plain key too.
  EXPECT_FALSE(s.saved.has(keys::kAdCountPlain));
}

TEST(SavedState, TheTableIsMadeOfTheKeysTheCodeUses) {
  // Returns the first row with the name, and the check for repeats below depends on that.
  const auto row = [](std::string_view name) {
    return std::find_if(keys::kTable.begin(), keys::kTable.end(),
                        [&](const keys::SavedKey& k) { return k.name == name; });
  };
  EXPECT_EQ(row(keys::kSoundOn.name)->store, keys::Store::Protected);
  EXPECT_EQ(row(keys::kOpenNum.name)->store, keys::Store::Plain);
  EXPECT_EQ(row(keys::kGamePlaySpeed.name)->type, keys::Type::Float);
  EXPECT_EQ(row(keys::kAdCount.name)->store, keys::Store::Both);
  EXPECT_EQ(row(keys::kHaveItem.name)->name, "HaveItem");
  for (const keys::SavedKey& k : keys::kTable) {
    // For a repeated name the search stops at the earlier row, whose address is not that of the
    // later one, so the later row fails.
    EXPECT_EQ(row(k.name), &k) << k.name << " is listed twice";
  }
}

}  // namespace
