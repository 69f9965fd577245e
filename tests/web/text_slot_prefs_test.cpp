#include "backends/web/text_slot_prefs.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>

#include "backends/native/captured_log.h"

namespace {

// localStorage as a map, counting writes and able to refuse them (quota).
class FakeSlots : public web::TextSlot {
 public:
  std::optional<std::string> read(const std::string& name) const override {
    const auto it = items.find(name);
    if (it == items.end()) return std::nullopt;
    return it->second;
  }
  bool write(const std::string& name, const std::string& text) override {
    if (refuse) return false;
    ++writes;
    items[name] = text;
    return true;
  }
  std::map<std::string, std::string> items;
  int writes = 0;
  bool refuse = false;
};

constexpr const char* kSlot = web::TextSlotPreferenceStore::kSlot;
constexpr const char* kDamaged = web::TextSlotPreferenceStore::kDamagedSlot;

TEST(TextSlotPrefs, ValuesOfEveryTypeSurviveAReopen) {
  FakeSlots slots;
  headless::CapturedLog log;
  {
    web::TextSlotPreferenceStore prefs(slots, log);
    prefs.set_int("CurStage", 2);
    prefs.set_int("Low", INT32_MIN);
    prefs.set_float("GamePlaySpeed", 0.1f);
    prefs.set_float("Odd", INFINITY);
    prefs.set_string("Name", "별 \"quoted\" \\ text");
    prefs.set_string("Empty", "");
  }
  web::TextSlotPreferenceStore again(slots, log);
  EXPECT_EQ(again.get_int("CurStage"), 2);
  EXPECT_EQ(again.get_int("Low"), INT32_MIN);
  EXPECT_EQ(again.get_float("GamePlaySpeed"), 0.1f);  // exactly the float written
  EXPECT_EQ(again.get_float("Odd"), INFINITY);
  EXPECT_EQ(again.get_string("Name"), "별 \"quoted\" \\ text");
  EXPECT_TRUE(again.has_key("Empty"));
  // Types stay apart: an int read as a float is the default, as on every store.
  EXPECT_EQ(again.get_float("CurStage", -1.0f), -1.0f);
  EXPECT_TRUE(log.lines().empty());
}

TEST(TextSlotPrefs, AProtectedWriteOfThreeEntriesIsOneStorageUpdate) {
  FakeSlots slots;
  headless::CapturedLog log;
  web::TextSlotPreferenceStore prefs(slots, log);
  const int before = slots.writes;
  const platform::PrefEntry record[] = {
      {"Star1", 3}, {"Star1_encryption_check", std::string("abc")}, {"Star1_used_key", 1}};
  prefs.write_batch(record);
  EXPECT_EQ(slots.writes, before + 1);
  // The one stored text holds all three: nothing else is needed to read them back.
  FakeSlots copy;
  copy.items[kSlot] = slots.items[kSlot];
  web::TextSlotPreferenceStore reopened(copy, log);
  EXPECT_EQ(reopened.get_int("Star1"), 3);
  EXPECT_EQ(reopened.get_string("Star1_encryption_check"), "abc");
  EXPECT_EQ(reopened.get_int("Star1_used_key"), 1);
}

TEST(TextSlotPrefs, DeletesAreStoredToo) {
  FakeSlots slots;
  headless::CapturedLog log;
  web::TextSlotPreferenceStore prefs(slots, log);
  prefs.set_int("A", 1);
  prefs.set_int("B", 2);
  prefs.delete_key("A");
  EXPECT_FALSE(web::TextSlotPreferenceStore(slots, log).has_key("A"));
  EXPECT_TRUE(web::TextSlotPreferenceStore(slots, log).has_key("B"));
  prefs.delete_all();
  EXPECT_TRUE(web::TextSlotPreferenceStore(slots, log).entries().empty());
}

TEST(TextSlotPrefs, DamagedTextIsKeptAsideReportedAndWhatReadsIsUsed) {
  struct Case {
    const char* text;
    bool keeps_b;  // the readable entry "B" still reads
  };
  const Case cases[] = {
      {"{\"A\":{\"i\":1", false},                             // cut short
      {"[1,2]", false},                                       // not an object
      {"{\"A\":{\"i\":\"x\"},\"B\":{\"i\":7}}", true},        // one entry of the wrong type
      {"{\"A\":{\"i\":99999999999},\"B\":{\"i\":7}}", true},  // out of range
      {"{\"A\":{\"f\":1e300},\"B\":{\"i\":7}}", true},        // past the float range
      {"{\"A\":{\"q\":1},\"B\":{\"i\":7}}", true},            // unknown tag
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    FakeSlots slots;
    slots.items[kSlot] = c.text;
    headless::CapturedLog log;
    web::TextSlotPreferenceStore prefs(slots, log);
    EXPECT_FALSE(prefs.has_key("A"));
    EXPECT_EQ(prefs.get_int("B", -1), c.keeps_b ? 7 : -1);
    // The damage, and each entry left out by its key.
    ASSERT_EQ(log.lines().size(), c.keeps_b ? 2u : 1u);
    EXPECT_EQ(log.lines()[0].level, platform::LogLevel::Error);
    if (c.keeps_b) EXPECT_TRUE(log.contains("\"A\" cannot be read")) << log.lines()[1].text;
    EXPECT_EQ(slots.items[kDamaged], c.text);
    // The game goes on and its next write stores a readable set again.
    prefs.set_int("C", 1);
    headless::CapturedLog quiet;
    EXPECT_EQ(web::TextSlotPreferenceStore(slots, quiet).get_int("C"), 1);
    EXPECT_TRUE(quiet.lines().empty());
  }
}

TEST(TextSlotPrefs, ARefusedWriteIsReportedAndTheSessionGoesOn) {
  FakeSlots slots;
  headless::CapturedLog log;
  web::TextSlotPreferenceStore prefs(slots, log);
  prefs.set_int("A", 1);
  slots.refuse = true;
  prefs.set_int("A", 2);
  EXPECT_EQ(prefs.get_int("A"), 2);
  ASSERT_EQ(log.lines().size(), 1u);
  EXPECT_EQ(log.lines()[0].level, platform::LogLevel::Error);
  slots.refuse = false;
  EXPECT_EQ(web::TextSlotPreferenceStore(slots, log).get_int("A"), 1);  // the last stored set
}

// A tab that does not hold the save plays in memory and leaves the slot to the tab that does;
// taking over reads the slot as that tab left it.
TEST(TextSlotPrefs, ATabNotSavingLeavesTheSlotAndTakingOverReadsItAgain) {
  FakeSlots slots;
  headless::CapturedLog log;
  web::TextSlotPreferenceStore holder(slots, log);
  holder.set_int("CurStage", 3);
  web::TextSlotPreferenceStore other(slots, log);
  other.set_saving(false);
  other.set_int("CurStage", 2);
  other.set_int("GemNumSave", 9);
  EXPECT_EQ(other.get_int("CurStage"), 2) << "its own game goes on in memory";
  holder.set_int("GemNumSave", 7);
  const std::string slot = slots.items[kSlot];
  EXPECT_EQ(web::TextSlotPreferenceStore(slots, log).get_int("CurStage"), 3);
  other.reload();
  other.set_saving(true);
  EXPECT_EQ(other.get_int("CurStage"), 3);
  EXPECT_EQ(other.get_int("GemNumSave"), 7);
  EXPECT_EQ(slots.items[kSlot], slot);
  other.set_int("OpenNum", 2);
  EXPECT_EQ(web::TextSlotPreferenceStore(slots, log).get_int("GemNumSave"), 7);
  EXPECT_EQ(web::TextSlotPreferenceStore(slots, log).get_int("OpenNum"), 2);
  EXPECT_TRUE(log.lines().empty());
}

}  // namespace
