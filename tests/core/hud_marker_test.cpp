// A screen marker follows its target through two cameras and snaps to whole UI units.
#include <gtest/gtest.h>

#include "engine/camera.h"
#include "engine/game_object.h"
#include "engine/world.h"
#include "tests/support/test_world.h"
#include "ui/hud_hp.h"

namespace {

TEST(HudMarker, SnapsToWholeUnitsWithHalvesToEven) {
  testing_support::TestWorldOptions o;
  o.register_game = false;
  testing_support::TestWorld w(o);
  engine::World& world = w.world();
  // Two cameras that see the same space, at sizes whose conversions are exact in binary, so the
  // marker lands exactly on the target's point and a half stays a half.
  world.set_screen_size({1024, 1024});
  auto& board = world.create("Board Camera").add<engine::Camera>();
  board.orthographic_size = 512;
  auto& ui = world.create("UI Camera").add<engine::Camera>();
  ui.orthographic_size = 512;
  struct Case {
    engine::Vec3 target, expected;
  };
  const Case cases[] = {{{10.5f, -3.5f, 7}, {10, -4, 0}},
                        {{2.5f, 3.5f, 0}, {2, 4, 0}},
                        {{-0.4f, 0.6f, 3}, {0, 1, 0}}};
  for (const Case& c : cases) {
    engine::GameObject& target = world.create("Target");
    target.set_local_position(c.target);
    auto& marker = world.create("Marker").add<numbox::HUDHP>();
    marker.worldCam = &board;
    marker.uiCam = &ui;
    marker.target = target.id();
    w.run(0.05);
    const engine::Vec3 at = marker.object().local_position();
    EXPECT_NEAR(at.x, c.expected.x, 1e-4) << c.target.x;
    EXPECT_NEAR(at.y, c.expected.y, 1e-4) << c.target.y;
    EXPECT_EQ(at.z, 0);
    world.remove(target);
    w.run(0.05);
    EXPECT_EQ(marker.object().local_position(), at) << "a marker whose target is gone stays";
    world.remove(marker.object());
  }
}

}  // namespace
