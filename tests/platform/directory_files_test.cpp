/*
 * Checks when an asynchronous data-file read completes and which names it may reach. read()
 * returns before its completion has run; the completion runs inside poll(), in the second poll
 * after the request, and gets an empty text when the name cannot be read. The fixture lays out new
 * folders for each test, and the tests count polls instead of measuring time.
 */
#include "backends/native/directory_files.h"

#include <gtest/gtest.h>

#include <fstream>
#include <optional>

#include "tests/support/scratch_dir.h"

namespace {

using headless::DirectoryDataFiles;

// A data folder inside a scratch folder, with a file beside the data folder that no name may reach.
class DirectoryFiles : public ::testing::Test {
 protected:
  // The folders must exist before the first put(), because an ofstream creates a file but not its
  // parent folders.
  DirectoryFiles() {
    std::filesystem::create_directories(data_ / "sub");
    put(data_ / "DBmap.json", R"({"map":[]})");
    put(data_ / "sub" / "inner.json", "[1]");
    put(scratch_.path() / "secret.txt", "outside");
  }

  // The stream is a temporary, so it is flushed and closed at the end of the statement and a test
  // can read the file straight away.
  static void put(const std::filesystem::path& file, const std::string& text) {
    std::ofstream(file, std::ios::binary) << text;
  }

  // Reads one name and counts the polls until its completion runs.
  std::pair<int, std::string> read_and_poll(DirectoryDataFiles& files, const std::string& name) {
    // An empty text is a real answer here, so the optional tells "completed with nothing" apart
    // from "not completed yet".
    std::optional<std::string> text;
    files.read(name, [&](std::string t) { text = std::move(t); });
    int polls = 0;
    // The cap keeps a lost completion from hanging the test: it comes back as 5 polls and
    // "<never>".
    while (!text && polls < 5) {
      files.poll();
      ++polls;
    }
    return {polls, text.value_or("<never>")};
  }

  // scratch_ must be declared before data_, whose initialiser calls scratch_.path().
  ScratchDir scratch_;
  std::filesystem::path data_ = scratch_.path() / "data";
};

TEST_F(DirectoryFiles, AReadCompletesInTheSecondPollAfterItWasAsked) {
  DirectoryDataFiles files(data_);
  std::optional<std::string> text;
  files.read("DBmap.json", [&](std::string t) { text = std::move(t); });
  EXPECT_FALSE(text);
  EXPECT_EQ(files.pending(), 1);
  files.poll();  // the poll of the frame that asked
  EXPECT_FALSE(text);
  EXPECT_EQ(files.pending(), 1);
  files.poll();
  EXPECT_EQ(text, R"({"map":[]})");
  EXPECT_EQ(files.pending(), 0);
}

TEST_F(DirectoryFiles, NamesThatCannotBeReadGiveTheEmptyTextOnTheSameSchedule) {
  DirectoryDataFiles files(data_);
  const struct {
    std::string name;
    std::string text;
  } cases[] = {
      {"DBmap.json", R"({"map":[]})"},
      {"sub/inner.json", "[1]"},
      {"missing.json", ""},
      {"../secret.txt", ""},
      {"sub/../../secret.txt", ""},
      {"sub/..", ""},
      {"/etc/passwd", ""},
      {(scratch_.path() / "secret.txt").string(), ""},
      {"", ""},
      {"sub", ""},
  };
  // secret.txt does exist, so an empty text for the names leading to it shows that the reader
  // refused them, not that the file was missing.
  for (const auto& c : cases) {
    const auto [polls, text] = read_and_poll(files, c.name);
    EXPECT_EQ(polls, 2) << '"' << c.name << '"';
    EXPECT_EQ(text, c.text) << '"' << c.name << '"';
  }
}

TEST_F(DirectoryFiles, ReadsLandInTheFrameTheirRequestFixesAndInRequestOrder) {
  DirectoryDataFiles files(data_);
  std::vector<std::string> order;
  files.read("DBmap.json", [&](std::string) { order.push_back("first"); });
  files.read("missing.json", [&](std::string) { order.push_back("second"); });
  files.poll();
  // Asked after poll 1: lands in poll 3, whatever the worker has done by poll 2.
  files.read("sub/inner.json", [&](std::string) {
    order.push_back("third");
    // Asked from within poll 3: lands in poll 5.
    files.read("DBmap.json", [&](std::string) { order.push_back("fifth"); });
  });
  files.poll();
  EXPECT_EQ(order, (std::vector<std::string>{"first", "second"}));
  files.poll();
  EXPECT_EQ(order, (std::vector<std::string>{"first", "second", "third"}));
  files.poll();
  // This was poll 4: the read asked for within poll 3 has seen only one poll since.
  EXPECT_EQ(order.size(), 3u);
  files.poll();
  EXPECT_EQ(order, (std::vector<std::string>{"first", "second", "third", "fifth"}));
}

TEST_F(DirectoryFiles, APollWaitsForAReadTheWorkerHasNotFinished) {
  const std::string big(8 << 20, 'n');
  put(data_ / "big.json", big);
  DirectoryDataFiles files(data_);
  const auto [polls, text] = read_and_poll(files, "big.json");
  EXPECT_EQ(polls, 2);
  EXPECT_EQ(text.size(), big.size());
}

TEST_F(DirectoryFiles, CompletionsStillWaitingAtDestructionNeverRun) {
  // ran lives outside the block because the completions hold a reference to it. One poll is one
  // short of the two a read needs, so all 20 completions are still waiting when the closing brace
  // destroys files.
  bool ran = false;
  {
    DirectoryDataFiles files(data_);
    for (int i = 0; i < 20; ++i) files.read("DBmap.json", [&](std::string) { ran = true; });
    files.poll();
  }
  EXPECT_FALSE(ran);
}

}  // namespace
