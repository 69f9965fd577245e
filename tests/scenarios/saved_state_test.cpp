// The first-run checker and the gem wallet.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <nlohmann/json.hpp>

#include "backends/native/captured_log.h"
#include "core/game_settings.h"
#include "engine/game_object.h"
#include "engine/ui/label.h"
#include "play.h"
#include "save/account_ckecker.h"
#include "save/encrypted_player_prefs.h"
#include "save/gem_set_controller.h"
#include "save/saved_keys.h"
#include "tests/support/scratch_dir.h"
#include "tests/support/stage_world.h"
#include "ui/localization_manager.h"

namespace {

using around::TestWorld;
using numbox::GemSetController;
namespace keys = numbox::keys;

std::vector<std::string> keys_of(TestWorld& w) {
  std::vector<std::string> names;
  for (const auto& e : w.prefs().entries()) names.push_back(e.key);
  return names;
}

// Until the first scene's checker has run, and no further: nothing else has written yet.
void first_frames(TestWorld& w) {
  around::run_until(w, [&] { return numbox::AccountCkecker::instance(w.world()) != nullptr; });
  w.run(1.0 / w.fps);
}

TEST(AccountCkecker, AFreshInstallWipesWhatWasThereAndCountsFromOne) {
  TestWorld w;
  // Left by an earlier install, or written before the checker ran.
  w.prefs().set_int("Stage", 9);
  w.saved().set(keys::kGemNumSave, 50);
  first_frames(w);
  EXPECT_EQ(keys_of(w), (std::vector<std::string>{"GamePlaySpeed", "OpenNum"}));
  EXPECT_EQ(w.saved().get(keys::kOpenNum), 1);
  EXPECT_EQ(w.saved().get(keys::kGamePlaySpeed), 1.0f);
  EXPECT_TRUE(w.logged("OpenNum : 1"));
}

TEST(AccountCkecker, LaterStartsCountUpAndKeepEverything) {
  ScratchDir dir;
  testing_support::TestWorldOptions o;
  o.prefs_file = dir.file("save.db");
  {
    TestWorld first(o);
    ASSERT_TRUE(around::stage_ready(first));
  }
  TestWorld second(o);
  second.saved().set(keys::kGamePlaySpeed, 2.5f);
  first_frames(second);
  EXPECT_EQ(second.saved().get(keys::kOpenNum), 2);
  EXPECT_TRUE(second.prefs().has_key(keys::kSelectTileID.name)) << "nothing wiped";
  EXPECT_EQ(second.saved().get(keys::kGamePlaySpeed), 2.5f) << "written only when absent";

  // Without the counter the next start is a first run again.
  ASSERT_TRUE(around::stage_ready(second));
  second.saved().set(keys::kBestStage, 4);
  second.saved().remove(keys::kOpenNum);
  ASSERT_TRUE(around::home_to_title(second));
  EXPECT_EQ(second.saved().get(keys::kOpenNum), 1);
  EXPECT_FALSE(second.prefs().has_key(keys::kBestStage.name));
}

// A start count that is stored but cannot be read is damage, not a fresh install: the save stays.
TEST(AccountCkecker, ADamagedStartCountKeepsTheSaveAndSaysSo) {
  ScratchDir dir;
  testing_support::TestWorldOptions o;
  o.prefs_file = dir.file("save.db");
  {
    TestWorld first(o);
    ASSERT_TRUE(around::stage_ready(first));
    first.saved().set(keys::kGemNumSave, 16);
    first.saved().set(keys::kCurStage, 6);
  }
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open(o.prefs_file.c_str(), &db), SQLITE_OK);
  ASSERT_EQ(sqlite3_exec(db, "UPDATE prefs SET value = 'x1' WHERE key = 'OpenNum'", nullptr,
                         nullptr, nullptr),
            SQLITE_OK);
  sqlite3_close(db);

  TestWorld second(o);
  ASSERT_TRUE(around::stage_ready(second));
  EXPECT_EQ(second.saved().get(keys::kGemNumSave), 16);
  EXPECT_EQ(second.saved().get(keys::kCurStage), 6);
  EXPECT_EQ(second.saved().get(keys::kOpenNum), 1) << "the counter is written again";
  EXPECT_TRUE(second.log().contains(platform::LogLevel::Error, "\"OpenNum\""));
  EXPECT_FALSE(second.prefs().damaged(keys::kOpenNum.name));
}

