#pragma once
// Overlap detection between volumes. Begins are collected over a whole pass and delivered after
// it, never while things move, in a fixed order so replays match.
#include <utility>
#include <vector>

#include "engine/handle.h"

namespace engine {

class BoxVolume;
class World;

class Physics {
 public:
  explicit Physics(World& world) : world_(world) {}
  void add(BoxVolume* volume);
  void remove(BoxVolume* volume);
  // Finds the pairs that overlap now and delivers the ones that did not before.
  void detect_and_deliver();
  int volume_count() const { return static_cast<int>(volumes_.size()); }

 private:
  World& world_;
  std::vector<BoxVolume*> volumes_;
  std::vector<std::pair<ObjectId, ObjectId>> touching_;  // sorted
  std::vector<std::pair<ObjectId, ObjectId>> scratch_;
};

}  // namespace engine
