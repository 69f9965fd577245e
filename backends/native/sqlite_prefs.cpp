/*
 * Keeps preferences in an SQLite file behind a cache in memory. Construction takes the lock,
 * checks the file, loads its rows into the cache and only then sets the file up for writing; when
 * a step fails the database is closed, and a null db_ tells the later calls to work in memory
 * only. Writes and deletions go to the file first and then to the cache, whatever the file
 * answered, while lookups use the cache alone. Keys of rows that could not be read are tracked
 * apart until they are written or removed.
 */
#include "backends/native/sqlite_prefs.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <filesystem>
#include <limits>
#include <optional>

namespace headless {
namespace {

// These tags are stored in the file beside each value, so changing one makes the rows already
// saved under it unreadable.
constexpr const char* kIntTag = "int";
constexpr const char* kFloatTag = "float";
constexpr const char* kTextTag = "string";

// Relies on the order of the variant's alternatives: int first, float second, text last. A
// reordering would save values under the wrong tag.
const char* type_tag(const platform::PrefValue& value) {
  switch (value.index()) {
    case 0:
      return kIntTag;
    case 1:
      return kFloatTag;
    default:
      return kTextTag;
  }
}

// The value of one row, or nothing when the row's value does not fit its type tag.
bool read_value(sqlite3_stmt* row, int kind, std::string_view tag, platform::PrefValue& out) {
  if (tag == kIntTag && kind == SQLITE_INTEGER) {
    const sqlite3_int64 value = sqlite3_column_int64(row, 2);
    // The column holds 64 bits. A stored 3000000000 is above INT_MAX (2147483647), so the row is
    // refused instead of being cut to some other number.
    if (value < INT_MIN || value > INT_MAX) return false;
    out = int(value);
    return true;
  }
  // A whole number under the float tag is accepted and converted: a stored 3 reads as 3.0.
  if (tag == kFloatTag && (kind == SQLITE_FLOAT || kind == SQLITE_INTEGER)) {
    out = float(sqlite3_column_double(row, 2));
    return true;
  }
  if (tag == kFloatTag && kind == SQLITE_NULL) {
    // SQLite stores a NaN as NULL.
    out = std::numeric_limits<float>::quiet_NaN();
    return true;
  }
  if (tag == kTextTag && kind == SQLITE_TEXT) {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(row, 2));
    // The length comes from SQLite and not from a terminator, so a text with a zero byte inside
    // keeps its full length. It is asked after the text is fetched, when it counts the bytes of
    // that form.
    out = std::string(text != nullptr ? text : "", std::size_t(sqlite3_column_bytes(row, 2)));
    return true;
  }
  return false;
}

}  // namespace

SqlitePreferenceStore::SqlitePreferenceStore(std::string path, platform::Log& log)
    : path_(std::move(path)), log_(log) {
  // A failed open can still leave a handle or prepared statements behind; close() frees them and
  // makes db_ null, which is what on_disk() reports.
  if (!open()) close();
}

SqlitePreferenceStore::~SqlitePreferenceStore() {
  // The database is closed before the lock is let go, so the next holder cannot open the save
  // while this one is still finishing with it.
  close();
  if (lock_fd_ >= 0) ::close(lock_fd_);  // the lock goes with it (and with the process)
}

