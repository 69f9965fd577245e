// The same behaviour asked of every preference store we ship.
#include <gtest/gtest.h>

#include <cfloat>
#include <climits>
#include <functional>
#include <memory>

#include "backends/native/captured_log.h"
#include "backends/native/memory_prefs.h"
#include "backends/native/sqlite_prefs.h"
#include "tests/support/scratch_dir.h"

namespace {

using platform::PrefEntry;
using platform::PreferenceStore;
using platform::PrefValue;

// Reopens the file after every change, so each read checks what reached the disk.
class ReopeningSqliteStore : public PreferenceStore {
 public:
  // The store keeps a reference to log, which must outlive it.
  ReopeningSqliteStore(std::string path, platform::Log& log) : path_(std::move(path)), log_(log) {
    reopen();
  }

  // The pointer comes from the store that is open now. Every write or delete replaces that store,
  // so do not keep the pointer across one.
  const PrefValue* find(std::string_view key) const override { return store_->find(key); }
  void write_batch(std::span<const PrefEntry> entries) override {
    store_->write_batch(entries);
    reopen();
  }
  void delete_key(std::string_view key) override {
    store_->delete_key(key);
    reopen();
  }
  void delete_all() override {
    store_->delete_all();
    reopen();
  }
  std::vector<PrefEntry> entries() const override { return store_->entries(); }

 private:
  void reopen() {
    // The old store has to go first. With a plain assignment, make_unique would open the file a
    // second time while the old store still held it.
    store_.reset();
    store_ = std::make_unique<headless::SqlitePreferenceStore>(path_, log_);
    // Without a store on disk, the reads after a reopen would say nothing about the file.
    EXPECT_TRUE(store_->on_disk());
  }

  std::string path_;
  platform::Log& log_;
  std::unique_ptr<headless::SqlitePreferenceStore> store_;
};

// One store under test: name becomes the last part of the test's name, and make builds the store,
// using the scratch folder and log of the running test.
struct StoreKind {
  const char* name;
  std::function<std::unique_ptr<PreferenceStore>(const ScratchDir&, platform::Log&)> make;
};

// Runs each test against a new store from GetParam().make, in a scratch folder of its own, so no
// keys carry over between tests.
class StoreSemantics : public ::testing::TestWithParam<StoreKind> {
 protected:
  void SetUp() override { store_ = GetParam().make(dir_, log_); }
  // Every test in the suite also demands a silent log. lines()[0] is read only when the
  // expectation fails, and then at least one line exists.
  void TearDown() override { EXPECT_TRUE(log_.lines().empty()) << log_.lines()[0].text; }

