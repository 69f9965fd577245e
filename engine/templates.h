#pragma once
// Templates by resource path ("Boxs/Player"): a factory per path that makes a fresh object tree.
#include <map>
#include <string>

#include "base/callback.h"

namespace engine {

class GameObject;
class World;

using TemplateFactory = Callback<GameObject&(World&)>;

class TemplateRegistry {
 public:
  void add(std::string path, TemplateFactory factory) {
    factories_[std::move(path)] = std::move(factory);
  }
  const TemplateFactory* find(const std::string& path) const {
    auto it = factories_.find(path);
    return it == factories_.end() ? nullptr : &it->second;
  }
  bool has(const std::string& path) const { return factories_.count(path) != 0; }

 private:
  std::map<std::string, TemplateFactory> factories_;
};

}  // namespace engine
