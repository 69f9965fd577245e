#pragma once
// The step mover on the player's box: turns a drag of the first touch into one step of one cell,
// refused at the board's edge, during a step and while a window is open.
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
  void Step(rules::Dir dir, const char* line);
  bool dragSpent_ = false;  // the current drag has made its step
  int dragFinger_ = -1;     // the finger of the current drag
};

}  // namespace numbox
