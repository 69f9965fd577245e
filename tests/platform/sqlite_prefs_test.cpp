// What the SQLite store does with its file beyond the common store behaviour: damaged files,
// odd rows and folders.
#include "backends/native/sqlite_prefs.h"

#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>

#include "backends/native/captured_log.h"
#include "tests/support/scratch_dir.h"

namespace {

using headless::CapturedLog;
using headless::SqlitePreferenceStore;
using platform::LogLevel;

// The comparisons of a file before and after rest on this, so it reads in binary and changes no
// byte. A path that can't be opened gives an empty string, not a failure.
std::string read_bytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// Replaces whatever the file held. The stream is a temporary, so it's flushed and closed by the
// end of the statement and the bytes are there for the next reader.
void write_bytes(const std::string& path, const std::string& bytes) {
  std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

// Goes through SQLite directly, so a test can make tables and rows the store itself would not
// write. Opening creates a missing file. It returns void because ASSERT_EQ needs that, and a
// failed open leaves only this helper: the calling test goes on.
void run_sql(const std::string& path, const char* sql) {
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
  char* error = nullptr;
  EXPECT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, &error), SQLITE_OK) << error;
  // SQLite allocates the message only on failure; on success this frees null, which does nothing.
  sqlite3_free(error);
  sqlite3_close(db);
}

// A store file of ours with enough entries to span several pages.
void make_store(const std::string& path) {
  CapturedLog log;
  SqlitePreferenceStore store(path, log);
  std::vector<platform::PrefEntry> entries;
  // 300 values of 100 bytes make 30,000 bytes of text alone, well past the offset 4096 where one
  // of the damages below starts to overwrite.
  for (int i = 0; i < 300; ++i)
    entries.push_back({"Star" + std::to_string(i), std::string(100, 'x')});
  // The store closes as this function returns, which leaves the file free for the caller to cut,
  // overwrite or open again.
  store.write_batch(entries);
}

// One way to spoil a store file. The name becomes part of the test's name, so it may hold only
// letters and digits; make gets a path in an empty folder and has to create the file itself.
struct Damage {
  const char* name;
  std::function<void(const std::string& path)> make;
};

class DamagedFile : public ::testing::TestWithParam<Damage> {};

// Runs once for each Damage. The bytes are taken after the harm and compared once the store is
// gone, so a write made while opening, using or closing the store would show.
TEST_P(DamagedFile, IsLeftAsItIsWhileTheStoreWorksInMemory) {
  ScratchDir dir;
  const std::string path = dir.file("prefs.db");
  GetParam().make(path);
  const std::string before = read_bytes(path);
  {
    CapturedLog log;
    SqlitePreferenceStore store(path, log);
    EXPECT_FALSE(store.on_disk());
    // One error for the whole file, not one for each row or page that can't be read.
    ASSERT_EQ(log.lines().size(), 1u);
    EXPECT_EQ(log.lines()[0].level, LogLevel::Error);
    EXPECT_TRUE(log.contains(path)) << log.lines()[0].text;

    // With no file behind it the store still has to set, read back and delete within the session.
    store.set_int("CurStage", 4);
    store.set_string("Name", "kept");
    store.delete_key("Name");
    EXPECT_EQ(store.get_int("CurStage"), 4);
    EXPECT_FALSE(store.has_key("Name"));
    // Still the single line from opening: the three changes above add no complaint of their own.
    EXPECT_EQ(log.lines().size(), 1u);
  }
  // Outside the block on purpose, so that the store's destructor has run before the file is read.
  EXPECT_EQ(read_bytes(path), before);
}

