// The synthesised effects and the mixer with its global pause.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "backends/desktop/mixer.h"
#include "backends/desktop/sound_synth.h"

namespace {

using platform::Sound;
// Samples per second for both the synthesiser and the mixer. The mixer tests compare their output
// with synthesize() sample for sample, so the two must use the same rate.
constexpr int kRate = 48000;

const std::vector<Sound> kAll = {Sound::BoxPlus,     Sound::BoxMinus,   Sound::Star,
                                 Sound::DoorCleared, Sound::DoorFailed, Sound::Button};

// Upward zero crossings per second over a stretch of samples: the pitch of a plain tone.
double pitch(const std::vector<float>& s, std::size_t from, std::size_t to) {
  int crossings = 0;
  // The comparison adds 0 or 1. Only a step from below zero to zero or above counts, so a run of
  // zeros after a negative sample is one crossing. Starting at from + 1 keeps s[i - 1] inside the
  // stretch.
  for (std::size_t i = from + 1; i < to; ++i) crossings += s[i - 1] < 0 && s[i] >= 0;
  // Ten crossings in 2400 samples give 10 * 48000 / 2400 = 200 per second. The stretch must not be
  // empty, as its length is the divisor.
  return crossings * double(kRate) / double(to - from);
}

TEST(SoundSynth, EveryEffectIsShortAudibleAndStartsAndStopsWithoutAClick) {
  for (Sound sound : kAll) {
    SCOPED_TRACE(int(sound));
    const std::vector<float> s = desktop::synthesize(sound, kRate);
    ASSERT_FALSE(s.empty());
    EXPECT_LE(s.size(), std::size_t(kRate / 5));  // under 200 ms
    float peak = 0;
    for (float v : s) peak = std::max(peak, std::abs(v));
    EXPECT_GT(peak, 0.2f);
    EXPECT_LE(peak, 1.0f);
    // A jump from or to silence is a click.
    EXPECT_LT(std::abs(s.front()), 0.01f);
    EXPECT_LT(std::abs(s.back()), 0.01f);
    // 48 samples are the first millisecond at this rate, so the effect has to swell up rather than
    // start near full strength.
    for (std::size_t i = 1; i < 48; ++i) EXPECT_LT(std::abs(s[i]), peak * 0.5f) << i;
  }
  // Each sound is its own.
  for (std::size_t a = 0; a < kAll.size(); ++a) {
    // Starting at a + 1 compares each pair once and never a sound with itself.
    for (std::size_t b = a + 1; b < kAll.size(); ++b) {
      EXPECT_NE(desktop::synthesize(kAll[a], kRate), desktop::synthesize(kAll[b], kRate));
    }
  }
}

TEST(SoundSynth, APlusBoxRisesAndAMinusBoxFalls) {
  const std::vector<float> plus = desktop::synthesize(Sound::BoxPlus, kRate);
  const std::vector<float> minus = desktop::synthesize(Sound::BoxMinus, kRate);
  const std::size_t p = plus.size(), m = minus.size();
  // The last third must be more than 1.2 times as high as the first: a start at 500 Hz needs an
  // end above 600 Hz. The middle third is left out.
  EXPECT_GT(pitch(plus, p * 2 / 3, p), pitch(plus, 0, p / 3) * 1.2);
  EXPECT_LT(pitch(minus, m * 2 / 3, m), pitch(minus, 0, m / 3) / 1.2);
}

// Each call moves the playing voices on by this many samples, so successive calls return
// successive stretches of sound. The 7 is neither silence nor within -1 to 1, so a mixer that
// added to the buffer or left part of it alone would fail the checks.
std::vector<float> mix(desktop::Mixer& mixer, std::size_t frames) {
  std::vector<float> out(frames, 7.0f);  // stale data in the device's buffer
  mixer.mix(out.data(), out.size());
  return out;
}

bool silent(const std::vector<float>& s) {
  // Silence means exact zeros, not merely quiet samples.
  return std::all_of(s.begin(), s.end(), [](float v) { return v == 0.0f; });
}

TEST(Mixer, PlaysAnEffectToItsEndThenFallsSilent) {
  desktop::Mixer mixer(kRate);
  EXPECT_TRUE(silent(mix(mixer, 256)));
  const std::vector<float> clip = desktop::synthesize(Sound::Star, kRate);
  mixer.play(Sound::Star);
  std::vector<float> heard;
  // Runs at least 512 samples past the clip's end, so there is a tail to check for silence.
  while (heard.size() < clip.size() + 512) {
    const std::vector<float> part = mix(mixer, 500);  // not a divisor of the clip's length
    heard.insert(heard.end(), part.begin(), part.end());
  }
  // Exact equality holds only if a single voice passes through the mixer unscaled and no sample is
  // lost or repeated between blocks.
  EXPECT_TRUE(std::equal(clip.begin(), clip.end(), heard.begin()));
  EXPECT_TRUE(std::all_of(heard.begin() + std::ptrdiff_t(clip.size()), heard.end(),
                          [](float v) { return v == 0.0f; }));
  EXPECT_EQ(mixer.playing(), 0);
}

TEST(Mixer, PauseSilencesEverythingHoldsWhatPlaysAndRefusesNewSounds) {
  desktop::Mixer mixer(kRate);
  const std::vector<float> clip = desktop::synthesize(Sound::DoorCleared, kRate);
  mixer.play(Sound::DoorCleared);
  const std::vector<float> before = mix(mixer, 1000);

  mixer.set_paused(true);
  EXPECT_TRUE(mixer.paused());
  mixer.play(Sound::Button);
  // If the pause merely muted the output, these 4000 frames would move the chord on and the
  // comparison with clip.begin() + 1000 below would fail.
  EXPECT_TRUE(silent(mix(mixer, 4000)));

  mixer.set_paused(false);
  const std::vector<float> after = mix(mixer, 1000);
  // The chord goes on where it stopped, and the button pressed meanwhile never sounds.
  EXPECT_TRUE(std::equal(after.begin(), after.end(), clip.begin() + 1000));
  EXPECT_EQ(mixer.playing(), 1);
}

TEST(Mixer, ManySoundsAtOnceStayWithinRangeAndTheOldestGiveWay) {
  desktop::Mixer mixer(kRate);
  // All voices play the same effect from the same sample, so their peaks fall together and add up,
  // which is the hardest case for the range check.
  for (std::size_t i = 0; i < desktop::Mixer::kMaxVoices + 4; ++i) mixer.play(Sound::DoorFailed);
  EXPECT_EQ(mixer.playing(), int(desktop::Mixer::kMaxVoices));
  const std::vector<float> out = mix(mixer, 4000);
  EXPECT_TRUE(std::all_of(out.begin(), out.end(), [](float v) { return v >= -1 && v <= 1; }));
  // Without this, a mixer that wrote only zeros would pass the range check.
  EXPECT_FALSE(silent(out));
}

}  // namespace
