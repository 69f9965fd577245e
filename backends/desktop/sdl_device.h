#pragma once
// The desktop's device services: rumble through SDL haptics where a device has it, the screen
// saver held off, the global sound pause, the language, full screen, opening an address, quitting.
#include <SDL.h>

#include <atomic>
#include <string>

#include "backends/desktop/sdl_audio.h"
#include "backends/desktop/sdl_window.h"
#include "platform/device.h"
#include "platform/log.h"

namespace desktop {

// The language to play in: `chosen` when given, else the first of the user's preferred locales,
// else "en". Lower-case ISO 639-1 ("ko", "en").
std::string pick_language(const std::string& chosen, const SDL_Locale* preferred);

class SdlDevice : public platform::Device {
 public:
  SdlDevice(SdlWindow& window, SdlAudio& audio, std::string language, platform::Log& log);
  ~SdlDevice() override;
  SdlDevice(const SdlDevice&) = delete;
  SdlDevice& operator=(const SdlDevice&) = delete;

  void vibrate(platform::Buzz buzz) override;
  void keep_awake(bool on) override;
  void set_audio_paused(bool paused) override { audio_.set_paused(paused); }
  bool audio_paused() const override { return audio_.paused(); }
  std::string language() const override { return language_; }
  void set_full_screen(bool on) override { window_.set_full_screen(on); }
  void quit() override;
  void open_url(const std::string& url) override;
  long long utc_offset_seconds(long long utc_seconds) const override;

  bool quit_requested() const { return quit_requested_; }
  // Looks for a rumble device; slow on some systems, so the game calls it off its first frame's
  // path (any thread). Until then a vibration does nothing.
  void open_rumble();

 private:
  SdlWindow& window_;
  SdlAudio& audio_;
  std::string language_;
  platform::Log& log_;
  // Plays the pattern's next buzz and asks the timer back for the one after it.
  static Uint32 next_buzz(Uint32 interval, void* self);

  std::atomic<SDL_Haptic*> haptic_{nullptr};
  // The pattern under way: its index in the table and the segment due next (timer thread).
  std::atomic<int> buzz_{0};
  std::atomic<int> segment_{0};
  SDL_TimerID buzz_timer_ = 0;
  bool haptic_system_ = false;
  bool quit_requested_ = false;
};

}  // namespace desktop
