#include "backends/gles/mesh_geometry.h"

#include <algorithm>
#include <cmath>

namespace gles {

namespace {

using engine::Vec3;

MeshVertex vertex(Vec3 p, Vec3 n, Vec3 size) {
  const float u = size.x > 0 ? p.x / size.x + 0.5f : 0.5f;
  const float v = size.z > 0 ? 0.5f + p.z / size.z : 0.5f;
  return {{p.x, p.y, p.z}, {n.x, n.y, n.z}, {u, v}};
}

// Each face of the box is a grid whose points are pulled onto the rounded surface: clamped to
// the inner box, then pushed out by the radius along the way they were clamped.
void rounded_box(std::vector<MeshVertex>& out, Vec3 size, float radius, int steps) {
  const Vec3 half = size * 0.5f;
  const Vec3 inner{std::max(half.x - radius, 0.0f), std::max(half.y - radius, 0.0f),
                   std::max(half.z - radius, 0.0f)};
  auto place = [&](Vec3 p, Vec3 face_normal) {
    // Edges shared by two faces are computed from each face's own frame; snapping makes the
    // two results the same point, so no crack opens between faces.
    auto snap = [](float v) { return std::round(v * 65536.0f) / 65536.0f; };
    p = {snap(p.x), snap(p.y), snap(p.z)};
    const Vec3 c{std::clamp(p.x, -inner.x, inner.x), std::clamp(p.y, -inner.y, inner.y),
                 std::clamp(p.z, -inner.z, inner.z)};
    Vec3 d = p - c;
    Vec3 n = d.length() > 1e-6f ? engine::normalized(d) : face_normal;
    return vertex(c + n * radius, n, size);
  };
  // Face frames: normal, and two axes spanning the face (u x v = normal, counter-clockwise).
  const Vec3 frames[6][3] = {
      {{1, 0, 0}, {0, 0, -1}, {0, 1, 0}}, {{-1, 0, 0}, {0, 0, 1}, {0, 1, 0}},
      {{0, 1, 0}, {1, 0, 0}, {0, 0, -1}}, {{0, -1, 0}, {1, 0, 0}, {0, 0, 1}},
      {{0, 0, 1}, {1, 0, 0}, {0, 1, 0}},  {{0, 0, -1}, {-1, 0, 0}, {0, 1, 0}},
  };
  // Grid lines only where the rounding bends; the flat middle of a face is one cell.
  auto lines = [steps](float h, float in) {
    std::vector<float> at{-h};
    for (int i = 1; i <= steps; ++i)
      at.push_back(-h + (h - in) * static_cast<float>(i) / static_cast<float>(steps));
    for (int i = steps; i >= 0; --i)
      at.push_back(h - (h - in) * static_cast<float>(i) / static_cast<float>(steps));
    return at;
  };
  auto extent = [](Vec3 axis, Vec3 e) {
    return std::abs(axis.x) * e.x + std::abs(axis.y) * e.y + std::abs(axis.z) * e.z;
  };
  for (const auto& f : frames) {
    const Vec3 n = f[0], u = f[1], v = f[2];
    const Vec3 centre = n * extent(n, half);
    const std::vector<float> us = lines(extent(u, half), extent(u, inner));
    const std::vector<float> vs = lines(extent(v, half), extent(v, inner));
    for (std::size_t i = 0; i + 1 < us.size(); ++i) {
      for (std::size_t j = 0; j + 1 < vs.size(); ++j) {
        auto at = [&](std::size_t a, std::size_t b) {
          return place(centre + u * us[a] + v * vs[b], n);
        };
        const MeshVertex p00 = at(i, j), p10 = at(i + 1, j), p11 = at(i + 1, j + 1),
                         p01 = at(i, j + 1);
        out.insert(out.end(), {p00, p10, p11, p00, p11, p01});
      }
    }
  }
}

}  // namespace

float rounding_radius(engine::MeshShape shape, Vec3 size) {
  const float smallest = std::min({size.x, size.y, size.z});
  switch (shape) {
    case engine::MeshShape::RoundedBox:
      return std::max(0.0f, std::min(0.14f * std::max({size.x, size.y, size.z}), 0.5f * smallest));
    case engine::MeshShape::Tile:
      return std::max(0.0f, std::min(0.06f, 0.45f * smallest));
    case engine::MeshShape::Quad:
      break;
  }
  return 0;
}

std::vector<MeshVertex> make_mesh(engine::MeshShape shape, Vec3 size) {
  std::vector<MeshVertex> out;
  switch (shape) {
    // The outline is smoothed from the true rounding (see the mesh shader); enough steps keep the
    // mesh's own outline within a fraction of a pixel of it.
    case engine::MeshShape::RoundedBox:
      rounded_box(out, size, rounding_radius(shape, size), 6);
      break;
    case engine::MeshShape::Tile:
      rounded_box(out, size, rounding_radius(shape, size), 3);
      break;
    case engine::MeshShape::Quad: {
      const float hx = size.x * 0.5f;
      if (size.y == 0 || size.z != 0) {
        const float hz = size.z * 0.5f;
        const Vec3 n{0, 1, 0};
        const MeshVertex a = vertex({-hx, 0, hz}, n, size), b = vertex({hx, 0, hz}, n, size);
        const MeshVertex c = vertex({hx, 0, -hz}, n, size), d = vertex({-hx, 0, -hz}, n, size);
        out = {d, c, b, d,
               b, a};  // assigned, not inserted: GCC 12 misreads the insert (-Wstringop-overflow)
      } else {
        // Upright: v grows up the height, as it grows up the screen on a lying quad.
        const float hy = size.y * 0.5f;
        const Vec3 n{0, 0, -1};
        auto up = [&](float x, float y, float u, float v) {
          return MeshVertex{{x, y, 0}, {n.x, n.y, n.z}, {u, v}};
        };
        const MeshVertex a = up(-hx, -hy, 0, 0), b = up(hx, -hy, 1, 0), c = up(hx, hy, 1, 1),
                         d = up(-hx, hy, 0, 1);
        out = {a, d, c, a, c, b};
      }
      break;
    }
  }
  return out;
}

}  // namespace gles
