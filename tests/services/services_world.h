#pragma once
// A stage screen of a line of boxes (cleared by four swipes right) with the ads and game
// services scripted as each test needs, and a look at what the services were asked.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "backends/stubs/stub_ads.h"
#include "backends/stubs/stub_game_services.h"
#include "context/game_context.h"
#include "core/game_manager.h"
#include "save/encrypted_player_prefs.h"
#include "tests/support/stage_world.h"

namespace services_test {

using headless::AdsScript;
using headless::ServicesMode;
using testing_support::StageWorld;
using testing_support::StageWorldOptions;

// Every stage the same line: 1 + 1 + 1 + 1 reaches the door's 4 in four steps right.
inline std::vector<std::string> line_stages(int count) {
  std::vector<std::string> records;
  for (int i = 0; i <= count; ++i) {
    records.push_back(StageWorld::record(5, 1, 0, 4, 6, "1,1,1,1,4", "1,2,3"));
  }
  return records;
}
inline constexpr const char* kClear = "RRRR";

inline StageWorldOptions at(int stage, AdsScript ads = AdsScript::None,
                            ServicesMode services = ServicesMode::Refuse) {
  StageWorldOptions o;
  o.stage = stage;
  o.ads = ads;
  o.services = services;
  return o;
}

inline numbox::GameManager* gm(StageWorld& s) {
  return numbox::GameManager::instance(s.world());
}

// Frames until a new stage screen stands ready (after NextScene or a retry).
inline bool next_screen(StageWorld& s, engine::ObjectId before) {
  for (int i = 0; i < 600; ++i) {
    if (numbox::game(s.world()).gameManager.object_id() != before && gm(s) != nullptr &&
        gm(s)->setup_done()) {
      return true;
    }
    s.run(1.0 / 60);
  }
  return false;
}

inline std::vector<std::string> placements(StageWorld& s) {
  std::vector<std::string> out;
  for (const auto& r : s.host().ads().requests()) out.push_back(r.placement);
  return out;
}

}  // namespace services_test
