// The headless runner's contract: a script of swipes, waits and taps, one JSON report, the same
// report at any frame rate, and a clear refusal of a wrong script.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <set>
#include <string>
#include <vector>

#include "backends/native/captured_log.h"
#include "backends/native/sqlite_prefs.h"
#include "engine/md5.h"
#include "tests/support/scratch_dir.h"

namespace {

struct Outcome {
  int status = -1;
  std::string out;
};

// `streams` says what is read: stdout by default, stderr with "2>&1 >/dev/null".
Outcome numbox(const std::string& args, const char* streams = "2>/dev/null") {
  const char* bin = std::getenv("NUMBOX_BIN_DIR");
  const std::string exe = std::string(bin != nullptr ? bin : ".") + "/app/numbox";
  Outcome r;
  FILE* p = popen((exe + " " + args + " " + streams).c_str(), "r");
  if (p == nullptr) return r;
  char buffer[4096];
  for (std::size_t n; (n = fread(buffer, 1, sizeof buffer, p)) > 0;) r.out.append(buffer, n);
  const int raw = pclose(p);
  r.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
  return r;
}

// Stage 1: from the top-right corner, down, left, left, up reaches the door with 5 and all stars.
class Runner : public ::testing::Test {
 protected:
  void SetUp() override {
    const std::string stage =
        R"({"name":"1","mapsizex":3,"mapsizey":2,"start":5,"end":3,"movechance":7,"boxnums":"1,1,2,5,2,1","star":"0,1,2"})";
    std::ofstream(data.file("DBmap.json"))
        << "{\"map\":[" << stage << "," << stage << "," << stage << "," << stage << "]}";
    std::ifstream shipped(std::filesystem::path(NUMBOX_DATA_DIR) / "settings.json");
    nlohmann::json settings = nlohmann::json::parse(shipped);
    settings["stage"]["TotalStageNum"] = 3;
    std::ofstream(data.file("settings.json")) << settings.dump();
  }
  std::string data_arg() const { return "--data " + data.path().string(); }
  ScratchDir data;
};

TEST_F(Runner, PlaysAStageToItsClearAtAnyFrameRate) {
  std::string first;
  for (const char* fps : {"10", "60", "120"}) {
    const Outcome r = numbox("--headless --scene ProtoType " + data_arg() + " --seed 3 --fps " +
                             fps + " --play \"tap:TutoCloseBtn D L L U\"");
    ASSERT_EQ(r.status, 0) << fps;
    const nlohmann::json report = nlohmann::json::parse(r.out);
    EXPECT_EQ(report["scene"], "ProtoType");
    EXPECT_EQ(report["GameStep"], 1) << fps;
    EXPECT_EQ(report["PlayerNumber"], 5);
    EXPECT_EQ(report["StageStarNum"], 3);
    EXPECT_EQ(report["currentMoveCount"], 4);
    EXPECT_EQ(report["WindowOn"], true);
    EXPECT_EQ(report["prefs"]["TutoLevel"], 1);
    EXPECT_TRUE(report["log"].is_array());
    if (first.empty()) {
      first = r.out;
    } else {
      EXPECT_EQ(r.out, first) << "the report at " << fps << " fps differs from the one at 10 fps";
    }
  }
}

// The golden run: one script at three frame rates gives one stored digest of the report's state
// (every field but the log and what the screen shows: the controls, the focus and the notice) and
// every saved
// entry. It changes only on purpose: a
// change of rule, timing or saved format says so in its commit, with the new digest.
TEST_F(Runner, TheGoldenScriptEndsInTheStoredStateAtEveryFrameRate) {
  constexpr const char* kGolden = "37cf1cebf1ba3058e01fad93a68b0ce9";
  const std::string script =
      "tap:TutoCloseBtn D L L U wait:1 tap:NextBtn wait:1 R D L wait:0.5 tap:PauseBtn wait:1";
  for (const char* fps : {"10", "60", "144"}) {
    // The seed a world starts from, so the check records' key choices are the stored ones.
    const Outcome r = numbox("--headless --scene ProtoType " + data_arg() +
                             " --seed 1853189474 --fps " + fps + " --play \"" + script + "\"");
    ASSERT_EQ(r.status, 0) << fps;
    nlohmann::json state = nlohmann::json::parse(r.out);
    state.erase("log");
    state.erase("controls");
    state.erase("focus");
    state.erase("notice");
    EXPECT_EQ(engine::md5_hex(state.dump()), kGolden) << fps << " fps: " << state.dump();
  }
}

// Reduced motion changes how things move, never play: the golden script on a save that asks for
// it gives the very report (its log too) that it gives on one that does not.
TEST_F(Runner, ReducedMotionLeavesPlayAndItsReportAsTheyAre) {
  const std::string script =
      "tap:TutoCloseBtn D L L U wait:1 tap:NextBtn wait:1 R D L wait:0.5 tap:PauseBtn wait:1";
  std::vector<nlohmann::json> reports;
  for (const bool reduced : {false, true}) {
    const std::string save = data.file(reduced ? "still.db" : "moving.db");
    {
      headless::CapturedLog log;
      headless::SqlitePreferenceStore store(save, log);
      store.set_int("OpenNum", 1);
      if (reduced) store.set_int("ReduceMotion", 0);
    }
    const Outcome r = numbox("--headless --scene ProtoType " + data_arg() + " --prefs " + save +
                             " --seed 1853189474 --play \"" + script + "\"");
    ASSERT_EQ(r.status, 0) << reduced;
    nlohmann::json report = nlohmann::json::parse(r.out);
    EXPECT_EQ(report["prefs"].contains("ReduceMotion"), reduced) << "kept as it was stored";
    report["prefs"].erase("ReduceMotion");
    reports.push_back(report);
  }
  EXPECT_EQ(reports[1]["GameStep"], 0);
  EXPECT_EQ(reports[1]["currentMoveCount"], 2) << "the second stage under way";
  EXPECT_EQ(reports[1], reports[0]);
}

// The keyboard alone, the player's way from the opening: a key focuses the opening and presses
// it, Enter presses Play, the tutorial's OK, and the clear window's Next, each focused as its
// window opens; the arrows are the moves on the board; Tab walks the clear window to the shop,
// and the shop's way back (its last button) leads to the next stage. The report names the focus at
// each stop.
TEST_F(Runner, PlaysFromTheOpeningThroughTwoStagesAndTheShopByKeysAlone) {
  // The shipped data with this fixture's stages, so no notice of a missing file takes the focus.
  ScratchDir full;
  std::filesystem::copy(NUMBOX_DATA_DIR, full.path(), std::filesystem::copy_options::recursive);
  for (const char* file : {"DBmap.json", "settings.json"}) {
    std::filesystem::copy_file(data.file(file), full.file(file),
                               std::filesystem::copy_options::overwrite_existing);
  }
  struct Stop {
    std::string keys;
    const char* scene;
    const char* focus;
  };
  const Stop stops[] = {
      {"key:Tab", "Opening", "Opening"},
      {"key:Enter wait:3 key:Enter", "OpennigScene", "PlayBtn"},
      {"key:Enter wait:2", "ProtoType", "TutoCloseBtn"},
      {"key:Enter wait:1 key:Down key:Left key:Left key:Up wait:3", "ProtoType", "NextBtn"},
      {"key:Enter wait:2 key:Down key:Left key:Left key:Up wait:3", "ProtoType", "NextBtn"},
      {"key:Tab key:Tab", "ProtoType", "ShopBtn"},
      {"key:Enter wait:2", "ShopScene", ""},
      {"key:Shift+Tab", "ShopScene", "GoPlayBtn"},  // from nowhere, back to the last
      {"key:Enter wait:2", "ProtoType", ""},
  };
  std::string script;
  for (const Stop& stop : stops) {
    script += stop.keys + " ";
    SCOPED_TRACE(script);
    const Outcome r =
        numbox("--headless --data " + full.path().string() + " --seed 5 --play \"" + script + "\"");
    ASSERT_EQ(r.status, 0);
    const nlohmann::json report = nlohmann::json::parse(r.out);
    EXPECT_EQ(report["scene"], stop.scene);
    EXPECT_EQ(report["focus"], stop.focus);
    EXPECT_TRUE(report["notice"].empty());
    if (std::string(stop.focus) == "NextBtn") {
      EXPECT_EQ(report["GameStep"], 1);
      EXPECT_EQ(report["currentMoveCount"], 4);
    }
    if (std::string(stop.focus) == "ShopBtn") {
      EXPECT_EQ(report["prefs"]["Stage"], 2);
    }
  }
}

// By keys in the shop and the side menu: Tab down the skins scrolls the list (the focus always
// one a tap could reach, the first skin scrolled away); on a stage Enter on the menu button opens
// the menu, whose items keep the focus, and Escape folds it, the focus back on the button.
TEST_F(Runner, KeysScrollTheShopAndTheSideMenuHoldsTheFocus) {
  const std::string tabs = " key:Tab key:Tab key:Tab key:Tab key:Tab key:Tab key:Tab key:Tab";
  const std::string menu = "wait:2 key:Tab key:Enter wait:1";
  const struct {
    std::string args;
    const char* focus;
    bool window;
  } cases[] = {
      {"--scene ShopScene --play \"wait:2" + tabs + "\"", "DeemBtn", false},
      {"--stage 3 --play \"" + menu + "\"", "MenuBtn", true},
      {"--stage 3 --play \"" + menu + tabs + " key:Tab\"", "MenuBtn", true},
      {"--stage 3 --play \"" + menu + " key:Down key:Right\"", "MenuRetryBtn", true},
      {"--stage 3 --play \"" + menu + " key:Tab key:Escape wait:1\"", "MenuBtn", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.args);
    const Outcome r = numbox("--headless --data " NUMBOX_DATA_DIR " " + c.args);
    ASSERT_EQ(r.status, 0) << r.out;
    const nlohmann::json report = nlohmann::json::parse(r.out);
    EXPECT_EQ(report["focus"], c.focus);
    const std::vector<std::string> controls = report["controls"];
    EXPECT_TRUE(std::find(controls.begin(), controls.end(), c.focus) != controls.end());
    if (report["scene"] == "ShopScene") {
      EXPECT_TRUE(std::find(controls.begin(), controls.end(), "ShopItem0") == controls.end());
    } else {
      EXPECT_EQ(report["WindowOn"], c.window);
    }
  }
}

TEST_F(Runner, ChainedRunsKeepProgressAndStageChoosesTheRecord) {
  const std::string prefs = "--prefs " + data.file("save.db");
  Outcome r = numbox("--headless --scene ProtoType " + data_arg() + " " + prefs +
                     " --play \"tap:TutoCloseBtn D L L U tap:NextBtn\"");
  ASSERT_EQ(r.status, 0);
  r = numbox("--headless --scene ProtoType " + data_arg() + " " + prefs + " --play \"wait:0.5\"");
  ASSERT_EQ(r.status, 0);
  EXPECT_EQ(nlohmann::json::parse(r.out)["currentStage"], 2);

  r = numbox("--headless " + data_arg() + " " + prefs + " --stage 3 --play \"\"");
  ASSERT_EQ(r.status, 0);
  const nlohmann::json report = nlohmann::json::parse(r.out);
  EXPECT_EQ(report["currentStage"], 3);
  EXPECT_EQ(report["SetStageNum"], 3);
}

TEST_F(Runner, AWrongScriptIsRefused) {
  const char* cases[] = {
      "--headless --play \"U X\"",                            // unknown step
      "--headless --play \"wait:soon\"",                      // a wait without seconds
      "--headless --frobnicate",                              // unknown option
      "--headless --fps 0 --play U",                          // no frame rate
      "--headless --play \"tap:NoSuchControl\"",              // no such control
      "--headless --scene ProtoType --play \"tap:NextBtn\"",  // not visible now
      "--headless --scene Nowhere",                           // no such scene
      "--headless --scene Start",                             // the first scene is no start
      "--headless --play \"key:F5\"",                         // no such key
      "--headless --play \"key:\"",                           // no key at all
  };
  for (const char* args : cases) {
    const Outcome r = numbox(std::string(args) + " " + data_arg());
    EXPECT_EQ(r.status, 2) << args;
  }
}

// A step that cannot be played still gives the report, which says why, before the status 2.
TEST_F(Runner, AStepThatCannotBePlayedReportsWhyAndExitsTwo) {
  const struct {
    const char* script;
    const char* error;
  } cases[] = {
      {"tap:TutoCloseBtn D tap:NoSuchControl L", "no visible control named \"NoSuchControl\""},
      {"tap:TutoCloseBtn tap:NextBtn", "no visible control named \"NextBtn\""},
  };
  for (const auto& c : cases) {
    const Outcome r =
        numbox("--headless --scene ProtoType " + data_arg() + " --play \"" + c.script + "\"");
    EXPECT_EQ(r.status, 2) << c.script;
    const nlohmann::json report = nlohmann::json::parse(r.out, nullptr, false);
    ASSERT_TRUE(report.is_object()) << c.script << ": " << r.out;
    EXPECT_EQ(report.value("error", ""), c.error);
    EXPECT_EQ(report["scene"], "ProtoType");
  }
  // What was played before the failing step is in the report.
  const Outcome r =
      numbox("--headless --scene ProtoType " + data_arg() + " --play \"tap:TutoCloseBtn D tap:X\"");
  EXPECT_EQ(nlohmann::json::parse(r.out)["currentMoveCount"], 1);
}

// A tap on a control another lies over would land on the cover: it is a step that cannot be
// played, not a tap that did nothing.
TEST_F(Runner, ATapOnACoveredControlReportsTheCoverAndExitsTwo) {
  const std::string shipped = std::string("--data ") + NUMBOX_DATA_DIR;
  const struct {
    const char* args;
    const char* script;
    const char* error;
  } cases[] = {
      {"--stage 5", "wait:1 tap:PauseBtn wait:0.5 tap:ShopBtn wait:1 tap:ShopItem1 wait:0.5",
       "the control \"ShopItem1\" is covered by \"DeemBtn\""},
      {"--services local", "tap:Opening wait:3 tap:RankingBtn wait:1 tap:PlayBtn",
       "the control \"PlayBtn\" is covered by \"ScreenDim\""},
  };
  for (const auto& c : cases) {
    const Outcome r =
        numbox("--headless " + shipped + " " + c.args + " --play \"" + c.script + "\"");
    EXPECT_EQ(r.status, 2) << c.script;
    const nlohmann::json report = nlohmann::json::parse(r.out, nullptr, false);
    ASSERT_TRUE(report.is_object()) << c.script << ": " << r.out;
    EXPECT_EQ(report.value("error", ""), c.error);
  }
}

// The attract mode plays its stages for nobody: no interstitial is asked for, whatever the ads
// service has ready, and the player's ads counter is not read or moved.
TEST_F(Runner, TheAttractModeAsksForNoAd) {
  const std::string prefs = "--prefs " + data.file("save.db");
  const Outcome r = numbox("--headless --scene AutoMove --ads finished --seed 2 " + data_arg() +
                           " " + prefs + " --play \"wait:60\"");
  ASSERT_EQ(r.status, 0);
  const nlohmann::json report = nlohmann::json::parse(r.out);
  EXPECT_EQ(report["scene"], "AutoMove");
  EXPECT_TRUE(report["ads"].empty()) << report["ads"].dump();
  EXPECT_FALSE(report["prefs"].contains("AdCount_encryption_check"));
}

// One game per save: a run on a save another copy holds open plays nothing, writes nothing and
// says so (two copies each wrote their own view back, key by key, and lost the other's).
TEST_F(Runner, ASaveInUseByAnotherCopyIsRefused) {
  const std::string save = data.file("save.db");
  ASSERT_EQ(numbox("--headless --scene ProtoType " + data_arg() + " --prefs " + save +
                   " --play \"tap:TutoCloseBtn D L L U wait:1\"")
                .status,
            0);
  {
    headless::CapturedLog log;
    headless::SqlitePreferenceStore held(save, log);  // the other copy, still playing
    const int gems = held.get_int("GemNumSave");
    const Outcome r = numbox("--headless --scene ProtoType " + data_arg() + " --prefs " + save +
                                 " --play \"tap:TutoCloseBtn D L L U wait:1\"",
                             "2>&1 >/dev/null");
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.out, "numbox: the save " + save +
                         " is open in another copy of the game; close that one first\n");
    EXPECT_EQ(held.get_int("GemNumSave"), gems);
  }
  // Once it has closed, the save is the next run's.
  const Outcome r = numbox("--headless --scene ProtoType " + data_arg() + " --prefs " + save +
                           " --play \"wait:0.5\"");
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(nlohmann::json::parse(r.out)["currentStage"], 2);
}

