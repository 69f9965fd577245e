#pragma once
// Device services of the phone or the desktop.
#include <ctime>
#include <string>

namespace platform {

// What a vibration says: every contact buzzes once; a clear and a fail have patterns of their own.
enum class Buzz { Contact, Clear, Fail };

class Device {
 public:
  virtual ~Device() = default;
  virtual void vibrate(Buzz buzz) = 0;
  void vibrate() { vibrate(Buzz::Contact); }
  virtual void keep_awake(bool on) = 0;
  virtual void set_audio_paused(bool paused) = 0;
  virtual bool audio_paused() const = 0;
  // "ko", "en", ... (lower-case ISO 639-1).
  virtual std::string language() const = 0;
  virtual void set_full_screen(bool on) = 0;
  virtual void quit() = 0;
  // Whether quit() leaves the app (a browser page stays open whatever it asks).
  virtual bool can_quit() const { return true; }
  virtual void open_url(const std::string& url) = 0;
  // Whether the player asked the device for less motion (a page's prefers-reduced-motion). Asked
  // once a frame: an answer kept at hand, never a slow look-up.
  virtual bool prefers_reduced_motion() const { return false; }
  // Memory reclaim and unloading of unused assets; a hint.
  virtual void reclaim_memory() {}
  // Wall-clock seconds since 1970 (the dates the game keeps beside records).
  virtual long long now_seconds() const { return static_cast<long long>(std::time(nullptr)); }
  // How far east of UTC the device's clock zone lies at `utc_seconds`, in seconds (the edge of
  // the player's civil day).
  virtual long long utc_offset_seconds(long long utc_seconds) const = 0;
};

}  // namespace platform
