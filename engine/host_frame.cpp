/*
 * Runs one host frame: fills the input, advances the world by the clamped step (0.5 s becomes
 * 0.1), then reads its redraw flags.
 */
#include "engine/host_frame.h"

#include <algorithm>

#include "engine/world.h"

namespace engine {

HostFrame host_frame(World& world, InputQueue& input, double seconds) {
  input.fill(world.input());
  world.frame(float(std::clamp(seconds, 0.0, kLongestFrame)));
  HostFrame f;
  f.changed = world.take_dirty();
  f.animating = world.animating();
  return f;
}

}  // namespace engine
