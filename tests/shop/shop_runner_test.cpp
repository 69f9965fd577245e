// The shop through the numbox binary's headless runner: its controls, its `shop` report and what
// a purchase leaves in the saved state and on the next board.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>

#include "backends/native/captured_log.h"
#include "backends/native/sqlite_prefs.h"
#include "core/game_settings.h"
#include "engine/random.h"
#include "save/encrypted_player_prefs.h"
#include "save/saved_keys.h"
#include "save/saved_state.h"
#include "tests/support/missing.h"
#include "tests/support/scratch_dir.h"

namespace {

// Drives the built numbox executable as a child process and checks the JSON report it prints. The
// fixture finds the executable, may seed a balance, then builds a shell command, plays the steps
// and parses what comes back. The calls are linked by save.db in the test's own directory: the
// seeding writes it and each run is given its path, so a balance must be saved before the run that
// spends it. The step prefix here ends in a space so that further taps can be appended.
constexpr const char* kToShop = "tap:MenuBtn wait:0.5 tap:MenuShopBtn wait:1.5 ";

class ShopRunner : public ::testing::Test {
 protected:
  void SetUp() override {
    const char* bin = std::getenv("NUMBOX_BIN_DIR");
    // With NUMBOX_BIN_DIR unset the path becomes ./app/numbox, relative to the directory the tests
    // are started in.
    exe_ = std::string(bin != nullptr ? bin : ".") + "/app/numbox";
    if (!std::filesystem::exists(exe_)) NUMBOX_MISSING() << "no runner at " << exe_;
  }

  // A saved balance before the first run, written as the game writes it.
  void save_gems(int gems) {
    std::ifstream in(std::string(NUMBOX_DATA_DIR) + "/settings.json");
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    headless::CapturedLog log;
    numbox::GameSettings shipped;
    ASSERT_TRUE(numbox::read_settings(text, shipped, log));
    headless::SqlitePreferenceStore store(dir_.file("save.db"), log);
    engine::Random random(1);
    numbox::EncryptedPlayerPrefs guarded(&store, &random, &log);
    // The key and key list come from the shipped settings and go in before the first write, so the
    // guarded values are not written under other keys.
    guarded.SetPrivateKey(shipped.privateKey);
    guarded.SetKeys(shipped.keys);
    numbox::SavedState saved(store, guarded);
    saved.set(numbox::keys::kOpenNum, 1);  // not a fresh install, or the store is wiped
    saved.set(numbox::keys::kGemNumSave, gems);
  }

  nlohmann::json run(const std::string& extra, const std::string& steps, int want_status = 0) {
    // The steps are quoted to reach the runner as one argument, so they must hold no double quote
    // themselves; extra stays unquoted so that "--stage 21" splits into two. Dropping stderr
    // leaves only the report for the parser.
    const std::string cmd = exe_ + " --headless --prefs " + dir_.file("save.db") + " " + extra +
                            " --play \"" + steps + "\" 2>/dev/null";
    FILE* p = popen(cmd.c_str(), "r");
    if (p == nullptr) return nullptr;
    std::string out;
    char buffer[4096];
    // Reads to the end of the output before pclose, appending by count because the buffer is not
    // null-terminated.
    for (std::size_t n; (n = fread(buffer, 1, sizeof buffer, p)) > 0;) out.append(buffer, n);
    const int status = pclose(p);
    // WEXITSTATUS means something only after a normal exit, so a run ended by a signal fails here
    // whatever status was wanted. An ASSERT cannot be used in a function that returns a value.
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == want_status) << steps;
    // With exceptions off, malformed output gives a discarded value. Like the null returned when
    // popen fails, it is not an object, so the callers' is_object check stops the test.
    return nlohmann::json::parse(out, nullptr, false);
  }

  static bool has(const nlohmann::json& list, const std::string& name) {
    for (const auto& v : list) {
      if (v == name) return true;
    }
    return false;
  }

  std::string exe_;
  // GoogleTest builds a new fixture for each test, so saved state carries over between runs of one
  // test but not between tests.
  ScratchDir dir_;
};

