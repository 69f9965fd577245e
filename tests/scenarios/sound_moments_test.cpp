// What a player hears and feels at each moment of a stage: climbing cues for a run of Plus boxes
// and for the stars, the brighter clear for a perfect one, a tick for every button, the result
// window's tally, and the clear's and fail's vibration patterns (none with vibration off).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/game_manager.h"
#include "platform/audio.h"
#include "platform/device.h"
#include "save/saved_keys.h"
#include "tests/support/stage_world.h"

namespace {

using platform::Buzz;
using platform::Sound;
using testing_support::StageWorld;

// Three Plus boxes in a row to the corner, then up to the door, which wants their sum.
std::vector<std::string> run_to_door(const std::string& stars) {
  const std::string r = StageWorld::record(4, 2, 0, 7, 10, "1,2,3,3,0,0,0,9", stars);
  return {r, r, r};
}

// Stage 2: the first stage opens its menu by itself.
const testing_support::StageWorldOptions kStage2{.stage = 2};

struct Heard {
  Sound sound;
  int step;
  bool operator==(const Heard&) const = default;
};

std::vector<Heard> heard(StageWorld& s, Sound only) {
  std::vector<Heard> out;
  const auto& played = s.host().audio().played();
  for (std::size_t i = 0; i < played.size(); ++i) {
    if (played[i] == only) out.push_back({played[i], s.host().audio().steps()[i]});
  }
  return out;
}

TEST(SoundMoments, ARunOfPlusBoxesClimbsAndAPlainClearSoundsAndBuzzesAsOne) {
  StageWorld s(run_to_door("0,0,0"), kStage2);
  ASSERT_TRUE(s.ready());
  s.run(0.5);
  s.host().audio().clear();
  s.steps("R R R U");
  s.run(3);
  EXPECT_EQ(heard(s, Sound::BoxPlus),
            (std::vector<Heard>{{Sound::BoxPlus, 0}, {Sound::BoxPlus, 1}, {Sound::BoxPlus, 2}}));
  EXPECT_EQ(heard(s, Sound::DoorCleared).size(), 1u);
  EXPECT_TRUE(heard(s, Sound::PerfectClear).empty());
  EXPECT_EQ(s.host().device().patterns(), std::vector<Buzz>{Buzz::Clear});
  EXPECT_EQ(s.host().device().vibrations(), 4);  // one a contact, as ever
}

TEST(SoundMoments, StarsClimbOnTheBoardAndInTheTallyAndAPerfectClearSoundsBrighter) {
  StageWorld s(run_to_door("1,2,3"), kStage2);
  ASSERT_TRUE(s.ready());
  s.run(0.5);
  s.host().audio().clear();
  s.steps("R R R U");
  s.run(6);  // the window's stars, grade and gem count
  EXPECT_EQ(heard(s, Sound::Star),
            (std::vector<Heard>{{Sound::Star, 0}, {Sound::Star, 1}, {Sound::Star, 2}}));
  EXPECT_EQ(heard(s, Sound::PerfectClear).size(), 1u);
  EXPECT_TRUE(heard(s, Sound::DoorCleared).empty());
  EXPECT_EQ(
      heard(s, Sound::TallyStar),
      (std::vector<Heard>{{Sound::TallyStar, 0}, {Sound::TallyStar, 1}, {Sound::TallyStar, 2}}));
  EXPECT_EQ(heard(s, Sound::TallyGem).size(), 1u);
}

TEST(SoundMoments, RunningOutOfMovesSoundsAndBuzzesTheFailButNotWithVibrationOff) {
  for (const bool vibration_on : {true, false}) {
    SCOPED_TRACE(vibration_on);
    StageWorld s(run_to_door("0,0,0"), kStage2);
    ASSERT_TRUE(s.ready());
    s.run(0.5);
    s.saved().set(numbox::keys::kVibrateOn, vibration_on ? 0 : 1);
    s.host().audio().clear();
    numbox::GameManager& gm = s.gm();
    numbox::rules::WalkState out = gm.Play().now();
    out.result = numbox::rules::GameStep::OutOfMoves;
    gm.PlayStage(gm.Play().stage(), out);
    gm.WinOpen();
    s.run(1);
    EXPECT_EQ(heard(s, Sound::OutOfMoves).size(), 1u);
    EXPECT_EQ(s.host().device().patterns(),
              vibration_on ? std::vector<Buzz>{Buzz::Fail} : std::vector<Buzz>{});
  }
}

TEST(SoundMoments, EveryButtonTicks) {
  StageWorld s(run_to_door("0,0,0"), kStage2);
  ASSERT_TRUE(s.ready());
  s.run(0.5);
  s.host().audio().clear();
  ASSERT_TRUE(s.host().tap("PauseBtn"));
  s.run(0.5);
  EXPECT_EQ(heard(s, Sound::Button).size(), 1u);
}

}  // namespace
