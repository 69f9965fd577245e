/*
 * Keeps scenes in a plain list searched from the front by name, where an entry's index is its
 * public position.
 */
#include "engine/scenes.h"

namespace engine {

void SceneRegistry::add(std::string name, SceneBuilder builder) {
  for (auto& e : scenes_) {
    // Adding a known name swaps only its builder, so its position and load time stay.
    if (e.name == name) {
      e.builder = std::move(builder);
      return;
    }
  }
  scenes_.push_back({std::move(name), std::move(builder)});
}

// The pointer leads into the list, so a later add() can invalidate it.
const SceneBuilder* SceneRegistry::find(const std::string& name) const {
  for (const auto& e : scenes_) {
    if (e.name == name) return &e.builder;
  }
  return nullptr;
}

const std::string* SceneRegistry::name_at(int index) const {
  if (index < 0 || index >= count()) return nullptr;
  return &scenes_[static_cast<std::size_t>(index)].name;
}

void SceneRegistry::set_load_seconds(const std::string& name, float seconds) {
  for (auto& e : scenes_) {
    // A negative time becomes 0; an unknown name changes nothing.
    if (e.name == name) e.load_seconds = seconds > 0 ? seconds : 0;
  }
}

float SceneRegistry::load_seconds(const std::string& name) const {
  for (const auto& e : scenes_) {
    if (e.name == name) return e.load_seconds;
  }
  return kDefaultLoadSeconds;
}

int SceneRegistry::index_of(const std::string& name) const {
  for (int i = 0; i < count(); ++i) {
    if (scenes_[static_cast<std::size_t>(i)].name == name) return i;
  }
  return -1;
}

}  // namespace engine
