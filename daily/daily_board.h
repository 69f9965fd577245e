#pragma once
// The daily streak's leaderboard: the game's own services keep it beside the two of the
// game-services platform, under this name.
namespace numbox::daily {

inline constexpr const char* kDailyStreakBoard = "numbox_daily_streak";

}  // namespace numbox::daily
