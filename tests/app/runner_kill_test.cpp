// The runner killed while a clear is being saved: whatever write the kill hits, the save opens
// cleanly, every protected value still verifies, and progress is either the old or the new one;
// and each game event (a purchase, a clear, a skip) killed at every write it makes is found in the
// save whole or not at all.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <sstream>
#include <vector>

#include "app/headless_runner.h"
#include "backends/native/captured_log.h"
#include "backends/native/sqlite_prefs.h"
#include "core/game_settings.h"
#include "engine/random.h"
#include "save/encrypted_player_prefs.h"
#include "save/saved_keys.h"
#include "save/saved_state.h"
#include "tests/support/kill_at_io.h"
#include "tests/support/scratch_dir.h"

namespace {

namespace keys = numbox::keys;
using numbox::EncryptedPlayerPrefs;

// The stage the runner's tests play: down, left, left, up clears it with every star.
void write_data(ScratchDir& data) {
  const std::string stage =
      R"({"name":"1","mapsizex":3,"mapsizey":2,"start":5,"end":3,"movechance":7,"boxnums":"1,1,2,5,2,1","star":"0,1,2"})";
  std::ofstream(data.file("DBmap.json"))
      << "{\"map\":[" << stage << "," << stage << "," << stage << "," << stage << "]}";
  for (const char* f : {"settings.json", "localizedText_Quenby_en.json", "DBtileset.json"}) {
    std::filesystem::copy_file(std::filesystem::path(NUMBOX_DATA_DIR) / f, data.file(f));
  }
}

app::Options clear_stage_one(const ScratchDir& data, const std::string& save) {
  app::Options o;
  o.headless = true;
  o.data_dir = data.path().string();
  o.prefs_file = save;
  o.seed = 1;
  o.scene = "ProtoType";
  o.play = "tap:TutoCloseBtn D L L U wait:3 tap:NextBtn wait:1";
  return o;
}

// Child side: the whole run with a kill before write k (none when k is 0); the writes seen go
// to `report_fd` when the run ends by itself.
[[noreturn]] void run_child(const app::Options& o, int k, int report_fd) {
  kill_at_io::install(k);
  std::ostringstream out, err;
  const int status = app::run_headless(o, out, err);
  const int seen = kill_at_io::writes_seen();
  if (write(report_fd, &seen, sizeof seen) != ssize_t(sizeof seen)) _exit(5);
  _exit(status);
}

struct Ended {
  bool killed = false;
  int status = -1;
  int writes = 0;
};

Ended run_forked(const app::Options& o, int k) {
  int fds[2];
  Ended e;
  if (pipe(fds) != 0) return e;
  const pid_t child = fork();
  if (child == 0) {
    close(fds[0]);
    run_child(o, k, fds[1]);
  }
  close(fds[1]);
  if (read(fds[0], &e.writes, sizeof e.writes) != ssize_t(sizeof e.writes)) e.writes = 0;
  close(fds[0]);
  int raw = 0;
  waitpid(child, &raw, 0);
  e.killed = WIFSIGNALED(raw) && WTERMSIG(raw) == SIGKILL;
  e.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
  return e;
}

struct Saved {
  int cur_stage = 0;  // 0: not saved
  int star1 = -1;
  int gems = -1;
};

// Reads the save as the next start would, failing the test on damage or a value that no longer
// verifies against its check record.
Saved read_save(const std::string& path, const numbox::GameSettings& settings) {
  Saved s;
  headless::CapturedLog log;
  headless::SqlitePreferenceStore store(path, log);
  EXPECT_TRUE(log.lines().empty()) << log.lines()[0].text;
  engine::Random random;
  EncryptedPlayerPrefs guarded(&store, &random, &log);
  guarded.SetPrivateKey(settings.privateKey);
  guarded.SetKeys(settings.keys);
  for (const platform::PrefEntry& e : store.entries()) {
    const int* plain = std::get_if<int>(&e.value);
    if (plain == nullptr || !store.has_key(e.key + "_encryption_check")) continue;
    EXPECT_EQ(guarded.GetInt(e.key, -12345), *plain) << e.key << " no longer verifies";
  }
  const numbox::SavedState saved(store, guarded);
  if (saved.has(keys::kCurStage)) s.cur_stage = saved.get(keys::kCurStage);
  s.star1 = saved.get(keys::kStar(1), -1);
  s.gems = saved.get(keys::kGemNumSave, -1);
  return s;
}

TEST(RunnerKill, AKillAtAnyWriteOfAClearLeavesTheOldOrTheNewProgress) {
  ScratchDir data;
  write_data(data);
  numbox::GameSettings shipped;
  {
    std::ifstream in(data.file("settings.json"));
    headless::CapturedLog quiet;
    numbox::read_settings(std::string((std::istreambuf_iterator<char>(in)), {}), shipped, quiet);
  }

  // Once through without a kill: how many writes a whole run makes, and what it saves.
  ScratchDir whole;
  const Ended full = run_forked(clear_stage_one(data, whole.file("save.db")), 0);
  ASSERT_FALSE(full.killed);
  ASSERT_EQ(full.status, 0);
  ASSERT_GT(full.writes, 10);
  const Saved done = read_save(whole.file("save.db"), shipped);
  ASSERT_EQ(done.cur_stage, 2);
  ASSERT_EQ(done.star1, 3);

  // The clear is the second half of the run's writes; a dozen kills spread over it, the last
  // ones at every write near the end, where the stage's progress is written.
  std::vector<int> points;
  for (int k = full.writes / 2; k < full.writes - 12; k += std::max(1, (full.writes / 2) / 12)) {
    points.push_back(k);
  }
  for (int k = std::max(1, full.writes - 12); k <= full.writes; ++k) points.push_back(k);
  int killed = 0;
  for (const int k : points) {
    ScratchDir run;
    const std::string save = run.file("save.db");
    const Ended e = run_forked(clear_stage_one(data, save), k);
    killed += e.killed;
    const Saved s = read_save(save, shipped);
    SCOPED_TRACE("killed before write " + std::to_string(k) + " of " + std::to_string(full.writes));
    EXPECT_TRUE(s.cur_stage == 0 || s.cur_stage == 1 || s.cur_stage == 2) << s.cur_stage;
    if (s.cur_stage == 2) {
      EXPECT_EQ(s.star1, 3) << "the stage moved on without its stars";
    }
    EXPECT_TRUE(s.gems == -1 || s.gems == 1 || s.gems == done.gems) << s.gems;

    // The next run goes on from what was kept.
    const Ended next = run_forked(
        [&] {
          app::Options o = clear_stage_one(data, save);
          o.play = "wait:0.5";
          return o;
        }(),
        0);
    EXPECT_EQ(next.status, 0);
    EXPECT_GE(read_save(save, shipped).cur_stage, s.cur_stage);
  }
  EXPECT_GT(killed, 0);
}

numbox::GameSettings shipped_settings(const ScratchDir& data) {
  numbox::GameSettings shipped;
  std::ifstream in(data.file("settings.json"));
  headless::CapturedLog quiet;
  numbox::read_settings(std::string((std::istreambuf_iterator<char>(in)), {}), shipped, quiet);
  return shipped;
}

// The values of `names` in a save (absent ones as nothing), after the checks of read_save.
using Values = std::map<std::string, std::optional<platform::PrefValue>>;
Values values_of(const std::string& path, const numbox::GameSettings& settings,
                 const std::vector<std::string>& names) {
  read_save(path, settings);
  headless::CapturedLog log;
  headless::SqlitePreferenceStore store(path, log);
  Values out;
  for (const std::string& name : names) {
    const platform::PrefValue* v = store.find(name);
    out[name] = v != nullptr ? std::optional(*v) : std::nullopt;
  }
  return out;
}

std::string describe(const Values& values) {
  std::string text;
  for (const auto& [key, value] : values) {
    text += key + "=";
    if (!value) {
      text += "absent";
    } else if (const int* i = std::get_if<int>(&*value)) {
      text += std::to_string(*i);
    } else if (const std::string* t = std::get_if<std::string>(&*value)) {
      text += "\"" + *t + "\"";
    } else {
      text += "float";
    }
    text += " ";
  }
  return text;
}

// A save a purchase can be made from: not a fresh install, stage 10 (the skin of open level 5
// on sale) and 50 gems.
void save_for_purchase(const std::string& path, const numbox::GameSettings& settings) {
  headless::CapturedLog log;
  headless::SqlitePreferenceStore store(path, log);
  engine::Random random(1);
  EncryptedPlayerPrefs guarded(&store, &random, &log);
  guarded.SetPrivateKey(settings.privateKey);
  guarded.SetKeys(settings.keys);
  numbox::SavedState saved(store, guarded);
  saved.set(keys::kOpenNum, 1);
  saved.set(keys::kCurStage, 10);
  saved.set(keys::kGemNumSave, 50);
  saved.set(keys::kSelectTileID, 0);
  saved.set(keys::kHaveItem(0), 0);
}

TEST(RunnerKill, EachGameEventKilledAtEveryWriteIsSavedWholeOrNotAtAll) {
  ScratchDir data;
  write_data(data);
  const numbox::GameSettings shipped = shipped_settings(data);
  const struct {
    const char* name;
    const char* scene;
    bool purchase_save;  // else a fresh install
    const char* before;  // the steps up to the event
    const char* event;   // the steps of the event
    std::vector<std::string> keys;
  } events[] = {
      {"a purchase",
       "ShopScene",
       true,
       "wait:1 tap:ShopItem1 wait:0.2",
       " tap:BuyBtn wait:0.5",
       {"HaveItem1", "SelectTileID", "GemNumSave"}},
      {"a clear",
       "ProtoType",
       false,
       "tap:TutoCloseBtn D L L wait:0.2",
       " U wait:0.5",
       {"GemNumSave", "CurStage", "Stage", "BestStage", "Star1", "PerfectNum", "BestPerfectNum",
        "ReloadCount", "LocalAchievement1"}},
      {"a skip",
       "ProtoType",
       false,
       "tap:TutoCloseBtn L R L R wait:0.2",
       " tap:AdSkipBtn",
       {"CurStage", "Stage", "Star1", "ReloadCount"}},
  };
  for (const auto& e : events) {
    SCOPED_TRACE(e.name);
    auto options = [&](const std::string& save, const std::string& steps) {
      app::Options o = clear_stage_one(data, save);
      o.scene = e.scene;
      o.services = "local";
      o.play = steps;
      return o;
    };
    auto start = [&](const ScratchDir& dir) {
      const std::string save = dir.file("save.db");
      if (e.purchase_save) save_for_purchase(save, shipped);
      return save;
    };
    // Both ends of the event, each reached without a kill.
    ScratchDir initial_dir, before_dir, after_dir;
    const std::string initial_save = start(initial_dir);
    const std::string before_save = start(before_dir), after_save = start(after_dir);
    const Ended before = run_forked(options(before_save, e.before), 0);
    const Ended after = run_forked(options(after_save, std::string(e.before) + e.event), 0);
    ASSERT_EQ(before.status, 0);
    ASSERT_EQ(after.status, 0);
    const Values initial_values = values_of(initial_save, shipped, e.keys);
    const Values old_values = values_of(before_save, shipped, e.keys);
    const Values new_values = values_of(after_save, shipped, e.keys);
    ASSERT_NE(old_values, new_values) << describe(new_values);

    // Closing the store writes too, so the event may start a little before the first run's
    // count; every write from there to the end of the second run is a kill point. A kill before
    // the event may find the save as the run found it.
    int killed = 0;
    for (int k = std::max(1, before.writes - 8); k <= after.writes; ++k) {
      ScratchDir run;
      const std::string save = start(run);
      const Ended ended = run_forked(options(save, std::string(e.before) + e.event), k);
      killed += ended.killed;
      const Values found = values_of(save, shipped, e.keys);
      EXPECT_TRUE(found == initial_values || found == old_values || found == new_values)
          << "killed before write " << k << " of " << after.writes << ": " << describe(found)
          << "\n before: " << describe(old_values) << "\n after:  " << describe(new_values);
    }
    EXPECT_GT(killed, 0);
  }
}

}  // namespace
