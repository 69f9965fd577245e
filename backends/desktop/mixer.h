#pragma once
// Mixes the effects that are playing into the audio device's buffer. The game thread plays
// sounds; the device's thread mixes. The global pause holds every playing sound where it is and
// refuses new ones, so nothing bursts out when sound comes back.
#include <array>
#include <cstddef>
#include <mutex>
#include <vector>

#include "platform/audio.h"

namespace desktop {

class Mixer {
 public:
  // Synthesises every effect for `sample_rate`.
  explicit Mixer(int sample_rate);

  void play(platform::Sound sound);
  void set_paused(bool paused);
  bool paused() const;
  // Fills `frames` mono samples, silence where nothing plays.
  void mix(float* out, std::size_t frames);
  int playing() const;

  // More at once only muddies the sound; the oldest gives way.
  static constexpr std::size_t kMaxVoices = 8;

 private:
  struct Voice {
    const std::vector<float>* clip;
    std::size_t position;
  };
  static constexpr std::size_t kSounds = 6;
  std::array<std::vector<float>, kSounds> clips_;
  mutable std::mutex mutex_;
  std::vector<Voice> voices_;
  bool paused_ = false;
};

}  // namespace desktop
