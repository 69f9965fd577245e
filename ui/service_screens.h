#pragma once
// The ranking and achievement screens of the game's own services: drawn over the current screen,
// holding the board while open, closed by their close control.
#include <string>
#include <vector>

#include "services/board_records.h"

namespace engine {
class World;
}

namespace numbox {

void open_ranking_screen(engine::World& world, const std::string& player,
                         const std::vector<BoardRow>& rows);
void open_achievement_screen(engine::World& world, const std::vector<AchievementCell>& cells);

inline constexpr const char* kRankingScreen = "RankingScreen";
inline constexpr const char* kAchievementScreen = "AchievementScreen";

}  // namespace numbox
