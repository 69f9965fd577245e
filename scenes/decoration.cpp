/*
 * Four independent components that do their work from start() and share no state. One places a
 * randomly chosen template at a marker, one lifts and spins its own object, one removes its object
 * after a delay, and one lowers a panel by half the UI height.
 */
#include "scenes/decoration.h"

#include "engine/game_object.h"
#include "engine/tween.h"
#include "engine/tweens.h"
#include "engine/ui/layout.h"
#include "engine/world.h"

namespace numbox {

void BgProbMaker::MakeProb() {
  firstRand = world().random().range(1, 6);
  // Draws count from 1, so a draw of 1 reads Prob[0]. An empty slot places nothing.
  const std::string& path = Prob[static_cast<std::size_t>(firstRand - 1)];
  if (path.empty() || StartPoint == nullptr) return;
  engine::GameObject* copy = world().instantiate(path);
  if (copy == nullptr) return;
  copy->set_world_position(StartPoint->world_position());
  // A child keeping its world position: the parent's place taken out of its own.
  copy->set_parent(StartPoint.get());
  copy->set_local_position({0, 0, 0});
  copy->set_local_scale(StartPoint->local_scale());
}

void BgStartMove::start() {
  if (block != nullptr) {
    block->set_local_rotation({0, static_cast<float>(world().random().range(0, 2)) * 90.0f, 0});
  }
  StartMove();
}

// The target is relative to the position at the call, so y 2 ends at y 12. The joined spin
// outlasts the jump by 0.2 s.
void BgStartMove::StartMove() {
  const engine::Vec3 here = object().local_position();
  engine::Tween tween(object());
  // The tweening library's own ease for both, a quadratic ease-out.
  tween.jump_to(here + engine::Vec3{0, 10, 0}, 4, 1, 1.0f, engine::Ease::QuadOut)
      .join()
      .rotate_to({0, 360, 0}, 1.2f, engine::Ease::QuadOut, engine::RotateMode::Full);
  world().tweens().play(std::move(tween));
}

void AutoDestroy::start() {
  invoke(&AutoDestroy::DestroySelf, fDurationTime);
}

void AutoDestroy::DestroySelf() {
  world().remove(object());
}

void UIPositionner::start() {
  if (pannals == nullptr) return;
  const engine::Vec3 p = pannals->local_position();
  pannals->set_local_position({p.x, p.y - 0.5f * engine::kUiHeight, p.z});
}

}  // namespace numbox
