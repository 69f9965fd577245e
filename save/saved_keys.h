#pragma once
// Every key the game keeps in the preference store, with its type, the store it goes through and
// what an absent key means. A key's C++ type carries its value type and its store, so saved state
// is read and written through saves(world) with these keys alone (save/saved_state.h), and the
// table below is made of the very keys the code uses.
#include <array>
#include <string>
#include <string_view>

namespace numbox::keys {

enum class Type { Int, Float, Text };
// Plain: straight into the preference store. Protected: through EncryptedPlayerPrefs, which
// writes a check record beside the value. Both: one name written each way by different code.
enum class Store { Plain, Protected, Both };

template <class T>
constexpr Type type_of();
template <>
constexpr Type type_of<int>() {
  return Type::Int;
}
template <>
constexpr Type type_of<float>() {
  return Type::Float;
}
template <>
constexpr Type type_of<std::string>() {
  return Type::Text;
}

// A fixed key.
template <class T, Store S>
struct Key {
  using value_type = T;
  static constexpr Store store = S;
  std::string_view name;
};

// One key of a per-item family.
template <class T, Store S>
struct ItemKey {
  using value_type = T;
  static constexpr Store store = S;
  std::string name;
};

// Per-item keys append the number with no separator: Star12, HaveItem3.
template <class T, Store S>
struct KeyFamily {
  std::string_view name;
  ItemKey<T, S> operator()(int item) const { return {std::string(name) + std::to_string(item)}; }
};

template <class T>
using Plain = Key<T, Store::Plain>;
template <class T>
using Protected = Key<T, Store::Protected>;

inline constexpr Plain<int> kOpenNum{"OpenNum"};
inline constexpr Plain<float> kGamePlaySpeed{"GamePlaySpeed"};
inline constexpr Protected<int> kCurStage{"CurStage"};
inline constexpr Protected<int> kStage{"Stage"};
inline constexpr KeyFamily<int, Store::Protected> kStar{"Star"};  // + stage number
inline constexpr Protected<int> kTotalStar{"TotalStar"};
// The most stars any clear of a stage has had (Star<n> keeps the last run's).
inline constexpr KeyFamily<int, Store::Protected> kBestStar{"BestStar"};  // + stage number
inline constexpr Protected<int> kBestStage{"BestStage"};
inline constexpr Protected<int> kReloadCount{"ReloadCount"};
inline constexpr Protected<int> kPerfectNum{"PerfectNum"};
inline constexpr Protected<int> kBestPerfectNum{"BestPerfectNum"};
inline constexpr Protected<int> kGemNumSave{"GemNumSave"};
inline constexpr Protected<int> kSelectTileID{"SelectTileID"};
inline constexpr KeyFamily<int, Store::Protected> kHaveItem{"HaveItem"};  // + tile id
inline constexpr Protected<int> kSoundOn{"SoundOn"};
inline constexpr Protected<int> kVibrateOn{"VibrateOn"};
inline constexpr Protected<int> kTutoLevel{"TutoLevel"};
// Written plainly when the ads controller starts and through the protected store by its cadence.
inline constexpr Plain<int> kAdCountPlain{"AdCount"};
inline constexpr Protected<int> kAdCount{"AdCount"};
inline constexpr Plain<std::string> kNextSecneName{"NextSecneName"};
// The game's own game services: "<score> <seconds>" per leaderboard (0 stage, 1 perfect
// streak), and the unlock time per achievement stage.
inline constexpr KeyFamily<std::string, Store::Protected> kLocalBoard{"LocalBoard"};
inline constexpr KeyFamily<std::string, Store::Protected> kLocalAchievement{"LocalAchievement"};
inline constexpr Plain<int> kEventView{"EventView"};
// The stage of the day: the last day whose result counted (days since 1970-01-01), that result,
// and the streak of days in a row with a cleared daily.
inline constexpr Protected<int> kDailyDay{"DailyDay"};
inline constexpr Protected<int> kDailyCleared{"DailyCleared"};
inline constexpr Protected<int> kDailyStars{"DailyStars"};
inline constexpr Protected<int> kDailyMoves{"DailyMoves"};
inline constexpr Protected<int> kDailyLimit{"DailyLimit"};
inline constexpr Protected<int> kDailyStreak{"DailyStreak"};
inline constexpr Protected<int> kDailyBestStreak{"DailyBestStreak"};
inline constexpr Plain<int> kLoginGoogle{"Login_Google"};
// The larger text setting, an on/off setting as the others (0 on, 1 off) kept in the plain store.
inline constexpr Plain<int> kLargeText{"LargeText"};
// Reduced motion as the player set it on the title (0 on, 1 off); written only by that toggle.
inline constexpr Plain<int> kReduceMotion{"ReduceMotion"};

// On/off settings are stored inverted: 0 is on.
inline constexpr int kSettingOn = 0;
inline constexpr int kSettingOff = 1;

struct SavedKey {
  std::string_view name;
  Type type;
  Store store;
  std::string_view when_absent;
};

template <class K>
constexpr SavedKey row(const K& key, std::string_view when_absent) {
  return {key.name, type_of<typename K::value_type>(), K::store, when_absent};
}
template <class T, Store S>
constexpr SavedKey row(const KeyFamily<T, S>& family, std::string_view when_absent) {
  return {family.name, type_of<T>(), S, when_absent};
}

static_assert(kAdCountPlain.name == kAdCount.name);

inline constexpr std::array<SavedKey, 32> kTable{{
    row(kOpenNum, "first run: the whole store is wiped, then 1 is written"),
    row(kGamePlaySpeed, "1.0 is written"),
    row(kCurStage, "stage 1 is played and Stage = 1 is written"),
    row(kStage, "read as 0"),
    row(kStar, "never read"),
    row(kTotalStar, "read as 0"),
    row(kBestStar, "read as 0: no clear yet"),
    row(kBestStage, "never read"),
    row(kReloadCount, "a perfect clear extends the streak"),
    row(kPerfectNum, "a perfect clear starts the streak at 1"),
    row(kBestPerfectNum, "taken from PerfectNum"),
    row(kGemNumSave, "1 is written: a fresh install has one gem"),
    row(kSelectTileID, "0 is written, with HaveItem0 = 0"),
    row(kHaveItem, "the skin is not owned"),
    row(kSoundOn, "read as 0 (on) and 0 is written"),
    row(kVibrateOn, "read as 0 (on) and 0 is written"),
    row(kTutoLevel, "the tutorial shows when stage 1 starts"),
    {kAdCount.name, Type::Int, Store::Both, "plain: 0 is written; protected: read as 0"},
    row(kNextSecneName, "read as the empty text"),
    row(kLocalBoard, "the board has no record"),
    row(kLocalAchievement, "the achievement is locked"),
    row(kEventView, "read as 0: the opening leads to the title"),
    row(kLoginGoogle, "never read"),
    row(kDailyDay, "no daily has counted yet"),
    row(kDailyCleared, "read as 0: the last counted daily was not cleared"),
    row(kDailyStars, "read as 0"),
    row(kDailyMoves, "read as 0"),
    row(kDailyLimit, "read as 0"),
    row(kDailyStreak, "read as 0"),
    row(kDailyBestStreak, "read as 0"),
    row(kLargeText, "read as 1 (off) and 1 is written when the title starts"),
    row(kReduceMotion,
        "the device's wish decides (a page's prefers-reduced-motion; off elsewhere)"),
}};

}  // namespace numbox::keys
