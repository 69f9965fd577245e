#include "core/swipe_simple_cst.h"

#include <cmath>

#include "core/game_manager.h"
#include "core/read_json.h"
#include "engine/game_object.h"
#include "engine/saturating.h"
#include "engine/tweens.h"
#include "engine/world.h"
#include "platform/log.h"

namespace numbox {

void SwipeSimpleCST::start() {
  const GameManager* gm = GameManager::instance(world());
  const int stage = gm != nullptr ? gm->SetStageNum : 0;
  ReadJson& catalogue = *ReadJson::INSTANCE(world());
  const Result<int> cols = catalogue.GetInt("map", stage, "mapsizex");
  if (!cols) return world().fail(cols.error());
  const Result<int> rows = catalogue.GetInt("map", stage, "mapsizey");
  if (!rows) return world().fail(rows.error());
  LimitMinX = 0;
  LimitMaxX = engine::add_saturating(*cols, -1);
  LimitMinY = 0;
  LimitMaxY = engine::add_saturating(*rows, -1);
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
    return;
  }
  if (touch.phase != engine::TouchPhase::Moved) return;
  if (touch.finger != dragFinger_) {
    // A drag whose start this mover never saw: it began while a lifting finger still held the
    // first place of the list. It starts where it was a frame ago.
    startPos = touch.position - touch.delta;
    dragFinger_ = touch.finger;
    dragSpent_ = false;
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
  Step(rules::Dir::Up, "Swipe Up");
}
void SwipeSimpleCST::MoveDown() {
  Step(rules::Dir::Down, "Swipe Down");
}
void SwipeSimpleCST::MoveRight() {
  Step(rules::Dir::Right, "Swipe Right");
}
void SwipeSimpleCST::MoveLeft() {
  // The line's spelling is what the log readers have always matched.
  Step(rules::Dir::Left, "Swipe Lefth");
}

void SwipeSimpleCST::Step(rules::Dir dir, const char* line) {
  if (isMoving) return;
  const engine::Vec3 p = object().world_position();
  // Between steps the box stands on a whole cell of the board that the limits bound.
  const rules::Cell here{static_cast<int>(std::lround(p.x)) - LimitMinX,
                         static_cast<int>(std::lround(p.z)) - LimitMinY};
  const rules::Cell last{LimitMaxX - LimitMinX, LimitMaxY - LimitMinY};
  if (const auto to = rules::neighbour(last, here, dir)) {
    isMoving = true;
    engine::Tween step(object());
    if (to->col != here.col) {
      step.move_x(static_cast<float>(to->col + LimitMinX), PMS);
    } else {
      step.move_z(static_cast<float>(to->row + LimitMinY), PMS);
    }
    step.on_complete([this] { MoveEnd(); });
    mySequence = world().tweens().play(std::move(step));
  }
  world().log().plain(line);
}

void SwipeSimpleCST::MoveEnd() {
  // The drag that made this step is spent, so the reset start can never turn the finger's
  // absolute screen position into a step.
  startPos = {0, 0};
  if (GameManager* gm = GameManager::instance(world())) gm->AddMoveCounet();
  isMoving = false;
}

}  // namespace numbox
