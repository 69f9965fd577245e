#pragma once
// The sound effects through an SDL audio device. Without a device (no sound card, a server with
// no audio) the game plays on silently after one warning line.
#include <SDL.h>

#include <atomic>
#include <memory>
#include <mutex>
#include <thread>

#include "backends/tones/mixer.h"
#include "base/callback.h"
#include "platform/audio.h"
#include "platform/log.h"

namespace desktop {

class SdlAudio : public platform::Audio {
 public:
  SdlAudio() = default;
  ~SdlAudio() override;
  SdlAudio(const SdlAudio&) = delete;
  SdlAudio& operator=(const SdlAudio&) = delete;

  // Opens the device. Sounds asked for before are not played; the pause holds either way.
  void open(platform::Log& log);
  // The same on a thread of its own: finding a device can block for a tenth of a second, and the
  // game goes on meanwhile. `then` runs on that thread once the device is open (or is not).
  void open_in_background(platform::Log& log, engine::Callback<void()> then = {});
  // Until the background opening (and its `then`) is over.
  void wait_opened();
  void play(platform::Sound sound, int step) override;
  void set_paused(bool paused);
  bool paused() const { return paused_; }
  bool has_device() const { return ready_.load() != nullptr; }

 private:
  static void fill(void* self, Uint8* stream, int bytes);

  SDL_AudioDeviceID device_ = 0;
  std::unique_ptr<tones::Mixer> mixer_;
  // The mixer once the device plays; the game thread reads only this.
  std::atomic<tones::Mixer*> ready_{nullptr};
  std::mutex pause_mutex_;  // the pause, set by the game while the opener may be applying it
  bool paused_ = false;
  std::thread opener_;
};

}  // namespace desktop
