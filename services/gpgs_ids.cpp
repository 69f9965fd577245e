/*
 * Pairs stages with achievement identifiers by position: kAchievementStages[i] belongs to
 * achievements[i] in the settings, so both lists must keep the same order.
 */
#include "services/gpgs_ids.h"

#include "core/game_settings.h"

namespace numbox::GPGSIds {

const std::string* achievement_for_stage(const engine::World& world, int stage) {
  const ServiceSettings& s = settings(world).services;
  for (std::size_t i = 0; i < kAchievementStages.size(); ++i) {
    // Points into the settings rather than at a copy, so the caller does not own it.
    if (kAchievementStages[i] == stage) return &s.achievements[i];
  }
  return nullptr;
}

int stage_of_achievement(const engine::World& world, const std::string& id) {
  const ServiceSettings& s = settings(world).services;
  for (std::size_t i = 0; i < kAchievementStages.size(); ++i) {
    // Without the empty test, an empty id would match an identifier left blank in the settings.
    if (!id.empty() && s.achievements[i] == id) return kAchievementStages[i];
  }
  return 0;
}

const std::string& leaderboard_level(const engine::World& world) {
  return settings(world).services.leaderboard_level;
}

const std::string& leaderboard_continuous_perfect(const engine::World& world) {
  return settings(world).services.leaderboard_continuous_perfect;
}

}  // namespace numbox::GPGSIds
