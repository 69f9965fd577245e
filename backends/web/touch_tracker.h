#pragma once
// Turns the browser's pointer events, which arrive between frames and sometimes several for one
// finger, into the touches of each frame. Every finger is seen Began, then Moved (coalesced) or
// Stationary, then Ended, each in a frame of its own, so a quick flick that the browser delivers
// as press, move and release before one frame still reads as a drag. Index 0 is the finger that
// went down first.
#include <deque>
#include <vector>

#include "engine/input.h"

namespace web {

class TouchTracker {
 public:
  // `source` tells the browser's pointers apart (touch identifiers, the mouse, a key's drag);
  // positions are screen pixels, origin bottom-left, y up.
  void press(long source, engine::Vec2 position);
  void move(long source, engine::Vec2 position);
  void release(long source, engine::Vec2 position);
  void cancel(long source);

  // Writes this frame's touches into `input`.
  void fill(engine::Input& input);
  // Fingers down or with events not yet reported.
  bool busy() const { return !fingers_.empty(); }

 private:
  struct Event {
    engine::TouchPhase phase;
    engine::Vec2 position;
  };
  struct Finger {
    long source;
    int finger;
    bool released;  // no more events will come for this source
    engine::Vec2 position;
    std::deque<Event> events;
  };
  Finger* find_live(long source);
  int free_finger_id() const;

  std::vector<Finger> fingers_;  // in the order they went down
};

}  // namespace web
