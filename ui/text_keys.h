#pragma once
// Every text key the game's code asks for. Both localisation files must hold each of them; the
// localisation test reads this list.
#include <array>

namespace numbox::text {

// Loading screen.
inline constexpr const char* kLoading = "s1";

// Result windows.
inline constexpr const char* kFailMessage = "lc_7";
inline constexpr const char* kClearMessage = "lc_8";
inline constexpr const char* kReasonOutOfMoves = "lc_10";
inline constexpr const char* kFailTitle = "lc_11";
inline constexpr const char* kClearTitle = "lc_12";
inline constexpr const char* kPauseTitle = "lc_13";
inline constexpr const char* kGradePerfect = "lc_14";  // score 19 or more
inline constexpr const char* kGradeGreat = "lc_15";    // 15 to 18
inline constexpr const char* kGradeGood = "lc_16";     // 11 to 14
inline constexpr const char* kGradeClear = "lc_17";    // 10 or less
inline constexpr const char* kReasonMismatch = "lc_18";
inline constexpr const char* kGemWord = "lc_25";  // follows the reward count

// Captions of the stage screen's controls and labels.
inline constexpr const char* kNext = "ui_next";
inline constexpr const char* kRetry = "ui_retry";
inline constexpr const char* kShop = "ui_shop";
inline constexpr const char* kHome = "ui_home";
inline constexpr const char* kResume = "ui_resume";
inline constexpr const char* kSkipVideo = "ui_skip_video";
inline constexpr const char* kSkip = "ui_skip";
// The fail window's skip where no video can ever be shown: it skips at once.
inline constexpr const char* kSkipStage = "ui_skip_stage";
inline constexpr const char* kPause = "ui_pause";
inline constexpr const char* kSound = "ui_sound";
inline constexpr const char* kVibrate = "ui_vibrate";
inline constexpr const char* kStreak = "ui_streak";
inline constexpr const char* kBest = "ui_best";
inline constexpr const char* kYourNumber = "ui_your_number";
inline constexpr const char* kDoorNumber = "ui_door_number";
inline constexpr const char* kTutorialTitle = "ui_tuto_title";
inline constexpr const char* kTutorialText = "ui_tuto_text";
inline constexpr const char* kOk = "ui_ok";

// Services: ranking, achievements, sharing, rating and the gem video.
inline constexpr const char* kRanking = "ui_ranking";
inline constexpr const char* kAchievements = "ui_achievements";
inline constexpr const char* kShare = "ui_share";
inline constexpr const char* kRate = "ui_rate";
inline constexpr const char* kClose = "ui_close";
// The title's question before the back key quits.
inline constexpr const char* kQuitAsk = "ui_quit_ask";
inline constexpr const char* kQuit = "ui_quit";
inline constexpr const char* kStay = "ui_stay";
inline constexpr const char* kBoardStage = "ui_board_stage";
inline constexpr const char* kBoardPerfect = "ui_board_perfect";
inline constexpr const char* kBoardDaily = "ui_board_daily";
inline constexpr const char* kNoRecord = "ui_no_record";
// The device's own player on the game's own ranking, unnamed by any account.
inline constexpr const char* kPlayerWord = "ui_player";
inline constexpr const char* kStageWord = "ui_stage_word";
inline constexpr const char* kShareCopied = "ui_share_copied";
inline constexpr const char* kGemVideo = "ui_gem_video";
// The notice over every screen that a data file is damaged.
inline constexpr const char* kDataDamaged = "ui_data_damaged";
// The opening, the title and the attract mode.
inline constexpr const char* kOpening1 = "op_1";
inline constexpr const char* kOpening2 = "op_2";
inline constexpr const char* kPlay = "ui_play";
inline constexpr const char* kTagline = "ui_tagline";
inline constexpr const char* kDemo = "ui_demo";

// The stage of the day.
inline constexpr const char* kDaily = "ui_daily";
inline constexpr const char* kDailyStreak = "ui_daily_streak";      // before the day count
inline constexpr const char* kDailyDone = "ui_daily_done";          // today's result is in
inline constexpr const char* kDailyPractice = "ui_daily_practice";  // a try that does not count
inline constexpr const char* kDailyCleared = "ui_daily_cleared";    // the clear window's line
inline constexpr const char* kDailyShare = "ui_daily_share";        // the shared text's heading
inline constexpr const char* kDailyNotCleared = "ui_daily_not_cleared";

// The line under the board on the stage that introduces an idea.
inline constexpr const char* kLessonMinus = "lesson_minus";
inline constexpr const char* kLessonTight = "lesson_tight";
inline constexpr const char* kLessonZero = "lesson_zero";
inline constexpr const char* kLessonNegativeDoor = "lesson_negative_door";
inline constexpr const char* kLessonDecoy = "lesson_decoy";
inline constexpr const char* kLessonStepBack = "lesson_step_back";
inline constexpr const char* kLessonTallBoard = "lesson_tall_board";
inline constexpr const char* kLessonTwoMinus = "lesson_two_minus";
inline constexpr const char* kLessonWideBoard = "lesson_wide_board";
inline constexpr const char* kLessonMinusStar = "lesson_minus_star";
inline constexpr const char* kLessonLongWay = "lesson_long_way";
inline constexpr const char* kLessonDoorInside = "lesson_door_inside";
// The stage select and the hint.
inline constexpr const char* kStages = "ui_stages";
inline constexpr const char* kBack = "ui_back";
inline constexpr const char* kHint = "ui_hint";
inline constexpr const char* kHintNoGems = "ui_hint_no_gems";
inline constexpr const char* kHintNoWay = "ui_hint_no_way";

// The title's text size toggle, by the state it shows (its spoken name).
inline constexpr const char* kLargeTextOn = "ui_large_text_on";
inline constexpr const char* kLargeTextOff = "ui_large_text_off";
// The title's reduced motion toggle, by the state it shows.
inline constexpr const char* kReduceMotionOn = "ui_reduce_motion_on";
inline constexpr const char* kReduceMotionOff = "ui_reduce_motion_off";
// The sound and vibration toggles (the title's and the side menu's) and the side menu's button,
// as a screen reader names them.
inline constexpr const char* kSoundOn = "ui_sound_on";
inline constexpr const char* kSoundOff = "ui_sound_off";
inline constexpr const char* kVibrateOn = "ui_vibrate_on";
inline constexpr const char* kVibrateOff = "ui_vibrate_off";
inline constexpr const char* kMenu = "ui_menu";

// The shop.
inline constexpr const char* kBuy = "ui_buy";  // the play button shares the title's kPlay
inline constexpr const char* kInUse = "shop_in_use";
inline constexpr const char* kOwned = "shop_owned";
inline constexpr const char* kFree = "shop_free";  // the price of a skin that costs nothing
// The stage a locked skin waits for; "{n}" stands for its number.
inline constexpr const char* kOpensAfter = "shop_opens";
// A skin's name: this prefix and its picture's name after "shop_" ("skin_wood").
inline constexpr const char* kSkinNamePrefix = "skin_";

inline constexpr std::array kAll{
    kLoading,
    kLessonMinus,
    kLessonTight,
    kLessonZero,
    kLessonNegativeDoor,
    kLessonDecoy,
    kLessonStepBack,
    kLessonTallBoard,
    kLessonTwoMinus,
    kLessonWideBoard,
    kLessonMinusStar,
    kLessonLongWay,
    kLessonDoorInside,
    kFailMessage,
    kClearMessage,
    kReasonOutOfMoves,
    kFailTitle,
    kClearTitle,
    kPauseTitle,
    kGradePerfect,
    kGradeGreat,
    kGradeGood,
    kGradeClear,
    kReasonMismatch,
    kGemWord,
    kNext,
    kRetry,
    kShop,
    kHome,
    kResume,
    kSkipVideo,
    kSkip,
    kPause,
    kSound,
    kVibrate,
    kStreak,
    kBest,
    kYourNumber,
    kDoorNumber,
    kTutorialTitle,
    kTutorialText,
    kOk,
    kRanking,
    kAchievements,
    kShare,
    kRate,
    kClose,
    kQuitAsk,
    kQuit,
    kStay,
    kBoardStage,
    kBoardPerfect,
    kNoRecord,
    kStageWord,
    kShareCopied,
    kGemVideo,
    kOpening1,
    kOpening2,
    kPlay,
    kTagline,
    kDemo,
    kBuy,
    kDataDamaged,
    kPlayerWord,
    kSkipStage,
    kInUse,
    kOwned,
    kFree,
    kOpensAfter,
    kDaily,
    kDailyStreak,
    kDailyDone,
    kDailyPractice,
    kDailyCleared,
    kDailyShare,
    kDailyNotCleared,
    kBoardDaily,
    kStages,
    kBack,
    kHint,
    kHintNoGems,
    kHintNoWay,
    kLargeTextOn,
    kLargeTextOff,
    kReduceMotionOn,
    kReduceMotionOff,
    kSoundOn,
    kSoundOff,
    kVibrateOn,
    kVibrateOff,
    kMenu,
};

}  // namespace numbox::text
