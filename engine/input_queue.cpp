/*
 * Collects pointer and key events between frames and hands them to the game frame by frame. Event
 * calls edit Pointer records, queues and flags; fill then compares where each pointer is with
 * where the game last saw it, emits at most one touch phase, and forgets the pointer after its
 * end. Arrow keys can become key swipes, which play through the same records as a pointer of
 * source kKeys. busy tells whether more frames are needed to deliver what is left.
 */
#include "engine/input_queue.h"

#include <algorithm>
#include <array>

#include "base/sort.h"

namespace engine {

void InputQueue::set_screen(Vec2 pixels) {
  screen_ = {std::max(pixels.x, 1.0f), std::max(pixels.y, 1.0f)};
}

// Finds the one pointer of this source still down. Lifted or cancelled ones stay in pointers_
// until fill has dealt with them, so a source can have several entries.
InputQueue::Pointer* InputQueue::live(Source source) {
  for (Pointer& p : pointers_) {
    if (p.source == source && !p.lifted && !p.canceled) return &p;
  }
  return nullptr;
}

// Takes the lowest number no entry holds, counting pointers whose end is not yet delivered: with 0
// and 2 held it gives 1.
int InputQueue::free_finger() const {
  for (int finger = 0;; ++finger) {
    const bool used = std::any_of(pointers_.begin(), pointers_.end(),
                                  [&](const Pointer& p) { return p.finger == finger; });
    if (!used) return finger;
  }
}

void InputQueue::press(Source source, Vec2 at) {
  if (Pointer* old = live(source)) old->canceled = true;
  Pointer p;
  p.source = source;
  p.finger = free_finger();
  p.position = at;
  p.delivered = at;
  pointers_.push_back(p);
}

void InputQueue::move(Source source, Vec2 to) {
  if (Pointer* p = live(source)) p->position = to;
}

// A press at (10, 10) and a lift at (50, 10) between two frames give Began at (10, 10), Moved by
// (40, 0), then Ended, one per frame.
void InputQueue::lift(Source source, Vec2 at) {
  if (Pointer* p = live(source)) {
    p->position = at;
    p->lifted = true;
  }
}

void InputQueue::lift(Source source) {
  if (Pointer* p = live(source)) p->lifted = true;
}

void InputQueue::cancel(Source source) {
  if (Pointer* p = live(source)) p->canceled = true;
}

// Swipes still waiting in key_swipes_ are kept and play later.
void InputQueue::cancel_all() {
  for (Pointer& p : pointers_) p.canceled = true;
  key_path_.clear();
}

void InputQueue::key_swipe(Direction direction) {
  key_swipes_.push_back(direction);
}

Vec2 InputQueue::key_swipe_start(Vec2 travel) const {
  // Low in the middle first: windows keep their buttons above it.
  static constexpr std::array<Vec2, 7> kStarts{{{0.5f, 0.2f},
                                                {0.5f, 0.1f},
                                                {0.5f, 0.35f},
                                                {0.3f, 0.2f},
                                                {0.7f, 0.2f},
                                                {0.5f, 0.5f},
                                                {0.5f, 0.65f}}};
  const Vec2 first{kStarts[0].x * screen_.x, kStarts[0].y * screen_.y};
  if (!blocked_) return first;
  // Both ends of the drag must be free. When every candidate fails, the first is used even if
  // blocked, so a swipe still has a start.
  for (const Vec2& s : kStarts) {
    const Vec2 start{s.x * screen_.x, s.y * screen_.y};
    if (!blocked_(start) && !blocked_(start + travel)) return start;
  }
  return first;
}

// On a 1080 by 1920 screen the drag is 0.08 * 1080 = 86.4 pixels long; with a shorter side of 600,
// the 48 is raised to 60.
void InputQueue::start_key_swipe() {
  const Direction direction = key_swipes_.front();
  key_swipes_.pop_front();
  // Far past the swipe threshold at every screen size, short enough to stay on screen.
  const float length = std::max(60.0f, 0.08f * std::min(screen_.x, screen_.y));
  Vec2 travel{};
  switch (direction) {
    case Direction::Up:
      travel = {0, length};
      break;
    case Direction::Down:
      travel = {0, -length};
      break;
    case Direction::Left:
      travel = {-length, 0};
      break;
    case Direction::Right:
      travel = {length, 0};
      break;
  }
  const Vec2 start = key_swipe_start(travel);
  press(kKeys, start);
  // The whole way in one move: on a slow frame rate the step can be over before a drag in
  // several moves is, and the rest of a drag that has stepped waits for the lift.
  key_path_.push_back(start + travel);
}

namespace {

bool arrow_direction(Key key, Direction& direction) {
  switch (key) {
    case Key::Up:
      direction = Direction::Up;
      return true;
    case Key::Down:
      direction = Direction::Down;
      return true;
    case Key::Left:
      direction = Direction::Left;
      return true;
    case Key::Right:
      direction = Direction::Right;
      return true;
    default:
      return false;
  }
}

}  // namespace

void InputQueue::fill(Input& input) {
  // What the last frame said of the arrows decides the keys that came since.
  input.keys.clear();
  for (Key key : keys_) {
    Direction direction;
    if (input.arrows_move && arrow_direction(key, direction)) {
      key_swipes_.push_back(direction);
    } else {
      input.keys.push_back(key);
    }
  }
  keys_.clear();
  input.presses.swap(presses_);
  presses_.clear();
  input.pointer_began = false;
  input.touches.clear();
  input.back_pressed = back_;
  back_ = false;
  input.wheel = wheel_;
  input.wheel_at = wheel_at_;
  wheel_ = 0;
  input.letters.swap(letters_);
  letters_.clear();

  // Starting before the loop below puts Began in this frame; the next fill moves the pointer and
  // the one after lifts it, so a swipe takes three frames.
  if (pointers_.empty() && !key_swipes_.empty()) start_key_swipe();
  if (Pointer* keys = live(kKeys); keys != nullptr && keys->began_delivered) {
    if (!key_path_.empty()) {
      keys->position = key_path_.front();
      key_path_.pop_front();
    } else {
      keys->lifted = true;
    }
  }

  std::vector<Pointer> kept;
  for (Pointer& p : pointers_) {
    Touch t;
    t.finger = p.finger;
    t.key = p.source == kKeys;
    // Tested first, so movement not yet delivered is dropped with the pointer.
    if (p.canceled) {
      // A pointer the game never saw needs no farewell.
      if (p.began_delivered)
        input.touches.push_back({p.finger, TouchPhase::Canceled, p.delivered, {}});
      continue;
    }
    if (!p.began_delivered) {
      t.phase = TouchPhase::Began;
      if (p.source != kKeys) input.pointer_began = true;
      // The point of the press, even if the pointer has moved since: the rest comes as Moved in
      // the next frame.
      t.position = p.delivered;
      p.began_delivered = true;
    } else if (p.position != p.delivered) {
      t.phase = TouchPhase::Moved;
      t.position = p.position;
      t.delta = p.position - p.delivered;
      p.delivered = p.position;
    } else if (p.lifted) {
      input.touches.push_back({p.finger, TouchPhase::Ended, p.delivered, {}});
      continue;
    } else {
      t.phase = TouchPhase::Stationary;
      t.position = p.delivered;
    }
    input.touches.push_back(t);
    kept.push_back(p);
  }
  pointers_.swap(kept);
  // pointers_ is in order of pressing: when finger 0 ends while 1 stays down, a new press gets 0
  // but stands after 1.
  engine::sort(input.touches.begin(), input.touches.end(),
               [](const Touch& a, const Touch& b) { return a.finger < b.finger; });
}

// A pointer held still does not count, as its Stationary touches bring no news; a key swipe's
// does, since only fill moves it on.
bool InputQueue::busy() const {
  if (back_ || wheel_ != 0 || !letters_.empty() || !keys_.empty() || !presses_.empty() ||
      !key_swipes_.empty() || !key_path_.empty())
    return true;
  return std::any_of(pointers_.begin(), pointers_.end(), [](const Pointer& p) {
    return p.source == kKeys || !p.began_delivered || p.position != p.delivered || p.lifted ||
           p.canceled;
  });
}

}  // namespace engine
