/*
 * Holds the partials of each cue and the arithmetic that shapes them. A cue's home partials are
 * looked up by sound, copied, and transposed by the ratio of the requested step; the envelope then
 * gives a partial's amplitude at a moment, and the limiter bends a finished sample. The tables are
 * constant and the functions keep no state, so calls need no order.
 */
#include "backends/tones/tone_table.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace tones {
namespace {

using platform::Sound;
constexpr Wave S = Wave::Sine;
constexpr Wave T = Wave::Triangle;

// { at, length, wave, from, to, level, attack, decay }
// clang-format off
constexpr Partial kPlus[] = {{0, 0.09f, S, 520, 880, 0.2609f, 0.006f, 8},
                             {0, 0.09f, S, 1040, 1760, 0.06523f, 0.006f, 14}};
// The glide falls where the Plus cue's rises, and the second partial stays an octave above the
// first throughout.
constexpr Partial kMinus[] = {{0, 0.1f, S, 700, 380, 0.2926f, 0.006f, 8},
                              {0, 0.1f, S, 1400, 760, 0.05852f, 0.006f, 14}};
constexpr Partial kStar[] = {{0, 0.2f, S, 1318.5f, 1318.5f, 0.2932f, 0.004f, 14},
                             {0.02f, 0.18f, S, 1975.5f, 1975.5f, 0.1759f, 0.004f, 18},
                             {0, 0.12f, S, 2637, 2637, 0.05863f, 0.004f, 30}};
// C-E-G-C rolled up, then held as a chord with its octave above: the moment the stage is won.
constexpr Partial kClear[] = {{0, 0.62f, T, 523.3f, 523.3f, 0.3598f, 0.008f, 3},
                              {0.1f, 0.52f, T, 659.3f, 659.3f, 0.3238f, 0.008f, 3},
                              {0.2f, 0.48f, T, 784.0f, 784.0f, 0.3238f, 0.008f, 3},
                              {0.3f, 0.42f, S, 1046.5f, 1046.5f, 0.3598f, 0.008f, 3},
                              {0.3f, 0.42f, S, 2093, 2093, 0.08994f, 0.008f, 6}};
// The same roll, a fifth higher at the top and with a sparkle over it.
constexpr Partial kPerfect[] = {{0, 0.8f, T, 523.3f, 523.3f, 0.3748f, 0.008f, 2.5f},
                                {0.09f, 0.71f, T, 659.3f, 659.3f, 0.3353f, 0.008f, 2.5f},
                                {0.18f, 0.62f, T, 784.0f, 784.0f, 0.3353f, 0.008f, 2.5f},
                                {0.27f, 0.55f, S, 1046.5f, 1046.5f, 0.3748f, 0.008f, 2.5f},
                                {0.36f, 0.5f, S, 1568, 1568, 0.2761f, 0.008f, 3},
                                {0.45f, 0.35f, S, 2093, 2093, 0.1775f, 0.004f, 6},
                                {0.55f, 0.35f, S, 2637, 2637, 0.1381f, 0.004f, 6}};
// Two falling notes in the speaker's range (a phone plays little under 300 Hz).
constexpr Partial kWrongDoor[] = {{0, 0.12f, T, 466.2f, 440, 0.4088f, 0.006f, 4},
                                  {0, 0.12f, S, 932.3f, 880, 0.1202f, 0.006f, 8},
                                  {0.15f, 0.16f, T, 392, 370, 0.4088f, 0.006f, 4},
                                  {0.15f, 0.16f, S, 784, 740, 0.1202f, 0.006f, 8}};
// Three steps down: the moves ran out.
constexpr Partial kOutOfMoves[] = {{0, 0.12f, T, 523.3f, 510, 0.4437f, 0.006f, 4},
                                   {0.14f, 0.12f, T, 440, 428, 0.4437f, 0.006f, 4},
                                   {0.28f, 0.22f, T, 392, 370, 0.4733f, 0.006f, 5},
                                   {0.28f, 0.22f, S, 784, 740, 0.1183f, 0.006f, 8}};
constexpr Partial kButton[] = {{0, 0.03f, S, 1800, 1500, 0.09207f, 0.002f, 60}};
constexpr Partial kOpening[] = {{0, 0.5f, S, 392, 392, 0.1795f, 0.08f, 3},
                                {0.12f, 0.4f, S, 587.3f, 587.3f, 0.1571f, 0.06f, 3},
                                {0.24f, 0.3f, S, 784, 784, 0.1122f, 0.04f, 4}};
constexpr Partial kTitle[] = {{0, 0.16f, S, 659.3f, 659.3f, 0.2094f, 0.004f, 10},
                              {0.09f, 0.22f, S, 987.8f, 987.8f, 0.2094f, 0.004f, 9}};
// The second note starts at 0.07 s, exactly where the first ends, so the two join without a gap.
constexpr Partial kShopBuy[] = {{0, 0.07f, S, 987.8f, 987.8f, 0.2723f, 0.003f, 12},
                                {0.07f, 0.22f, S, 1318.5f, 1318.5f, 0.2723f, 0.003f, 9},
                                {0.07f, 0.22f, S, 2637, 2637, 0.04189f, 0.003f, 20}};
// One low note struck twice, with 0.03 s of silence between the first's end and the second's
// start.
constexpr Partial kShopRefused[] = {{0, 0.07f, T, 330, 320, 0.4489f, 0.004f, 6},
                                    {0.1f, 0.09f, T, 330, 310, 0.4489f, 0.004f, 6}};
constexpr Partial kTallyStar[] = {{0, 0.25f, S, 880, 880, 0.3126f, 0.004f, 10},
                                  {0, 0.2f, S, 1760, 1760, 0.09618f, 0.004f, 16}};
constexpr Partial kTallyGem[] = {{0, 0.09f, S, 2093, 2637, 0.1242f, 0.003f, 18}};
constexpr Partial kHint[] = {{0, 0.16f, S, 660, 880, 0.2218f, 0.01f, 8},
                             {0.1f, 0.14f, S, 990, 990, 0.1331f, 0.01f, 10}};
constexpr Partial kStageSelect[] = {{0, 0.1f, S, 740, 740, 0.1589f, 0.003f, 16},
                                    {0, 0.08f, S, 1480, 1480, 0.03972f, 0.003f, 24}};
// clang-format on

// A run of Plus boxes climbs a whole tone a box; the stars climb a major triad.
constexpr std::array<float, 6> kRunRatios = {1.0f, 1.1225f, 1.2599f, 1.4142f, 1.5874f, 1.7818f};
// Equal-tempered steps of 0, 4 and 7 semitones: at the last, the star's 1318.5 Hz becomes about
// 1975.5 Hz.
constexpr std::array<float, 3> kTriadRatios = {1.0f, 1.2599f, 1.4983f};

// An empty span marks a cue that never climbs; steps() and the transposing partials() both rely on
// that. A new climbing cue needs its case here.
std::span<const float> ratios(Sound sound) {
  switch (sound) {
    case Sound::BoxPlus:
      return kRunRatios;
    case Sound::Star:
    case Sound::TallyStar:
      return kTriadRatios;
    default:
      return {};
  }
}

}  // namespace

