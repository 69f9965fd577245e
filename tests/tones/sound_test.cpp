// Every cue of the tone table rendered through the mixer offline and measured as a listener hears
// it: loudness, peak, edges, pitch, spectrum; and the mixer's limiter, voice cap and pause.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "backends/tones/mixer.h"
#include "backends/tones/sound_synth.h"
#include "backends/tones/tone_table.h"
#include "tests/tones/audio_measure.h"

namespace {

using platform::Sound;
namespace am = audio_measure;
constexpr int kRate = 48000;

// Everything the mixer gives for one cue played alone, to its end.
std::vector<float> heard(Sound sound, int step = 0) {
  tones::Mixer mixer(kRate);
  mixer.play(sound, step);
  std::vector<float> out;
  while (mixer.playing() > 0 || out.empty()) {
    std::vector<float> block(500, 7.0f);  // stale data in the device's buffer
    mixer.mix(block.data(), block.size());
    out.insert(out.end(), block.begin(), block.end());
  }
  return out;
}

struct Cue {
  Sound sound;
  const char* name;
  double loudness;  // dB(A) of full scale
};
// The contacts sit together; the clear stands over them, the perfect clear over that; the
// screens' own sounds stay under play.
const Cue kCues[] = {
    {Sound::BoxPlus, "plus", -21},
    {Sound::BoxMinus, "minus", -21},
    {Sound::Star, "star", -21},
    {Sound::DoorCleared, "clear", -17},
    {Sound::DoorFailed, "wrong door", -21},
    {Sound::Button, "button", -30},
    {Sound::PerfectClear, "perfect", -15.5},
    {Sound::OutOfMoves, "out of moves", -21},
    {Sound::Opening, "opening", -25},
    {Sound::Title, "title", -24},
    {Sound::ShopBuy, "buy", -21},
    {Sound::ShopRefused, "refused", -23},
    {Sound::TallyStar, "tally star", -22},
    {Sound::TallyGem, "tally gem", -27},
    {Sound::Hint, "hint", -24},
    {Sound::StageSelect, "stage select", -27},
};

TEST(Cues, EachHasItsLoudnessNoSampleNearTheLimitAndCleanEdges) {
  ASSERT_EQ(std::size(kCues), std::size_t(platform::kSoundCount));
  for (const Cue& c : kCues) {
    SCOPED_TRACE(c.name);
    const std::vector<float> s = heard(c.sound);
    EXPECT_NEAR(am::loudness_db(s, kRate), c.loudness, 1.0);
    EXPECT_LT(am::peak(s), tones::kLimiterKnee);  // alone, a cue never reaches the limiter
    // A jump from or to silence is a click: the first and last millisecond move gently.
    EXPECT_LT(am::largest_step(s, 0, 48), 0.02f);
    std::size_t end = s.size();
    while (end > 0 && s[end - 1] == 0.0f) --end;
    EXPECT_LT(am::largest_step(s, end > 48 ? end - 48 : 0, end + 1), 0.02f);
  }
}

TEST(Cues, TheClearIsTheLoudestMomentAndLastsLongEnoughToBeHeard) {
  const double clear = am::loudness_db(heard(Sound::DoorCleared), kRate);
  const double perfect = am::loudness_db(heard(Sound::PerfectClear), kRate);
  for (const Cue& c : kCues) {
    if (c.sound == Sound::DoorCleared || c.sound == Sound::PerfectClear) continue;
    EXPECT_GT(clear, am::loudness_db(heard(c.sound), kRate) + 2) << c.name;
  }
  EXPECT_GT(perfect, clear);
  for (Sound sound : {Sound::DoorCleared, Sound::PerfectClear}) {
    const double seconds = double(tones::synthesize(sound, 0, kRate).size()) / kRate;
    EXPECT_GE(seconds, 0.6);
    EXPECT_LE(seconds, 1.0);
  }
  EXPECT_GT(tones::synthesize(Sound::PerfectClear, 0, kRate).size(),
            tones::synthesize(Sound::DoorCleared, 0, kRate).size());
}

TEST(Cues, TheFailuresReadOnASmallSpeaker) {
  // A phone's or laptop's speaker gives little under 300 Hz.
  for (Sound sound : {Sound::DoorFailed, Sound::OutOfMoves}) {
    EXPECT_GT(am::share_above(tones::synthesize(sound, 0, kRate), kRate, 300), 0.9) << int(sound);
  }
  EXPECT_NE(tones::synthesize(Sound::DoorFailed, 0, kRate),
            tones::synthesize(Sound::OutOfMoves, 0, kRate));
}

TEST(Cues, PlusRisesMinusFallsAndRunsAndStarsClimb) {
  const std::vector<float> plus = tones::synthesize(Sound::BoxPlus, 0, kRate);
  const std::vector<float> minus = tones::synthesize(Sound::BoxMinus, 0, kRate);
  const std::size_t p = plus.size(), m = minus.size();
  EXPECT_GT(am::pitch(plus, kRate, p * 2 / 3, p), am::pitch(plus, kRate, 0, p / 3) * 1.2);
  EXPECT_LT(am::pitch(minus, kRate, m * 2 / 3, m), am::pitch(minus, kRate, 0, m / 3) / 1.2);
  // Each step of a climbing cue sits higher than the last; past its top it holds there.
  for (Sound sound : {Sound::BoxPlus, Sound::Star, Sound::TallyStar}) {
    SCOPED_TRACE(int(sound));
    ASSERT_GT(tones::steps(sound), 2);
    double last = 0;
    for (int step = 0; step < tones::steps(sound); ++step) {
      const std::vector<float> s = tones::synthesize(sound, step, kRate);
      const double now = am::pitch(s, kRate, 0, s.size() / 2);
      EXPECT_GT(now, last * 1.05) << step;
      last = now;
    }
    EXPECT_EQ(tones::synthesize(sound, tones::steps(sound) + 3, kRate),
              tones::synthesize(sound, tones::steps(sound) - 1, kRate));
  }
}

std::vector<float> mix(tones::Mixer& mixer, std::size_t frames) {
  std::vector<float> out(frames, 7.0f);
  mixer.mix(out.data(), out.size());
  return out;
}

bool silent(const std::vector<float>& s) {
  return std::all_of(s.begin(), s.end(), [](float v) { return v == 0.0f; });
}

TEST(Mixer, PlaysAnEffectThroughTheMasterGainToItsEndThenFallsSilent) {
  tones::Mixer mixer(kRate);
  EXPECT_TRUE(silent(mix(mixer, 256)));
  const std::vector<float> clip = tones::synthesize(Sound::Star, 0, kRate);
  const std::vector<float> s = heard(Sound::Star);
  ASSERT_GE(s.size(), clip.size());
  for (std::size_t i = 0; i < clip.size(); i += 97) {
    EXPECT_FLOAT_EQ(s[i], tones::limit(tones::kMasterGain * clip[i])) << i;
  }
  EXPECT_TRUE(std::all_of(s.begin() + std::ptrdiff_t(clip.size()), s.end(),
                          [](float v) { return v == 0.0f; }));
}

TEST(Mixer, PauseFadesOutDropsWhatPlayedAndRefusesNewSounds) {
  tones::Mixer mixer(kRate);
  mixer.play(Sound::PerfectClear);
  std::vector<float> s = mix(mixer, 4000);  // well into the chord
  mixer.set_paused(true);
  EXPECT_TRUE(mixer.paused());
  mixer.play(Sound::Button);
  const std::vector<float> fading = mix(mixer, 2000);
  s.insert(s.end(), fading.begin(), fading.end());
  // No click where the pause cut in: the sound fades over a few milliseconds, then nothing.
  EXPECT_LT(am::largest_step(s, 3990, 4400), 0.02f);
  EXPECT_TRUE(silent(std::vector<float>(fading.begin() + 600, fading.end())));
  EXPECT_EQ(mixer.playing(), 0);

  mixer.set_paused(false);
  // The chord held at the pause does not come back, nor the button pressed meanwhile.
  EXPECT_TRUE(silent(mix(mixer, 4000)));
}

TEST(Mixer, ManySoundsAtOnceMeetTheLimiterAndTheOldestFadesOut) {
  tones::Mixer mixer(kRate);
  for (int i = 0; i < 3; ++i) mixer.play(Sound::Star, i);
  for (std::size_t i = 0; i < tones::Mixer::kMaxVoices + 4; ++i) mixer.play(Sound::DoorFailed);
  const std::vector<float> out = mix(mixer, 6000);
  EXPECT_FALSE(silent(out));
  EXPECT_LT(am::peak(out), 1.0f);  // bent under full scale, never clamped
  EXPECT_LT(am::largest_step(out, 0, out.size()), 0.35f);
  // The ones that gave way are gone after their fade; the cap holds.
  EXPECT_LE(mixer.playing(), int(tones::Mixer::kMaxVoices));
}

}  // namespace
