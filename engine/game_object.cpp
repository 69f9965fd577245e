/*
 * Keeps a tree of scene objects whose world matrices are made on demand and whose activation
 * depends on the whole chain of parents. Transform setters and reparenting take a new stamp, drop
 * the cached matrices from the object down and mark the world dirty; the next read of world_matrix
 * rebuilds them, parents first. A change of activation goes to World::wake when the object ends up
 * live, and otherwise delivers on_disable down the tree.
 */
#include "engine/game_object.h"

#include <algorithm>

#include "engine/world.h"

namespace engine {

// One counter serves the objects of all worlds, so a new stamp exceeds every earlier one and the
// maximum over an object's ancestors rises even when it moves under a long unchanged parent.
static std::uint64_t& world_changes() {
  static std::uint64_t count = 0;
  return count;
}

GameObject::GameObject(World& world, std::string name)
    : world_(&world), ids_(&world.ids_), name_(std::move(name)) {
  id_ = ids_->claim(this);
  local_stamp_ = ++world_changes();
}

// The id is released before the members go, so a Ref to this object already reads as empty while
// its behaviours are being destroyed.
GameObject::~GameObject() {
  ids_->release(id_);
}

void GameObject::mark_dirty() {
  world_->mark_dirty();
}

void GameObject::world_changed(bool whole) {
  local_stamp_ = ++world_changes();
  forget_world(whole);
}

void GameObject::forget_world(bool whole) {
  if (!world_known_ && !whole) return;
  world_known_ = false;
  for (GameObject* c : children_) c->forget_world(whole);
}

std::uint64_t GameObject::world_stamp() const {
  std::uint64_t stamp = local_stamp_;
  for (const GameObject* o = parent_; o != nullptr; o = o->parent_) {
    stamp = std::max(stamp, o->local_stamp_);
  }
  return stamp;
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
      // Cleared before the call, so a nested propagation from inside on_disable does not deliver
      // it again.
      b->enabled_notified_ = false;
      world_->guard("on_disable", this, [&] { b->on_disable(); });
    }
  }
  for (GameObject* c : children_) c->propagate_activation();
}

void GameObject::set_local_position(Vec3 p) {
  if (p == position_) return;
  position_ = p;
  world_changed();
  mark_dirty();
}
void GameObject::set_local_rotation(Vec3 r) {
  if (r == rotation_) return;
  rotation_ = r;
  world_changed();
  mark_dirty();
}
void GameObject::set_local_scale(Vec3 s) {
  if (s == scale_) return;
  scale_ = s;
  world_changed();
  mark_dirty();
}

const Mat4& GameObject::world_matrix() const {
  if (!world_known_) {
    world_matrix_ = parent_ != nullptr ? parent_->world_matrix() * local_matrix() : local_matrix();
    world_known_ = true;
  }
  return world_matrix_;
}

Vec3 GameObject::world_position() const {
  return parent_ != nullptr ? parent_->world_matrix().transform_point(position_) : position_;
}

void GameObject::set_world_position(Vec3 p) {
  set_local_position(parent_ != nullptr ? parent_->world_matrix().inverse().transform_point(p) : p);
}

Vec3 GameObject::world_scale() const {
  Vec3 s = scale_;
  for (const GameObject* o = parent_; o != nullptr; o = o->parent_) s = s * o->scale_;
  return s;
}

void GameObject::set_parent(GameObject* parent) {
  if (parent == parent_ || parent == this) return;
  // Read before relinking, since the old chain of parents is gone afterwards; activation is
  // propagated only when the two answers differ.
  const bool was_live = active_in_hierarchy();
  if (parent_ != nullptr) std::erase(parent_->children_, this);
  parent_ = parent;
  if (parent_ != nullptr) parent_->children_.push_back(this);
  world_changed(true);
  mark_dirty();
  if (was_live != active_in_hierarchy()) propagate_activation();
}

// A match deep under the first child wins over a direct second child.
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
  // wake is called before add returns, so outside a build anything the caller sets on the new
  // behaviour comes after it.
  if (world_->build_depth_ == 0 && active_in_hierarchy()) world_->wake(*this);
}

}  // namespace engine
