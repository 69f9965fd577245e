/*
 * Serves the game's device calls through SDL and the C library. Rumble is the part with state:
 * open_rumble publishes a handle through an atomic, vibrate plays the first buzz and arms a timer,
 * and next_buzz plays the rest on SDL's timer thread.
 */
#include "backends/desktop/sdl_device.h"

#include <cctype>
#include <ctime>

#include "backends/tones/haptics.h"

namespace desktop {

std::string pick_language(const std::string& chosen, const SDL_Locale* preferred) {
  std::string language = chosen;
  if (language.empty() && preferred != nullptr && preferred[0].language != nullptr) {
    language = preferred[0].language;
  }
  // tolower is undefined for negative values other than EOF, hence the cast.
  for (char& c : language) c = char(std::tolower(static_cast<unsigned char>(c)));
  return language.empty() ? "en" : language;
}

SdlDevice::SdlDevice(SdlWindow& window, SdlAudio& audio, std::string language, platform::Log& log)
    : window_(window), audio_(audio), language_(std::move(language)), log_(log) {}

void SdlDevice::open_rumble() {
  // Once started, the subsystem is not started again, which matches the single quit in the
  // destructor.
  if (haptic_system_ || SDL_InitSubSystem(SDL_INIT_HAPTIC) != 0) return;
  haptic_system_ = true;
  for (int i = 0; i < SDL_NumHaptics(); ++i) {
    SDL_Haptic* h = SDL_HapticOpen(i);
    if (h == nullptr) continue;
    if (SDL_HapticRumbleSupported(h) == SDL_TRUE && SDL_HapticRumbleInit(h) == 0) {
      // Stored only after the rumble is initialised, since another thread may pick it up at once.
      haptic_.store(h);
      return;
    }
    SDL_HapticClose(h);
  }
}

SdlDevice::~SdlDevice() {
  if (buzz_timer_ != 0) SDL_RemoveTimer(buzz_timer_);
  audio_.wait_opened();  // the rumble may be opening beside the sound
  if (SDL_Haptic* h = haptic_.load(); h != nullptr) SDL_HapticClose(h);
  if (haptic_system_) SDL_QuitSubSystem(SDL_INIT_HAPTIC);
}

void SdlDevice::vibrate(platform::Buzz buzz) {
  SDL_Haptic* h = haptic_.load();
  if (h == nullptr) return;
  // A new vibration replaces the pattern under way; its remaining buzzes are dropped.
  if (buzz_timer_ != 0) SDL_RemoveTimer(buzz_timer_);
  buzz_timer_ = 0;
  const std::span<const int> pattern = tones::buzz_pattern(buzz);
  SDL_HapticRumblePlay(h, 0.6f, Uint32(pattern[0]));
  // Even entries are buzzes and odd ones the gaps between, in milliseconds; fewer than three hold
  // no second buzz.
  if (pattern.size() < 3) return;
  buzz_.store(int(buzz));
  segment_.store(2);
  buzz_timer_ = SDL_AddTimer(Uint32(pattern[0] + pattern[1]), &SdlDevice::next_buzz, this);
}

Uint32 SdlDevice::next_buzz(Uint32, void* self) {
  auto* device = static_cast<SdlDevice*>(self);
  const std::span<const int> pattern =
      tones::buzz_pattern(static_cast<platform::Buzz>(device->buzz_.load()));
  const auto at = std::size_t(device->segment_.load());
  if (at >= pattern.size()) return 0;
  if (SDL_Haptic* h = device->haptic_.load(); h != nullptr) {
    SDL_HapticRumblePlay(h, 0.6f, Uint32(pattern[at]));
  }
  device->segment_.store(int(at + 2));
  // With {30, 50, 40} the timer fires after 80 ms and plays 40; index 4 is past the end, so 0
  // stops it.
  return at + 2 < pattern.size() ? Uint32(pattern[at] + pattern[at + 1]) : 0;
}

void SdlDevice::keep_awake(bool on) {
  if (on) {
    SDL_DisableScreenSaver();
  } else {
    SDL_EnableScreenSaver();
  }
}

void SdlDevice::quit() {
  quit_requested_ = true;
  // Wakes the loop if it is waiting for events.
  SDL_Event e{};
  e.type = SDL_QUIT;
  SDL_PushEvent(&e);
}

void SdlDevice::open_url(const std::string& url) {
  if (SDL_OpenURL(url.c_str()) != 0) log_.warning("cannot open " + url + ": " + SDL_GetError());
}

long long SdlDevice::utc_offset_seconds(long long utc_seconds) const {
  const auto t = static_cast<std::time_t>(utc_seconds);
  std::tm local{};
  if (localtime_r(&t, &local) == nullptr) return 0;
  // Seconds east of UTC at that moment, daylight saving included: 32400 for UTC+9.
  return local.tm_gmtoff;
}

}  // namespace desktop
