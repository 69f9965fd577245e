#pragma once
// Scene builders registered by name and list position, and the loads in progress.
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class World;

using SceneBuilder = std::function<void(World&)>;

// A background load: progress runs from 0 to 1; while activation is held back it stops at 0.9.
class SceneLoad {
 public:
  float progress() const { return progress_; }
  bool done() const { return done_; }
  bool allow_activation = true;
  const std::string& scene() const { return scene_; }

 private:
  friend class World;
  std::string scene_;
  float progress_ = 0;
  bool done_ = false;
};

class SceneRegistry {
 public:
  // The list position is the order of registration, from 0.
  void add(std::string name, SceneBuilder builder);
  const SceneBuilder* find(const std::string& name) const;
  const std::string* name_at(int index) const;
  int index_of(const std::string& name) const;
  int count() const { return static_cast<int>(scenes_.size()); }

 private:
  struct Entry {
    std::string name;
    SceneBuilder builder;
  };
  std::vector<Entry> scenes_;
};

}  // namespace engine
