/*
 * Changes a mesh's material and marks the world dirty so that the host frame reports a change. The
 * single-value setters return early on an equal value, whereas set_texture replaces path, offset
 * and scale together and marks dirty on each call.
 */
#include "engine/mesh.h"

#include "engine/world.h"

namespace engine {

void MeshRenderer::set_color(Color c) {
  if (c == material_.color) return;
  material_.color = c;
  world().mark_dirty();
}

void MeshRenderer::set_main_texture(std::string path) {
  if (path == material_.texture) return;
  material_.texture = std::move(path);
  world().mark_dirty();
}

void MeshRenderer::set_texture_offset(Vec2 offset) {
  if (offset == material_.texture_offset) return;
  material_.texture_offset = offset;
  world().mark_dirty();
}

void MeshRenderer::set_texture(std::string path, Vec2 offset, Vec2 scale) {
  material_.texture = std::move(path);
  material_.texture_offset = offset;
  material_.texture_scale = scale;
  world().mark_dirty();
}

}  // namespace engine
