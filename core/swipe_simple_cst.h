#pragma once
// The step mover on the player's box: turns a drag of the first touch into one step of one cell,
// refused at the board's edge, during a step and while a window is open. The stage controller
// asks the rule where a swipe leads; the mover only walks the box there. A key pressed during a
// step is kept (the newest one) and played when the step ends.
#include <optional>

#include "core/rules/walk.h"
#include "engine/behaviour.h"
#include "engine/math.h"
#include "engine/tween.h"

namespace numbox {

class SwipeSimpleCST : public engine::Behaviour {
 public:
  ENGINE_KIND(SwipeSimpleCST, engine::Behaviour);

  void start() override;
  void update(float dt) override;

  virtual void MoveUp();
  virtual void MoveDown();
  virtual void MoveRight();
  virtual void MoveLeft();
  void MoveEnd();

  engine::Vec2 startPos{};
  engine::Vec2 swipeDelta{};
  int LimitMinX = 0, LimitMaxX = 0;
  int LimitMinY = 0, LimitMaxY = 0;
  float PMS = 0.15f;
  bool isMoving = false;
  engine::TweenId mySequence{};

  // A drag shorter than this (screen pixels) chooses no direction.
  static constexpr float kSwipeThreshold = 15.0f;

 private:
  void Step(rules::Dir dir);
  bool dragSpent_ = false;  // the current drag has made its step
  bool dragKey_ = false;    // the current drag is a key's
  std::optional<rules::Dir> keptKey_;
  int dragFinger_ = -1;  // the finger of the current drag
};

}  // namespace numbox
