#pragma once
// Every key the game keeps in the preference store, with its type, the store it goes through and
// what an absent key means. Code that reads or writes saved state names its key from here.
#include <array>
#include <string>
#include <string_view>

namespace numbox::keys {

enum class Type { Int, Float, Text };
// Plain: straight into the preference store. Protected: through EncryptedPlayerPrefs, which
// writes a check record beside the value.
enum class Store { Plain, Protected, Both };

struct SavedKey {
  std::string_view name;
  Type type;
  Store store;
  std::string_view when_absent;
};

inline constexpr const char* kOpenNum = "OpenNum";
inline constexpr const char* kGamePlaySpeed = "GamePlaySpeed";
inline constexpr const char* kCurStage = "CurStage";
inline constexpr const char* kStage = "Stage";
inline constexpr const char* kStarPrefix = "Star";  // + stage number
inline constexpr const char* kTotalStar = "TotalStar";
inline constexpr const char* kBestStage = "BestStage";
inline constexpr const char* kReloadCount = "ReloadCount";
inline constexpr const char* kPerfectNum = "PerfectNum";
inline constexpr const char* kBestPerfectNum = "BestPerfectNum";
inline constexpr const char* kGemNumSave = "GemNumSave";
inline constexpr const char* kSelectTileID = "SelectTileID";
inline constexpr const char* kHaveItemPrefix = "HaveItem";  // + tile id
inline constexpr const char* kSoundOn = "SoundOn";
inline constexpr const char* kVibrateOn = "VibrateOn";
inline constexpr const char* kTutoLevel = "TutoLevel";
inline constexpr const char* kAdCount = "AdCount";
inline constexpr const char* kNextSecneName = "NextSecneName";
// The game's own game services: "<score> <seconds>" per leaderboard (0 stage, 1 perfect
// streak), and the unlock time per achievement stage.
inline constexpr const char* kLocalBoardPrefix = "LocalBoard";              // + board number
inline constexpr const char* kLocalAchievementPrefix = "LocalAchievement";  // + stage number
inline constexpr const char* kEventView = "EventView";
inline constexpr const char* kLoginGoogle = "Login_Google";

// Per-item keys append the number with no separator: Star12, HaveItem3.
inline std::string star_key(int stage) {
  return kStarPrefix + std::to_string(stage);
}
inline std::string have_item_key(int tile_id) {
  return kHaveItemPrefix + std::to_string(tile_id);
}

// On/off settings are stored inverted: 0 is on.
inline constexpr int kSettingOn = 0;
inline constexpr int kSettingOff = 1;

inline constexpr std::array<SavedKey, 22> kTable{{
    {kOpenNum, Type::Int, Store::Plain, "first run: the whole store is wiped, then 1 is written"},
    {kGamePlaySpeed, Type::Float, Store::Plain, "1.0 is written"},
    {kCurStage, Type::Int, Store::Protected, "stage 1 is played and Stage = 1 is written"},
    {kStage, Type::Int, Store::Protected, "read as 0"},
    {kStarPrefix, Type::Int, Store::Protected, "never read"},
    {kTotalStar, Type::Int, Store::Protected, "read as 0"},
    {kBestStage, Type::Int, Store::Protected, "never read"},
    {kReloadCount, Type::Int, Store::Protected, "a perfect clear extends the streak"},
    {kPerfectNum, Type::Int, Store::Protected, "a perfect clear starts the streak at 1"},
    {kBestPerfectNum, Type::Int, Store::Protected, "taken from PerfectNum"},
    {kGemNumSave, Type::Int, Store::Protected, "1 is written: a fresh install has one gem"},
    {kSelectTileID, Type::Int, Store::Protected, "0 is written, with HaveItem0 = 0"},
    {kHaveItemPrefix, Type::Int, Store::Protected, "the skin is not owned"},
    {kSoundOn, Type::Int, Store::Protected, "read as 0 (on) and 0 is written"},
    {kVibrateOn, Type::Int, Store::Protected, "read as 0 (on) and 0 is written"},
    {kTutoLevel, Type::Int, Store::Protected, "the tutorial shows when stage 1 starts"},
    {kAdCount, Type::Int, Store::Both, "plain: 0 is written; protected: read as 0"},
    {kNextSecneName, Type::Text, Store::Plain, "read as the empty text"},
    {kLocalBoardPrefix, Type::Text, Store::Protected, "the board has no record"},
    {kLocalAchievementPrefix, Type::Text, Store::Protected, "the achievement is locked"},
    {kEventView, Type::Int, Store::Plain, "read as 0: the opening leads to the title"},
    {kLoginGoogle, Type::Int, Store::Plain, "never read"},
}};

}  // namespace numbox::keys
