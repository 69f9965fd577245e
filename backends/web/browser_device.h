#pragma once
// Device services through browser APIs: vibration, screen wake lock, full screen, a new tab.
#include <string>

#include "backends/web/web_audio.h"
#include "platform/device.h"
#include "platform/log.h"

namespace web {

class BrowserDevice : public platform::Device {
 public:
  BrowserDevice(WebAudio& audio, platform::Log& log);

  void vibrate(platform::Buzz buzz) override;
  void keep_awake(bool on) override;
  void set_audio_paused(bool paused) override { audio_.set_game_paused(paused); }
  bool audio_paused() const override { return audio_.game_paused(); }
  std::string language() const override { return language_; }
  void set_full_screen(bool on) override;
  void quit() override;
  bool can_quit() const override { return false; }
  void open_url(const std::string& url) override;
  // The page's prefers-reduced-motion, as its listener keeps it.
  bool prefers_reduced_motion() const override;
  // The page's Date, not the C library's clock zones (whose glue is 2.7 KB of script).
  long long utc_offset_seconds(long long utc_seconds) const override;

 private:
  WebAudio& audio_;
  platform::Log& log_;
  std::string language_;
};

}  // namespace web
