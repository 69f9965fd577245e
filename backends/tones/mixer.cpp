/*
 * Renders each sound at each of its steps once, at construction, so the device's thread only has
 * to add finished clips together. Playing appends a voice that points into those clips; each mix
 * advances the voices, drops the ones at the end of their clip and limits the sum. One mutex
 * guards the voices and the pause flag, while the clips never change after construction and are
 * read without it.
 */
#include "backends/tones/mixer.h"

#include <algorithm>

#include "backends/tones/sound_synth.h"
#include "backends/tones/tone_table.h"

namespace tones {

Mixer::Mixer(int sample_rate)
    : fade_samples_(
          std::max<std::size_t>(1, std::size_t(tones::kFadeSeconds * float(sample_rate)))) {
  for (int i = 0; i < platform::kSoundCount; ++i) {
    const auto sound = static_cast<platform::Sound>(i);
    for (int step = 0; step < tones::steps(sound); ++step) {
      clips_[std::size_t(i)].push_back(synthesize(sound, step, sample_rate));
    }
  }
}

void Mixer::fade_out(Voice& v) const {
  // A fade already running keeps its count; restarting it would jump the gain back to full.
  if (v.fade_left == 0) v.fade_left = fade_samples_;
}

void Mixer::play(platform::Sound sound, int step) {
  const auto index = static_cast<std::size_t>(sound);
  if (index >= clips_.size() || clips_[index].empty()) return;
  const auto& steps = clips_[index];
  const std::size_t at = std::size_t(std::clamp(step, 0, int(steps.size()) - 1));
  std::lock_guard lock(mutex_);
  if (paused_) return;
  const auto sounding = std::count_if(voices_.begin(), voices_.end(),
                                      [](const Voice& v) { return v.fade_left == 0; });
  // Fading voices are not counted, so a ninth sound fades the first one and the list briefly holds
  // nine.
  if (std::size_t(sounding) >= kMaxVoices) {
    for (Voice& v : voices_) {
      if (v.fade_left == 0) {
        fade_out(v);  // the oldest still sounding
        break;
      }
    }
  }
  voices_.push_back({&steps[at], 0});
}

void Mixer::set_paused(bool paused) {
  std::lock_guard lock(mutex_);
  paused_ = paused;
  if (paused) {
    for (Voice& v : voices_) fade_out(v);
  }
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
  for (Voice& v : voices_) {
    for (std::size_t i = 0; i < frames && v.position < v.clip->size(); ++i, ++v.position) {
      float gain = 1.0f;
      if (v.fade_left > 0) {
        gain = float(v.fade_left) / float(fade_samples_);
        if (--v.fade_left == 0) {
          // The count is back at 0, which reads as not fading; without this jump the voice would
          // return at full gain.
          v.position = v.clip->size();  // faded out: done
          break;
        }
      }
      out[i] += gain * (*v.clip)[v.position];
    }
  }
  std::erase_if(voices_, [](const Voice& v) { return v.position >= v.clip->size(); });
  for (std::size_t i = 0; i < frames; ++i) out[i] = tones::limit(tones::kMasterGain * out[i]);
}

}  // namespace tones
