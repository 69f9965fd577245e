// Orthographic cameras: world, viewport and screen conversions, size and aspect, layer masks.
#include "engine/camera.h"

#include <gtest/gtest.h>

#include "engine/ui/layout.h"
#include "tests/engine/bare_world.h"

namespace engine_tests {
namespace {

using engine::Camera;
using engine::GameObject;
using engine::Vec3;

// The tolerance is absolute and in the unit of the values compared, which is why callers allow
// more for pixels (1e-2) than for world or viewport values (1e-4).
void expect_near(Vec3 a, Vec3 b, float tolerance, const std::string& what) {
  EXPECT_NEAR(a.x, b.x, tolerance) << what;
  EXPECT_NEAR(a.y, b.y, tolerance) << what;
  EXPECT_NEAR(a.z, b.z, tolerance) << what;
}

class CameraTest : public BareWorld {
 protected:
  // The board camera: above the board looking down, +x right and +z up on the screen.
  Camera& board_camera() {
    GameObject& o = world().create("Main Camera");
    o.set_local_position({2, 10, 3});
    // The pitch of 90 degrees points the view down -y, so a point's depth is 10 - y, and world z
    // runs up the screen.
    o.set_local_rotation({90, 0, 0});
    Camera& c = o.add<Camera>();
    c.orthographic_size = 4;
    return c;
  }
};

TEST_F(CameraTest, SizeIsHalfTheVisibleHeightAndTheAspectComesFromTheScreen) {
  Camera& c = board_camera();
  // The size is set after the camera was made, so the aspect has to follow the current screen.
  world().set_screen_size({1080, 1920});
  EXPECT_FLOAT_EQ(c.aspect(), 1080.0f / 1920.0f);
  struct Case {
    Vec3 world, viewport;
  };
  // 4 * 0.5625 = 2.25 world units, so the view spans x from -0.25 to 4.25.
  const float half_w = 4 * 1080.0f / 1920.0f;
  const Case cases[] = {
      {{2, 0, 3}, {0.5f, 0.5f, 10}},        // the centre, 10 below the camera
      {{2, 0, 7}, {0.5f, 1, 10}},           // size above the centre: top edge
      {{2, 0, -1}, {0.5f, 0, 10}},          // bottom edge
      {{2 + half_w, 0, 3}, {1, 0.5f, 10}},  // right edge: size times aspect
      {{2 - half_w, 2, -1}, {0, 0, 8}},     // bottom left, higher up
  };
  // Each pair is checked in both directions. For the last one, x gives (-0.25 - 2) / 4.5 + 0.5 =
  // 0, z gives (-1 - 3) / 8 + 0.5 = 0, and the depth is 10 - 2 = 8.
  for (const Case& k : cases) {
    expect_near(c.world_to_viewport(k.world), k.viewport, 1e-4f, "to viewport");
    expect_near(c.viewport_to_world(k.viewport), k.world, 1e-4f, "to world");
  }
  // Screen x and y are the viewport values times the pixel size, 0.5 * 1080 = 540, while z stays a
  // depth in world units.
  expect_near(c.world_to_screen({2, 0, 3}), {540, 960, 10}, 1e-2f, "centre pixel");
  expect_near(c.world_to_screen({2, 0, 7}), {540, 1920, 10}, 1e-2f, "top pixel");

  // A wide screen shows more across for the same height.
  world().set_screen_size({1920, 1080});
  // Half the width is now 4 * 1.78 = 7.11 units, while half the height is still 4.
  expect_near(c.world_to_viewport({2 + 4 * 1920.0f / 1080.0f, 0, 7}), {1, 1, 10}, 1e-4f,
              "wide corner");
}

TEST_F(CameraTest, ConversionsRoundTrip) {
  Camera& board = board_camera();
  GameObject& tilted_object = world().create("tilted");
  tilted_object.set_local_position({-3, 5, 1});
  // Turning about all three axes makes the round trip depend on the full inverse rotation, which
  // the board camera's single right angle would not show.
  tilted_object.set_local_rotation({30, 45, 10});
  Camera& tilted = tilted_object.add<Camera>();
  tilted.orthographic_size = 2.5f;
  world().set_screen_size({720, 1280});

  const Vec3 points[] = {{0, 0, 0}, {4, 0, 2}, {-1.5f, 0.25f, 7}, {3, -2, -4}};
  for (Camera* c : {&board, &tilted}) {
    // Some points lie outside the view, such as x = -1.5 for the board camera, so the conversions
    // must not clamp.
    for (Vec3 p : points) {
      expect_near(c->viewport_to_world(c->world_to_viewport(p)), p, 1e-4f, "world round trip");
      expect_near(c->screen_to_world(c->world_to_screen(p)), p, 1e-3f, "screen round trip");
    }
    // Here z is the distance in front of the camera, which fixes one world point for the pixel.
    const Vec3 pixel{100, 1200, 3};
    expect_near(c->world_to_screen(c->screen_to_world(pixel)), pixel, 1e-2f, "pixel round trip");
  }
}

TEST_F(CameraTest, LayerMasksPickTheDeepestActiveCameraThatSeesTheLayer) {
  Camera& board = board_camera();
  // Bit n of the mask stands for layer n.
  board.culling_mask = 1u << 0;
  GameObject& ui_object = world().create("UICamera");
  Camera& ui = ui_object.add<Camera>();
  ui.culling_mask = 1u << engine::kUiLayer;
  ui.depth = 1;
  GameObject& overlay_object = world().create("Overlay");
  Camera& overlay = overlay_object.add<Camera>();
  overlay.culling_mask = (1u << engine::kUiLayer) | (1u << 0);
  overlay.depth = 2;
  // The overlay sees both layers and has the greatest depth, so only being inactive keeps it from
  // winning the first lookups.
  overlay_object.set_active(false);

  EXPECT_TRUE(board.sees_layer(0));
  EXPECT_FALSE(board.sees_layer(engine::kUiLayer));
  EXPECT_EQ(world().camera_for_layer(0), &board);
  EXPECT_EQ(world().camera_for_layer(engine::kUiLayer), &ui);
  EXPECT_EQ(world().camera_for_layer(3), nullptr);

  overlay_object.set_active(true);
  EXPECT_EQ(world().camera_for_layer(0), &overlay);
  EXPECT_EQ(world().camera_for_layer(engine::kUiLayer), &overlay);

  world().remove(overlay_object);
  // Removal is carried out in the frame, so one has to run before the overlay is gone from the
  // camera list.
  host.frame(0.01f);
  EXPECT_EQ(world().camera_for_layer(0), &board);
  EXPECT_EQ(world().cameras().size(), 2u);
}

}  // namespace
}  // namespace engine_tests
