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

// A file layer over SQLite's own that kills the process just before its k-th write, sync or
// truncate, so every point of a commit can be hit in turn, independent of timing.
namespace kill_at_io {

int io_left = 0;
sqlite3_vfs* real_vfs = nullptr;
sqlite3_vfs vfs;

struct File {
  sqlite3_file base;
  sqlite3_file* real;
};

sqlite3_file* real(sqlite3_file* file) {
  return reinterpret_cast<File*>(file)->real;
}

void count_down() {
  if (--io_left == 0) raise(SIGKILL);
}

int close(sqlite3_file* f) {
  return real(f)->pMethods->xClose(real(f));
}
int read(sqlite3_file* f, void* buffer, int amount, sqlite3_int64 offset) {
  return real(f)->pMethods->xRead(real(f), buffer, amount, offset);
}
int write(sqlite3_file* f, const void* buffer, int amount, sqlite3_int64 offset) {
  count_down();
  return real(f)->pMethods->xWrite(real(f), buffer, amount, offset);
}
int truncate(sqlite3_file* f, sqlite3_int64 size) {
  count_down();
  return real(f)->pMethods->xTruncate(real(f), size);
}
int sync(sqlite3_file* f, int flags) {
  count_down();
  return real(f)->pMethods->xSync(real(f), flags);
}
int file_size(sqlite3_file* f, sqlite3_int64* size) {
  return real(f)->pMethods->xFileSize(real(f), size);
}
int lock(sqlite3_file* f, int level) {
  return real(f)->pMethods->xLock(real(f), level);
}
int unlock(sqlite3_file* f, int level) {
  return real(f)->pMethods->xUnlock(real(f), level);
}
int check_lock(sqlite3_file* f, int* out) {
  return real(f)->pMethods->xCheckReservedLock(real(f), out);
}
int control(sqlite3_file* f, int op, void* arg) {
  return real(f)->pMethods->xFileControl(real(f), op, arg);
}
int sector_size(sqlite3_file* f) {
  return real(f)->pMethods->xSectorSize(real(f));
}
int characteristics(sqlite3_file* f) {
  return real(f)->pMethods->xDeviceCharacteristics(real(f));
}
int shm_map(sqlite3_file* f, int page, int size, int extend, void volatile** out) {
  return real(f)->pMethods->xShmMap(real(f), page, size, extend, out);
}
int shm_lock(sqlite3_file* f, int offset, int n, int flags) {
  return real(f)->pMethods->xShmLock(real(f), offset, n, flags);
}
void shm_barrier(sqlite3_file* f) {
  real(f)->pMethods->xShmBarrier(real(f));
}
int shm_unmap(sqlite3_file* f, int remove) {
  return real(f)->pMethods->xShmUnmap(real(f), remove);
}
int fetch(sqlite3_file* f, sqlite3_int64 offset, int amount, void** out) {
  return real(f)->pMethods->xFetch(real(f), offset, amount, out);
}
int unfetch(sqlite3_file* f, sqlite3_int64 offset, void* page) {
  return real(f)->pMethods->xUnfetch(real(f), offset, page);
}

const sqlite3_io_methods methods = {
    3,         close,      read,    write,       truncate,        sync,    file_size, lock,
    unlock,    check_lock, control, sector_size, characteristics, shm_map, shm_lock,  shm_barrier,
    shm_unmap, fetch,      unfetch};

int open(sqlite3_vfs*, const char* name, sqlite3_file* file, int flags, int* out_flags) {
  auto* wrapped = reinterpret_cast<File*>(file);
  wrapped->real = reinterpret_cast<sqlite3_file*>(wrapped + 1);
  const int rc = real_vfs->xOpen(real_vfs, name, wrapped->real, flags, out_flags);
  wrapped->base.pMethods = wrapped->real->pMethods != nullptr ? &methods : nullptr;
  return rc;
}

// Makes this layer the default for every database the process opens from now on.
void install(int kill_at) {
  io_left = kill_at;
  real_vfs = sqlite3_vfs_find(nullptr);
  vfs = *real_vfs;
  vfs.zName = "numbox-kill-at-io";
  vfs.szOsFile = int(sizeof(File)) + real_vfs->szOsFile;
  vfs.xOpen = open;
  sqlite3_vfs_register(&vfs, 1);
}

}  // namespace kill_at_io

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
