#include "core/swipe_simple_cst.h"

#include <cmath>

#include "core/game_manager.h"
#include "engine/game_object.h"
#include "engine/saturating.h"
#include "engine/tweens.h"
#include "engine/world.h"
#include "platform/log.h"

namespace numbox {

void SwipeSimpleCST::start() {
  const GameManager* gm = GameManager::instance(world());
  const rules::Stage* stage = gm != nullptr ? &gm->Play().stage() : nullptr;
  LimitMinX = 0;
  LimitMaxX = stage != nullptr ? engine::add_saturating(stage->cols, -1) : -1;
  LimitMinY = 0;
  LimitMaxY = stage != nullptr ? engine::add_saturating(stage->rows, -1) : -1;
  isMoving = false;
}

void SwipeSimpleCST::update(float) {
  const GameManager* gm = GameManager::instance(world());
  if (gm != nullptr && gm->WindowOn) return;
  const auto& touches = world().input().touches;
  if (touches.empty()) return;
  const engine::Touch& touch = touches.front();
  if (touch.phase == engine::TouchPhase::Began) {
    startPos = touch.position;
    dragFinger_ = touch.finger;
    dragSpent_ = false;
    dragKey_ = touch.key;
    return;
  }
  if (touch.phase != engine::TouchPhase::Moved) return;
  if (touch.finger != dragFinger_) {
    // A drag whose start this mover never saw: it began while a lifting finger still held the
    // first place of the list. It starts where it was a frame ago.
    startPos = touch.position - touch.delta;
    dragFinger_ = touch.finger;
    dragSpent_ = false;
    dragKey_ = touch.key;
  }
  if (dragSpent_) return;
  swipeDelta = touch.position - startPos;
  if (swipeDelta.length() <= kSwipeThreshold) return;
  if (std::abs(swipeDelta.x) > std::abs(swipeDelta.y)) {
    swipeDelta.x < 0 ? MoveLeft() : MoveRight();
  } else {
    swipeDelta.y < 0 ? MoveDown() : MoveUp();
  }
  // One drag makes one step: the rest of it, however long or slow, waits for the finger to lift.
  // A drag refused at the edge stays live, so it may still turn another way.
  if (isMoving) dragSpent_ = true;
}

void SwipeSimpleCST::MoveUp() {
  Step(rules::Dir::Up);
}
void SwipeSimpleCST::MoveDown() {
  Step(rules::Dir::Down);
}
void SwipeSimpleCST::MoveRight() {
  Step(rules::Dir::Right);
}
void SwipeSimpleCST::MoveLeft() {
  Step(rules::Dir::Left);
}

namespace {
const char* log_line(rules::Dir dir) {
  switch (dir) {
    case rules::Dir::Up:
      return "Swipe Up";
    case rules::Dir::Down:
      return "Swipe Down";
    case rules::Dir::Right:
      return "Swipe Right";
    case rules::Dir::Left:
      // The line's spelling is what the log readers have always matched.
      return "Swipe Lefth";
  }
  return "";
}
}  // namespace

void SwipeSimpleCST::Step(rules::Dir dir) {
  if (isMoving) {
    // A key is kept for the step's end; a finger's swipe during a step is let go.
    if (dragKey_) keptKey_ = dir;
    return;
  }
  GameManager* gm = GameManager::instance(world());
  const rules::Step* step = gm != nullptr ? gm->BeginStep(dir) : nullptr;
  if (step != nullptr) {
    isMoving = true;
    const rules::Stage& stage = gm->Play().stage();
    const int col = stage.column_of(step->cell), row = stage.row_of(step->cell);
    engine::Tween tween(object());
    if (dir == rules::Dir::Left || dir == rules::Dir::Right) {
      tween.move_x(static_cast<float>(col + LimitMinX), PMS);
    } else {
      tween.move_z(static_cast<float>(row + LimitMinY), PMS);
    }
    // The slide is the step itself: its overlaps make the contacts, on time, in any motion.
    tween.essential().on_complete([this] { MoveEnd(); });
    mySequence = world().tweens().play(std::move(tween));
  }
  world().log().plain(log_line(dir));
}

void SwipeSimpleCST::MoveEnd() {
  // The drag that made this step is spent, so the reset start can never turn the finger's
  // absolute screen position into a step.
  startPos = {0, 0};
  if (GameManager* gm = GameManager::instance(world())) gm->AddMoveCounet();
  isMoving = false;
  const std::optional<rules::Dir> kept = keptKey_;
  keptKey_.reset();
  const GameManager* gm = GameManager::instance(world());
  if (kept && gm != nullptr && !gm->WindowOn) Step(*kept);
}

}  // namespace numbox