// The span views a constant table, so it stays valid for the whole run. There is no default case:
// a value outside the enum falls through to an empty span.
std::span<const Partial> partials(Sound sound) {
  switch (sound) {
    case Sound::BoxPlus:
      return kPlus;
    case Sound::BoxMinus:
      return kMinus;
    case Sound::Star:
      return kStar;
    case Sound::DoorCleared:
      return kClear;
    case Sound::DoorFailed:
      return kWrongDoor;
    case Sound::Button:
      return kButton;
    case Sound::PerfectClear:
      return kPerfect;
    case Sound::OutOfMoves:
      return kOutOfMoves;
    case Sound::Opening:
      return kOpening;
    case Sound::Title:
      return kTitle;
    case Sound::ShopBuy:
      return kShopBuy;
    case Sound::ShopRefused:
      return kShopRefused;
    case Sound::TallyStar:
      return kTallyStar;
    case Sound::TallyGem:
      return kTallyGem;
    case Sound::Hint:
      return kHint;
    case Sound::StageSelect:
      return kStageSelect;
  }
  return {};
}

int steps(Sound sound) {
  // A cue without ratios still counts one step, its home pitch, so a loop over the steps renders
  // it once.
  return std::max<int>(1, int(ratios(sound).size()));
}

std::vector<Partial> partials(Sound sound, int step) {
  const std::span<const Partial> home = partials(sound);
  // A copy, because the scaling below must not touch the shared table.
  std::vector<Partial> out(home.begin(), home.end());
  const std::span<const float> r = ratios(sound);
  if (r.empty()) return out;
  // A step past the end stays on the top note: step 9 of the Plus run uses the sixth ratio,
  // 1.7818. Step 2 turns its 520 to 880 Hz glide into about 655 to 1109 Hz.
  const float ratio = r[std::size_t(std::clamp(step, 0, int(r.size()) - 1))];
  for (Partial& p : out) {
    p.from *= ratio;
    p.to *= ratio;
  }
  return out;
}

float release_start(const Partial& p) {
  return p.length * (1.0f - kReleaseShare);
}

float release_level(const Partial& p) {
  // At exactly this moment the envelope's release factor is 1, so the result is the decayed level
  // before the final fall.
  return envelope(p, release_start(p));
}

float envelope(const Partial& p, float t) {
  if (t < 0 || t >= p.length) return 0;
  // Comes before the decay, so an attack must end before the release starts, as it does in every
  // table row. An attack of 0 never reaches the division.
  if (t < p.attack) return p.level * t / p.attack;
  // Time stops at the release start, which freezes the decay there and lets the last fifth be a
  // straight line. For the button (0.03 s, level 0.09207, decay 60) the release starts at 0.024 s
  // with about 0.0246 left; at 0.027 s half of that remains.
  const float held = p.level * std::exp(-p.decay * (std::min(t, release_start(p)) - p.attack));
  if (t < release_start(p)) return held;
  return held * (p.length - t) / (p.length - release_start(p));
}

float limit(float sample) {
  const float size = std::abs(sample);
  if (size <= kLimiterKnee) return sample;
  const float room = 1.0f - kLimiterKnee;
  // The slope at the knee is 1, so the curve joins the straight part without a corner. A size of
  // 1.0 comes out as about 0.93.
  const float bent = kLimiterKnee + room * std::tanh((size - kLimiterKnee) / room);
  // In float the tanh can round to exactly 1, so the cap keeps the result under full scale; it
  // takes over from a size of about 1.66. The sign, taken off above, returns here.
  return std::copysign(std::min(bent, 0.999f), sample);
}

}  // namespace tones