TEST_F(Runner, AScriptWaitsAtMostAnHourOfGameTime) {
  for (const char* script : {"wait:3600 wait:3600 wait:3600", "wait:3000 U wait:600.5"}) {
    const Outcome r =
        numbox("--headless --scene ProtoType " + data_arg() + " --play \"" + script + "\"");
    EXPECT_EQ(r.status, 2) << script;
    EXPECT_TRUE(r.out.empty()) << script << ": refused before it runs";
  }
}

TEST_F(Runner, AMissingDataFolderIsOneLineNamingIt) {
  const std::string missing = data.file("no-such-folder");
  const Outcome r = numbox("--headless --data " + missing + " --play U", "2>&1 >/dev/null");
  EXPECT_EQ(r.status, 2);
  EXPECT_EQ(r.out, "numbox: the data folder \"" + missing + "\" does not exist\n");
}

// The random stage past the last one: a new sequence every launch, a fixed one with --seed.
TEST_F(Runner, PastTheLastStageTheDrawIsSeededPerLaunchOrBySeed) {
  const std::string shipped = "--headless --data " NUMBOX_DATA_DIR " --stage 100000 --play \"\"";
  std::set<int> drawn;
  for (int i = 0; i < 4; ++i) {
    drawn.insert(nlohmann::json::parse(numbox(shipped).out)["SetStageNum"].get<int>());
  }
  EXPECT_GT(drawn.size(), 1u) << "four launches drew the same stage";
  const auto seeded = [&](const char* seed) {
    return nlohmann::json::parse(numbox(shipped + " --seed " + seed).out)["SetStageNum"];
  };
  EXPECT_EQ(seeded("7"), seeded("7"));
  EXPECT_EQ(numbox("--headless --seed -1 --play \"\"").status, 2);
}

