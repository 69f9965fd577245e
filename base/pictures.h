#pragma once
// Names of the pictures of the UI atlas the game asks for; the atlas tool draws one per name.
namespace numbox::pictures {

inline constexpr const char* kPanel = "panel";
inline constexpr const char* kButton = "button";
inline constexpr const char* kRoundButton = "button_round";
inline constexpr const char* kStar = "star";
inline constexpr const char* kStarEmpty = "star_empty";
inline constexpr const char* kGem = "gem";
inline constexpr const char* kMenuStroke = "menu_stroke";
inline constexpr const char* kCross = "cross";
inline constexpr const char* kPauseIcon = "icon_pause";
inline constexpr const char* kSkipIcon = "icon_skip";
inline constexpr const char* kSoundOn = "sound_on";
inline constexpr const char* kSoundOff = "sound_off";
inline constexpr const char* kVibrateOn = "vibrate_on";
inline constexpr const char* kVibrateOff = "vibrate_off";
inline constexpr const char* kTextLarge = "text_large";      // the text size setting on
inline constexpr const char* kTextSmall = "text_small";      // and off
inline constexpr const char* kMotionFull = "motion_full";    // motion as ever: reduced motion off
inline constexpr const char* kMotionStill = "motion_still";  // and on
inline constexpr const char* kDoorIcon = "icon_door";
inline constexpr const char* kPlayerIcon = "icon_player";
inline constexpr const char* kWhite = "white";
inline constexpr const char* kFocusRing = "focus_ring";  // round the keyboard's focus
inline constexpr const char* kFrame = "frame";           // the shop's selection frame
inline constexpr const char* kLock = "icon_lock";        // over a locked skin
// The shop's skin icons are named by the catalogue's "name" members.

}  // namespace numbox::pictures
