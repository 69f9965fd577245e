/*
 * Queues pointer events per finger and hands them out one phase a frame. The input calls append to
 * the queue of the live finger for their source; fill takes events off, advances the reported
 * position and drops finished fingers. A released finger stays listed until its queue is drained,
 * so its source may already be down again as a second finger.
 */
#include "backends/web/touch_tracker.h"

#include <algorithm>

namespace web {

// The pointer leads into the vector, so it must not be used after a press or a fill.
TouchTracker::Finger* TouchTracker::find_live(long source) {
  for (Finger& f : fingers_) {
    if (f.source == source && !f.released) return &f;
  }
  return nullptr;
}

// Lowest id not in use: with 0 and 2 taken it gives 1. Released fingers still draining keep
// theirs.
int TouchTracker::free_finger_id() const {
  for (int id = 0;; ++id) {
    const bool used = std::any_of(fingers_.begin(), fingers_.end(),
                                  [id](const Finger& f) { return f.finger == id; });
    if (!used) return id;
  }
}

void TouchTracker::press(long source, engine::Vec2 position) {
  // A press for a source still down means its release was lost (focus change): close it first.
  if (find_live(source) != nullptr) cancel(source);
  Finger f{source, free_finger_id(), false, position, {}};
  f.events.push_back({engine::TouchPhase::Began, position});
  fingers_.push_back(std::move(f));
}

void TouchTracker::move(long source, engine::Vec2 position) {
  Finger* f = find_live(source);
  if (f == nullptr) return;
  f->events.push_back({engine::TouchPhase::Moved, position});
}

void TouchTracker::release(long source, engine::Vec2 position) {
  Finger* f = find_live(source);
  if (f == nullptr) return;
  // The last stretch is queued as movement, so its delta is reported before the Ended frame.
  f->events.push_back({engine::TouchPhase::Moved, position});
  f->events.push_back({engine::TouchPhase::Ended, position});
  f->released = true;
}

void TouchTracker::cancel(long source) {
  Finger* f = find_live(source);
  if (f == nullptr) return;
  // A cancel brings no position. The newest queued one is used, because f->position lags behind
  // until fill catches up.
  const engine::Vec2 at = f->events.empty() ? f->position : f->events.back().position;
  f->events.push_back({engine::TouchPhase::Canceled, at});
  f->released = true;
}

void TouchTracker::fill(engine::Input& input) {
  input.touches.clear();
  for (Finger& f : fingers_) {
    engine::Touch t;
    t.finger = f.finger;
    const engine::Vec2 before = f.position;
    if (f.events.empty()) {
      t.phase = engine::TouchPhase::Stationary;
    } else if (f.events.front().phase == engine::TouchPhase::Began) {
      t.phase = engine::TouchPhase::Began;
      f.position = f.events.front().position;
      f.events.pop_front();
    } else if (f.events.front().phase == engine::TouchPhase::Moved) {
      t.phase = engine::TouchPhase::Moved;
      // Press at x 0, move to 10, release at 30: the frames show Began at 0, Moved with delta 30,
      // then Ended with delta 0.
      while (!f.events.empty() && f.events.front().phase == engine::TouchPhase::Moved) {
        f.position = f.events.front().position;
        f.events.pop_front();
      }
      // A release at the spot of the last report is no movement.
      if (f.position == before) t.phase = engine::TouchPhase::Stationary;
    } else {
      t.phase = f.events.front().phase;
      f.position = f.events.front().position;
      f.events.pop_front();
    }
    t.position = f.position;
    t.delta = t.phase == engine::TouchPhase::Began ? engine::Vec2{} : f.position - before;
    input.touches.push_back(t);
  }
  // Runs after the loop so the final phase is reported first; the remaining fingers keep their
  // order.
  std::erase_if(fingers_, [](const Finger& f) { return f.released && f.events.empty(); });
}

}  // namespace web