  // Members are destroyed in reverse order, so the store closes before the log it was given and
  // the folder holding its file go away.
  ScratchDir dir_;
  headless::CapturedLog log_;
  std::unique_ptr<PreferenceStore> store_;
};

TEST_P(StoreSemantics, MissingKeysAndOtherTypesReadAsTheDefault) {
  PreferenceStore& store = *store_;
  EXPECT_FALSE(store.has_key("X"));
  EXPECT_EQ(store.find("X"), nullptr);
  EXPECT_EQ(store.get_int("X"), 0);
  EXPECT_EQ(store.get_int("X", 7), 7);
  EXPECT_EQ(store.get_float("X", 2.5f), 2.5f);
  EXPECT_EQ(store.get_string("X", "none"), "none");

  // All three values read as five, so a store that converted between types would return 5 or "5"
  // where the default is expected.
  store.set_int("I", 5);
  store.set_float("F", 5.0f);
  store.set_string("S", "5");
  EXPECT_EQ(store.get_float("I", -1.0f), -1.0f);
  EXPECT_EQ(store.get_string("I", "d"), "d");
  EXPECT_EQ(store.get_int("F", -1), -1);
  EXPECT_EQ(store.get_string("F", "d"), "d");
  EXPECT_EQ(store.get_int("S", -1), -1);
  EXPECT_EQ(store.get_float("S", -1.0f), -1.0f);
  EXPECT_TRUE(store.has_key("I") && store.has_key("F") && store.has_key("S"));
}

TEST_P(StoreSemantics, ValuesComeBackExactly) {
  // These are values that a lossy store would change: both ends of int, the smallest subnormal
  // float, an empty string, and a string with a zero byte inside. That string needs its length of
  // 3, or it would be cut to "a".
  const std::vector<PrefEntry> written = {
      {"min", INT_MIN},
      {"max", INT_MAX},
      {"zero", 0},
      {"float", 1.2345f},
      {"tiny", FLT_TRUE_MIN},
      {"huge", -FLT_MAX},
      {"empty", std::string()},
      {"korean", std::string("숫자 상자")},
      {"nul", std::string("a\0b", 3)},
      {"long", std::string(20000, 'q')},
  };
  store_->write_batch(written);
  for (const PrefEntry& entry : written) {
    const PrefValue* value = store_->find(entry.key);
    ASSERT_NE(value, nullptr) << entry.key;
    EXPECT_EQ(*value, entry.value) << entry.key;
  }
}

TEST_P(StoreSemantics, OverwriteReplacesValueAndType) {
  store_->set_int("K", 1);
  store_->set_string("K", "one");
  EXPECT_EQ(store_->get_int("K", -1), -1);
  EXPECT_EQ(store_->get_string("K"), "one");
  // A batch that names a key twice keeps the later value.
  const std::vector<PrefEntry> batch = {{"K", 2}, {"L", 3}, {"K", 4}};
  store_->write_batch(batch);
  EXPECT_EQ(store_->get_int("K"), 4);
  EXPECT_EQ(store_->get_int("L"), 3);
  // An empty batch must change nothing, which leaves K and L as the two entries.
  store_->write_batch({});
  EXPECT_EQ(store_->entries().size(), 2u);
}

TEST_P(StoreSemantics, DeleteKeyRemovesOnlyThatKeyAndDeleteAllEmptiesTheStore) {
  // All three keys begin with X, so a delete that matched by prefix would take the other two
  // along.
  store_->set_int("X", 5);
  store_->set_string("X_encryption_check", "abc");
  store_->set_int("X_used_key", 2);
  store_->delete_key("X");
  // Deleting an absent key is no error, and TearDown checks that it logs nothing either.
  store_->delete_key("never written");
  EXPECT_FALSE(store_->has_key("X"));
  EXPECT_EQ(store_->get_string("X_encryption_check"), "abc");
  EXPECT_EQ(store_->get_int("X_used_key"), 2);

  store_->delete_all();
  EXPECT_TRUE(store_->entries().empty());
  // The emptied store must still accept writes.
  store_->set_int("after", 1);
  EXPECT_EQ(store_->get_int("after"), 1);
}

TEST_P(StoreSemantics, EntriesAreSortedByKeyBytes) {
  // Plain byte order, not alphabetical or numeric: "Star10" comes before "Star2" because '1' is
  // below '2', '_' (0x5f) falls between capitals and small letters, and the Korean key comes last
  // because its first UTF-8 byte is 0xed, compared as unsigned.
  for (const char* key : {"Star2", "b", "Star10", "한", "A", "a_used_key", "a", "_"}) {
    store_->set_string(key, key);
  }
  std::vector<std::string> keys;
  for (const PrefEntry& entry : store_->entries()) {
    keys.push_back(entry.key);
    EXPECT_EQ(entry.value, PrefValue(entry.key));
  }
  EXPECT_EQ(keys,
            (std::vector<std::string>{"A", "Star10", "Star2", "_", "a", "a_used_key", "b", "한"}));
}

// Runs every StoreSemantics test once for each kind. A new store joins by adding a StoreKind here.
INSTANTIATE_TEST_SUITE_P(Stores, StoreSemantics,
                         ::testing::Values(StoreKind{"Memory",
                                                     [](const ScratchDir&, platform::Log&) {
                                                       return std::unique_ptr<PreferenceStore>(
                                                           new headless::MemoryPreferenceStore());
                                                     }},
                                           StoreKind{"Sqlite",
                                                     [](const ScratchDir& dir, platform::Log& log) {
                                                       return std::unique_ptr<PreferenceStore>(
                                                           new headless::SqlitePreferenceStore(
                                                               dir.file("prefs.db"), log));
                                                     }},
                                           StoreKind{"SqliteReopened",
                                                     [](const ScratchDir& dir, platform::Log& log) {
                                                       return std::unique_ptr<PreferenceStore>(
                                                           new ReopeningSqliteStore(
                                                               dir.file("prefs.db"), log));
                                                     }}),
                         [](const ::testing::TestParamInfo<StoreKind>& kind) {
                           // GoogleTest accepts only letters, digits and underscores in these
                           // names, and they must be unique within the suite.
                           return std::string(kind.param.name);
                         });

}  // namespace
