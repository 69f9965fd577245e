// A damaged save loses nothing in silence: a first-run wipe of a store that still holds entries
// keeps a copy first and says where, and every value that reads as its default because it is
// damaged is named once with what stands now.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>

#include "backends/native/captured_log.h"
#include "backends/native/sqlite_prefs.h"
#include "core/game_settings.h"
#include "engine/random.h"
#include "save/encrypted_player_prefs.h"
#include "save/saved_keys.h"
#include "save/saved_state.h"
#include "tests/support/scratch_dir.h"
#include "tests/support/test_world.h"

namespace {

namespace keys = numbox::keys;

// The settings the game ships with, wanted here for their key material; whatever reading them logs
// is dropped.
numbox::GameSettings shipped() {
  std::ifstream in(std::string(NUMBOX_DATA_DIR) + "/settings.json");
  numbox::GameSettings s;
  headless::CapturedLog quiet;
  numbox::read_settings(std::string((std::istreambuf_iterator<char>(in)), {}), s, quiet);
  return s;
}

// A player's save at stage 6 with 16 gems, written as the game writes it, then `harm` done to it.
void write_save(const std::string& path,
                const std::function<void(platform::PreferenceStore&)>& harm) {
  const numbox::GameSettings settings = shipped();
  headless::CapturedLog log;
  headless::SqlitePreferenceStore store(path, log);
  engine::Random random(3);
  numbox::EncryptedPlayerPrefs guarded(&store, &random, &log);
  // Both secrets go in before the first set, because the check entries of protected values are
  // made with them.
  guarded.SetPrivateKey(settings.privateKey);
  guarded.SetKeys(settings.keys);
  numbox::SavedState saved(store, guarded);
  saved.set(keys::kOpenNum, 4);
  saved.set(keys::kCurStage, 6);
  saved.set(keys::kStage, 5);
  saved.set(keys::kGemNumSave, 16);
  saved.set(keys::kSelectTileID, 0);
  saved.set(keys::kHaveItem(0), 0);
  saved.set(keys::kTutoLevel, 1);
  // The harm goes to the plain store, past the guarded one, so no check entry is brought up to
  // date. GemNumSave set to 999 here still has the check made for 16. The store closes on return,
  // which frees the file for the world that opens it next.
  harm(store);
}

// Counts the warnings and errors that hold both texts in one line, in either order. Plain lines
// don't count, so ordinary chatter can't pass for a report.
int lines_with(testing_support::TestWorld& w, const std::string& a, const std::string& b) {
  int n = 0;
  for (const auto& l : w.log().lines()) {
    n += l.level != platform::LogLevel::Plain && l.text.find(a) != std::string::npos &&
         l.text.find(b) != std::string::npos;
  }
  return n;
}

// In each case OpenNum is left alone, so the save still counts as an earlier player's and no
// first-run wipe hides the damage.
TEST(DamagedSave, EveryValueReadAsItsDefaultIsNamedOnceWithWhatStands) {
  const struct {
    const char* name;
    std::function<void(platform::PreferenceStore&)> harm;
    const char* key;
    const char* says;
  } cases[] = {
      {"a balance whose check is wrong",
       [](platform::PreferenceStore& s) { s.set_string("GemNumSave_encryption_check", "0"); },
       "\"GemNumSave\"", "fails its check; it reads as 0"},
      {"a balance changed by hand",
       [](platform::PreferenceStore& s) { s.set_int("GemNumSave", 999); }, "\"GemNumSave\"",
       "fails its check; it reads as 0"},
      {"a stage whose check index is out of range",
       [](platform::PreferenceStore& s) { s.set_int("CurStage_used_key", 9); }, "\"CurStage\"",
       "fails its check; it reads as 0"},
      {"a stage stored as text",
       [](platform::PreferenceStore& s) { s.set_string("CurStage", "six"); }, "\"CurStage\"",
       "fails its check"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ScratchDir dir;
    write_save(dir.file("save.db"), c.harm);
    testing_support::TestWorldOptions o;
    o.prefs_file = dir.file("save.db");
    testing_support::TestWorld w(o);
    w.run(2.0);
    // Exactly one: a line for every read of the value would fail here just as silence would.
    EXPECT_EQ(lines_with(w, c.key, c.says), 1);
    EXPECT_TRUE(std::filesystem::exists(dir.file("save.db")));
    EXPECT_FALSE(std::filesystem::exists(dir.file("save.db.kept"))) << "nothing was wiped";
  }
}

TEST(DamagedSave, AFirstRunWipeOfAStoreThatHoldsEntriesKeepsACopyFirst) {
  const struct {
    const char* name;
    std::function<void(platform::PreferenceStore&)> harm;
  } cases[] = {
      {"the start count missing", [](platform::PreferenceStore& s) { s.delete_key("OpenNum"); }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ScratchDir dir;
    const std::string save = dir.file("save.db");
    write_save(save, c.harm);
    testing_support::TestWorldOptions o;
    o.prefs_file = save;
    {
      testing_support::TestWorld w(o);
      w.run(2.0);
      // The save was written with 4. With the count missing the game starts over as on a first
      // run, and the count stands at 1.
      EXPECT_EQ(w.saved().get(keys::kOpenNum), 1) << "the first-run rule stands";
      EXPECT_EQ(lines_with(w, "\"OpenNum\" is missing", "a copy is kept at " + save + ".kept"), 1);
    }
    // The copy holds the old save whole, and a second wipe keeps a second copy.
    {
      headless::CapturedLog log;
      // The world closed with its block. The copy opens as an ordinary store, without a complaint,
      // and the plain ints can be read without the secrets.
      headless::SqlitePreferenceStore kept(save + ".kept", log);
      EXPECT_TRUE(log.lines().empty());
      EXPECT_EQ(kept.get_int("CurStage"), 6);
      EXPECT_EQ(kept.get_int("GemNumSave"), 16);
    }
    {
      headless::CapturedLog log;
      headless::SqlitePreferenceStore again(save, log);
      // The save now holds the count written after the first wipe; taking it away again sets up a
      // second one. This store has to close before the next world opens the file.
      again.delete_key("OpenNum");
    }
    testing_support::TestWorld w(o);
    w.run(2.0);
    // The name .kept is already taken, so the second copy goes beside it and the first is not
    // written over.
    EXPECT_TRUE(std::filesystem::exists(save + ".kept2"));
  }
}

}  // namespace
