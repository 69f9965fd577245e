#pragma once
// Handles with a generation count: a reference to a removed object reads as gone instead of
// dangling. Ids are never reused within a process.
#include <cstdint>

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

// The process-wide table of live objects.
GameObject* resolve(ObjectId id);

// A checked reference to a component of a live object; empty once the object is removed.
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(T* component);  // defined in game_object.h, where the owner is known
  T* get() const;
  T* operator->() const { return get(); }
  explicit operator bool() const { return get() != nullptr; }
  void reset() { *this = Ref(); }
  ObjectId object_id() const { return id_; }

 private:
  ObjectId id_{};
  T* ptr_ = nullptr;
};

}  // namespace engine

// Ref<T>::get() is defined with GameObject; every user of a Ref needs that definition, or an
// optimised build that inlined it elsewhere leaves the call unresolved at link time.
#include "engine/game_object.h"  // IWYU pragma: export
