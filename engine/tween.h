#pragma once
// Tweens: a sequence of timed steps on objects (scale, move, rotate, opacity, jump, intervals and
// calls), with start and completion callbacks. A tween whose target is removed is dropped.
// While the world's motion is reduced, the movement of a tween (scale, place, rotation) stands
// where the tween leaves it from the step's first frame, its fades and timeline unchanged: the
// same end, the same calls at the same times.
#include <cstdint>
#include <vector>

#include "base/callback.h"
#include "engine/ease.h"
#include "engine/handle.h"
#include "engine/math.h"

namespace engine {

class GameObject;

struct TweenId {
  std::uint32_t index = 0;
  std::uint32_t generation = 0;
  explicit operator bool() const { return generation != 0; }
  friend bool operator==(TweenId a, TweenId b) = default;
};

enum class RotateMode { Shortest, Full };

class Tween {
 public:
  enum class Property {
    Scale,
    Position,
    PositionX,
    PositionY,
    PositionZ,
    Rotation,
    Opacity,
    Jump,
    Interval,
    Call
  };

  struct Step {
    Property property = Property::Interval;
    ObjectId target{};
    Vec3 to{};
    Vec3 from{};  // captured when the step begins
    float duration = 0;
    Ease ease = Ease::QuadOut;
    RotateMode rotate = RotateMode::Shortest;
    float jump_power = 0;
    int jumps = 1;
    bool joined = false;  // runs alongside the previous step
    Callback<void()> call;
    // Laid out by the timeline when the tween plays.
    float start = 0;
    bool begun = false;
    bool finished = false;
  };

  // Steps act on `target` until with() names another object. Each returns the tween as an
  // rvalue, so a chain on a temporary goes straight into Tweens::play (a named tween goes with
  // std::move): a tween holds its calls, which are not copied.
  explicit Tween(GameObject& target);
  Tween() = default;

  Tween&& with(GameObject& target);
  Tween&& scale_to(float uniform, float duration, Ease ease = Ease::QuadOut);
  Tween&& move_to(Vec3 local, float duration, Ease ease = Ease::QuadOut);
  Tween&& move_x(float local_x, float duration, Ease ease = Ease::QuadOut);
  Tween&& move_y(float local_y, float duration, Ease ease = Ease::QuadOut);
  Tween&& move_z(float local_z, float duration, Ease ease = Ease::QuadOut);
  Tween&& rotate_to(Vec3 euler_degrees, float duration, Ease ease = Ease::QuadOut,
                    RotateMode mode = RotateMode::Shortest);
  // Opacity of the widget on the target (the object's own alpha).
  Tween&& fade_to(float alpha, float duration, Ease ease = Ease::Linear);
  // Moves to `local` in `jumps` arcs of height `power` along y.
  Tween&& jump_to(Vec3 local, float power, int jumps, float duration, Ease ease = Ease::Linear);
  Tween&& interval(float seconds);
  Tween&& call(Callback<void()> fn);
  // The next step starts together with the previous one instead of after it.
  Tween&& join();
  Tween&& delay(float seconds);
  Tween&& on_start(Callback<void()> fn);
  Tween&& on_complete(Callback<void()> fn);
  // Keep after completion so it can be restarted.
  Tween&& keep();
  // Counts unscaled time (windows that must animate while the game is paused).
  Tween&& unscaled();
  // Movement that is play itself (a step's slide, whose overlaps make the contacts): it moves
  // whether or not motion is reduced.
  Tween&& essential();

  float duration() const;  // of the whole timeline, delay included

 private:
  friend class Tweens;
  Tween&& add(Step step);

  ObjectId current_{};
  std::vector<Step> steps_;
  bool join_next_ = false;
  float delay_ = 0;
  bool keep_ = false;
  bool unscaled_ = false;
  bool essential_ = false;
  Callback<void()> on_start_, on_complete_;
};

}  // namespace engine
