#pragma once
// An object of the scene: name, tag, layer, active flag, transform, parent and children, and the
// behaviours it carries. Owned by its World; removed at the end of the frame.
#include <cstdint>
#include <memory>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/behaviour.h"
#include "engine/handle.h"
#include "engine/math.h"

namespace engine {

class World;

class GameObject {
 public:
  GameObject(World& world, std::string name);
  ~GameObject();
  GameObject(const GameObject&) = delete;
  GameObject& operator=(const GameObject&) = delete;

  World& world() const { return *world_; }
  ObjectId id() const { return id_; }
  // The table of this object's world, which its id is read in.
  const ObjectTable& id_table() const { return *ids_; }

  const std::string& name() const { return name_; }
  void set_name(std::string name) { name_ = std::move(name); }
  const std::string& tag() const { return tag_; }
  void set_tag(std::string tag) { tag_ = std::move(tag); }
  int layer() const { return layer_; }
  void set_layer(int layer);
  // Sets the layer of this object and everything under it.
  void set_layer_recursive(int layer);

  bool active_self() const { return active_; }
  bool active_in_hierarchy() const;
  void set_active(bool active);

  // Transform. Local values are relative to the parent.
  Vec3 local_position() const { return position_; }
  Vec3 local_rotation() const { return rotation_; }  // Euler degrees
  Vec3 local_scale() const { return scale_; }
  void set_local_position(Vec3 p);
  void set_local_rotation(Vec3 euler_degrees);
  void set_local_scale(Vec3 s);
  Mat4 local_matrix() const { return Mat4::trs(position_, rotation_, scale_); }
  // Kept, and made again only after this object's transform or a parent's changed.
  const Mat4& world_matrix() const;
  // Rises whenever the world matrix changes: what a reader worked out from it holds while the
  // stamp it saw stays. The latest change on the way to the root.
  std::uint64_t world_stamp() const;
  Vec3 world_position() const;
  void set_world_position(Vec3 p);
  Vec3 world_scale() const;

  GameObject* parent() const { return parent_; }
  const std::vector<GameObject*>& children() const { return children_; }
  // Keeps the local transform (the object moves with its new parent). Null detaches.
  void set_parent(GameObject* parent);
  GameObject* find_child(std::string_view name) const;  // depth-first, any depth

  template <class T, class... Args>
  T& add(Args&&... args) {
    static_assert(std::is_base_of_v<Behaviour, T>);
    auto owned = std::make_unique<T>(std::forward<Args>(args)...);
    T& ref = *owned;
    attach(std::move(owned));
    return ref;
  }
  template <class T>
  T* get() const {
    for (const auto& b : behaviours_) {
      if (auto* typed = kind_cast<T>(b.get())) return typed;
    }
    return nullptr;
  }
  template <class T>
  T* get_in_children() const {
    if (auto* own = get<T>()) return own;
    for (GameObject* child : children_) {
      if (auto* found = child->get_in_children<T>()) return found;
    }
    return nullptr;
  }
  const std::vector<std::unique_ptr<Behaviour>>& behaviours() const { return behaviours_; }

  // Kept when the scene changes (roots only; children go along with their root).
  bool persistent() const { return persistent_; }
  void set_persistent(bool on) { persistent_ = on; }

  bool removal_pending() const { return removal_pending_; }

 private:
  friend class World;
  void attach(std::unique_ptr<Behaviour> behaviour);
  void propagate_activation();  // delivers awake / on_enable / on_disable after a change
  void mark_dirty();
  // The local transform or the parent changed: a new stamp, and this object's world matrix and
  // those under it are to be made again.
  void world_changed(bool whole = false);
  // `whole` goes down the tree even from an object already out of date (one moved to a new
  // parent, under which the rule below no longer holds).
  void forget_world(bool whole);

  World* world_;
  ObjectTable* ids_;
  ObjectId id_;
  std::string name_, tag_;
  int layer_ = 0;
  bool active_ = true;
  bool persistent_ = false;
  bool removal_pending_ = false;
  Vec3 position_{}, rotation_{}, scale_{1, 1, 1};
  // Out of date implies out of date below: a matrix is made only after its parent's.
  mutable Mat4 world_matrix_{};
  mutable bool world_known_ = false;
  std::uint64_t local_stamp_ = 0;  // of the last change of the local transform or the parent
  GameObject* parent_ = nullptr;
  std::vector<GameObject*> children_;
  std::vector<std::unique_ptr<Behaviour>> behaviours_;
};

template <class T>
Ref<T>::Ref(T* component) {
  if (component == nullptr) return;
  const GameObject* owner;
  if constexpr (std::is_same_v<std::remove_const_t<T>, GameObject>) {
    owner = component;
  } else {
    owner = &component->object();
  }
  id_ = owner->id();
  table_ = &owner->id_table();
  ptr_ = component;
}

template <class T>
T* Ref<T>::get() const {
  return ptr_ != nullptr && table_->resolve(id_) != nullptr ? ptr_ : nullptr;
}

}  // namespace engine
