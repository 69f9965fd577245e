/*
 * Turns a test's options into the host's options, then, unless told otherwise, registers the game
 * and loads scene 0 during construction.
 */
#include "tests/support/test_world.h"

#include "scenes/game_registry.h"

namespace testing_support {

namespace {
headless::HostOptions host_options(const TestWorldOptions& o) {
  headless::HostOptions h;
  h.data_dir = o.data_dir;
  h.language = o.language;
  h.prefs_file = o.prefs_file;
  h.ads = o.ads;
  h.services = o.services;
  h.assets_dir = o.assets_dir;
  return h;
}
}  // namespace

TestWorld::TestWorld(const TestWorldOptions& options) : HeadlessHost(host_options(options)) {
  if (options.register_game) {
    numbox::StartPlan plan;
    plan.scene = options.first_scene;
    numbox::register_game_with(world(), plan);
    world().load_scene(0);  // the first scene, as the app starts
  }
}

bool TestWorld::logged(const std::string& text) const {
  // The cast reaches log() from a const method. The match is a case-sensitive substring search
  // that ignores the line's level.
  for (const auto& line : const_cast<TestWorld*>(this)->log().lines()) {
    if (line.text.find(text) != std::string::npos) return true;
  }
  return false;
}

}  // namespace testing_support
