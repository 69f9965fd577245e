#pragma once
// The identifiers the game-services platform issued for the game: 23 stage achievements and two
// leaderboards, read from the settings.
#include <string>

namespace engine {
class World;
}

namespace numbox::GPGSIds {

// The identifier of the achievement that reaching `stage` unlocks, or nullptr for a stage that
// unlocks none.
const std::string* achievement_for_stage(const engine::World& world, int stage);
// The stage an achievement identifier belongs to, or 0.
int stage_of_achievement(const engine::World& world, const std::string& id);
const std::string& leaderboard_level(const engine::World& world);
const std::string& leaderboard_continuous_perfect(const engine::World& world);

}  // namespace numbox::GPGSIds
