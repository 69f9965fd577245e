#pragma once
// Touches of one frame in screen pixels (origin bottom-left, y up), index 0 first.
#include <string>
#include <vector>

#include "engine/math.h"

namespace engine {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

// The keys that move and press the focus. An arrow reaches the game as one only where no board
// takes it (see `arrows_move`); on a board it is a key swipe.
enum class Key { Tab, BackTab, Enter, Space, Up, Down, Left, Right };

struct Touch {
  int finger = 0;
  TouchPhase phase = TouchPhase::Began;
  Vec2 position;
  Vec2 delta;        // movement since the previous frame
  bool key = false;  // the drag a key press plays (InputQueue::key_swipe)
};

struct Input {
  std::vector<Touch> touches;
  bool back_pressed = false;  // the back key (Escape on the desktop)
  float wheel = 0;        // notches of the mouse wheel this frame, positive away from the player
  Vec2 wheel_at;          // where the pointer was, screen pixels
  std::string letters;    // letter keys pressed this frame, upper case
  std::vector<Key> keys;  // focus keys pressed this frame, in order
  // Controls pressed by name this frame (a screen reader's press of the page's button).
  std::vector<std::string> presses;
  bool pointer_began = false;  // a finger or the mouse (not a key swipe) went down this frame
  // Set by the game during a frame: whether the arrow keys of the frames after it are moves on
  // a board (key swipes) rather than focus keys.
  bool arrows_move = false;

  bool key_pressed(char letter) const { return letters.find(letter) != std::string::npos; }
};

}  // namespace engine
