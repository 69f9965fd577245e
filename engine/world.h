#pragma once
// The scene runtime: owns the objects of the running scene (and the kept ones) and runs a frame:
// input -> physics steps -> start -> update -> delayed calls and sequences -> tweens (overlaps
// they cause delivered before their completions) -> late updates -> removals and scene change.
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/callback.h"
#include "engine/clock.h"
#include "engine/game_object.h"
#include "engine/input.h"
#include "engine/physics.h"
#include "engine/random.h"
#include "engine/scenes.h"
#include "engine/scheduler.h"
#include "engine/templates.h"
#include "engine/tweens.h"
#include "platform/platform.h"

namespace engine {

class Camera;
class Element;

// What a game keeps once per world (its single instances, settings, store binding): made when the
// game registers with the world and dropped with it, after the objects.
class WorldContext {
 public:
  virtual ~WorldContext() = default;
  virtual const char* kind() const { return "WorldContext"; }
  virtual bool is_kind(KindId wanted) const { return wanted == kind_id<WorldContext>(); }
  using KindSelf = WorldContext;
};

class World {
 public:
  explicit World(platform::Platform& platform);
  ~World();
  World(const World&) = delete;
  World& operator=(const World&) = delete;

  // --- the frame -----------------------------------------------------------------------------
  // Advances one frame of `dt` real seconds, with the input of that frame already in input().
  void frame(float dt);
  Input& input() { return input_; }
  const Input& input() const { return input_; }
  // Something visible changed since the last take_dirty() (the renderer draws only then).
  bool take_dirty();
  void mark_dirty() { dirty_ = true; }
  // Whether the next frame may change something on its own (tweens, sequences, calls, loads).
  bool animating() const;
  // Real seconds for which the world surely changes nothing on its own: 0 while anything is under
  // way or is checked every frame, the time to the next delayed call, timed wait or tween step
  // while only those are waiting, infinity when nothing is. A host may sleep that long.
  double still_for() const;
  // For a behaviour that counts time itself in its updates (a countdown by `dt`): the next frame
  // must come, so no host rests after this one. Asked again each frame while it counts.
  void want_next_frame() { next_frame_wanted_ = true; }

  Clock& clock() { return clock_; }
  const Clock& clock() const { return clock_; }
  Vec2 screen_size() const { return screen_; }
  void set_screen_size(Vec2 pixels);
  // Pixels along each edge that the device covers (a notch, rounded corners, a home bar).
  struct Insets {
    float left = 0, right = 0, top = 0, bottom = 0;
    bool operator==(const Insets&) const = default;
  };
  Insets safe_insets() const { return insets_; }
  void set_safe_insets(Insets pixels);
  // How much larger than its own size every text is drawn (the player's text size setting); the
  // layout reads it where boxes must grow with their texts.
  float text_scale() const { return text_scale_; }
  void set_text_scale(float scale);

  // --- motion --------------------------------------------------------------------------------
  // Whether motion is reduced: the player's choice where one was made, else the device's wish
  // (read as each frame begins, so a change of it takes effect at once). Tweens settle their
  // movement then; whatever else moves things of its own accord asks the same.
  bool reduced_motion() const { return motion_choice_.value_or(device_reduces_motion_); }
  std::optional<bool> motion_choice() const { return motion_choice_; }
  // Nothing: the device decides.
  void set_motion_choice(std::optional<bool> reduced);

  // --- objects -------------------------------------------------------------------------------
  GameObject& create(std::string name, GameObject* parent = nullptr);
  // Makes a fresh copy of the template at `path`; nullptr (and an error line) when unknown.
  GameObject* instantiate(const std::string& path, GameObject* parent = nullptr);
  // Takes effect at the end of the frame, with everything under the object.
  void remove(GameObject& object);
  // The live object an id of this world names; null once it is removed.
  GameObject* resolve(ObjectId id) const { return ids_.resolve(id); }
  GameObject* find(std::string_view name) const;      // active objects only, as the engine does
  GameObject* find_any(std::string_view name) const;  // active or not
  std::vector<GameObject*> find_with_tag(std::string_view tag) const;
  // The highest of what a touch at a screen point would press now; null when nothing would.
  Element* pressable_at(Vec2 screen_point) const;
  template <class T>
  T* find_first() const {
    for (const auto& o : objects_) {
      if (o->removal_pending_) continue;
      if (auto* b = o->get<T>()) return b;
    }
    return nullptr;
  }
  template <class T>
  std::vector<T*> find_all() const {
    std::vector<T*> out;
    for (const auto& o : objects_) {
      if (o->removal_pending_) continue;
      for (const auto& b : o->behaviours()) {
        if (auto* t = kind_cast<T>(b.get())) out.push_back(t);
      }
    }
    return out;
  }
  const std::vector<std::unique_ptr<GameObject>>& objects() const { return objects_; }
  std::vector<GameObject*> roots() const;

