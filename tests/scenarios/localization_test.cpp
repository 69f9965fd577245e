// The text table: both files hold the same keys, and every key the code asks for; the device
// language picks the file; a file that cannot be used still lets the game start.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "core/read_json.h"
#include "play.h"
#include "tests/support/scratch_dir.h"
#include "ui/localization_manager.h"
#include "ui/text_keys.h"

namespace {

using around::TestWorld;
using numbox::LocalizationManager;
namespace fs = std::filesystem;

// The folder of the shipped data files, set by the build.
const fs::path kData(NUMBOX_DATA_DIR);

// The reader keeps the last of two same-named members without a word, so a merge that runs two
// entries into one object would lose a text silently: each object's names are checked here.
nlohmann::json parse_without_repeats(const char* file) {
  std::ifstream in(kData / file);
  std::vector<std::set<std::string>> open;
  return nlohmann::json::parse(
      in, [&](int, nlohmann::json::parse_event_t event, nlohmann::json& parsed) {
        using Event = nlohmann::json::parse_event_t;
        if (event == Event::object_start) open.emplace_back();
        if (event == Event::object_end) open.pop_back();
        if (event == Event::key && !open.empty()) {
          const auto name = parsed.get<std::string>();
          EXPECT_TRUE(open.back().insert(name).second) << file << ": an object repeats " << name;
        }
        return true;
      });
}

std::map<std::string, std::string> items_of(const char* file) {
  const nlohmann::json doc = parse_without_repeats(file);
  std::map<std::string, std::string> items;
  for (const auto& item : doc.at("items")) {
    EXPECT_EQ(item.size(), 2u) << file
                               << ": an item holds more than its key and value: " << item.dump();
    const std::string key = item.at("key").get<std::string>();
    EXPECT_TRUE(items.emplace(key, item.at("value").get<std::string>()).second)
        << file << " repeats " << key;
  }
  return items;
}

TEST(TextFiles, BothHoldTheSameKeysAndEveryKeyTheCodeAsksFor) {
  const auto ko = items_of(numbox::kKoreanTextFile);
  const auto en = items_of(numbox::kEnglishTextFile);
  // The two files are compared in both directions, since one pass would miss keys found only in
  // the other file. Empty texts fail as well.
  for (const auto& [key, value] : ko) {
    EXPECT_TRUE(en.count(key)) << key << " is only in the Korean file";
    EXPECT_FALSE(value.empty()) << key;
  }
  for (const auto& [key, value] : en) {
    EXPECT_TRUE(ko.count(key)) << key << " is only in the English file";
    EXPECT_FALSE(value.empty()) << key;
  }
  // A key missing from both files passes the two loops above, so the list of keys used by the code
  // is checked on its own.
  for (const char* key : numbox::text::kAll) {
    EXPECT_TRUE(ko.count(key)) << key << " is asked for but not in the Korean file";
    EXPECT_TRUE(en.count(key)) << key << " is asked for but not in the English file";
  }
}

TEST(Localization, TheDeviceLanguagePicksTheFile) {
  const auto ko = items_of(numbox::kKoreanTextFile);
  const auto en = items_of(numbox::kEnglishTextFile);
  // Korean is the language "ko" (or "kor"), with or without a region; "kok" is Konkani.
  const struct {
    const char* language;
    bool korean;
  } cases[] = {{"ko", true},      {"kor", true},     {"ko-KR", true}, {"KO_kr", true},
               {"en", false},     {"ja", false},     {"", false},     {"kok", false},
               {"kok-IN", false}, {"korean", false}, {"k", false}};
  // Each language gets a world of its own, because the table is chosen while the game starts. The
  // match ignores case and takes - or _ before the region: KO_kr is Korean, while korean and
  // kok-IN are not.
  for (const auto& [language, korean] : cases) {
    testing_support::TestWorldOptions o;
    o.language = language;
    TestWorld w(o);
    // Once the stage is ready the texts have been loaded, so they can be asked for.
    ASSERT_TRUE(around::stage_ready(w)) << language;
    const auto& expected = korean ? ko : en;
    EXPECT_EQ(LocalizationManager::G(w.world(), "lc_12"), expected.at("lc_12")) << language;
    EXPECT_EQ(LocalizationManager::G(w.world(), "s1"), expected.at("s1")) << language;
    EXPECT_TRUE(w.logged(korean ? "This system is in Korean. " : "This system is in English. "))
        << language;
    // An unknown key gives a fixed answer instead of an empty text or a failure, whichever
    // language was chosen.
    EXPECT_EQ(LocalizationManager::G(w.world(), "no such key"), "Localized text not found");
    EXPECT_EQ(LocalizationManager::G(w.world(), ""), "Localized text not found");
  }
}

TEST(Localization, ComingBackToTheFirstSceneKeepsTheOneTable) {
  TestWorld w;
  ASSERT_TRUE(around::stage_ready(w));
  LocalizationManager* first = LocalizationManager::instance(w.world());
  ASSERT_TRUE(around::home_to_title(w));
  EXPECT_EQ(LocalizationManager::instance(w.world()), first);
  EXPECT_EQ(w.world().find_all<LocalizationManager>().size(), 1u);
  EXPECT_EQ(LocalizationManager::G(w.world(), "lc_13"),
            items_of(numbox::kEnglishTextFile).at("lc_13"));
}

// The start-up gate waits for the texts; a text file that lets it down must still open it.
TEST(Localization, AFileThatCannotBeUsedFallsBackAndTheGameStarts) {
  // The Korean text differs from both the English one and the missing-text answer, so reading it
  // proves that the other file was used.
  const std::string valid_ko = R"({"items":[{"key":"lc_13","value":"일시 정지"}]})";
  const struct {
    const char* name;
    std::optional<std::string> en_text;  // absent: no file
    std::optional<std::string> ko_text;
    const char* error;
    const char* lc_13;  // what the pause title then reads
  } cases[] = {
      {"missing, the other language stands in", std::nullopt, valid_ko,
       "localizedText_Quenby_en.json: cannot be read; the texts come from", "일시 정지"},
      {"not JSON", std::string("{\"items\": [ {\"key\""), valid_ko,
       "localizedText_Quenby_en.json: is not a table of \"items\"", "일시 정지"},
      {"no items", std::string(R"({"texts":[]})"), valid_ko,
       "localizedText_Quenby_en.json: is not a table of \"items\"", "일시 정지"},
      {"neither file usable: the missing-text answer stands", std::string("[]"), std::nullopt,
       "localizedText_Quenby_kor.json: cannot be read; every text shows",
       "Localized text not found"},
  };
  for (const auto& c : cases) {
    ScratchDir dir;
    // Only the stage catalogue and the settings are copied. The text files are left out so that
    // each case decides which of them exist.
    for (const char* f : {"DBmap.json", "settings.json"}) fs::copy_file(kData / f, dir.file(f));
    // An absent text writes no file at all, which is a different case from a file with unusable
    // content. The temporary stream closes here, before the world reads the folder.
    if (c.en_text) std::ofstream(dir.file(numbox::kEnglishTextFile)) << *c.en_text;
    if (c.ko_text) std::ofstream(dir.file(numbox::kKoreanTextFile)) << *c.ko_text;
    testing_support::TestWorldOptions o;
    o.data_dir = dir.path().string();
    TestWorld w(o);
    ASSERT_TRUE(around::stage_ready(w)) << c.name;
    // Has to be true even when neither file can be used, since the start-up gate waits for it.
    EXPECT_TRUE(LocalizationManager::instance(w.world())->isReady) << c.name;
    // The language is left at its default, so the English file is tried first. In the last case
    // both fail, and the error looked for is the one about the second file.
    EXPECT_TRUE(w.log().contains(platform::LogLevel::Error, c.error)) << c.name;
    EXPECT_EQ(LocalizationManager::G(w.world(), "lc_13"), c.lc_13) << c.name;
  }
}

TEST(Localization, ItemsWithoutTextsOrWithARepeatedKeyAreLeftOutWithAWarning) {
  ScratchDir dir;
  for (const char* f : {"DBmap.json", "settings.json"}) fs::copy_file(kData / f, dir.file(f));
  // Four of the six items are left out: the second a, b without a value, the bare 7, and c whose
  // value is a number. The unknown field in d does no harm.
  std::ofstream(dir.file(numbox::kEnglishTextFile))
      << R"({"items":[{"key":"a","value":"first"},{"key":"a","value":"second"},{"key":"b"},)"
      << R"(7,{"key":"c","value":3},{"key":"d","value":"dee","note":"ignored"}]})";
  testing_support::TestWorldOptions o;
  o.data_dir = dir.path().string();
  TestWorld w(o);
  ASSERT_TRUE(around::stage_ready(w));
  // For a repeated key the first text wins.
  EXPECT_EQ(LocalizationManager::G(w.world(), "a"), "first");
  EXPECT_EQ(LocalizationManager::G(w.world(), "b"), "Localized text not found");
  EXPECT_EQ(LocalizationManager::G(w.world(), "d"), "dee");
  EXPECT_TRUE(
      w.log().contains(platform::LogLevel::Warning, "localizedText_Quenby_en.json: 4 item(s)"));
}

}  // namespace

namespace {

// The first scene loads the catalogue twice (the text manager's load and the reader's own), each
// with its "Read Content" line; the stage it opens reads the same document.
TEST(Localization, TheFirstSceneLoadsTheCatalogueTwice) {
  TestWorld w;
  ASSERT_TRUE(around::stage_ready(w));
  std::ifstream in(kData / "DBmap.json");
  // The log line carries the whole text of the file, so the full content is needed for the
  // comparison.
  const std::string catalogue((std::istreambuf_iterator<char>(in)), {});
  int reads = 0;
  // Adds 1 for each line that matches exactly, since the comparison counts as 0 or 1.
  for (const auto& line : w.log().lines()) reads += line.text == "Read Content : " + catalogue;
  EXPECT_EQ(reads, 2);
  // Two loads, but only one reader is left in the world.
  EXPECT_EQ(w.world().find_all<numbox::ReadJson>().size(), 1u);
}

}  // namespace