// The last argument names each run after its damage, so a failure shows as, for example,
// Files/DamagedFile.IsLeftAsItIsWhileTheStoreWorksInMemory/Garbage.
INSTANTIATE_TEST_SUITE_P(
    Files, DamagedFile,
    ::testing::Values(Damage{"Garbage",
                             [](const std::string& path) {
                               std::string bytes(4096, '\0');
                               // A fixed pattern instead of random bytes, so every run sees the
                               // same file. Each byte keeps the low 8 bits: i = 0 gives 13, i = 1
                               // gives 180, i = 2 gives 347 - 256 = 91.
                               for (std::size_t i = 0; i < bytes.size(); ++i)
                                 bytes[i] = char(i * 167 + 13);
                               write_bytes(path, bytes);
                             }},
                      Damage{"PlainText",
                             [](const std::string& path) {
                               write_bytes(path, "CurStage=12\nGem=300\n");
                             }},
                      Damage{"Truncated",
                             [](const std::string& path) {
                               make_store(path);
                               // The start of the file stays valid and its tail is gone.
                               // Multiplying first matters, as 3 / 5 alone is 0 in integers: 40960
                               // bytes become 122880 / 5 = 24576.
                               std::filesystem::resize_file(
                                   path, std::filesystem::file_size(path) * 3 / 5);
                             }},
                      Damage{"OverwrittenPage",
                             [](const std::string& path) {
                               make_store(path);
                               std::string bytes = read_bytes(path);
                               // Bytes 4096 to 4695 are replaced, so the header at the start of
                               // the file still says SQLite and the harm lies further in. The size
                               // check keeps the loop inside a shorter file.
                               for (std::size_t i = 4096; i < 4096 + 600 && i < bytes.size(); ++i)
                                 bytes[i] = '\xa5';
                               write_bytes(path, bytes);
                             }},
                      Damage{"AnotherProgramsTables",
                             [](const std::string& path) {
                               // A sound SQLite file with no prefs table: it belongs to something
                               // else, and the store must not add its own table to it.
                               run_sql(path,
                                       "CREATE TABLE scores (player TEXT, points INTEGER);"
                                       "INSERT INTO scores VALUES ('x', 1);");
                             }},
                      Damage{"PrefsIsAView",
                             [](const std::string& path) {
                               // The name and the columns key, type and value all match, but a
                               // view is not a table the store can write to.
                               run_sql(path,
                                       "CREATE VIEW prefs AS SELECT 'OpenNum' AS key, 'int' AS "
                                       "type, 3 AS value;");
                             }},
                      Damage{"OursBesideAnotherTable",
                             [](const std::string& path) {
                               // Even a good prefs table does not make the file ours when a table
                               // the store doesn't know stands beside it.
                               make_store(path);
                               run_sql(path, "CREATE TABLE notes (text TEXT);");
                             }},
                      Damage{"ForeignTable",
                             [](const std::string& path) {
                               // The right table name with the wrong columns, so checking the name
                               // alone would not be enough.
                               run_sql(path,
                                       "CREATE TABLE prefs (name TEXT, score INTEGER);"
                                       "INSERT INTO prefs VALUES ('x', 1);");
                             }}),
    [](const ::testing::TestParamInfo<Damage>& kind) { return std::string(kind.param.name); });

TEST(SqliteStore, AFolderInPlaceOfTheFileIsReportedAndTheStoreWorksInMemory) {
  ScratchDir dir;
  CapturedLog log;
  SqlitePreferenceStore store(dir.path().string(), log);
  EXPECT_FALSE(store.on_disk());
  EXPECT_TRUE(log.contains(LogLevel::Error, dir.path().string()));
  store.set_int("Gem", 10);
  EXPECT_EQ(store.get_int("Gem"), 10);
}

TEST(SqliteStore, AMissingFileInMissingFoldersStartsEmptyAndIsCreated) {
  ScratchDir dir;
  // Neither user nor numbox exists yet; the store has to make both before it can create the file.
  const std::string path = dir.file("user/numbox/prefs.db");
  CapturedLog log;
  {
    SqlitePreferenceStore store(path, log);
    EXPECT_TRUE(store.on_disk());
    EXPECT_TRUE(store.entries().empty());
    store.set_int("CurStage", 2);
  }
  EXPECT_TRUE(std::filesystem::is_regular_file(path));
  // The first store closed with its block, so this one reads 2 from the file and not from memory.
  SqlitePreferenceStore reopened(path, log);
  EXPECT_EQ(reopened.get_int("CurStage"), 2);
  EXPECT_TRUE(log.lines().empty());
}

