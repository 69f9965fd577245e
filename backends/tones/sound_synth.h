#pragma once
// The game's sound effects, rendered from the tone table at start-up.
#include <vector>

#include "platform/audio.h"

namespace tones {

// Mono samples at `sample_rate`, before the master gain.
std::vector<float> synthesize(platform::Sound sound, int step, int sample_rate);

}  // namespace tones
