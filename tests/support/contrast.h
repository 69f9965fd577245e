#pragma once
// The contrast ratio of two sRGB colours, as the accessibility guidelines measure it: 1 for the
// same colour, 21 for black on white; 4.5 is the floor for small text, 3 for large text and icons.
#include <algorithm>
#include <cmath>

#include "engine/math.h"

namespace testing_support {

inline float luminance(engine::Color c) {
  const auto linear = [](float v) {
    return v <= 0.04045f ? v / 12.92f : std::pow((v + 0.055f) / 1.055f, 2.4f);
  };
  return 0.2126f * linear(c.r) + 0.7152f * linear(c.g) + 0.0722f * linear(c.b);
}

inline float contrast(engine::Color a, engine::Color b) {
  const float la = luminance(a), lb = luminance(b);
  return (std::max(la, lb) + 0.05f) / (std::min(la, lb) + 0.05f);
}

}  // namespace testing_support
