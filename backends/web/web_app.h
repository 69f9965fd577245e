#pragma once
// The game in a browser page: the web platform, a World driven by the page's frame callback,
// the canvas with its WebGL2 context, input, visibility and (in the tests' build) the page's test
// hook.
#include <string>

#include "base/callback.h"

namespace engine {
class World;
}

namespace web {

struct AppHooks {
  // Registers the game's scenes and templates.
  engine::Callback<void(engine::World&)> register_game;
  // The state report the page hands to window.numboxState() (the tests' build only).
  engine::Callback<std::string(engine::World&)> state_report;
  // The game in words for the page's layer for screen readers (its controls, the board, what the
  // live region says), handed over on each frame that changed something.
  engine::Callback<std::string(engine::World&)> accessibility;
};

// Starts the game on the canvas "#canvas"; returns at once, the browser drives every frame.
void start(AppHooks hooks);

}  // namespace web
