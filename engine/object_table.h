#pragma once
// A world's table of its live objects behind ObjectId: each world has its own, so worlds side by
// side (tests, the attract mode's, a bench's) neither share nor reuse each other's ids.
#include <cstdint>
#include <vector>

#include "engine/free_slots.h"

namespace engine {

class GameObject;

struct ObjectId {
  std::uint32_t index = 0;
  std::uint32_t generation = 0;  // 0 never names a live object
  explicit operator bool() const { return generation != 0; }
  friend bool operator==(ObjectId a, ObjectId b) = default;
  friend bool operator<(ObjectId a, ObjectId b) {
    return a.index != b.index ? a.index < b.index : a.generation < b.generation;
  }
};

class ObjectTable {
 public:
  ObjectId claim(GameObject* object) {
    const std::uint32_t index = take_slot(slots_, free_);
    Slot& s = slots_[index];
    s.object = object;
    ++s.generation;
    return {index, s.generation};
  }
  void release(ObjectId id) {
    Slot& s = slots_[id.index];
    s.object = nullptr;
    ++s.generation;  // odd while live, even once released: an old id never matches again
    free_.push_back(id.index);
  }
  // The live object `id` names, or null once it is removed.
  GameObject* resolve(ObjectId id) const {
    if (!id || id.index >= slots_.size()) return nullptr;
    const Slot& s = slots_[id.index];
    return s.generation == id.generation ? s.object : nullptr;
  }

 private:
  struct Slot {
    GameObject* object = nullptr;
    std::uint32_t generation = 0;
  };
  std::vector<Slot> slots_ = std::vector<Slot>(1);  // index 0 is never used
  std::vector<std::uint32_t> free_;
};

}  // namespace engine
