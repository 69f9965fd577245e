/*
 * Enters the box in the world's physics on awake, takes it out on destroy, and computes its
 * bounds.
 */
#include "engine/volume.h"

#include <cmath>

#include "engine/game_object.h"
#include "engine/world.h"

namespace engine {

void BoxVolume::awake() {
  world().physics().add(this);
}
void BoxVolume::on_destroy() {
  world().physics().remove(this);
}

void BoxVolume::world_bounds(Vec3& min, Vec3& max) const {
  const Vec3 s = object().world_scale();
  const Vec3 c = object().world_position() + center * s;
  // A mirrored object has a negative scale; the absolute value keeps min below max.
  const Vec3 h{std::fabs(size.x * s.x) * 0.5f, std::fabs(size.y * s.y) * 0.5f,
               std::fabs(size.z * s.z) * 0.5f};
  min = c - h;
  max = c + h;
}

}  // namespace engine
