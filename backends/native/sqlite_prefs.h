#pragma once
// The preference store kept in a SQLite file: the desktop's store, and the headless runner's
// when it is given a path.
//
// Construct it with the file's path and a log: SqlitePreferenceStore store(path, log).
// - A missing file (and missing folders above it) is created: a fresh, empty store.
// - Every entry is read into memory once, at construction, so reads never touch the disk.
// - Each write_batch, delete_key and delete_all is one transaction that is on disk (WAL, with
//   synchronous=FULL) when the call returns: a batch lands whole or not at all, also when the
//   process is killed in the middle of it.
// - A file that cannot be opened, is damaged or is not a store of ours is never changed or
//   removed: one error line goes to the log and the store keeps its entries in memory for this
//   run (on_disk() is then false). Entries whose value does not fit their type are skipped with a
//   warning. A write the disk refuses is logged and kept in memory.
// - One copy of the game per save: the store holds a lock (PATH.lock) while it lives. A second
//   store on a save in use, in this process or another, does not open the file: in_use() is true,
//   one line says so, and it is an empty store in memory that the caller should not play on.
#include <optional>
#include <set>
#include <string>

#include "backends/native/memory_prefs.h"
#include "platform/log.h"
#include "platform/prefs.h"

struct sqlite3;
struct sqlite3_stmt;

namespace headless {

class SqlitePreferenceStore : public platform::PreferenceStore {
 public:
  SqlitePreferenceStore(std::string path, platform::Log& log);
  ~SqlitePreferenceStore() override;
  SqlitePreferenceStore(const SqlitePreferenceStore&) = delete;
  SqlitePreferenceStore& operator=(const SqlitePreferenceStore&) = delete;

  const platform::PrefValue* find(std::string_view key) const override;
  void write_batch(std::span<const platform::PrefEntry> entries) override;
  void delete_key(std::string_view key) override;
  void delete_all() override;
  std::vector<platform::PrefEntry> entries() const override;
  bool damaged(std::string_view key) const override;
  // A consistent copy of the file (unreadable rows too) beside it: PATH.kept, PATH.kept2, ...
  std::optional<std::string> keep_copy() override;

  // False when the file could not be used and the entries live in memory only.
  bool on_disk() const { return db_ != nullptr; }
  // Another copy of the game has this save open; nothing of it was read.
  bool in_use() const { return in_use_; }
  const std::string& path() const { return path_; }

 private:
  bool open();
  // Takes the save's lock; false when another holder has it.
  bool lock();
  bool load();
  // 0 for a file without tables, 1 with some (`foreign` then says what is not ours), -1 when the
  // schema cannot be read.
  int read_schema(std::string& foreign);
  bool prepare_statements();
  void close();
  // Gives up on the file for this run; its content stays as it was.
  void fall_back(std::string_view reason);
  bool exec(const char* sql);
  // Runs a statement that gives no rows; the reason when it fails.
  std::optional<std::string> step(sqlite3_stmt* statement);
  // The reason of a failed write, which leaves the file as it was.
  std::optional<std::string> write_entries(std::span<const platform::PrefEntry> entries);
  std::string roll_back();
  void report_write_failure(std::string_view what, std::string_view reason);
  void forget_damage(std::string_view key);

  std::string path_;
  platform::Log& log_;
  MemoryPreferenceStore cache_;
  std::set<std::string, std::less<>> damaged_;  // keys of rows skipped on load
  sqlite3* db_ = nullptr;
  sqlite3_stmt* upsert_ = nullptr;
  sqlite3_stmt* erase_ = nullptr;
  int lock_fd_ = -1;
  bool in_use_ = false;
};

}  // namespace headless
