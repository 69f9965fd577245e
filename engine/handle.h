#pragma once
// Handles with a generation count: a reference to a removed object reads as gone instead of
// dangling. An id is never reused within its world; World::resolve reads it.
#include <cstddef>

#include "engine/object_table.h"

namespace engine {

// A checked reference to a component of a live object, or (Ref<GameObject>) to the object
// itself; empty once the object is removed. Game code links objects by these, and keeps raw
// pointers only within a frame.
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(T* component);  // defined in game_object.h, where the owner is known
  T* get() const;
  T* operator->() const { return get(); }
  T& operator*() const { return *get(); }
  explicit operator bool() const { return get() != nullptr; }
  // Null once the object is gone, as a pointer would read.
  friend bool operator==(const Ref& r, std::nullptr_t) { return r.get() == nullptr; }
  void reset() { *this = Ref(); }
  ObjectId object_id() const { return id_; }

 private:
  ObjectId id_{};
  const ObjectTable* table_ = nullptr;  // the object's world's
  T* ptr_ = nullptr;
};

}  // namespace engine

// Ref<T>::get() is defined with GameObject; every user of a Ref needs that definition, or an
// optimised build that inlined it elsewhere leaves the call unresolved at link time.
#include "engine/game_object.h"  // IWYU pragma: export
