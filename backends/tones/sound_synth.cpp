#include "backends/tones/sound_synth.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "backends/tones/tone_table.h"

namespace tones {
namespace {

// A triangle built from its odd harmonics up to 12 kHz, as the page's oscillator is: a naive one
// folds its upper harmonics back down as a haze over the whole spectrum.
float wave(tones::Wave w, double phase, float freq) {
  if (w == tones::Wave::Sine) return float(std::sin(phase));
  double sum = 0;
  for (int k = 1; k * freq < 12000.0f; k += 2) {
    sum += ((k / 2) % 2 == 0 ? 1.0 : -1.0) * std::sin(k * phase) / double(k * k);
  }
  return float(8.0 / (std::numbers::pi * std::numbers::pi) * sum);
}

}  // namespace

std::vector<float> synthesize(platform::Sound sound, int step, int sample_rate) {
  const std::vector<tones::Partial> partials = tones::partials(sound, step);
  float total = 0;
  for (const tones::Partial& p : partials) total = std::max(total, p.at + p.length);
  std::vector<float> out(std::size_t(total * float(sample_rate)) + 1, 0.0f);
  for (const tones::Partial& p : partials) {
    const std::size_t first = std::size_t(p.at * float(sample_rate));
    const std::size_t count = std::size_t(p.length * float(sample_rate));
    double phase = 0;
    for (std::size_t i = 0; i < count && first + i < out.size(); ++i) {
      const float t = float(i) / float(sample_rate);
      const float freq = p.from + (p.to - p.from) * t / p.length;
      phase += 2.0 * std::numbers::pi * double(freq) / double(sample_rate);
      out[first + i] += tones::envelope(p, t) * wave(p.wave, phase, freq);
    }
  }
  return out;
}

}  // namespace tones
