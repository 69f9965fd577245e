#pragma once
// Playing the shipped game in a test: from the first scene to a ready stage screen, swipes that
// wait for their step, taps, and a look at the saved entries.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>

#include "context/game_context.h"
#include "core/game_manager.h"
#include "core/swipe_simple_cst.h"
#include "engine/world.h"
#include "platform/prefs.h"
#include "save/saved_keys.h"
#include "scenes/startup_manager.h"
#include "tests/support/missing.h"
#include "tests/support/scratch_dir.h"
#include "tests/support/test_world.h"
#include "ui/large_text.h"

namespace around {

using testing_support::TestWorld;
using Dir = headless::HeadlessHost::Dir;

inline numbox::GameManager* gm(TestWorld& w) {
  return numbox::GameManager::instance(w.world());
}

// Frames until `done` holds; false after `patience` seconds of game time.
template <class Done>
bool run_until(TestWorld& w, Done done, double patience = 30) {
  for (double t = 0; t < patience; t += 1.0 / w.fps) {
    if (done()) return true;
    w.run(1.0 / w.fps, w.fps);
  }
  return done();
}

// Until a fresh stage screen has finished its setup (after a scene change too).
inline bool stage_ready(TestWorld& w) {
  return run_until(w, [&] {
    return w.world().scene_name() == "ProtoType" && gm(w) != nullptr && gm(w)->setup_done();
  });
}

inline void swipe(TestWorld& w, Dir d) {
  w.swipe(d);
  w.play_finger();
  run_until(w, [&] { return numbox::step_settled(w.world()); });
}

// "D L L U" and the like.
inline void swipes(TestWorld& w, const std::string& letters) {
  for (char c : letters) {
    if (c == 'U') swipe(w, Dir::Up);
    if (c == 'D') swipe(w, Dir::Down);
    if (c == 'L') swipe(w, Dir::Left);
    if (c == 'R') swipe(w, Dir::Right);
  }
}

// A tap on the visible control `name`; fails the test when there is none.
inline void tap(TestWorld& w, const std::string& name) {
  ASSERT_TRUE(w.tap(name)) << "no visible control " << name;
  w.play_finger();
}

// A first stage set up, its tutorial closed half a second in as a player would, and half a second
// more for the close to settle; false (the test failing) when any of it did not happen.
inline bool tutorial_closed(TestWorld& w) {
  if (!stage_ready(w)) return false;
  w.run(0.5);
  tap(w, "TutoCloseBtn");
  w.run(0.5);
  return !::testing::Test::HasFatalFailure();
}

// Runs `leave` (a tap, a reset ...) and frames until the stage screen it leads to is ready.
template <class Leave>
bool leave_for_next_stage(TestWorld& w, Leave leave) {
  // By object id: the next controller may well sit where the last one was.
  const engine::ObjectId before = numbox::game(w.world()).gameManager.object_id();
  leave();
  if (!run_until(w, [&] { return numbox::game(w.world()).gameManager.object_id() != before; })) {
    return false;
  }
  return stage_ready(w);
}
// Home from the stage: through the first scene to the title.
inline bool home_to_title(TestWorld& w) {
  gm(w)->goMain_manu();
  w.run(0.05);
  if (w.world().scene_name() != "Start") return false;
  return run_until(w, [&] { return w.world().scene_name() == "OpennigScene"; });
}
inline bool tap_for_next_stage(TestWorld& w, const std::string& name) {
  return leave_for_next_stage(w, [&] {
    EXPECT_TRUE(w.tap(name)) << "no visible control " << name;
    w.play_finger();
  });
}

// Three stages whose answers the tests know, with the shipped settings, texts and skins, so the
// flows stay put whatever the shipped catalogue holds.
inline testing_support::TestWorldOptions known_stages(const ScratchDir& dir) {
  namespace fs = std::filesystem;
  const fs::path data(NUMBOX_DATA_DIR);
  std::ofstream(dir.file("DBmap.json")) << R"({"map":[
    {"name":"0","mapsizex":5,"mapsizey":1,"start":0,"end":4,"movechance":5,"boxnums":"1,1,1,1,4","star":"1,2,3"},
    {"name":"1","mapsizex":3,"mapsizey":2,"start":5,"end":3,"movechance":7,"boxnums":"1,1,2,5,2,1","star":"0,1,2"},
    {"name":"2","mapsizex":4,"mapsizey":2,"start":6,"end":4,"movechance":7,"boxnums":"2,2,-3,1,2,2,1,2","star":"0,1,2"},
    {"name":"3","mapsizex":4,"mapsizey":2,"start":7,"end":1,"movechance":8,"boxnums":"0,7,3,3,3,2,1,1","star":"0,4,6"}]})";
  std::ifstream shipped(data / "settings.json");
  nlohmann::json settings = nlohmann::json::parse(shipped);
  settings["stage"]["TotalStageNum"] = 3;
  std::ofstream(dir.file("settings.json")) << settings.dump();
  for (const char* shipped_file :
       {"localizedText_Quenby_kor.json", "localizedText_Quenby_en.json", "DBtileset.json"}) {
    fs::copy_file(data / shipped_file, dir.file(shipped_file));
  }
  testing_support::TestWorldOptions o;
  o.data_dir = dir.path().string();
  return o;
}

