#pragma once
// The test world: the game's scenes on a virtual clock, a finger to swipe and tap with, and the
// log and store to look at. Nothing here sleeps.
#include <string>

#include "backends/headless/headless_host.h"
#include "save/saved_state.h"

namespace testing_support {

struct TestWorldOptions {
  std::string data_dir = NUMBOX_DATA_DIR;
  std::string language = "en";
  std::string prefs_file;     // empty: in memory
  std::string assets_dir;     // where texture resources are found; empty: none exists
  bool register_game = true;  // off: a bare world for runtime tests
  headless::AdsScript ads = headless::AdsScript::None;
  headless::ServicesMode services = headless::ServicesMode::Refuse;
  // Where the first scene leads; "Opening" is the app's own way, through the title.
  std::string first_scene = "ProtoType";
};

class TestWorld : public headless::HeadlessHost {
 public:
  explicit TestWorld(const TestWorldOptions& options = {});

  // Runs frames at `fps` for `seconds` of game time.
  void run(double seconds, double frames_per_second = 60) { advance(seconds, frames_per_second); }
  bool logged(const std::string& text) const;
  // The saved state as the game reads it, by typed keys.
  numbox::SavedState saved() { return numbox::saves(world()); }
};

}  // namespace testing_support
