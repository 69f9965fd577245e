#include "core/swipe_simple_cst.h"

#include <cmath>

#include "core/game_manager.h"
#include "core/read_json.h"
#include "engine/game_object.h"
#include "engine/tweens.h"
#include "engine/world.h"
#include "platform/log.h"

namespace numbox {

void SwipeSimpleCST::start() {
  const GameManager* gm = GameManager::instance.get();
  const int stage = gm != nullptr ? gm->SetStageNum : 0;
  ReadJson& catalogue = *ReadJson::INSTANCE(world());
  LimitMinX = 0;
  LimitMaxX = catalogue.GetInt("map", stage, "mapsizex") - 1;
  LimitMinY = 0;
  LimitMaxY = catalogue.GetInt("map", stage, "mapsizey") - 1;
  isMoving = false;
}

void SwipeSimpleCST::update(float) {
  const GameManager* gm = GameManager::instance.get();
  if (gm != nullptr && gm->WindowOn) return;
  const auto& touches = world().input().touches;
  if (touches.empty()) return;
  const engine::Touch& touch = touches.front();
  if (touch.phase == engine::TouchPhase::Began) {
    startPos = touch.position;
    return;
  }
  if (touch.phase != engine::TouchPhase::Moved) return;
  swipeDelta = touch.position - startPos;
  if (swipeDelta.length() <= kSwipeThreshold) return;
  if (std::abs(swipeDelta.x) > std::abs(swipeDelta.y)) {
    swipeDelta.x < 0 ? MoveLeft() : MoveRight();
  } else {
    swipeDelta.y < 0 ? MoveDown() : MoveUp();
  }
}

void SwipeSimpleCST::MoveUp() {
  Step(Axis::Z, +1, object().world_position().z < static_cast<float>(LimitMaxY), "Swipe Up");
}
void SwipeSimpleCST::MoveDown() {
  Step(Axis::Z, -1, object().world_position().z > static_cast<float>(LimitMinY), "Swipe Down");
}
void SwipeSimpleCST::MoveRight() {
  Step(Axis::X, +1, object().world_position().x < static_cast<float>(LimitMaxX), "Swipe Right");
}
void SwipeSimpleCST::MoveLeft() {
  // The line's spelling is what the log readers have always matched.
  Step(Axis::X, -1, object().world_position().x > static_cast<float>(LimitMinX), "Swipe Lefth");
}

void SwipeSimpleCST::Step(Axis axis, float delta, bool allowed, const char* line) {
  if (isMoving) return;
  const engine::Vec3 p = object().world_position();
  if (allowed) {
    isMoving = true;
    engine::Tween step(object());
    if (axis == Axis::X) {
      step.move_x(p.x + delta, PMS);
    } else {
      step.move_z(p.z + delta, PMS);
    }
    step.on_complete([this] { MoveEnd(); });
    mySequence = world().tweens().play(std::move(step));
  }
  world().log().plain(line);
}

void SwipeSimpleCST::MoveEnd() {
  // A finger still on the screen measures its next step from where it is now: a drag that goes on
  // walks on in the direction it moves, never in one taken from its absolute screen position.
  startPos = {0, 0};
  const auto& touches = world().input().touches;
  if (!touches.empty()) {
    const engine::Touch& touch = touches.front();
    if (touch.phase != engine::TouchPhase::Ended && touch.phase != engine::TouchPhase::Canceled) {
      startPos = touch.position;
    }
  }
  if (GameManager* gm = GameManager::instance.get()) gm->AddMoveCounet();
  isMoving = false;
}

}  // namespace numbox
