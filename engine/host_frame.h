#pragma once
// What a host with a screen does once a frame, on the desktop and on the page alike: the time
// step clamped, the queue's touches in, the frame run, and whether it must be drawn.
#include "engine/input_queue.h"

namespace engine {

class World;

// Longest frame the game is told about: after a stall (a dragged window, a slow load, a paused
// tab) the game goes on from where it was instead of jumping ahead.
inline constexpr double kLongestFrame = 0.1;

struct HostFrame {
  bool changed = false;    // something on screen changed
  bool animating = false;  // something moves, or work waits on a later frame
  // Drawing only when something changed or moves keeps an idle machine cool.
  bool draw() const { return changed || animating; }
};

HostFrame host_frame(World& world, InputQueue& input, double seconds);

}  // namespace engine
