/*
 * Owns the game objects and drives them frame by frame, from touches through fixed steps, starts,
 * updates, scheduled calls and tweens to late updates. remove() just marks and queues; deletion
 * and scene changes come at the end of frame(), when its loops over the objects are done. Calls
 * into behaviours run under guard(), which logs the reason fail() left and where it happened.
 * Since a callback may add or destroy objects, what must outlast one is held by ObjectId and
 * resolved again. Changes gather in dirty_ until take_dirty() reads it, while animating() and
 * still_for() tell a sleeping loop whether to wake.
 */
#include "engine/world.h"

#include <algorithm>
#include <utility>

#include "engine/camera.h"
#include "engine/element.h"
#include "platform/ads.h"
#include "platform/device.h"
#include "platform/files.h"
#include "platform/game_services.h"
#include "platform/log.h"

namespace engine {

World::World(platform::Platform& platform)
    : platform_(platform), scheduler_(*this), tweens_(*this), physics_(*this) {
  read_device_motion();
}

World::~World() {
  // Tear down without callbacks into a half-gone world: behaviours may hold references to
  // each other, so none is told.
  cameras_.clear();
  objects_.clear();
}

platform::Log& World::log() {
  return *platform_.log;
}

// Runs `fn` and reports whether it got through without a call to fail(). fail() does not unwind,
// so `fn` still runs to its own return and the caller must act on the result. If an update has
// failed and then sets off a guarded on_enable that fails too, each is logged under its own name,
// because the outer reason is set aside and put back.
bool World::guard(const char* what, const GameObject* where, const Callback<void()>& fn) {
  // A guard inside another keeps its own reason: the outer operation has not stopped.
  std::optional<std::string> outer = std::exchange(failure_, std::nullopt);
  ++guards_;
  fn();
  --guards_;
  const std::optional<std::string> failed = std::exchange(failure_, std::move(outer));
  if (!failed) return true;
  std::string line = std::string(what) + " stopped";
  if (where != nullptr) line += " on \"" + where->name() + "\"";
  log().error(line + ": " + *failed);
  return false;
}

// Inside a guard the first reason is kept and later ones are dropped, to be logged when the guard
// ends; outside one there is nobody to pick it up, so it is logged at once.
void World::fail(std::string why) {
  if (guards_ == 0) {
    log().error(why);
  } else if (!failure_) {
    failure_ = std::move(why);
  }
}

// Reading clears the mark, so a second call with no change in between gets false.
bool World::take_dirty() {
  const bool was = dirty_;
  dirty_ = false;
  return was;
}

bool World::animating() const {
  return next_frame_wanted_ || starts_pending() || tweens_.any_playing() ||
         scheduler_.pending_calls() > 0 || scheduler_.running_sequences() > 0 || !loads_.empty() ||
         !pending_scene_.empty() ||
         (platform_.files != nullptr && platform_.files->pending() > 0) ||
         (platform_.ads != nullptr && platform_.ads->pending()) ||
         (platform_.game_services != nullptr && platform_.game_services->pending());
}

// How long nothing is due to change. Work whose end cannot be told ahead gives 0; otherwise the
// nearer of the two waits counts, so 2 from the scheduler and 0.5 from the tweens gives 0.5.
// animating() is coarser: a scheduled call makes it true however far off it is.
double World::still_for() const {
  if (next_frame_wanted_ || starts_pending() || !loads_.empty() || !pending_scene_.empty() ||
      (platform_.files != nullptr && platform_.files->pending() > 0) ||
      (platform_.ads != nullptr && platform_.ads->pending()) ||
      (platform_.game_services != nullptr && platform_.game_services->pending())) {
    return 0;
  }
  return std::min(scheduler_.still_for(), tweens_.still_for(clock_.speed));
}

void World::set_screen_size(Vec2 pixels) {
  if (pixels == screen_) return;
  screen_ = pixels;
  dirty_ = true;
}

void World::set_safe_insets(Insets pixels) {
  if (pixels == insets_) return;
  insets_ = pixels;
  dirty_ = true;
}

void World::set_text_scale(float scale) {
  // Written as !(scale > 0) so that NaN is turned away too; scale <= 0 would let it through.
  if (scale == text_scale_ || !(scale > 0)) return;
  text_scale_ = scale;
  dirty_ = true;
}

void World::set_motion_choice(std::optional<bool> reduced) {
  if (reduced == motion_choice_) return;
  motion_choice_ = reduced;
  dirty_ = true;
}

void World::read_device_motion() {
  const bool reduces = platform_.device != nullptr && platform_.device->prefers_reduced_motion();
  if (reduces == device_reduces_motion_) return;
  device_reduces_motion_ = reduces;
  // While a choice is set the device's setting is still recorded, but a change in it marks nothing
  // dirty.
  if (!motion_choice_) dirty_ = true;
}

// --- objects -----------------------------------------------------------------------------------

GameObject& World::create(std::string name, GameObject* parent) {
  objects_.push_back(std::make_unique<GameObject>(*this, std::move(name)));
  GameObject& o = *objects_.back();
  if (parent != nullptr) {
    o.parent_ = parent;
    parent->children_.push_back(&o);
    o.layer_ = parent->layer_;
  }
  // During a build objects are merely listed, so no awake runs before the whole tree stands.
  // Children are listed as well as their parents; the flags wake() sets keep one reached both ways
  // from being told twice.
  if (build_depth_ > 0) build_roots_.push_back(&o);
  dirty_ = true;
  return o;
}

void World::begin_build() {
  ++build_depth_;
}

void World::end_build() {
  // Only the outermost end wakes anything: a template made inside a scene build takes the depth to
  // 2, and its own end brings it back to 1.
  if (--build_depth_ > 0) return;
  std::vector<GameObject*> made;
  // The list is emptied before the first awake, since an awake may build objects of its own and so
  // fill it again. Ids then replace the pointers, because an awake may also destroy an object
  // further down the list.
  made.swap(build_roots_);
  std::vector<ObjectId> ids;
  ids.reserve(made.size());
  for (GameObject* o : made) ids.push_back(o->id());
  for (ObjectId id : ids) {
    if (GameObject* o = resolve(id)) wake(*o);
  }
}

void World::wake(GameObject& object) {
  if (!object.active_in_hierarchy()) return;
  const ObjectId id = object.id();
  // Goes by index, as a callback may add behaviours and move the vector's storage. Each flag is
  // set before its call, so a nested wake of the same object does not repeat it.
  for (std::size_t i = 0; i < object.behaviours_.size(); ++i) {
    Behaviour* b = object.behaviours_[i].get();
    if (!b->awoken_) {
      b->awoken_ = true;
      guard("awake", &object, [b] { b->awake(); });
      if (resolve(id) == nullptr) return;
    }
    // Active state is asked again here because the awake just run may have switched the object
    // off.
    if (b->enabled_ && !b->enabled_notified_ && object.active_in_hierarchy()) {
      b->enabled_notified_ = true;
      guard("on_enable", &object, [b] { b->on_enable(); });
    }
  }
  for (std::size_t i = 0; i < object.children_.size(); ++i) wake(*object.children_[i]);
}

GameObject* World::instantiate(const std::string& path, GameObject* parent) {
  const TemplateFactory* factory = templates_.find(path);
  if (factory == nullptr) {
    log().error("no template at \"" + path + "\"");
    return nullptr;
  }
  begin_build();
  GameObject* made = nullptr;
  // A factory that calls fail() still returns its root, so there is usually a tree to take away
  // even though the guard reports failure.
  if (!guard("template", nullptr, [&] { made = &(*factory)(*this); })) {
    // Half a tree is no copy: what the factory made before it stopped goes.
    if (made != nullptr) remove(*made);
    made = nullptr;
  }
  // The parent is set while the build is still open, so awake finds the object in its final place,
  // and an inactive parent holds the waking back.
  if (made != nullptr && parent != nullptr) made->set_parent(parent);
  end_build();
  return made;
}

void World::remove(GameObject& object) {
  if (object.removal_pending_) return;
  // The whole subtree is marked at once, so lookups and the frame's loops skip it from now on,
  // while the objects themselves live until the flush. Just the top one's id is queued, as
  // destroy_now() takes the rest with it.
  std::vector<GameObject*> stack{&object};
  while (!stack.empty()) {
    GameObject* o = stack.back();
    stack.pop_back();
    o->removal_pending_ = true;
    for (GameObject* c : o->children_) stack.push_back(c);
  }
  removals_.push_back(object.id());
  dirty_ = true;
}

GameObject* World::find(std::string_view name) const {
  // Searches in order of creation, so of several objects with one name the oldest is returned.
  // Inactive ones are passed over here but not in find_any().
  for (const auto& o : objects_) {
    if (!o->removal_pending_ && o->name_ == name && o->active_in_hierarchy()) return o.get();
  }
  return nullptr;
}

GameObject* World::find_any(std::string_view name) const {
  for (const auto& o : objects_) {
    if (!o->removal_pending_ && o->name_ == name) return o.get();
  }
  return nullptr;
}

std::vector<GameObject*> World::find_with_tag(std::string_view tag) const {
  std::vector<GameObject*> out;
  for (const auto& o : objects_) {
    if (!o->removal_pending_ && o->tag_ == tag && o->active_in_hierarchy()) out.push_back(o.get());
  }
  return out;
}

std::vector<GameObject*> World::roots() const {
  std::vector<GameObject*> out;
  for (const auto& o : objects_) {
    if (o->parent_ == nullptr) out.push_back(o.get());
  }
  return out;
}

void World::destroy_now(GameObject& object) {
  // Everything under the object first hears it is going, then it goes in one piece.
  std::vector<GameObject*> tree{&object};
  // The list grows while it is walked, which is why the loop goes by index; it ends with every
  // parent ahead of its children.
  for (std::size_t i = 0; i < tree.size(); ++i) {
    for (GameObject* c : tree[i]->children_) tree.push_back(c);
  }
  // The whole tree hears on_disable before the first on_destroy, and nothing in it is deleted by
  // this call until both rounds are over. A behaviour hears on_disable only if it was told
  // on_enable, and on_destroy only if it was awoken.
  for (GameObject* o : tree) {
    o->removal_pending_ = true;
    for (auto& b : o->behaviours_) {
      if (b->enabled_notified_) {
        b->enabled_notified_ = false;
        guard("on_disable", o, [&] { b->on_disable(); });
      }
    }
  }
  for (GameObject* o : tree) {
    for (auto& b : o->behaviours_) {
      if (b->awoken_) guard("on_destroy", o, [&] { b->on_destroy(); });
    }
  }
  if (object.parent_ != nullptr) std::erase(object.parent_->children_, &object);
  object.parent_ = nullptr;
  // Delete the tree's objects (their ids go stale at once).
  for (GameObject* o : tree) o->parent_ = nullptr;
  std::erase_if(objects_, [&](const std::unique_ptr<GameObject>& o) {
    return std::find(tree.begin(), tree.end(), o.get()) != tree.end();
  });
  dirty_ = true;
}

void World::flush_removals() {
  if (removals_.empty()) return;
  std::vector<ObjectId> ids;
  // Swapped out so that a removal asked for by a callback goes to a fresh list and not the one
  // being walked. An id whose object already went with its parent no longer resolves and is
  // skipped.
  ids.swap(removals_);
  for (ObjectId id : ids) {
    if (GameObject* o = resolve(id)) destroy_now(*o);
  }
  scheduler_.drop_orphans();
  tweens_.drop_orphans();
}

// --- cameras -----------------------------------------------------------------------------------

void World::register_camera(Camera* camera) {
  cameras_.push_back(camera);
}
void World::unregister_camera(Camera* camera) {
  std::erase(cameras_, camera);
}

Camera* World::camera_for_layer(int layer) const {
  Camera* best = nullptr;
  for (Camera* c : cameras_) {
    if (!c->active_and_enabled() || !c->sees_layer(layer)) continue;
    // The comparison is strict, so among cameras of equal depth the one registered first is kept.
    if (best == nullptr || c->depth > best->depth) best = c;
  }
  return best;
}

// --- scenes ------------------------------------------------------------------------------------

void World::load_scene(const std::string& name) {
  // The name is checked now, but the switch waits for the end of the frame; a second request
  // before then replaces the first.
  if (scenes_.find(name) == nullptr) {
    log().error("no scene named \"" + name + "\"");
    return;
  }
  pending_scene_ = name;
}

void World::load_scene(int index) {
  const std::string* name = scenes_.name_at(index);
  if (name == nullptr) {
    log().error("no scene at list position " + std::to_string(index));
    return;
  }
  pending_scene_ = *name;
}

std::shared_ptr<SceneLoad> World::load_scene_async(const std::string& name) {
  auto load = std::make_shared<SceneLoad>();
  load->scene_ = name;
  if (scenes_.find(name) == nullptr) {
    log().error("no scene named \"" + name + "\"");
    // Marked done at once, so a caller waiting on the load does not wait for ever.
    load->done_ = true;
    return load;
  }
  load->seconds_ = scenes_.load_seconds(name);
  load->started_frame_ = clock_.frame;
  loads_.push_back(load);
  return load;
}

int World::scene_index() const {
  return scenes_.index_of(scene_name_);
}

void World::advance_loads() {
  // On unscaled time, so a load takes as long at any frame rate and whatever the game speed.
  for (auto it = loads_.begin(); it != loads_.end();) {
    SceneLoad& load = **it;
    // The frame a load was asked for in does not count, as that frame's time had passed before the
    // request.
    if (load.started_frame_ != clock_.frame) load.elapsed_ += clock_.unscaled_delta;
    const bool ready = load.elapsed_ + Clock::kEpsilon >= load.seconds_;
    // Progress stops at 0.9 until activation is allowed: a load of 2 seconds shows 0.45 after one
    // second and 0.9 from the second on. A load of 0 seconds is ready straight away, so the
    // division is not reached.
    load.progress_ = ready ? 0.9f : std::min(0.9f, float(0.9 * load.elapsed_ / load.seconds_));
    if (ready && load.allow_activation) {
      load.progress_ = 1.0f;
      load.done_ = true;
      pending_scene_ = load.scene_;
      it = loads_.erase(it);
    } else {
      ++it;
    }
  }
}

void World::change_scene() {
  if (pending_scene_.empty()) return;
  std::string name;
  // Emptied before the build, so a scene asked for while this one is being built stays pending for
  // the next frame.
  name.swap(pending_scene_);
  const SceneBuilder* builder = scenes_.find(name);
  if (builder == nullptr) {
    // Leaving for nowhere would leave nothing: the scene that runs stays.
    log().error("no scene named \"" + name + "\"; the scene \"" + scene_name_ + "\" stays");
    return;
  }
  for (GameObject* root : roots()) {
    if (!root->persistent_ && resolve(root->id()) != nullptr) destroy_now(*root);
  }
  removals_.clear();
  scheduler_.drop_orphans();
  tweens_.drop_orphans();
  pressed_button_ = {};
  scene_name_ = name;
  // The builder runs inside a build, so awakes wait until the whole scene is laid out. end_build()
  // follows even when the builder failed, and what it had made by then is woken.
  begin_build();
  guard("scene build", nullptr, [&] { (*builder)(*this); });
  end_build();
  dirty_ = true;
}

// --- the frame ---------------------------------------------------------------------------------

void World::deliver_overlap(GameObject& self, GameObject& other) {
  if (!self.active_in_hierarchy()) return;
  const ObjectId other_id = other.id();
  for (std::size_t i = 0; i < self.behaviours_.size(); ++i) {
    Behaviour* b = self.behaviours_[i].get();
    // A behaviour earlier in the list may have destroyed the other object, and `other` would then
    // refer to nothing.
    if (resolve(other_id) == nullptr) return;
    guard("overlap", &self, [&] { b->on_overlap_begin(other); });
  }
}

void World::run_physics_steps() {
  // Runs as many fixed steps as the clock has passed. With a step of 0.02 and both times at 0, a
  // frame of 0.05 runs two steps and leaves 0.01 for later frames. The epsilon keeps a step that
  // is just due from slipping a frame through rounding.
  while (clock_.fixed_time + clock_.fixed_delta <= clock_.time + Clock::kEpsilon) {
    clock_.fixed_time += clock_.fixed_delta;
    for (std::size_t i = 0; i < objects_.size(); ++i) {
      GameObject* o = objects_[i].get();
      if (o->removal_pending_ || !o->active_in_hierarchy()) continue;
      for (std::size_t k = 0; k < o->behaviours_.size(); ++k) {
        Behaviour* b = o->behaviours_[k].get();
        // Starts run after the fixed steps in a frame, so a new behaviour gets its first
        // fixed_update in a later frame than its start at the earliest.
        if (b->started_ && b->enabled_)
          guard("fixed_update", o, [&] { b->fixed_update(clock_.fixed_delta); });
      }
    }
    physics_.detect_and_deliver();
  }
}

// A behaviour switched on but not started yet runs its start next frame, and a start may change
// what is seen, so a loop that sleeps until something animates must not sleep through it.
bool World::starts_pending() const {
  for (const auto& o : objects_) {
    if (o->removal_pending_ || !o->active_in_hierarchy()) continue;
    for (const auto& b : o->behaviours_) {
      // The same test as in run_starts(): a behaviour not yet awoken would not be started there,
      // and counting it would keep the loop awake for nothing.
      if (!b->started_ && b->enabled_ && b->awoken_) return true;
    }
  }
  return false;
}

void World::run_starts() {
  // The size is read afresh on each pass, so an object that a start creates and wakes is started
  // in this same round, ahead of its first update.
  for (std::size_t i = 0; i < objects_.size(); ++i) {
    GameObject* o = objects_[i].get();
    if (o->removal_pending_ || !o->active_in_hierarchy()) continue;
    for (std::size_t k = 0; k < o->behaviours_.size(); ++k) {
      Behaviour* b = o->behaviours_[k].get();
      if (!b->started_ && b->enabled_ && b->awoken_) {
        b->started_ = true;
        guard("start", o, [&] { b->start(); });
      }
    }
  }
}

void World::run_updates(float dt) {
  const std::size_t n = objects_.size();  // objects made now wait for the next frame
  // The second bound covers a callback that shortens the list below the count taken at the start.
  for (std::size_t i = 0; i < n && i < objects_.size(); ++i) {
    GameObject* o = objects_[i].get();
    if (o->removal_pending_ || !o->active_in_hierarchy()) continue;
    for (std::size_t k = 0; k < o->behaviours_.size(); ++k) {
      Behaviour* b = o->behaviours_[k].get();
      if (b->started_ && b->enabled_) guard("update", o, [&] { b->update(dt); });
    }
  }
}

Element* World::pressable_at(Vec2 screen_point) const {
  Element* best = nullptr;
  for (Element* p : find_all<Element>()) {
    if (!p->takes_touch_at(screen_point)) continue;
    // At equal depth the later one found wins, because the comparison takes ties.
    if (best == nullptr || p->touch_depth() >= best->touch_depth()) best = p;
  }
  return best;
}

void World::let_go_of_press() {
  GameObject* pressed = resolve(pressed_button_);
  // With the press forgotten here, the touch's end finds no held button and so makes no click.
  pressed_button_ = {};
  if (pressed == nullptr) return;
  if (Element* held = pressed->get<Element>()) held->release();
}

void World::run_late_updates(float dt) {
  const std::size_t n = objects_.size();
  for (std::size_t i = 0; i < n && i < objects_.size(); ++i) {
    GameObject* o = objects_[i].get();
    if (o->removal_pending_ || !o->active_in_hierarchy()) continue;
    for (std::size_t k = 0; k < o->behaviours_.size(); ++k) {
      Behaviour* b = o->behaviours_[k].get();
      if (b->started_ && b->enabled_) guard("late_update", o, [&] { b->late_update(dt); });
    }
  }
}

void World::hit_test_buttons() {
  for (const Touch& t : input_.touches) {
    if (t.phase != TouchPhase::Began && t.phase != TouchPhase::Ended &&
        t.phase != TouchPhase::Canceled) {
      continue;
    }
    // One button is held at a time; a new press or a cancelled touch lets it go unclicked.
    Element* held = nullptr;
    if (GameObject* pressed = resolve(pressed_button_)) {
      for (const auto& b : pressed->behaviours()) {
        // The stored pointer may be stale, so it is merely compared with what the object still
        // owns and is used only once found there.
        if (b.get() == pressed_) held = pressed_;
      }
    }
    pressed_button_ = {};
    pressed_ = nullptr;
    if (held != nullptr) held->release();
    Element* hit = t.phase == TouchPhase::Canceled ? nullptr : pressable_at(t.position);
    if (t.phase == TouchPhase::Began) {
      if (hit != nullptr) {
        pressed_button_ = hit->object().id();
        pressed_ = hit;
        hit->press();
      }
    } else if (held != nullptr && hit == held) {
      // A click needs the finger to lift over the element it pressed, still topmost there.
      // Pressing one button and lifting over another releases the first and clicks neither. The
      // release has already been sent by now.
      held->click();
    }
  }
}

void World::frame(float dt) {
  clock_.unscaled_delta = dt;
  clock_.delta = dt * clock_.speed;
  clock_.unscaled_time += dt;
  clock_.time += clock_.delta;
  ++clock_.frame;
  // Cleared before any callback runs, so a request made during this frame still stands when the
  // loop asks about the next.
  next_frame_wanted_ = false;

  read_device_motion();
  if (platform_.files != nullptr) platform_.files->poll();
  if (platform_.ads != nullptr) platform_.ads->poll();
  if (platform_.game_services != nullptr) platform_.game_services->poll();
  // Touches go ahead of the updates, so a scroll view that sees a drag in its update finds the
  // press already recorded and can let it go.
  hit_test_buttons();
  run_physics_steps();
  run_starts();
  run_updates(clock_.delta);
  scheduler_.run_due();

  completions_.clear();
  tweens_.advance(clock_.delta, clock_.unscaled_delta, completions_);
  // What the tweens moved into each other touches before any tween reports its end.
  physics_.detect_and_deliver();
  std::vector<TweenCompletion> done;
  done.swap(completions_);
  for (TweenCompletion& c : done) {
    guard("tween completion", nullptr, c.call);
    tweens_.give_back(c);
  }
  run_late_updates(clock_.delta);

  // Loads come before the scene change, so one that completes now switches scenes in this same
  // frame.
  advance_loads();
  flush_removals();
  change_scene();
}

}  // namespace engine
