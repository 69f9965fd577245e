#pragma once
// The app from its first scene as a player starts it (opening, loading screen, title), on the
// virtual clock, with helpers that run frames until a scene is up and note when it came.
#include <gtest/gtest.h>

#include <string>

#include "engine/world.h"
#include "tests/support/test_world.h"

namespace flow_tests {

using testing_support::TestWorld;

inline testing_support::TestWorldOptions real_flow(const std::string& language = "en") {
  testing_support::TestWorldOptions o;
  o.language = language;
  o.first_scene = "Opening";
  return o;
}

// Frames until the scene `name` is active; false after `patience` seconds of game time.
inline bool run_until_scene(TestWorld& w, const std::string& name, double patience = 30) {
  for (double t = 0; t < patience; t += 1.0 / w.fps) {
    if (w.world().scene_name() == name) return true;
    w.run(1.0 / w.fps, w.fps);
  }
  return w.world().scene_name() == name;
}

inline double now(TestWorld& w) {
  return w.world().clock().time;
}

inline void tap(TestWorld& w, const std::string& name) {
  ASSERT_TRUE(w.tap(name)) << "no visible control " << name;
  w.play_finger();
}

}  // namespace flow_tests