bool SqlitePreferenceStore::lock() {
  // A lock file of its own: closing any other descriptor of the save would drop SQLite's locks.
  lock_fd_ = ::open((path_ + ".lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
  if (lock_fd_ < 0) return true;  // a folder that takes no file: opening the save says why
  // flock belongs to the opened file and not to the process, so a second store in this same
  // process is refused too. LOCK_NB makes that an immediate answer instead of a wait.
  if (flock(lock_fd_, LOCK_EX | LOCK_NB) == 0) return true;
  // errno is read before the close below, which may change it. Only EWOULDBLOCK means another
  // holder; with any other error, such as a file system without locks, the store goes on unlocked.
  const bool held = errno == EWOULDBLOCK;
  ::close(lock_fd_);
  lock_fd_ = -1;
  return !held;
}

bool SqlitePreferenceStore::open() {
  const std::filesystem::path parent = std::filesystem::path(path_).parent_path();
  if (!parent.empty()) {
    std::error_code ignored;  // a folder that cannot be made shows up as a failed open
    std::filesystem::create_directories(parent, ignored);
  }
  // The lock comes before SQLite touches the file, so a save in use is neither read nor changed.
  if (!lock()) {
    in_use_ = true;
    log_.error("Preferences: the save " + path_ +
               " is open in another copy of the game; this one does not use it");
    return false;
  }
  if (sqlite3_open_v2(path_.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) !=
      SQLITE_OK) {
    // SQLite gives a handle even for most failed opens, and the message lives in it; a null handle
    // means it could not be allocated.
    fall_back(db_ != nullptr ? sqlite3_errmsg(db_) : "out of memory");
    return false;
  }
  // Another copy of the game may hold the file for a moment.
  sqlite3_busy_timeout(db_, 2000);
  // Everything is checked and read before anything is written, so a damaged file stays intact.
  if (!load()) return false;
  // SQLite quietly opens a write-protected file for reading only, despite the flags above. The
  // rows are in the cache by now, so the run still sees the saved entries.
  if (sqlite3_db_readonly(db_, "main") == 1) {
    fall_back("the file is read-only");
    return false;
  }
  // WAL with FULL sync: a commit is on disk when it returns, with one sync per commit.
  if (!exec("PRAGMA journal_mode=WAL") || !exec("PRAGMA synchronous=FULL") ||
      !exec("CREATE TABLE IF NOT EXISTS prefs (key TEXT PRIMARY KEY NOT NULL, type TEXT NOT "
            "NULL, value)") ||
      !prepare_statements()) {
    fall_back(sqlite3_errmsg(db_));
    return false;
  }
  return true;
}

bool SqlitePreferenceStore::load() {
  // quick_check gives a single row "ok" for a sound file and descriptions of the problems
  // otherwise, so the first row settles it.
  sqlite3_stmt* check = nullptr;
  bool sound = false;
  if (sqlite3_prepare_v2(db_, "PRAGMA quick_check", -1, &check, nullptr) == SQLITE_OK &&
      sqlite3_step(check) == SQLITE_ROW) {
    const auto* verdict = reinterpret_cast<const char*>(sqlite3_column_text(check, 0));
    sound = verdict != nullptr && std::string_view(verdict) == "ok";
  }
  sqlite3_finalize(check);
  if (!sound) {
    // When the check ran but its verdict was bad, no call has failed and SQLite has no message to
    // give; the fixed text stands in for it.
    const int code = sqlite3_errcode(db_);
    fall_back(code == SQLITE_OK || code == SQLITE_ROW ? "the file is damaged"
                                                      : sqlite3_errmsg(db_));
    return false;
  }

  std::string foreign;
  const int schema = read_schema(foreign);
  if (schema < 0) {
    fall_back(sqlite3_errmsg(db_));
    return false;
  }
  if (!foreign.empty()) {
    fall_back("not a numbox save: it holds " + foreign);
    return false;
  }
  // The table does not exist yet, so the SELECT below would fail; open() creates it after this
  // returns.
  if (schema == 0) return true;  // a fresh file

  sqlite3_stmt* rows = nullptr;
  if (sqlite3_prepare_v2(db_, "SELECT key, type, value FROM prefs", -1, &rows, nullptr) !=
      SQLITE_OK) {
    fall_back(sqlite3_errmsg(db_));
    return false;
  }
  // Rows gather here and reach the cache only after the scan has ended well, so a read error
  // halfway does not leave part of a save in use.
  std::vector<platform::PrefEntry> loaded;
  std::vector<std::string> unreadable;  // what each skipped row is
  int rc;
  while ((rc = sqlite3_step(rows)) == SQLITE_ROW) {
    // Types are asked before any text is fetched: fetching converts the value.
    platform::PrefValue value;
    if (sqlite3_column_type(rows, 0) != SQLITE_TEXT) {
      unreadable.push_back("a row whose key is not a text");
      continue;
    }
    const auto* key_text = reinterpret_cast<const char*>(sqlite3_column_text(rows, 0));
    std::string key(key_text, std::size_t(sqlite3_column_bytes(rows, 0)));
    if (sqlite3_column_type(rows, 1) != SQLITE_TEXT) {
      unreadable.push_back("\"" + key + "\", whose type is not a text,");
      // Remembering the key lets damaged() tell an unreadable entry from one that was never saved,
      // though find() gives null for both.
      damaged_.insert(std::move(key));
      continue;
    }
    const int kind = sqlite3_column_type(rows, 2);
    const auto* tag = reinterpret_cast<const char*>(sqlite3_column_text(rows, 1));
    if (!read_value(rows, kind, tag, value)) {
      unreadable.push_back("\"" + key + "\", whose value does not fit its type \"" +
                           std::string(tag) + "\",");
      damaged_.insert(std::move(key));
      continue;
    }
    loaded.push_back({std::move(key), std::move(value)});
  }
  sqlite3_finalize(rows);
  if (rc != SQLITE_DONE) {
    fall_back(sqlite3_errmsg(db_));
    return false;
  }
  cache_.write_batch(loaded);
  // One line per entry, up to a screenful; the file keeps them all as they are.
  constexpr std::size_t kNamed = 20;
  // With 25 unreadable rows, 20 are named and one last line reports 5 more.
  for (std::size_t i = 0; i < unreadable.size() && i < kNamed; ++i) {
    log_.warning("Preferences: " + unreadable[i] + " in " + path_ +
                 " cannot be read; it reads as absent and stays in the file until written");
  }
  if (unreadable.size() > kNamed) {
    log_.warning("Preferences: " + std::to_string(unreadable.size() - kNamed) +
                 " more entries of " + path_ + " cannot be read either");
  }
  return true;
}

int SqlitePreferenceStore::read_schema(std::string& foreign) {
  // Ours is the table prefs (key, type, value) and the index of its key, nothing else.
  sqlite3_stmt* objects = nullptr;
  if (sqlite3_prepare_v2(db_, "SELECT type, name, tbl_name FROM sqlite_master", -1, &objects,
                         nullptr) != SQLITE_OK) {
    return -1;
  }
  auto text = [objects](int column) {
    const auto* t = reinterpret_cast<const char*>(sqlite3_column_text(objects, column));
    return std::string(t != nullptr ? t : "");
  };
  bool table = false;
  int rc;
  while ((rc = sqlite3_step(objects)) == SQLITE_ROW) {
    const std::string type = text(0), name = text(1), owner = text(2);
    if (type == "table" && name == "prefs") {
      table = true;
    } else if (!(type == "index" && owner == "prefs") && foreign.empty()) {
      // Only the first object that is not ours is named. A file holding prefs and a table users
      // gives 1 with: the table "users".
      foreign = "the " + type + " \"" + name + "\"";
    }
  }
  sqlite3_finalize(objects);
  if (rc != SQLITE_DONE) return -1;
  // No table and nothing foreign is a fresh file, 0. A foreign object gives 1 even without prefs,
  // so the file is refused and not taken for an empty one.
  if (!table || !foreign.empty()) return foreign.empty() ? 0 : 1;

  sqlite3_stmt* columns = nullptr;
  if (sqlite3_prepare_v2(db_, "PRAGMA table_info(prefs)", -1, &columns, nullptr) != SQLITE_OK) {
    return -1;
  }
  std::set<std::string> names;
  while ((rc = sqlite3_step(columns)) == SQLITE_ROW) {
    const auto* t = reinterpret_cast<const char*>(sqlite3_column_text(columns, 1));
    names.insert(t != nullptr ? t : "");
  }
  sqlite3_finalize(columns);
  if (rc != SQLITE_DONE) return -1;
  // Sets are compared, so the order of the columns does not matter, but a missing or an additional
  // one does.
  if (names != std::set<std::string>{"key", "type", "value"}) {
    foreign = "a table \"prefs\" of other columns";
  }
  return 1;
}

// Needs the table to exist, since SQLite resolves table and column names while preparing; open()
// therefore calls it after CREATE TABLE.
bool SqlitePreferenceStore::prepare_statements() {
  return sqlite3_prepare_v2(db_, "INSERT OR REPLACE INTO prefs (key, type, value) VALUES (?, ?, ?)",
                            -1, &upsert_, nullptr) == SQLITE_OK &&
         sqlite3_prepare_v2(db_, "DELETE FROM prefs WHERE key = ?", -1, &erase_, nullptr) ==
             SQLITE_OK;
}

// Statements are finalized before their database is closed. It may run twice, after a failed open
// and again on destruction: the pointers are null by then, and SQLite ignores null here.
void SqlitePreferenceStore::close() {
  sqlite3_finalize(upsert_);
  sqlite3_finalize(erase_);
  upsert_ = erase_ = nullptr;
  sqlite3_close_v2(db_);
  db_ = nullptr;
}

// Only logs; leaving the file is done by the constructor, which closes the database once open()
// returns false.
void SqlitePreferenceStore::fall_back(std::string_view reason) {
  log_.error("Preferences: cannot use the file " + path_ + " (" + std::string(reason) +
             "); preferences are kept in memory for this run and the file is left as it is");
}

bool SqlitePreferenceStore::exec(const char* sql) {
  return sqlite3_exec(db_, sql, nullptr, nullptr, nullptr) == SQLITE_OK;
}

std::optional<std::string> SqlitePreferenceStore::step(sqlite3_stmt* statement) {
  std::optional<std::string> failure;
  // The message is copied at once, because SQLite's own text may be overwritten by the next call
  // on the connection.
  if (sqlite3_step(statement) != SQLITE_DONE) failure = sqlite3_errmsg(db_);
  sqlite3_reset(statement);
  // The bindings point at the caller's memory (SQLITE_STATIC), so they must not outlast the call;
  // the reset readies the statement for its next use.
  sqlite3_clear_bindings(statement);
  return failure;
}

const platform::PrefValue* SqlitePreferenceStore::find(std::string_view key) const {
  return cache_.find(key);
}

std::optional<std::string> SqlitePreferenceStore::write_entries(
    std::span<const platform::PrefEntry> entries) {
  // IMMEDIATE takes the write lock at the start, so waiting for another connection happens here
  // and not halfway through the batch. A key given twice ends with its later value, as in the
  // cache.
  if (!exec("BEGIN IMMEDIATE")) return sqlite3_errmsg(db_);
  for (const platform::PrefEntry& entry : entries) {
    sqlite3_bind_text(upsert_, 1, entry.key.data(), int(entry.key.size()), SQLITE_STATIC);
    sqlite3_bind_text(upsert_, 2, type_tag(entry.value), -1, SQLITE_STATIC);
    if (const int* i = std::get_if<int>(&entry.value)) {
      sqlite3_bind_int(upsert_, 3, *i);
    } else if (const float* f = std::get_if<float>(&entry.value)) {
      sqlite3_bind_double(upsert_, 3, double(*f));
    } else {
      const std::string& text = std::get<std::string>(entry.value);
      sqlite3_bind_text(upsert_, 3, text.data(), int(text.size()), SQLITE_STATIC);
    }
    if (auto failure = step(upsert_)) {
      exec("ROLLBACK");
      return failure;
    }
  }
  if (!exec("COMMIT")) return roll_back();
  return std::nullopt;
}

std::string SqlitePreferenceStore::roll_back() {
  // Taken before the rollback, which would replace the message with its own outcome.
  std::string reason = sqlite3_errmsg(db_);
  exec("ROLLBACK");
  return reason;
}

void SqlitePreferenceStore::report_write_failure(std::string_view what, std::string_view reason) {
  log_.error("Preferences: could not save " + std::string(what) + " to " + path_ + " (" +
             std::string(reason) + "); the change is kept in memory for this run");
}

void SqlitePreferenceStore::write_batch(std::span<const platform::PrefEntry> entries) {
  if (entries.empty()) return;
  if (db_ != nullptr) {
    if (const auto failure = write_entries(entries)) {
      report_write_failure(std::to_string(entries.size()) + " entries", *failure);
    }
  }
  // Done even when the file refused the batch, so find() returns the new values for the rest of
  // the run.
  cache_.write_batch(entries);
  for (const platform::PrefEntry& entry : entries) forget_damage(entry.key);
}

void SqlitePreferenceStore::delete_key(std::string_view key) {
  if (db_ != nullptr) {
    sqlite3_bind_text(erase_, 1, key.data(), int(key.size()), SQLITE_STATIC);
    if (const auto failure = step(erase_)) {
      report_write_failure("the removal of " + std::string(key), *failure);
    }
  }
  cache_.delete_key(key);
  forget_damage(key);
}

// The single DELETE is a transaction by itself. It removes unreadable rows as well, so no key
// counts as damaged afterwards.
void SqlitePreferenceStore::delete_all() {
  if (db_ != nullptr && !exec("DELETE FROM prefs")) {
    report_write_failure("the removal of every entry", sqlite3_errmsg(db_));
  }
  cache_.delete_all();
  damaged_.clear();
}

std::optional<std::string> SqlitePreferenceStore::keep_copy() {
  // A file this run does not use is never wiped: nothing of it needs keeping.
  if (db_ == nullptr) return std::string();
  sqlite3_stmt* count = nullptr;
  sqlite3_int64 rows = -1;
  // Counts in the file and not in the cache, so a save with nothing but unreadable rows still gets
  // its copy. Zero rows gives an empty text; a count that failed leaves -1 and gives nothing.
  if (sqlite3_prepare_v2(db_, "SELECT count(*) FROM prefs", -1, &count, nullptr) == SQLITE_OK &&
      sqlite3_step(count) == SQLITE_ROW) {
    rows = sqlite3_column_int64(count, 0);
  }
  sqlite3_finalize(count);
  if (rows == 0) return std::string();
  if (rows < 0) return std::nullopt;
  std::string copy = path_ + ".kept";
  std::error_code ignored;
  // Looks for a free name, as VACUUM INTO refuses a file that already has content: with PATH.kept
  // and PATH.kept2 present, the copy becomes PATH.kept3.
  for (int n = 2; std::filesystem::exists(copy, ignored); ++n) {
    copy = path_ + ".kept" + std::to_string(n);
  }
  sqlite3_stmt* vacuum = nullptr;
  // The copy is made through SQLite, so commits still in the WAL are included; copying the main
  // file alone could miss them.
  bool made = sqlite3_prepare_v2(db_, "VACUUM INTO ?", -1, &vacuum, nullptr) == SQLITE_OK;
  if (made) {
    sqlite3_bind_text(vacuum, 1, copy.c_str(), -1, SQLITE_TRANSIENT);
    made = sqlite3_step(vacuum) == SQLITE_DONE;
  }
  sqlite3_finalize(vacuum);
  if (!made) return std::nullopt;
  return copy;
}

bool SqlitePreferenceStore::damaged(std::string_view key) const {
  return damaged_.find(key) != damaged_.end();
}

// Called once a key is written or removed, when its unreadable row no longer speaks for it.
void SqlitePreferenceStore::forget_damage(std::string_view key) {
  if (const auto it = damaged_.find(key); it != damaged_.end()) damaged_.erase(it);
}

std::vector<platform::PrefEntry> SqlitePreferenceStore::entries() const {
  return cache_.entries();
}

}  // namespace headless
