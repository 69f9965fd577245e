#pragma once
// Screen managers of which one may live at a time: the first keeps the place, and a later copy
// (a scene built again over a kept one) removes its own object.
#include "engine/game_object.h"
#include "engine/handle.h"
#include "engine/world.h"

namespace engine {

// Call from awake(). Returns whether `self` holds the place.
template <class T>
bool claim_single_instance(Ref<T>& instance, T& self) {
  T* recorded = instance.get();
  if (recorded == nullptr || recorded == &self) {
    instance = Ref<T>(&self);
    return true;
  }
  self.world().remove(self.object());
  return false;
}

}  // namespace engine
