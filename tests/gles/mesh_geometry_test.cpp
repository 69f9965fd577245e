// The board shapes: closed without cracks, inside their size, normals pointing out.
#include "backends/gles/mesh_geometry.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <tuple>

namespace {

using engine::MeshShape;
using engine::Vec3;

using Key = std::tuple<long, long, long>;
Key key(const float* p) {
  return {std::lround(p[0] * 1e5f), std::lround(p[1] * 1e5f), std::lround(p[2] * 1e5f)};
}

TEST(MeshGeometry, ClosedShapesAreWatertightInsideTheirSizeWithOutwardNormals) {
  struct Case {
    MeshShape shape;
    Vec3 size;
  };
  const Case cases[] = {
      {MeshShape::RoundedBox, {0.86f, 0.86f, 0.86f}},
      {MeshShape::RoundedBox, {1.0f, 0.4f, 0.7f}},
      {MeshShape::Tile, {0.96f, 0.1f, 0.96f}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.size.x + c.size.y);
    const std::vector<gles::MeshVertex> v = gles::make_mesh(c.shape, c.size);
    ASSERT_FALSE(v.empty());
    ASSERT_EQ(v.size() % 3, 0u);
    // Every edge of a closed surface belongs to exactly two triangles, once each way round.
    std::map<std::pair<Key, Key>, int> edges;
    for (std::size_t t = 0; t < v.size(); t += 3) {
      for (int e = 0; e < 3; ++e) {
        const Key a = key(v[t + e].position), b = key(v[t + (e + 1) % 3].position);
        if (a == b) continue;  // degenerate sliver of a zero-width grid cell
        ++edges[{a, b}];
      }
    }
    int open = 0;
    for (const auto& [edge, count] : edges) {
      const auto back = edges.find({edge.second, edge.first});
      if (count != 1 || back == edges.end() || back->second != 1) ++open;
    }
    EXPECT_EQ(open, 0) << "edges without their opposite";

    for (const gles::MeshVertex& m : v) {
      const Vec3 p{m.position[0], m.position[1], m.position[2]};
      const Vec3 n{m.normal[0], m.normal[1], m.normal[2]};
      EXPECT_LE(std::fabs(p.x), c.size.x * 0.5f + 1e-4f);
      EXPECT_LE(std::fabs(p.y), c.size.y * 0.5f + 1e-4f);
      EXPECT_LE(std::fabs(p.z), c.size.z * 0.5f + 1e-4f);
      EXPECT_NEAR(n.length(), 1, 1e-4);
      EXPECT_GE(engine::dot(n, p), -1e-4f);  // out of a shape centred on the origin
    }
    // It fills its size: the top face reaches full height.
    float top = -1;
    for (const gles::MeshVertex& m : v) top = std::max(top, m.position[1]);
    EXPECT_NEAR(top, c.size.y * 0.5f, 1e-4);
  }
}

TEST(MeshGeometry, QuadsLieFlatFacingUpOrStandFacingTheViewer) {
  const auto flat = gles::make_mesh(MeshShape::Quad, {0.3f, 0, 0.4f});
  ASSERT_EQ(flat.size(), 6u);
  for (const auto& m : flat) {
    EXPECT_EQ(m.position[1], 0);
    EXPECT_EQ(m.normal[1], 1);
    EXPECT_NEAR(std::fabs(m.position[0]), 0.15f, 1e-6);
    EXPECT_NEAR(std::fabs(m.position[2]), 0.2f, 1e-6);
    EXPECT_EQ(m.uv[1] == 1, m.position[2] > 0);  // far edge (screen-up) is the picture's top
  }
  const auto upright = gles::make_mesh(MeshShape::Quad, {2, 1, 0});
  ASSERT_EQ(upright.size(), 6u);
  for (const auto& m : upright) {
    EXPECT_EQ(m.position[2], 0);
    EXPECT_EQ(m.normal[2], -1);
    // Material coordinates grow up from the bottom-left, on the screen as in the picture.
    EXPECT_EQ(m.uv[1] == 1, m.position[1] > 0);
    EXPECT_EQ(m.uv[0] == 1, m.position[0] > 0);
  }
}

}  // namespace