  // Objects made inside a build batch (a template or a scene) wake only once the whole tree
  // stands, so no behaviour sees a half-built tree.
  void begin_build();
  void end_build();

  // --- scenes and templates ------------------------------------------------------------------
  SceneRegistry& scenes() { return scenes_; }
  TemplateRegistry& templates() { return templates_; }
  void load_scene(const std::string& name);  // at the end of this frame
  void load_scene(int index);
  std::shared_ptr<SceneLoad> load_scene_async(const std::string& name);
  const std::string& scene_name() const { return scene_name_; }
  int scene_index() const;

  // --- subsystems ----------------------------------------------------------------------------
  platform::Platform& platform() { return platform_; }
  platform::Log& log();
  Random& random() { return random_; }
  Scheduler& scheduler() { return scheduler_; }
  Tweens& tweens() { return tweens_; }
  Physics& physics() { return physics_; }
  const std::vector<Camera*>& cameras() const { return cameras_; }
  // The active camera that draws `layer` (highest depth first).
  Camera* camera_for_layer(int layer) const;
  void register_camera(Camera* camera);
  // The held button goes back up unclicked (a drag that turned out to be a scroll).
  void let_go_of_press();
  void unregister_camera(Camera* camera);

  // The game's context, if one was set; replacing it drops the old one.
  WorldContext* context() const { return context_.get(); }
  void set_context(std::unique_ptr<WorldContext> context) { context_ = std::move(context); }

  // Runs a callback of game code. One that meets bad data says why through fail() and returns:
  // that operation alone stops, its reason is logged, and false comes back.
  bool guard(const char* what, const GameObject* where, const Callback<void()>& fn);
  // The running operation stops on bad data; the guard around it logs `why` (outside any guard,
  // it is logged at once). The first reason of an operation is the one kept.
  void fail(std::string why);

  // Used by the runtime's parts.
  void deliver_overlap(GameObject& self, GameObject& other);
  void wake(GameObject& object);  // awake / on_enable for a newly active object tree

 private:
  friend class GameObject;
  void read_device_motion();
  void run_physics_steps();
  void run_starts();
  bool starts_pending() const;
  void run_updates(float dt);
  void run_late_updates(float dt);
  void hit_test_buttons();
  void flush_removals();
  void change_scene();
  void advance_loads();
  void destroy_now(GameObject& object);

  platform::Platform& platform_;
  std::optional<std::string> failure_;  // of the innermost guarded operation
  int guards_ = 0;
  std::unique_ptr<WorldContext> context_;  // before the objects: outlives them
  ObjectTable ids_;                        // before the objects: outlives them
  Clock clock_;
  Input input_;
  Random random_;
  Scheduler scheduler_;
  Tweens tweens_;
  Physics physics_;
  SceneRegistry scenes_;
  TemplateRegistry templates_;
  std::vector<std::unique_ptr<GameObject>> objects_;
  std::vector<Camera*> cameras_;
  std::vector<ObjectId> removals_;
  std::vector<GameObject*> build_roots_;
  int build_depth_ = 0;
  std::string scene_name_;
  std::string pending_scene_;
  std::vector<std::shared_ptr<SceneLoad>> loads_;
  Vec2 screen_{1080, 1920};
  Insets insets_{};
  float text_scale_ = 1;
  std::optional<bool> motion_choice_;
  bool device_reduces_motion_ = false;
  bool dirty_ = true;
  bool next_frame_wanted_ = false;
  // The pressable holding the touch, and its object (a removed object leaves none held).
  ObjectId pressed_button_{};
  Element* pressed_ = nullptr;
  std::vector<TweenCompletion> completions_;
};

}  // namespace engine
