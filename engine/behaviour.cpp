/*
 * Ties a behaviour to its object's world: switching it on or off, and handing delayed calls and
 * sequences to the scheduler under the object's id.
 */
#include "engine/behaviour.h"

#include "engine/game_object.h"
#include "engine/world.h"

namespace engine {

World& Behaviour::world() const {
  return object_->world();
}

bool Behaviour::active_and_enabled() const {
  return enabled_ && object_->active_in_hierarchy();
}

void Behaviour::set_enabled(bool on) {
  if (enabled_ == on) return;
  enabled_ = on;
  if (on) {
    if (object_->active_in_hierarchy()) world().wake(*object_);
  } else if (enabled_notified_) {
    // Dropped before the call, so on_disable already runs with the flag cleared.
    enabled_notified_ = false;
    world().guard("on_disable", object_, [this] { on_disable(); });
  }
}

void Behaviour::schedule_call(Callback<void()> call, float seconds) {
  World& w = world();
  // The scheduler is given a point on the world's clock, not a delay.
  w.scheduler().call_later(object_->id(), w.clock().time + seconds, std::move(call));
}

void Behaviour::start_sequence(Sequence sequence) {
  world().scheduler().start(object_->id(), std::move(sequence));
}

}  // namespace engine
