#pragma once
// The game's sound effects, made from sine tones at start-up: short, with a soft attack and a
// fade to silence, so they start and stop without a click.
#include <vector>

#include "platform/audio.h"

namespace desktop {

// Mono samples in [-1, 1] at `sample_rate`.
std::vector<float> synthesize(platform::Sound sound, int sample_rate);

}  // namespace desktop
