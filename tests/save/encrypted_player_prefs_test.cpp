// The protected store: its record, what reads back, and that a record lands whole.
#include "save/encrypted_player_prefs.h"

#include <gtest/gtest.h>

#include "backends/native/captured_log.h"
#include "backends/native/memory_prefs.h"
#include "engine/md5.h"
#include "engine/random.h"

namespace {

using numbox::EncryptedPlayerPrefs;

// Counts the batches so a test can see that a record is one write.
class CountingStore : public headless::MemoryPreferenceStore {
 public:
  // Notes the size of the batch, then lets the base class store it, so the values can still be
  // read back.
  void write_batch(std::span<const platform::PrefEntry> entries) override {
    batches.push_back(entries.size());
    MemoryPreferenceStore::write_batch(entries);
  }
  std::vector<std::size_t> batches;
};

// A record stores the position of the key it used, so valid indexes run from 0 to 4.
const std::array<std::string, 5> kKeys{"k0aaaaaa", "k1bbbbbb", "k2cccccc", "k3dddddd", "k4eeeeee"};
const std::string kPrivate = "p0123456789abcdefghi";

class ProtectedStore : public ::testing::Test {
 protected:
  // The fixed seed makes the choice of key the same in each run. Both secrets are set before any
  // test writes.
  void SetUp() override {
    random.seed(7);
    prefs.SetPrivateKey(kPrivate);
    prefs.SetKeys(kKeys);
  }
  CountingStore store;
  engine::Random random;
  headless::CapturedLog log;
  // Holds the addresses of the three members above, so it has to be declared after them.
  EncryptedPlayerPrefs prefs{&store, &random, &log};
};

TEST_F(ProtectedStore, ARecordIsValueDigestAndIndexInOneBatch) {
  prefs.SetInt("Gem", -42);
  // One batch of three entries: value, digest and key index. Three separate writes would show up
  // as more batches.
  ASSERT_EQ(store.batches, std::vector<std::size_t>{3});
  // The index is picked at random, so the test reads it back. The range checks guard the subscript
  // into kKeys below.
  const int index = store.get_int("Gem_used_key", -1);
  ASSERT_GE(index, 0);
  ASSERT_LE(index, 4);
  EXPECT_EQ(store.get_int("Gem", 0), -42);
  // The digest covers the type name, the private key, the chosen key and the value's text, so
  // changing any of these makes it differ.
  EXPECT_EQ(
      store.get_string("Gem_encryption_check", ""),
      engine::md5_hex("int_" + kPrivate + "_" + kKeys[static_cast<std::size_t>(index)] + "_-42"));
  EXPECT_EQ(prefs.GetInt("Gem", 5), -42);
}

TEST_F(ProtectedStore, ValuesOfEveryTypeReadBack) {
  prefs.SetFloat("Volume", 0.75f);
  prefs.SetString("Name", "별 상자");
  EXPECT_FLOAT_EQ(prefs.GetFloat("Volume", 1), 0.75f);
  EXPECT_EQ(prefs.GetString("Name", "x"), "별 상자");
  EXPECT_EQ(prefs.GetInt("Missing", 9), 9);
}

TEST_F(ProtectedStore, AnyChangedPartReadsAsTheDefault) {
  struct Case {
    const char* what;
    void (*spoil)(platform::PreferenceStore&);
  };
  // The index case uses 5, the first position past the five keys. The last case keeps the digits
  // of the value but stores them as a string.
  const Case cases[] = {
      {"value", [](platform::PreferenceStore& s) { s.set_int("Stage", 99); }},
      {"digest", [](platform::PreferenceStore& s) { s.set_string("Stage_encryption_check", "0"); }},
      {"index out of range", [](platform::PreferenceStore& s) { s.set_int("Stage_used_key", 5); }},
      {"digest gone", [](platform::PreferenceStore& s) { s.delete_key("Stage_encryption_check"); }},
      {"value of another type", [](platform::PreferenceStore& s) { s.set_string("Stage", "7"); }},
  };
  for (const Case& c : cases) {
    // Writes a whole new record each round, which undoes what the previous case spoiled.
    prefs.SetInt("Stage", 7);
    c.spoil(store);
    // The fallback -1 differs from both the saved 7 and the planted 99, so neither can pass for
    // it.
    EXPECT_EQ(prefs.GetInt("Stage", -1), -1) << c.what;
  }
}

TEST_F(ProtectedStore, WithoutSecretsNothingIsWrittenAndSavesAreKept) {
  prefs.SetInt("Stage", 12);
  prefs.SetPrivateKey("");
  prefs.SetInt("Stage", 1);
  prefs.SetInt("Gem", 1);
  // The refused write left the earlier 12 in place instead of clearing or half replacing it.
  EXPECT_EQ(store.get_int("Stage", 0), 12);
  EXPECT_FALSE(store.has_key("Gem"));
  ASSERT_EQ(log.lines().size(), 1u) << "one line, not one per write";
  EXPECT_EQ(log.lines()[0].level, platform::LogLevel::Error);
  prefs.SetPrivateKey(kPrivate);
  // With the key back, the old record passes its check again, so its digest and index were
  // untouched as well.
  EXPECT_EQ(prefs.GetInt("Stage", 0), 12);
}

TEST(ProtectedStoreText, FloatsAreSignedInThousandths) {
  struct Case {
    float value;
    const char* text;
  };
  // Thousandths are rounded down, not towards zero: 1234.5 gives 1234 and -1234.5 gives -1235.
  // Large values keep seven significant digits and switch to an exponent, as 12345678 does.
  const Case cases[] = {{1.2345f, "1234"},
                        {-1.2345f, "-1235"},
                        {0.0f, "0"},
                        {1.0f, "1000"},
                        {12345.678f, "1.234568E+07"}};
  for (const Case& c : cases)
    EXPECT_EQ(EncryptedPlayerPrefs::FloatText(c.value), c.text) << c.value;
  EXPECT_EQ(EncryptedPlayerPrefs::IntText(-5), "-5");
}

}  // namespace
