#pragma once
// Measures of a rendered sound as a sound designer takes them: A-weighted loudness, peak, the
// largest sample-to-sample step at its edges, and the share of its energy above a frequency.
#include <algorithm>
#include <cmath>
#include <complex>
#include <numbers>
#include <vector>

namespace audio_measure {

// IEC 61672 A-weighting as first-order sections through the bilinear transform, normalised to
// 0 dB at 1 kHz.
inline std::vector<float> a_weighted(const std::vector<float>& in, int rate) {
  constexpr double f1 = 20.598997, f2 = 107.65265, f3 = 737.86223, f4 = 12194.217;
  const double k = 2.0 * rate;
  struct Section {
    bool zero_at_dc;  // s / (s + w) or w / (s + w)
    double w;
  };
  const Section sections[] = {
      {true, 2 * std::numbers::pi * f1},  {true, 2 * std::numbers::pi * f1},
      {true, 2 * std::numbers::pi * f2},  {true, 2 * std::numbers::pi * f3},
      {false, 2 * std::numbers::pi * f4}, {false, 2 * std::numbers::pi * f4}};
  auto run = [&](std::vector<double> x) {
    for (const Section& s : sections) {
      // H(s) = (b1 s + b0) / (s + w), s = k (1 - z^-1) / (1 + z^-1)
      const double b1 = s.zero_at_dc ? 1 : 0, b0 = s.zero_at_dc ? 0 : s.w;
      const double n0 = b1 * k + b0, n1 = -b1 * k + b0, d0 = k + s.w, d1 = -k + s.w;
      double x1 = 0, y1 = 0;
      for (double& v : x) {
        const double y = (n0 * v + n1 * x1 - d1 * y1) / d0;
        x1 = v;
        y1 = y;
        v = y;
      }
    }
    return x;
  };
  // The gain at 1 kHz, measured on a steady tone.
  std::vector<double> tone(static_cast<std::size_t>(rate));
  for (std::size_t i = 0; i < tone.size(); ++i) {
    tone[i] = std::sin(2 * std::numbers::pi * 1000.0 * double(i) / rate);
  }
  const std::vector<double> heard = run(tone);
  double peak = 0;
  for (std::size_t i = heard.size() / 2; i < heard.size(); ++i)
    peak = std::max(peak, std::abs(heard[i]));
  const std::vector<double> out = run(std::vector<double>(in.begin(), in.end()));
  std::vector<float> result(out.size());
  for (std::size_t i = 0; i < out.size(); ++i) result[i] = float(out[i] / peak);
  return result;
}

// RMS in dB of full scale over the part that sounds (from the first to the last sample above
// -60 dB of the peak), so a short tick and a long chord are weighed by what the ear hears.
inline double rms_db(const std::vector<float>& s) {
  float peak = 0;
  for (float v : s) peak = std::max(peak, std::abs(v));
  if (peak == 0) return -200;
  const float floor = peak * 0.001f;
  std::size_t first = 0, last = s.size();
  while (first < s.size() && std::abs(s[first]) < floor) ++first;
  while (last > first && std::abs(s[last - 1]) < floor) --last;
  double sum = 0;
  for (std::size_t i = first; i < last; ++i) sum += double(s[i]) * s[i];
  return 10 * std::log10(sum / double(last - first));
}

inline double loudness_db(const std::vector<float>& s, int rate) {
  return rms_db(a_weighted(s, rate));
}

inline float peak(const std::vector<float>& s) {
  float p = 0;
  for (float v : s) p = std::max(p, std::abs(v));
  return p;
}

// The largest jump between neighbouring samples in [from, to).
inline float largest_step(const std::vector<float>& s, std::size_t from, std::size_t to) {
  float step = 0;
  for (std::size_t i = std::max<std::size_t>(from, 1); i < std::min(to, s.size()); ++i) {
    step = std::max(step, std::abs(s[i] - s[i - 1]));
  }
  return step;
}

// The share of the energy above `hz`: the bins below it by a plain DFT, the whole by Parseval.
inline double share_above(const std::vector<float>& s, int rate, double hz) {
  const std::size_t n = s.size();
  double all = 0;
  for (float v : s) all += double(v) * v;
  all *= double(n);
  double below = 0;
  for (std::size_t k = 0; double(k) * rate / double(n) <= hz; ++k) {
    std::complex<double> sum = 0;
    for (std::size_t i = 0; i < n; ++i) {
      sum += double(s[i]) * std::polar(1.0, -2 * std::numbers::pi * double(k * i % n) / double(n));
    }
    below += (k == 0 ? 1 : 2) * std::norm(sum);  // a bin and its mirror
  }
  return all > 0 ? 1 - below / all : 0;
}

// Upward zero crossings per second over a stretch of samples: the pitch of a plain tone.
inline double pitch(const std::vector<float>& s, int rate, std::size_t from, std::size_t to) {
  int crossings = 0;
  for (std::size_t i = from + 1; i < to; ++i) crossings += s[i - 1] < 0 && s[i] >= 0;
  return crossings * double(rate) / double(to - from);
}

}  // namespace audio_measure
