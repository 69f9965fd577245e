// A batch written to the SQLite store lands whole even when the process is killed at any moment.
#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <string>
#include <vector>

#include "backends/native/captured_log.h"
#include "backends/native/sqlite_prefs.h"
#include "engine/md5.h"
#include "tests/support/kill_at_io.h"
#include "tests/support/scratch_dir.h"

namespace {

using headless::CapturedLog;
using headless::SqlitePreferenceStore;

// Three plain entries and a value/digest/index triple like a protected write, all for round n.
std::vector<platform::PrefEntry> batch_for(int n) {
  return {{"a", n},
          {"b", n},
          {"c", n},
          {"CurStage", n},
          {"CurStage_encryption_check", engine::md5_hex("int_" + std::to_string(n))},
          {"CurStage_used_key", n % 5}};
}

// Child side: writes rounds from first on, telling the parent each finished one, until killed.
[[noreturn]] void write_until_killed(const std::string& path, int first, int report_fd) {
  CapturedLog log;
  SqlitePreferenceStore store(path, log);
  if (!store.on_disk()) _exit(2);
  for (int n = first;; ++n) {
    store.write_batch(batch_for(n));
    if (!log.lines().empty()) _exit(3);
    if (write(report_fd, &n, sizeof n) != ssize_t(sizeof n)) _exit(4);
  }
}

// The round every entry of the file agrees on (0 before the first), or -1 when they disagree.
int round_on_disk(const std::string& path) {
  CapturedLog log;
  SqlitePreferenceStore store(path, log);
  EXPECT_TRUE(log.lines().empty()) << log.lines()[0].text;
  const auto entries = store.entries();
  if (entries.empty()) return 0;
  const int n = store.get_int("a", -1);
  for (const platform::PrefEntry& expected : batch_for(n)) {
    const platform::PrefValue* value = store.find(expected.key);
    if (value == nullptr || *value != expected.value) {
      ADD_FAILURE() << "entry " << expected.key << " disagrees with a = " << n;
      return -1;
    }
  }
  EXPECT_EQ(entries.size(), batch_for(n).size());
  return n;
}

TEST(SqliteStoreKill, EveryBatchReportedDoneSurvivesAndNoneLandsInPart) {
  ScratchDir dir;
  const std::string path = dir.file("prefs.db");
  int resume_from = 1;
  // Several rounds, so a kill also hits a file recovered from an earlier kill.
  for (int round = 0; round < 4; ++round) {
    int pipe_fds[2];
    ASSERT_EQ(pipe(pipe_fds), 0);
    const pid_t child = fork();
    ASSERT_NE(child, -1);
    if (child == 0) {
      close(pipe_fds[0]);
      write_until_killed(path, resume_from, pipe_fds[1]);
    }
    close(pipe_fds[1]);

    int reported = 0;
    int n = 0;
    while (reported < resume_from + 150 && read(pipe_fds[0], &n, sizeof n) == ssize_t(sizeof n)) {
      reported = n;
    }
    kill(child, SIGKILL);
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    // Rounds the child finished between our last read and the kill.
    while (read(pipe_fds[0], &n, sizeof n) == ssize_t(sizeof n)) reported = n;
    close(pipe_fds[0]);
    ASSERT_TRUE(WIFSIGNALED(status))
        << "the writer stopped by itself with status " << WEXITSTATUS(status);
    ASSERT_GE(reported, resume_from + 150);

    const int on_disk = round_on_disk(path);
    ASSERT_GE(on_disk, reported) << "a batch reported done was lost";
    // At most the one batch committed but not yet reported.
    ASSERT_LE(on_disk, reported + 1);
    resume_from = on_disk + 1;
  }
}

TEST(SqliteStoreKill, AKillBeforeAnyWriteOfACommitLeavesTheLastWholeBatch) {
  // The first writes create the file; the rest cover several batches, each write in turn.
  for (int kill_at = 1; kill_at <= 40; ++kill_at) {
    ScratchDir dir;
    const std::string path = dir.file("prefs.db");
    int pipe_fds[2];
    ASSERT_EQ(pipe(pipe_fds), 0);
    const pid_t child = fork();
    ASSERT_NE(child, -1);
    if (child == 0) {
      close(pipe_fds[0]);
      kill_at_io::install(kill_at);
      write_until_killed(path, 1, pipe_fds[1]);
    }
    close(pipe_fds[1]);
    int reported = 0;
    int n = 0;
    while (read(pipe_fds[0], &n, sizeof n) == ssize_t(sizeof n)) reported = n;
    close(pipe_fds[0]);
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL)
        << "kill at write " << kill_at << ": the writer stopped with status " << status;

    const int on_disk = round_on_disk(path);
    EXPECT_GE(on_disk, reported) << "kill at write " << kill_at << ": a reported batch was lost";
    EXPECT_LE(on_disk, reported + 1) << "kill at write " << kill_at;
  }
}

}  // namespace