TEST_F(ShopRunner, AFreshInstallSeesSkinZeroInUseButForSaleAtZero) {
  const nlohmann::json r =
      run("--lang en --scene ProtoType", std::string("tap:TutoCloseBtn ") + kToShop);
  ASSERT_TRUE(r.is_object());
  EXPECT_EQ(r["scene"], "ShopScene");
  ASSERT_GE(r["shop"].size(), 10u);
  EXPECT_EQ(
      r["shop"][0],
      (nlohmann::json{
          {"id", 0}, {"state", "sale"}, {"selected", false}, {"price", 0}, {"openLevel", 0}}));
  EXPECT_EQ(r["shop"][1]["state"], "locked");
  EXPECT_EQ(r["prefs"]["SelectTileID"], 0);
  EXPECT_EQ(r["prefs"]["HaveItem0"], 0);
  EXPECT_TRUE(has(r["controls"], "ShopItem0"));
  EXPECT_TRUE(has(r["controls"], "GoPlayBtn"));
  EXPECT_FALSE(has(r["controls"], "ShopItem1")) << "under its greyed-out button";
  EXPECT_FALSE(has(r["controls"], "BuyBtn")) << "until an entry is chosen";
  EXPECT_TRUE(r["boxSkin"].empty());
}

TEST_F(ShopRunner, APlayerAtStage21BuysSkinTwoAndTheNextBoardWearsIt) {
  save_gems(30);
  const nlohmann::json r =
      run("--stage 21",
          std::string(kToShop) + "tap:ShopItem2 tap:BuyBtn wait:0.5 tap:GoPlayBtn wait:1");
  ASSERT_TRUE(r.is_object());
  EXPECT_EQ(r["scene"], "ProtoType");
  EXPECT_EQ(r["currentStage"], 21);
  // Skin 2 costs 12, so 30 - 12 leaves 18.
  EXPECT_EQ(r["prefs"]["GemNumSave"], 18);
  EXPECT_EQ(r["prefs"]["SelectTileID"], 2);
  EXPECT_EQ(r["prefs"]["HaveItem2"], 1);
  EXPECT_TRUE(r["shop"].empty());
  for (const char* kind : {"Player", "Door", "Plus", "Minus"}) {
    EXPECT_EQ(r["boxSkin"][kind], "Textures/tx_tileset2") << kind;
  }
}

TEST_F(ShopRunner, TooFewGemsOrALockedSkinChangeNothing) {
  // One gem short of the price of 12.
  save_gems(11);
  nlohmann::json r = run("--stage 21", std::string(kToShop) + "tap:ShopItem2 tap:BuyBtn wait:0.5");
  ASSERT_TRUE(r.is_object());
  EXPECT_EQ(r["prefs"]["GemNumSave"], 11);
  EXPECT_EQ(r["prefs"]["SelectTileID"], 0);
  EXPECT_EQ(r["prefs"]["HaveItem2"], 0);
  EXPECT_EQ(r["shop"][2]["state"], "sale");
  EXPECT_EQ(r["shop"][2]["selected"], true);
  EXPECT_TRUE(has(r["controls"], "BuyBtn")) << "still offered";

  // Skin 1 opens past stage 5: at stage 3 its tap would end on the greyed-out cover, a step that
  // cannot be played.
  r = run("--stage 3", std::string(kToShop) + "tap:ShopItem1 wait:0.2", 2);
  // A step that cannot be played ends the run with status 2, yet the report is still printed and
  // carries the error.
  ASSERT_TRUE(r.is_object());
  EXPECT_EQ(r["error"], "the control \"ShopItem1\" is covered by \"DeemBtn\"");
  EXPECT_EQ(r["shop"][1]["state"], "locked");
  EXPECT_EQ(r["shop"][1]["selected"], false);
  EXPECT_EQ(r["prefs"]["HaveItem1"], 0) << "as the visit at stage 21 listed it";
  EXPECT_FALSE(has(r["controls"], "BuyBtn"));
}

TEST_F(ShopRunner, AnEntryScrolledOutOfSightCannotBeTapped) {
  const nlohmann::json r = run("--stage 200", std::string(kToShop) + "tap:ShopItem10", 2);
  ASSERT_TRUE(r.is_object());
  // Looks only for the entry's name, leaving the wording of the message free.
  EXPECT_NE(r["error"].get<std::string>().find("ShopItem10"), std::string::npos) << r["error"];
}

}  // namespace
