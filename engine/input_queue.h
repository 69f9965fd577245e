#pragma once
// The one input path of every host. A backend reports what the device did as it happens (a
// pointer pressed, moved, lifted or cancelled, a key swipe, the back key); once a frame `fill`
// turns that into the frame's touches. Each frame delivers at most one phase per pointer, so a
// press and release between two frames still reach the game as Began then Ended, and a flick that
// moved and lifted at once still shows its movement first. Touches are in screen pixels (origin
// bottom-left, y up), ordered by finger number, the lowest free number going to a new pointer.
//
// A key swipe is a drag of its own, played once no pointer is down (a drag begun behind a lifting
// finger would not be the first touch, which is what the game reads): down low in the middle of
// the screen, away from points where a button would take it, the whole way in one move, then up.
#include <cstdint>
#include <deque>
#include <string>
#include <vector>

#include "base/callback.h"
#include "base/direction.h"
#include "engine/input.h"

namespace engine {

class InputQueue {
 public:
  // Tells a backend's pointers apart (touch identifiers, the mouse); negative values are free for
  // backends, the lowest one is the key swipes' own.
  using Source = std::int64_t;

  // The screen in pixels, which a key swipe's start and length follow.
  void set_screen(Vec2 pixels);
  // Points where a key swipe must not start or end (a button would take it as a tap).
  void set_blocked(Callback<bool(Vec2)> blocked) { blocked_ = std::move(blocked); }

  // A press of a source still down means its lift was lost: that pointer is cancelled first.
  void press(Source source, Vec2 at);
  void move(Source source, Vec2 to);
  void lift(Source source, Vec2 at);
  void lift(Source source);  // where it last was
  void cancel(Source source);
  // Lifts every pointer unfinished, as when the window loses focus, and drops a key swipe under
  // way.
  void cancel_all();
  void key_swipe(Direction direction);
  void back() { back_ = true; }
  // Notches of the mouse wheel at a screen point (positive away from the player).
  void wheel(float notches, Vec2 at) {
    wheel_ += notches;
    wheel_at_ = at;
  }
  // A letter key (upper case), seen in the next frame's input.
  void letter(char upper) { letters_ += upper; }
  // A focus key; an arrow becomes a key swipe when the game said arrows are moves.
  void key(Key key) { keys_.push_back(key); }
  // A control pressed by its name, as by a screen reader.
  void press_control(std::string name) { presses_.push_back(std::move(name)); }

  // This frame's touches and back key into `input`.
  void fill(Input& input);
  // Whether frames are needed to deliver what has been reported, with no further event: a pointer
  // with news, a key swipe queued or under way, the back key, a turn of the wheel.
  bool busy() const;

 private:
  struct Pointer {
    Source source;
    int finger;      // engine index
    Vec2 position;   // latest, from the events
    Vec2 delivered;  // where the game last saw it
    bool began_delivered = false;
    bool lifted = false;
    bool canceled = false;
  };
  static constexpr Source kKeys = INT64_MIN;

  Pointer* live(Source source);
  int free_finger() const;
  void start_key_swipe();
  Vec2 key_swipe_start(Vec2 travel) const;

  std::vector<Pointer> pointers_;
  std::deque<Direction> key_swipes_;
  // The key swipe under way: the moves still to make before it lifts.
  std::deque<Vec2> key_path_;
  bool back_ = false;
  float wheel_ = 0;
  Vec2 wheel_at_{};
  std::string letters_;
  std::vector<Key> keys_;
  std::vector<std::string> presses_;
  Vec2 screen_{1080, 1920};
  Callback<bool(Vec2)> blocked_;
};

}  // namespace engine
