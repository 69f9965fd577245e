#pragma once
// Vertices of the board shapes, in the object's own space: a box with rounded edges, a flat tile
// with softer edges, and a quad (the xz plane facing up, or the xy plane facing the viewer when
// it has height but no depth). Texture coordinates project the top view with the origin at the
// bottom-left and v growing with z (screen-up), as material offsets expect.
#include <vector>

#include "engine/math.h"
#include "engine/mesh.h"

namespace gles {

struct MeshVertex {
  float position[3];
  float normal[3];
  float uv[2];
};

// The radius of a shape's rounded edges (0 for a flat quad).
float rounding_radius(engine::MeshShape shape, engine::Vec3 size);

// Triangles, three vertices each.
std::vector<MeshVertex> make_mesh(engine::MeshShape shape, engine::Vec3 size);

}  // namespace gles
