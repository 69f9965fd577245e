#pragma once
// Touches of one frame in screen pixels (origin bottom-left, y up), index 0 first.
#include <string>
#include <vector>

#include "engine/math.h"

namespace engine {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
  int finger = 0;
  TouchPhase phase = TouchPhase::Began;
  Vec2 position;
  Vec2 delta;  // movement since the previous frame
};

struct Input {
  std::vector<Touch> touches;
  bool back_pressed = false;  // the back key (Escape on the desktop)
  float wheel = 0;      // notches of the mouse wheel this frame, positive away from the player
  Vec2 wheel_at;        // where the pointer was, screen pixels
  std::string letters;  // letter keys pressed this frame, upper case

  bool key_pressed(char letter) const { return letters.find(letter) != std::string::npos; }
};

}  // namespace engine
