#include "shop/vornuvoffset.h"

#include "engine/game_object.h"
#include "engine/mesh.h"
#include "engine/world.h"

namespace numbox {

namespace {
// A whole number from `lo` up to but not including `hi`; `lo` itself when the two are equal.
int draw(engine::World& world, int lo, int hi) {
  return hi > lo ? world.random().range(lo, hi - 1) : lo;
}
}  // namespace

void Vornuvoffset::start() {
  rend = object().get<engine::MeshRenderer>();
  x = static_cast<float>(draw(world(), x1, x2)) * 0.01f;
  y = static_cast<float>(draw(world(), y1, y2)) * 0.01f;
  if (rend != nullptr) rend->set_texture_offset({x, y});
}

}  // namespace numbox
