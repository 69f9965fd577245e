#include "backends/web/browser_device.h"

#include <emscripten.h>

#include <cstdlib>
#include <span>

#include "backends/tones/haptics.h"
#include "backends/web/language.h"

namespace web {
namespace {

// clang-format off
EM_JS(char*, page_text, (int which), {
  const text = which === 0 ? (window.location.search || "") : (navigator.language || "");
  const size = lengthBytesUTF8(text) + 1;
  const out = _malloc(size);
  stringToUTF8(text, out, size);
  return out;
});
// clang-format on

std::string take(char* text) {
  std::string s(text != nullptr ? text : "");
  std::free(text);
  return s;
}

// clang-format off
EM_JS(void, device_vibrate, (const int* pattern, int count), {
  if (navigator.vibrate) navigator.vibrate(Array.from(HEAP32.subarray(pattern >> 2, (pattern >> 2) + count)));
});
// clang-format on

// Minutes west of UTC, as the page's clock zone has them at that moment.
// clang-format off
EM_JS(double, zone_minutes_west, (double utc_seconds), {
  return new Date(utc_seconds * 1000).getTimezoneOffset();
});
// clang-format on

// The lock is dropped by the browser whenever the page is hidden; the page takes it again.
// clang-format off
EM_JS(void, device_keep_awake, (int on), {
  Module.numboxWantAwake = !!on;
  if (Module.numboxAwake) Module.numboxAwake();
});
// clang-format on

// clang-format off
EM_JS(void, device_full_screen, (int on), {
  try {
    if (on && !document.fullscreenElement && document.documentElement.requestFullscreen) {
      document.documentElement.requestFullscreen().catch(function () {});
    } else if (!on && document.fullscreenElement) {
      document.exitFullscreen().catch(function () {});
    }
  } catch (e) {
  }
});
// clang-format on

// clang-format off
EM_JS(void, device_open, (const char* url), {
  window.open(UTF8ToString(url), "_blank", "noopener");
});
// clang-format on

// clang-format off
EM_JS(int, device_reduces_motion, (), {
  return Module.numboxReduceMotion ? 1 : 0;
});
// clang-format on

}  // namespace

BrowserDevice::BrowserDevice(WebAudio& audio, platform::Log& log)
    : audio_(audio),
      log_(log),
      language_(choose_language(take(page_text(0)), take(page_text(1)))) {}

void BrowserDevice::vibrate(platform::Buzz buzz) {
  const std::span<const int> pattern = tones::buzz_pattern(buzz);
  device_vibrate(pattern.data(), int(pattern.size()));
}

void BrowserDevice::keep_awake(bool on) {
  device_keep_awake(on ? 1 : 0);
}

void BrowserDevice::set_full_screen(bool on) {
  device_full_screen(on ? 1 : 0);
}

void BrowserDevice::quit() {
  // A page cannot close its own tab; the game simply stays where it is.
  log_.plain("quit asked; a browser page stays open");
}

void BrowserDevice::open_url(const std::string& url) {
  device_open(url.c_str());
}

bool BrowserDevice::prefers_reduced_motion() const {
  return device_reduces_motion() != 0;
}

long long BrowserDevice::utc_offset_seconds(long long utc_seconds) const {
  return -static_cast<long long>(zone_minutes_west(static_cast<double>(utc_seconds))) * 60;
}

}  // namespace web
