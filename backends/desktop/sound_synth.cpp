#include "backends/desktop/sound_synth.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace desktop {
namespace {

constexpr float kPeak = 0.5f;
constexpr float kAttack = 0.006f;  // seconds

// One partial: a frequency glide from `from` to `to` Hz, starting `at` seconds in, lasting
// `length`, decaying by `decay` per second after its attack.
struct Partial {
  float from, to;
  float at, length;
  float level = 1;
  float decay = 0;
};

std::vector<float> render(const std::vector<Partial>& partials, int sample_rate) {
  float total = 0;
  for (const Partial& p : partials) total = std::max(total, p.at + p.length);
  std::vector<float> out(std::size_t(total * float(sample_rate)) + 1, 0.0f);
  for (const Partial& p : partials) {
    const std::size_t first = std::size_t(p.at * float(sample_rate));
    const std::size_t count = std::size_t(p.length * float(sample_rate));
    double phase = 0;
    for (std::size_t i = 0; i < count && first + i < out.size(); ++i) {
      const float t = float(i) / float(sample_rate);
      const float along = float(i) / float(count);
      const float freq = p.from + (p.to - p.from) * along;
      phase += 2.0 * std::numbers::pi * double(freq) / double(sample_rate);
      const float attack = std::min(1.0f, t / kAttack);
      // The last fifth fades to nothing, whatever the decay left.
      const float tail = std::min(1.0f, (1.0f - along) * 5.0f);
      const float envelope = attack * tail * std::exp(-p.decay * t);
      out[first + i] += p.level * envelope * float(std::sin(phase));
    }
  }
  float peak = 0;
  for (float s : out) peak = std::max(peak, std::abs(s));
  if (peak > 0) {
    for (float& s : out) s *= kPeak / peak;
  }
  return out;
}

}  // namespace

std::vector<float> synthesize(platform::Sound sound, int sample_rate) {
  using platform::Sound;
  switch (sound) {
    case Sound::BoxPlus:  // a rising blip
      return render({{520, 880, 0, 0.09f, 1, 8}, {1040, 1760, 0, 0.09f, 0.25f, 14}}, sample_rate);
    case Sound::BoxMinus:  // a falling blip
      return render({{700, 380, 0, 0.1f, 1, 8}, {1400, 760, 0, 0.1f, 0.2f, 14}}, sample_rate);
    case Sound::Star:  // a bell-like chime
      return render({{1318.5f, 1318.5f, 0, 0.18f, 1, 16},
                     {1975.5f, 1975.5f, 0.02f, 0.16f, 0.6f, 20},
                     {2637, 2637, 0, 0.12f, 0.2f, 30}},
                    sample_rate);
    case Sound::DoorCleared:  // a major chord, its notes rolled in
      return render({{523.3f, 523.3f, 0, 0.19f, 1, 6},
                     {659.3f, 659.3f, 0.025f, 0.165f, 0.9f, 6},
                     {784.0f, 784.0f, 0.05f, 0.14f, 0.8f, 6}},
                    sample_rate);
    case Sound::DoorFailed:  // a low double tone, the second one lower
      return render({{233, 220, 0, 0.075f, 1, 4}, {196, 185, 0.095f, 0.085f, 1, 4}}, sample_rate);
    case Sound::Button:  // a tick
      return render({{1800, 1500, 0, 0.03f, 1, 60}}, sample_rate);
  }
  return {};
}

}  // namespace desktop