// Counters at the top of int stay there: a clear at the last stage number keeps that number.
TEST_F(Runner, AClearAtTheTopStageNumberDoesNotWrap) {
  const std::string prefs = "--prefs " + data.file("save.db");
  Outcome r = numbox("--headless " + data_arg() + " " + prefs +
                     " --stage 2147483647 --seed 1 --play \"D L L U tap:NextBtn\"");
  ASSERT_EQ(r.status, 0) << r.out;
  r = numbox("--headless --scene ProtoType " + data_arg() + " " + prefs + " --play \"wait:0.5\"");
  ASSERT_EQ(r.status, 0);
  const nlohmann::json report = nlohmann::json::parse(r.out);
  EXPECT_EQ(report["currentStage"], 2147483647);
  EXPECT_EQ(report["prefs"]["Stage"], 2147483647);
}

}  // namespace

// What a newcomer types first: --help lists every option and succeeds; a wrong one is one line
// that says where the list is; a wrong scene names the scenes there are.
TEST(CommandLine, HelpListsEveryOptionAndAMistakeIsOneLineThatHelps) {
  const Outcome help = numbox("--help");
  EXPECT_EQ(help.status, 0);
  for (const char* option : {"--data", "--prefs", "--lang", "--scene", "--stage", "--width",
                             "--height", "--screenshot", "--after", "--verbose", "--log", "--help",
                             "--headless", "--play", "--fps", "--seed", "--ads", "--services"}) {
    EXPECT_NE(help.out.find(option), std::string::npos) << option;
  }
  const struct {
    const char* args;
    std::vector<std::string> said;
  } mistakes[] = {
      {"--frobnicate", {"unknown option \"--frobnicate\"", "--help"}},
      {"--scene Nowhere",
       {"\"Nowhere\"", "Opening", "OpennigScene", "ProtoType", "ShopScene", "AutoMove"}},
      {"--headless --scene Start", {"\"Start\"", "ProtoType"}},
      {"--width 10", {"--width", "\"10\""}},
  };
  for (const auto& m : mistakes) {
    const Outcome r = numbox(m.args, "2>&1 >/dev/null");
    EXPECT_EQ(r.status, 2) << m.args;
    EXPECT_EQ(std::count(r.out.begin(), r.out.end(), '\n'), 1) << r.out;
    for (const std::string& s : m.said) EXPECT_NE(r.out.find(s), std::string::npos) << r.out;
  }
}
