// The first-run checker and the gem wallet.
#include <gtest/gtest.h>

#include "engine/game_object.h"
#include "engine/ui/label.h"
#include "play.h"
#include "save/account_ckecker.h"
#include "save/encrypted_player_prefs.h"
#include "save/gem_set_controller.h"
#include "save/saved_keys.h"
#include "tests/support/scratch_dir.h"
#include "tests/support/stage_world.h"

namespace {

using around::TestWorld;
using numbox::EncryptedPlayerPrefs;
using numbox::GemSetController;
namespace keys = numbox::keys;

std::vector<std::string> keys_of(TestWorld& w) {
  std::vector<std::string> names;
  for (const auto& e : w.prefs().entries()) names.push_back(e.key);
  return names;
}

// Until the first scene's checker has run, and no further: nothing else has written yet.
void first_frames(TestWorld& w) {
  around::run_until(w, [] { return numbox::AccountCkecker::instance.get() != nullptr; });
  w.run(1.0 / w.fps);
}

TEST(AccountCkecker, AFreshInstallWipesWhatWasThereAndCountsFromOne) {
  TestWorld w;
  // Left by an earlier install, or written before the checker ran.
  w.prefs().set_int("Stage", 9);
  EncryptedPlayerPrefs::SetInt(keys::kGemNumSave, 50);
  first_frames(w);
  EXPECT_EQ(keys_of(w), (std::vector<std::string>{keys::kGamePlaySpeed, keys::kOpenNum}));
  EXPECT_EQ(w.prefs().get_int(keys::kOpenNum), 1);
  EXPECT_EQ(w.prefs().get_float(keys::kGamePlaySpeed), 1.0f);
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
  second.prefs().set_float(keys::kGamePlaySpeed, 2.5f);
  first_frames(second);
  EXPECT_EQ(second.prefs().get_int(keys::kOpenNum), 2);
  EXPECT_TRUE(second.prefs().has_key(keys::kSelectTileID)) << "nothing wiped";
  EXPECT_EQ(second.prefs().get_float(keys::kGamePlaySpeed), 2.5f) << "written only when absent";

  // Without the counter the next start is a first run again.
  ASSERT_TRUE(around::stage_ready(second));
  EncryptedPlayerPrefs::SetInt(keys::kBestStage, 4);
  second.prefs().delete_key(keys::kOpenNum);
  ASSERT_TRUE(around::leave_for_next_stage(second, [] { around::gm()->goMain_manu(); }));
  EXPECT_EQ(second.prefs().get_int(keys::kOpenNum), 1);
  EXPECT_FALSE(second.prefs().has_key(keys::kBestStage));
}

std::vector<std::string> corridor() {
  const std::string r =
      testing_support::StageWorld::record(4, 2, 0, 7, 10, "1,0,0,0,0,0,0,9", "1,2,3");
  return {r, r, r};
}

TEST(GemWallet, AFreshInstallShowsOneGemOnceTheScreenHasStarted) {
  testing_support::StageWorld s(corridor());
  GemSetController& wallet = *GemSetController::instance.get();
  EXPECT_EQ(wallet.GemNumlbl->text(), "1");
  EXPECT_EQ(EncryptedPlayerPrefs::GetInt(keys::kGemNumSave), 1);
}

TEST(GemWallet, EveryChangePulsesAndLandsOnTheStoredBalance) {
  testing_support::StageWorld s(corridor());
  GemSetController& wallet = *GemSetController::instance.get();
  engine::GameObject& face = wallet.object();
  EncryptedPlayerPrefs::SetInt(keys::kGemNumSave, 5);
  wallet.SaveGemNum(-5);
  EXPECT_EQ(wallet.GemNumlbl->text(), "0");
  EXPECT_EQ(EncryptedPlayerPrefs::GetInt(keys::kGemNumSave, -1), 0);
  s.run(0.1);
  EXPECT_NEAR(face.local_scale().x, 1.2f, 0.02f) << "a debit pulses too";
  s.run(0.15);
  EXPECT_FLOAT_EQ(face.local_scale().x, 1.0f);

  // A credit and a purchase in one frame: each reads what the other wrote.
  wallet.SaveGemNum(3);
  wallet.SaveGemNum(-2);
  EXPECT_EQ(EncryptedPlayerPrefs::GetInt(keys::kGemNumSave), 1);
  EXPECT_EQ(wallet.GemNum, 1);

  // Edited outside the game: reads as 0, and the next credit counts from there.
  s.host().prefs().set_int(keys::kGemNumSave, 999);
  wallet.GetGemNum();
  EXPECT_EQ(wallet.GemNumlbl->text(), "0");
  wallet.SaveGemNum(3);
  EXPECT_EQ(EncryptedPlayerPrefs::GetInt(keys::kGemNumSave), 3);
  EXPECT_EQ(wallet.GemNumlbl->text(), "3");
}

}  // namespace
