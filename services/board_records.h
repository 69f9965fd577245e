#pragma once
// What the game's own services show on their screens: each leaderboard's best with its date, and
// each stage achievement, locked or with the date it was unlocked.
#include <string>
#include <vector>

#include "base/callback.h"

namespace numbox {

enum class Board { Stage, PerfectStreak, DailyStreak };

struct BoardRow {
  Board board = Board::Stage;
  bool has_record = false;
  long long best = 0;
  std::string date;  // "YYYY-MM-DD" of the best
};

struct AchievementCell {
  int stage = 0;
  bool unlocked = false;
  std::string date;
};

// The screens that show them, handed over by the screens' own folder.
struct LocalScreens {
  engine::Callback<void(const std::string& player, const std::vector<BoardRow>& rows)> ranking;
  engine::Callback<void(const std::vector<AchievementCell>& cells)> achievements;
  std::string player_picture;
};

}  // namespace numbox
