#pragma once
// The game in a desktop window: SDL2, OpenGL ES 3.0, the mouse and touch screen as fingers, the
// keyboard as swipes, and synthesised sound.
#include <functional>
#include <string>

#include "engine/world.h"

namespace desktop {
struct Options {
  std::string data_dir;    // --data
  std::string prefs_file;  // --prefs; empty: SQLite file in SDL_GetPrefPath("numbox","numbox")
  std::string lang;        // --lang ko|en; empty: SDL preferred locales
  std::string screenshot;  // --screenshot FILE: write a PNG and exit
  double screenshot_after = 1.0;  // --after SECONDS of game time
  int width = 540, height = 960;
};
int run(const Options& options, const std::function<void(engine::World&)>& register_game);
}  // namespace desktop