// One bad value in the settings costs that value alone: the store's secrets still read the save.
TEST(SettingsFile, ABadColourLeavesTheSaveReadable) {
  ScratchDir save;
  ScratchDir data;
  for (const char* f : {"DBmap.json", numbox::kEnglishTextFile}) {
    std::filesystem::copy_file(std::filesystem::path(NUMBOX_DATA_DIR) / f, data.file(f));
  }
  std::ifstream shipped_file(std::filesystem::path(NUMBOX_DATA_DIR) / "settings.json");
  const std::string shipped((std::istreambuf_iterator<char>(shipped_file)), {});
  // Secrets of this install's own, so only this file's can read the save.
  nlohmann::json settings = nlohmann::json::parse(shipped);
  settings["protected_store"]["privateKey"] = "ThisInstallsOwnKey20";
  std::ofstream(data.file("settings.json")) << settings.dump();
  testing_support::TestWorldOptions o;
  o.prefs_file = save.file("save.db");
  o.data_dir = data.path().string();
  {
    TestWorld first(o);
    ASSERT_TRUE(around::stage_ready(first));
    first.saved().set(keys::kGemNumSave, 16);
    first.saved().set(keys::kCurStage, 6);
  }

  settings["palette"]["TextColorPlayer"] = "3D3D3G";
  std::ofstream(data.file("settings.json"), std::ios::trunc) << settings.dump();
  {
    TestWorld second(o);
    ASSERT_TRUE(around::stage_ready(second));
    EXPECT_TRUE(second.log().contains(platform::LogLevel::Error,
                                      "settings.json: \"palette\".\"TextColorPlayer\""));
    EXPECT_EQ(around::gm(second)->currentStage, 6);
    EXPECT_EQ(second.saved().get(keys::kGemNumSave), 16);
    second.saved().set(keys::kGemNumSave, 17);
    EXPECT_EQ(second.saved().get(keys::kGemNumSave), 17) << "and this run saves";
  }
}

std::vector<std::string> corridor() {
  const std::string r =
      testing_support::StageWorld::record(4, 2, 0, 7, 10, "1,0,0,0,0,0,0,9", "1,2,3");
  return {r, r, r};
}

TEST(GemWallet, AFreshInstallShowsOneGemOnceTheScreenHasStarted) {
  testing_support::StageWorld s(corridor());
  GemSetController& wallet = *GemSetController::instance(s.world());
  EXPECT_EQ(wallet.GemNumlbl->text(), "1");
  EXPECT_EQ(s.saved().get(keys::kGemNumSave), 1);
}

TEST(GemWallet, EveryChangePulsesAndLandsOnTheStoredBalance) {
  testing_support::StageWorld s(corridor());
  GemSetController& wallet = *GemSetController::instance(s.world());
  engine::GameObject& face = wallet.object();
  s.saved().set(keys::kGemNumSave, 5);
  wallet.SaveGemNum(-5);
  EXPECT_EQ(wallet.GemNumlbl->text(), "0");
  EXPECT_EQ(s.saved().get(keys::kGemNumSave, -1), 0);
  s.run(0.1);
  EXPECT_NEAR(face.local_scale().x, 1.2f, 0.02f) << "a debit pulses too";
  s.run(0.15);
  EXPECT_FLOAT_EQ(face.local_scale().x, 1.0f);

  // A credit and a purchase in one frame: each reads what the other wrote.
  wallet.SaveGemNum(3);
  wallet.SaveGemNum(-2);
  EXPECT_EQ(s.saved().get(keys::kGemNumSave), 1);
  EXPECT_EQ(wallet.GemNum, 1);

  // Edited outside the game: reads as 0, and the next credit counts from there.
  s.host().prefs().set_int(keys::kGemNumSave.name, 999);
  wallet.GetGemNum();
  EXPECT_EQ(wallet.GemNumlbl->text(), "0");
  wallet.SaveGemNum(3);
  EXPECT_EQ(s.saved().get(keys::kGemNumSave), 3);
  EXPECT_EQ(wallet.GemNumlbl->text(), "3");
}

}  // namespace
