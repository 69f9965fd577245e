#pragma once
// A component of an object, driven by the runtime's callbacks. Data components (cameras, volumes,
// widgets) are behaviours that override nothing.
#include <string>

#include "engine/kind.h"
#include "engine/sequence.h"

namespace engine {

class GameObject;
class World;

class Behaviour {
 public:
  virtual ~Behaviour() = default;
  Behaviour() = default;
  Behaviour(const Behaviour&) = delete;
  Behaviour& operator=(const Behaviour&) = delete;

  // Lifecycle, in the order the runtime calls them.
  virtual void awake() {}               // once, when the object first becomes active
  virtual void on_enable() {}           // each time it becomes active and enabled
  virtual void start() {}               // once, before its first frame
  virtual void update(float /*dt*/) {}  // every frame
  // Every frame once the tweens have moved things, before drawing: for what must sit where
  // something else ends up in this frame.
  virtual void late_update(float /*dt*/) {}
  virtual void fixed_update(float /*dt*/) {}  // every physics step
  virtual void on_overlap_begin(GameObject& /*other*/) {}
  virtual void on_disable() {}
  virtual void on_destroy() {}

  // A readable kind for log lines; whether this is a `wanted` (kind.h).
  virtual const char* kind() const { return "Behaviour"; }
  virtual bool is_kind(KindId wanted) const { return wanted == kind_id<Behaviour>(); }
  using KindSelf = Behaviour;

  GameObject& object() const { return *object_; }
  World& world() const;

  bool enabled() const { return enabled_; }
  void set_enabled(bool on);
  bool active_and_enabled() const;

  // Runs one of this behaviour's own operations after `seconds` of game time. Dropped when the
  // object is removed (and so when its scene ends).
  template <class T>
  void invoke(void (T::*operation)(), float seconds) {
    T* self = static_cast<T*>(this);
    schedule_call([self, operation] { (self->*operation)(); }, seconds);
  }

  // Starts a timed sequence owned by this behaviour: runs at once up to its first wait.
  void start_sequence(Sequence sequence);

 private:
  friend class GameObject;
  friend class World;
  void schedule_call(Callback<void()> call, float seconds);

  GameObject* object_ = nullptr;
  bool enabled_ = true;
  bool awoken_ = false;
  bool started_ = false;
  bool enabled_notified_ = false;  // on_enable delivered and not yet undone by on_disable
};

}  // namespace engine
