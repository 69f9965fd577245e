#pragma once
// Mixes the effects that are playing into the audio device's buffer, through the master gain and
// the soft limiter. The game thread plays sounds; the device's thread mixes. A voice that gives
// way (to the voice cap, or to the global pause) fades out over a few milliseconds instead of
// stopping dead; the pause drops every voice, so nothing stale bursts out when sound comes back.
#include <array>
#include <cstddef>
#include <mutex>
#include <vector>

#include "platform/audio.h"

namespace tones {

class Mixer {
 public:
  // Renders every effect, at every step, for `sample_rate`.
  explicit Mixer(int sample_rate);

  void play(platform::Sound sound, int step = 0);
  void set_paused(bool paused);
  bool paused() const;
  // Fills `frames` mono samples, silence where nothing plays.
  void mix(float* out, std::size_t frames);
  // Voices still sounding, fading ones included.
  int playing() const;

  // More at once only muddies the sound; the oldest gives way.
  static constexpr std::size_t kMaxVoices = 8;

 private:
  struct Voice {
    const std::vector<float>* clip;
    std::size_t position;
    std::size_t fade_left = 0;  // samples of the fade-out still to play; 0 while not fading
  };
  void fade_out(Voice& v) const;

  std::array<std::vector<std::vector<float>>, platform::kSoundCount> clips_;
  std::size_t fade_samples_;
  mutable std::mutex mutex_;
  std::vector<Voice> voices_;
  bool paused_ = false;
};

}  // namespace tones
