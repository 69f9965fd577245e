#pragma once
// Scene builders registered by name and list position, and the loads in progress.
#include <memory>
#include <string>
#include <vector>

#include "base/callback.h"

namespace engine {

class World;

using SceneBuilder = Callback<void(World&)>;

// A background load: progress runs from 0 to 0.9 over the scene's load time (unscaled), and
// stops at exactly 0.9 while activation is held back; once allowed, the scene replaces the
// running one at the end of that frame and progress reads 1.
class SceneLoad {
 public:
  float progress() const { return progress_; }
  bool done() const { return done_; }
  bool allow_activation = true;
  const std::string& scene() const { return scene_; }

 private:
  friend class World;
  std::string scene_;
  float seconds_ = 0;  // load time of the scene
  double elapsed_ = 0;
  long long started_frame_ = 0;  // the frame that asked for it does not count
  float progress_ = 0;
  bool done_ = false;
};

class SceneRegistry {
 public:
  // The list position is the order of registration, from 0.
  void add(std::string name, SceneBuilder builder);
  const SceneBuilder* find(const std::string& name) const;
  // How long a background load of the scene takes to get ready (a quick build still shows its
  // bar for a moment).
  void set_load_seconds(const std::string& name, float seconds);
  float load_seconds(const std::string& name) const;
  static constexpr float kDefaultLoadSeconds = 0.3f;
  const std::string* name_at(int index) const;
  int index_of(const std::string& name) const;
  int count() const { return static_cast<int>(scenes_.size()); }

 private:
  struct Entry {
    std::string name;
    SceneBuilder builder;
    float load_seconds = kDefaultLoadSeconds;
  };
  std::vector<Entry> scenes_;
};

}  // namespace engine
