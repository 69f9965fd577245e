#pragma once
// Plays a short effect when the run has a sound device; silent headless or without one.
#include "engine/world.h"
#include "platform/audio.h"

namespace numbox {

inline void play_sound(engine::World& world, platform::Sound sound) {
  if (auto* audio = world.platform().audio) audio->play(sound);
}

}  // namespace numbox
