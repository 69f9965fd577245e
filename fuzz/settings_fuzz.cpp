// The settings file: every value read with its kind and range, the store's secrets apart.
#include <cstddef>
#include <cstdint>

#include "backends/native/captured_log.h"
#include "core/game_settings.h"
#include "fuzz/fuzz_world.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  headless::CapturedLog log;
  numbox::GameSettings s;
  numbox::read_settings(fuzz::text_of(data, size), s, log);
  // What the reader lets through stays inside the ranges the game relies on.
  if (!(s.PMS > 0 && s.PMS <= 5) || s.TotalStageNum < 1 || !(s.SetupDelay <= 5)) __builtin_trap();
  return 0;
}
