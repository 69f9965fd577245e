#pragma once
// The game in a desktop window: SDL2, OpenGL ES 3.0, the mouse and touch screen as fingers, the
// keyboard as swipes, and synthesised sound.
#include <functional>
#include <optional>
#include <string>

#include "engine/world.h"

namespace desktop {
struct Options {
  std::string data_dir;    // --data
  std::string prefs_file;  // --prefs; empty: SQLite file in SDL_GetPrefPath("numbox","numbox")
  std::string lang;        // --lang ko|en; empty: SDL preferred locales
  std::string screenshot;  // --screenshot FILE: write a PNG and exit
  double screenshot_after = 1.0;  // --after SECONDS of game time
  // --width, --height in points; none: 540 x 960, smaller where the screen's usable area is.
  std::optional<int> width, height;
  bool verbose = false;  // --verbose: every log line on stderr, not only warnings and errors
  std::string log_file;  // --log FILE: every log line into it too
};
int run(const Options& options, const std::function<void(engine::World&)>& register_game);
}  // namespace desktop
