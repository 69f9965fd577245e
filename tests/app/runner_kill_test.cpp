// The runner killed while a clear is being saved: whatever write the kill hits, the save opens
// cleanly, every protected value still verifies, and progress is either the old or the new one.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <nlohmann/json.hpp>
#include <sstream>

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
  for (const char* f : {"settings.json", "localizedText_Quenby_en.json"}) {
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

}  // namespace
