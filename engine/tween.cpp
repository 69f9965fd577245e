/*
 * Builds a tween as a plain list of steps; nothing here moves an object. Each step method fills a
 * Step and hands it to add(), which stamps it with the object last named and with any pending
 * join, so the order of the chained calls is the order of the timeline. The remaining setters
 * store options that apply to the whole tween.
 */
#include "engine/tween.h"

#include <algorithm>

#include "engine/game_object.h"

namespace engine {

Tween::Tween(GameObject& target) : current_(target.id()) {}

Tween&& Tween::with(GameObject& target) {
  current_ = target.id();
  return std::move(*this);
}

Tween&& Tween::add(Step step) {
  step.target = current_;
  // A join before the first step has nothing to run beside and is dropped. The flag serves one
  // step, so three steps side by side need join() before the second and again before the third.
  step.joined = join_next_ && !steps_.empty();
  join_next_ = false;
  steps_.push_back(std::move(step));
  return std::move(*this);
}

Tween&& Tween::scale_to(float uniform, float duration, Ease ease) {
  return add({.property = Property::Scale,
              .to = {uniform, uniform, uniform},
              .duration = duration,
              .ease = ease});
}
Tween&& Tween::move_to(Vec3 local, float duration, Ease ease) {
  return add({.property = Property::Position, .to = local, .duration = duration, .ease = ease});
}
Tween&& Tween::move_x(float x, float duration, Ease ease) {
  // Only x of the target value is read for this property; the zeros never reach the object, and
  // its y and z stay free for other steps.
  return add(
      {.property = Property::PositionX, .to = {x, 0, 0}, .duration = duration, .ease = ease});
}
Tween&& Tween::move_y(float y, float duration, Ease ease) {
  return add(
      {.property = Property::PositionY, .to = {0, y, 0}, .duration = duration, .ease = ease});
}
Tween&& Tween::move_z(float z, float duration, Ease ease) {
  return add(
      {.property = Property::PositionZ, .to = {0, 0, z}, .duration = duration, .ease = ease});
}
Tween&& Tween::rotate_to(Vec3 euler, float duration, Ease ease, RotateMode mode) {
  return add({.property = Property::Rotation,
              .to = euler,
              .duration = duration,
              .ease = ease,
              .rotate = mode});
}
Tween&& Tween::fade_to(float alpha, float duration, Ease ease) {
  return add(
      {.property = Property::Opacity, .to = {alpha, 0, 0}, .duration = duration, .ease = ease});
}
Tween&& Tween::jump_to(Vec3 local, float power, int jumps, float duration, Ease ease) {
  return add({.property = Property::Jump,
              .to = local,
              .duration = duration,
              .ease = ease,
              .jump_power = power,
              .jumps = std::max(1, jumps)});
}
Tween&& Tween::interval(float seconds) {
  return add({.property = Property::Interval, .duration = seconds});
}
Tween&& Tween::call(Callback<void()> fn) {
  return add({.property = Property::Call, .call = std::move(fn)});
}
Tween&& Tween::join() {
  join_next_ = true;
  return std::move(*this);
}
Tween&& Tween::delay(float seconds) {
  delay_ = seconds;
  return std::move(*this);
}
Tween&& Tween::on_start(Callback<void()> fn) {
  on_start_ = std::move(fn);
  return std::move(*this);
}
Tween&& Tween::on_complete(Callback<void()> fn) {
  on_complete_ = std::move(fn);
  return std::move(*this);
}
Tween&& Tween::keep() {
  keep_ = true;
  return std::move(*this);
}
Tween&& Tween::unscaled() {
  unscaled_ = true;
  return std::move(*this);
}
Tween&& Tween::essential() {
  essential_ = true;
  return std::move(*this);
}

float Tween::duration() const {
  float end = 0, group_start = 0;
  for (const Step& s : steps_) {
    const float start = s.joined ? group_start : end;
    group_start = start;
    end = std::max(end, start + s.duration);
  }
  return delay_ + end;
}

}  // namespace engine
