#pragma once
// An overlap volume: an axis-aligned box around the object, scaled with it. When two volumes
// begin to overlap, every behaviour on each side hears of the other.
#include "engine/behaviour.h"
#include "engine/math.h"

namespace engine {

class BoxVolume : public Behaviour {
 public:
  ENGINE_KIND(BoxVolume, Behaviour);
  void awake() override;
  void on_destroy() override;

  Vec3 center{};
  Vec3 size{1, 1, 1};

  void world_bounds(Vec3& min, Vec3& max) const;
};

}  // namespace engine
