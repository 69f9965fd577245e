#pragma once
// Plays a short effect when the run has a sound device; silent headless or without one. And the
// one vibration rule: a buzz only while the stored setting has it on.
#include "engine/behaviour.h"
#include "engine/world.h"
#include "platform/audio.h"
#include "platform/device.h"
#include "save/saved_keys.h"
#include "save/saved_state.h"

namespace numbox {

inline void play_sound(engine::World& world, platform::Sound sound, int step = 0) {
  if (auto* audio = world.platform().audio) audio->play(sound, step);
}

inline void vibrate_if_on(engine::World& world, platform::Buzz buzz) {
  if (saves(world).get(keys::kVibrateOn) != 0) return;
  if (auto* device = world.platform().device) device->vibrate(buzz);
}

// A screen's entrance: its sound, once, as the screen comes in.
class EntranceSound : public engine::Behaviour {
 public:
  ENGINE_KIND(EntranceSound, engine::Behaviour);
  void start() override { play_sound(world(), sound); }

  platform::Sound sound = platform::Sound::Title;
};

}  // namespace numbox