TEST(SqliteStore, RowsWhoseValueDoesNotFitTheirTypeAreSkippedWithAWarningNamingEach) {
  ScratchDir dir;
  const std::string path = dir.file("prefs.db");
  make_store(path);
  // The DELETE clears the 300 entries of make_store, leaving six rows. Two fit: an int, and a
  // whole number in a float row, read as 3.0. Four don't: text in an int, 1099511627776 (2 to the
  // 40th, past 32 bits), an unknown type, and a number in a string row.
  run_sql(path,
          "DELETE FROM prefs;"
          "INSERT INTO prefs VALUES ('good', 'int', 5);"
          "INSERT INTO prefs VALUES ('float_from_int', 'float', 3);"
          "INSERT INTO prefs VALUES ('text_in_int', 'int', 'five');"
          "INSERT INTO prefs VALUES ('too_big', 'int', 1099511627776);"
          "INSERT INTO prefs VALUES ('unknown_type', 'blob', x'00ff');"
          "INSERT INTO prefs VALUES ('int_as_text', 'string', 12);");
  CapturedLog log;
  auto store = std::make_unique<SqlitePreferenceStore>(path, log);
  EXPECT_TRUE(store->on_disk());
  ASSERT_EQ(log.lines().size(), 4u);
  for (const char* key : {"text_in_int", "too_big", "unknown_type", "int_as_text"}) {
    int lines = 0;
    for (const auto& l : log.lines()) {
      // Adds 1 only when level, quoted key and path all match in the same line.
      lines += l.level == LogLevel::Warning &&
               l.text.find("\"" + std::string(key) + "\", whose value does not fit") !=
                   std::string::npos &&
               l.text.find(path) != std::string::npos;
    }
    EXPECT_EQ(lines, 1) << key;
  }
  const auto entries = store->entries();
  ASSERT_EQ(entries.size(), 2u);
  EXPECT_EQ(store->get_int("good"), 5);
  EXPECT_EQ(store->get_float("float_from_int"), 3.0f);
  // A skipped row is present but damaged, which a missing key is not.
  EXPECT_TRUE(store->damaged("text_in_int"));
  EXPECT_TRUE(store->damaged("unknown_type"));
  EXPECT_FALSE(store->damaged("good"));
  EXPECT_FALSE(store->damaged("never_stored"));
  // The store goes on writing to the same file.
  store->set_int("text_in_int", 6);
  // A new value or a delete settles a damaged row, so the mark goes with it.
  EXPECT_FALSE(store->damaged("text_in_int"));
  store->delete_key("too_big");
  EXPECT_FALSE(store->damaged("too_big"));
  // It must close before the next store opens, since a save in use is refused to a second one.
  store.reset();  // the save closed, as the game ends
  SqlitePreferenceStore reopened(path, log);
  EXPECT_EQ(reopened.get_int("text_in_int"), 6);
}

TEST(SqliteStore, AWriteIsInTheFileBeforeTheCallReturns) {
  ScratchDir dir;
  const std::string path = dir.file("prefs.db");
  CapturedLog log;
  SqlitePreferenceStore writer(path, log);
  writer.set_int("CurStage", 8);
  writer.set_float("Volume", 0.5f);
  // Read from the file itself, while the writer is still open, and not from its cache.
  sqlite3* db = nullptr;
  // Read-only, so this connection can neither create the file nor change it.
  ASSERT_EQ(sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr), SQLITE_OK);
  sqlite3_stmt* row = nullptr;
  ASSERT_EQ(
      sqlite3_prepare_v2(db, "SELECT value FROM prefs WHERE key = 'CurStage'", -1, &row, nullptr),
      SQLITE_OK);
  ASSERT_EQ(sqlite3_step(row), SQLITE_ROW);
  EXPECT_EQ(sqlite3_column_int(row, 0), 8);
  // The statement goes first: sqlite3_close refuses to close a connection that still has one open.
  sqlite3_finalize(row);
  sqlite3_close(db);
  EXPECT_TRUE(log.lines().empty());
}

// One copy of the game per save: a second store on a save in use, here or in another process,
// reads nothing of it, writes nothing to it and says so; once the first closes, it is free.
TEST(SqliteStore, ASaveInUseIsRefusedToASecondStoreUntilTheFirstCloses) {
  ScratchDir dir;
  const std::string path = dir.file("prefs.db");
  CapturedLog log;
  auto first = std::make_unique<SqlitePreferenceStore>(path, log);
  first->set_int("GemNumSave", 12);
  {
    SqlitePreferenceStore second(path, log);
    EXPECT_TRUE(second.in_use());
    EXPECT_FALSE(second.on_disk());
    EXPECT_FALSE(second.has_key("GemNumSave"));
    second.set_int("GemNumSave", 3);
    // Both stores share this log, so a single line also shows that the refused write of 3 said
    // nothing more.
    ASSERT_EQ(log.lines().size(), 1u);
    EXPECT_NE(log.lines()[0].text.find("is open in another copy of the game"), std::string::npos);
  }
  // Another process: refused as well (the lock is the kernel's, not this process's).
  const pid_t child = fork();
  // The child leaves by _exit, so it runs no destructor of the parent's copied objects and no
  // further tests. Its own log stays in its memory; the exit code is all the parent sees, 0 when
  // the save was refused and nothing of it read.
  if (child == 0) {
    CapturedLog quiet;
    SqlitePreferenceStore other(path, quiet);
    _exit(other.in_use() && !other.has_key("GemNumSave") ? 0 : 1);
  }
  int raw = 0;
  waitpid(child, &raw, 0);
  EXPECT_TRUE(WIFEXITED(raw) && WEXITSTATUS(raw) == 0);
  EXPECT_EQ(first->get_int("GemNumSave"), 12);
  first.reset();
  // Drops the refusal logged above, so the last check counts only what the next store says.
  log.clear();
  SqlitePreferenceStore next(path, log);
  EXPECT_FALSE(next.in_use());
  EXPECT_EQ(next.get_int("GemNumSave"), 12) << "the refused copy wrote nothing";
  EXPECT_TRUE(log.lines().empty());
}

}  // namespace