// The player's larger text on (or off) from the first screens on, as a stored "LargeText" gives
// it: written once the first run's wipe is over, and applied as the start-up applies it.
inline void large_text(TestWorld& w, bool on = true) {
  run_until(w, [&] { return w.world().find_first<numbox::StartupManager>() != nullptr; });
  w.run(1.0 / w.fps);
  w.saved().set(numbox::keys::kLargeText,
                on ? numbox::keys::kSettingOn : numbox::keys::kSettingOff);
  numbox::apply_large_text(w.world(), on);
}

// The game on a screen of `width` x `height` pixels, in `language`, with the larger text or not.
inline void view_as(TestWorld& w, int width, int height, const char* language, bool large) {
  w.world().set_screen_size({static_cast<float>(width), static_cast<float>(height)});
  w.device().set_language(language);
  large_text(w, large);
}

// A fresh install of the game over those stages.
struct Game {
  ScratchDir dir;
  TestWorld w{known_stages(dir)};
};

// Stage 1 and 2 above, each cleared with all three stars in four moves (score 21).
inline constexpr const char* kPerfectStage1 = "D L L U";
inline constexpr const char* kPerfectStage2 = "D L L U";
// Stage 1 reached at the door with 3 instead of 5.
inline constexpr const char* kMismatchStage1 = "L L";

// The runner binary on a scratch catalogue and store: one run's report, or null when it did not
// finish. Skips when the runner was not built.
class RunnerRuns : public ::testing::Test {
 protected:
  void SetUp() override {
    const char* bin = std::getenv("NUMBOX_BIN_DIR");
    exe_ = std::string(bin != nullptr ? bin : ".") + "/app/numbox";
    if (!std::filesystem::exists(exe_)) NUMBOX_MISSING() << "no runner at " << exe_;
    known_stages(dir_);
  }

  nlohmann::json run_with(const std::string& options, const std::string& steps) {
    const std::string cmd = exe_ + " --headless --scene ProtoType --data " + dir_.path().string() +
                            " --prefs " + dir_.file("save.db") + " " + options + " --play \"" +
                            steps + "\" 2>/dev/null";
    FILE* p = popen(cmd.c_str(), "r");
    if (p == nullptr) return nullptr;
    std::string out;
    char buffer[4096];
    for (std::size_t n; (n = fread(buffer, 1, sizeof buffer, p)) > 0;) out.append(buffer, n);
    const int status = pclose(p);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << options << " " << steps;
    return nlohmann::json::parse(out, nullptr, false);
  }

  std::string exe_;
  ScratchDir dir_;
};

}  // namespace around
