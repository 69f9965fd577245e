#pragma once
// The running tweens of a world, advanced once a frame after the per-frame calls.
#include <deque>
#include <vector>

#include "engine/tween.h"

namespace engine {

class World;

// A tween's end, run by the world after the overlap pass. A kept tween lends its completion for
// the run and gets it back after, for its next time.
struct TweenCompletion {
  TweenId kept;
  Callback<void()> call;
};

class Tweens {
 public:
  explicit Tweens(World& world) : world_(world) {}

  TweenId play(Tween tween);
  void kill(TweenId id);
  // Replays a kept tween from its beginning.
  void restart(TweenId id);
  bool playing(TweenId id) const;
  // Whether any tween is under way (the renderer draws while one is).
  bool any_playing() const;
  // Real seconds at the clock's `speed` before a tween changes anything: the rest of the delays
  // of those that wait to begin, 0 while one is under way, infinity with none.
  double still_for(float speed) const;
  int count() const;

  // Tweens on objects of the layers in `mask` that have not begun wait, and count as still, while
  // held; those under way play to their end. For animation no one can see, as a board under a
  // window: it stops at rest and goes on where it stopped once let go.
  void hold_layers(std::uint32_t mask);
  std::uint32_t held_layers() const { return held_; }

  // Applies the frame's values; completions go to `completed`, run after the overlap pass.
  void advance(float scaled_dt, float unscaled_dt, std::vector<TweenCompletion>& completed);
  void give_back(TweenCompletion& done);

  void drop_orphans();  // tweens whose targets are gone

 private:
  struct Slot {
    Tween tween;
    std::uint32_t generation = 1;
    bool live = false;
    bool started = false;
    bool complete = false;
    float elapsed = 0;
  };
  // False when the tween's object is gone; a call that ends the tween leaves its slot dead.
  bool apply(Slot& slot, float elapsed);
  bool waiting(const Slot& slot) const;
  Slot* find(TweenId id);
  const Slot* find(TweenId id) const;

  World& world_;
  // A deque: callbacks may play tweens while a slot is in use, and its place must hold.
  std::deque<Slot> slots_;
  std::vector<std::uint32_t> free_;
  std::uint32_t held_ = 0;
};

}  // namespace engine
