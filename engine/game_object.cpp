/*
 * Gives scene objects their identity, activation, transforms and place in the parent tree.
 * Construction claims a slot in a process-wide table and destruction gives it back, which lets
 * resolve() tell a current id from a stale one. Changes to layer, active flag, transform or parent
 * mark the world dirty. Those that alter whether an object is live also go through
 * propagate_activation, which either has the World wake it or delivers on_disable down the tree.
 */
#include "engine/game_object.h"

#include <algorithm>

#include "engine/world.h"

namespace engine {

namespace {
// The process-wide table of live objects behind ObjectId.
struct Slot {
  GameObject* object = nullptr;
  std::uint32_t generation = 0;
};
std::vector<Slot>& slots() {
  static std::vector<Slot> table(1);  // index 0 is never used
  return table;
}
std::vector<std::uint32_t>& free_slots() {
  static std::vector<std::uint32_t> list;
  return list;
}

// Reuses the most recently freed slot before growing the table. A new slot goes from generation 0
// to 1; after a release (2) and a second claim (3), an id still holding 1 fails the comparison in
// resolve().
ObjectId claim(GameObject* object) {
  auto& table = slots();
  std::uint32_t index;
  if (!free_slots().empty()) {
    index = free_slots().back();
    free_slots().pop_back();
  } else {
    index = static_cast<std::uint32_t>(table.size());
    table.emplace_back();
  }
  // Taken only after emplace_back, which may move the slots.
  Slot& s = table[index];
  s.object = object;
  ++s.generation;
  return {index, s.generation};
}

void release(ObjectId id) {
  Slot& s = slots()[id.index];
  s.object = nullptr;
  ++s.generation;  // odd while live, even once released: an old id never matches again
  free_slots().push_back(id.index);
}
}  // namespace

GameObject* resolve(ObjectId id) {
  if (!id) return nullptr;
  const auto& table = slots();
  if (id.index >= table.size()) return nullptr;
  const Slot& s = table[id.index];
  return s.generation == id.generation ? s.object : nullptr;
}

GameObject::GameObject(World& world, std::string name) : world_(&world), name_(std::move(name)) {
  id_ = claim(this);
}

GameObject::~GameObject() {
  // Runs before the behaviours are destroyed, so in their destructors a Ref to any of them already
  // reads as empty.
  release(id_);
}

void GameObject::mark_dirty() {
  world_->mark_dirty();
}

void GameObject::set_layer(int layer) {
  if (layer_ == layer) return;
  layer_ = layer;
  mark_dirty();
}

void GameObject::set_layer_recursive(int layer) {
  set_layer(layer);
  for (GameObject* c : children_) c->set_layer_recursive(layer);
}

bool GameObject::active_in_hierarchy() const {
  for (const GameObject* o = this; o != nullptr; o = o->parent_) {
    if (!o->active_) return false;
  }
  return true;
}

void GameObject::set_active(bool active) {
  if (active_ == active) return;
  active_ = active;
  mark_dirty();
  propagate_activation();
}

void GameObject::propagate_activation() {
  if (world_->build_depth_ > 0) return;  // the build's end wakes everything at once
  const bool live = active_in_hierarchy();
  if (live) {
    world_->wake(*this);
    return;
  }
  for (auto& b : behaviours_) {
    if (b->enabled_notified_) {
      // Cleared before the callback, so a nested deactivation inside on_disable does not deliver
      // it twice.
      b->enabled_notified_ = false;
      world_->guard("on_disable", this, [&] { b->on_disable(); });
    }
  }
  for (GameObject* c : children_) c->propagate_activation();
}

void GameObject::set_local_position(Vec3 p) {
  if (p == position_) return;
  position_ = p;
  mark_dirty();
}
void GameObject::set_local_rotation(Vec3 r) {
  if (r == rotation_) return;
  rotation_ = r;
  mark_dirty();
}
void GameObject::set_local_scale(Vec3 s) {
  if (s == scale_) return;
  scale_ = s;
  mark_dirty();
}

Mat4 GameObject::world_matrix() const {
  const Mat4 local = local_matrix();
  return parent_ != nullptr ? parent_->world_matrix() * local : local;
}

Vec3 GameObject::world_position() const {
  return parent_ != nullptr ? parent_->world_matrix().transform_point(position_) : position_;
}

void GameObject::set_world_position(Vec3 p) {
  set_local_position(parent_ != nullptr ? parent_->world_matrix().inverse().transform_point(p) : p);
}

// Multiplies axis by axis up to the root and ignores rotation.
Vec3 GameObject::world_scale() const {
  Vec3 s = scale_;
  for (const GameObject* o = parent_; o != nullptr; o = o->parent_) s = s * o->scale_;
  return s;
}

void GameObject::set_parent(GameObject* parent) {
  if (parent == parent_ || parent == this) return;
  // Must be read before the links change: moving a live object under an inactive parent turns true
  // into false, which triggers the disable pass below.
  const bool was_live = active_in_hierarchy();
  if (parent_ != nullptr) std::erase(parent_->children_, this);
  parent_ = parent;
  if (parent_ != nullptr) parent_->children_.push_back(this);
  mark_dirty();
  if (was_live != active_in_hierarchy()) propagate_activation();
}

// A match deep under the first child wins over a direct second child; this object's own name is
// not tested.
GameObject* GameObject::find_child(std::string_view name) const {
  for (GameObject* c : children_) {
    if (c->name_ == name) return c;
    if (GameObject* deeper = c->find_child(name)) return deeper;
  }
  return nullptr;
}

void GameObject::attach(std::unique_ptr<Behaviour> behaviour) {
  behaviour->object_ = this;
  behaviours_.push_back(std::move(behaviour));
  if (world_->build_depth_ == 0 && active_in_hierarchy()) world_->wake(*this);
}

}  // namespace engine
