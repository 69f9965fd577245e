#pragma once
// The sound effects through an SDL audio device. Without a device (no sound card, a server with
// no audio) the game plays on silently after one warning line.
#include <SDL.h>

#include <memory>

#include "backends/desktop/mixer.h"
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
  void play(platform::Sound sound) override;
  void set_paused(bool paused);
  bool paused() const { return paused_; }
  bool has_device() const { return device_ != 0; }

 private:
  static void fill(void* self, Uint8* stream, int bytes);

  SDL_AudioDeviceID device_ = 0;
  std::unique_ptr<Mixer> mixer_;
  bool paused_ = false;
};

}  // namespace desktop
