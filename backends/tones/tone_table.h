#pragma once
// Every sound of the game described once, for the desktop's synthesiser and the page's Web Audio
// alike: a cue is a few partials, each a pitch glide, a wave, an envelope and a level. Levels are
// set by A-weighted loudness (the clear is the loudest moment), with headroom under the master
// gain so that several cues at once meet the soft limiter rather than a clamp.
#include <span>
#include <vector>

#include "platform/audio.h"

namespace tones {

enum class Wave { Sine = 0, Triangle = 1 };

struct Partial {
  float at;        // seconds after the cue starts
  float length;    // seconds
  Wave wave;       //
  float from, to;  // Hz, glided linearly over the length
  float level;     // peak amplitude, before the master gain
  float attack;    // seconds from silence to the peak
  float decay;     // per second, exponential, after the attack
};

// The last fifth of every partial falls linearly to nothing, whatever the decay left.
inline constexpr float kReleaseShare = 0.2f;
// Every voice passes this gain, then the limiter (the desktop's knee, the page's compressor).
inline constexpr float kMasterGain = 0.8f;
// Above this the limiter bends the sum smoothly toward full scale, never reaching it.
inline constexpr float kLimiterKnee = 0.7f;
// A voice that gives way (the voice cap, a pause) fades over this instead of stopping dead.
inline constexpr float kFadeSeconds = 0.006f;

// The cue's partials at its home pitch.
std::span<const Partial> partials(platform::Sound sound);
// The partials of `step` (clamped to the cue's steps): a rising cue transposed upward.
std::vector<Partial> partials(platform::Sound sound, int step);
// How many steps a cue climbs through (1 for a cue that never climbs).
int steps(platform::Sound sound);

// A partial's envelope at `t` seconds into it, 0 outside it.
float envelope(const Partial& p, float t);
// Where the envelope's release starts, and its value there: what the page schedules.
float release_start(const Partial& p);
float release_level(const Partial& p);

// The soft limiter of the desktop's mix: the identity up to the knee, then a smooth bend that
// stays under full scale.
float limit(float sample);

}  // namespace tones
