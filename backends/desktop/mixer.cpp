/*
 * Renders every clip once at construction; play() then only queues a cursor into one of them, and
 * mix() sums the queued clips and drops the finished ones under the same mutex.
 */
#include "backends/desktop/mixer.h"

#include <algorithm>

#include "backends/desktop/sound_synth.h"

namespace desktop {

Mixer::Mixer(int sample_rate) {
  for (std::size_t i = 0; i < kSounds; ++i) {
    clips_[i] = synthesize(static_cast<platform::Sound>(i), sample_rate);
  }
}

void Mixer::play(platform::Sound sound) {
  const auto index = static_cast<std::size_t>(sound);
  if (index >= kSounds) return;
  std::lock_guard lock(mutex_);
  if (paused_) return;
  if (voices_.size() >= kMaxVoices) voices_.erase(voices_.begin());
  voices_.push_back({&clips_[index], 0});
}

void Mixer::set_paused(bool paused) {
  std::lock_guard lock(mutex_);
  paused_ = paused;
}

bool Mixer::paused() const {
  std::lock_guard lock(mutex_);
  return paused_;
}

int Mixer::playing() const {
  std::lock_guard lock(mutex_);
  return int(voices_.size());
}

void Mixer::mix(float* out, std::size_t frames) {
  std::fill(out, out + frames, 0.0f);
  std::lock_guard lock(mutex_);
  // The buffer is already zeroed, so a pause gives silence and no position moves.
  if (paused_) return;
  for (Voice& v : voices_) {
    // A voice with 100 samples left adds just those to a 512-frame buffer.
    const std::size_t n = std::min(frames, v.clip->size() - v.position);
    for (std::size_t i = 0; i < n; ++i) out[i] += (*v.clip)[v.position + i];
    v.position += n;
  }
  std::erase_if(voices_, [](const Voice& v) { return v.position >= v.clip->size(); });
  // Clamped after summing: three voices at 0.5 make 1.5, which becomes 1.0.
  for (std::size_t i = 0; i < frames; ++i) out[i] = std::clamp(out[i], -1.0f, 1.0f);
}

}  // namespace desktop
