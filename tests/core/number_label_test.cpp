// A box's number label sits on its box in every frame, the frames of a step included, at any
// frame rate: a label placed before the tweens move the box trails it by a frame, and a cell
// behind once the step's last frame is drawn.
#include <gtest/gtest.h>

#include <cmath>

#include "core/character_ui.h"
#include "core/swipe_simple_cst.h"
#include "engine/camera.h"
#include "engine/game_object.h"
#include "engine/ui/label.h"
#include "engine/world.h"
#include "tests/support/stage_world.h"

namespace {

using testing_support::StageWorld;

// Where the label of `box` belongs in this frame: its head point seen through the board's
// camera, carried into the UI camera's world.
engine::Vec3 spot_of(engine::World& w, const numbox::CharacterUI& ui) {
  const engine::GameObject& head = *ui.HeadUpPosition;
  const engine::Camera* board = w.camera_for_layer(head.layer());
  const engine::Camera* screen = w.camera_for_layer(ui.Num->object().layer());
  return screen->viewport_to_world(board->world_to_viewport(head.world_position()));
}

TEST(NumberLabel, FollowsItsBoxInEveryFrameOfAStep) {
  for (double fps : {10.0, 60.0, 144.0}) {
    // Player, two boxes, the door under the player's row.
    const std::string r = StageWorld::record(3, 2, 0, 5, 9, "0,2,3,4,5,5", "1,2,4");
    StageWorld s({r, r}, {.stage = 1, .fps = fps});
    ASSERT_TRUE(s.ready());
    auto& mover = s.mover();
    auto* ui = mover.object().get<numbox::CharacterUI>();
    ASSERT_TRUE(ui != nullptr && ui->Num != nullptr);
    int moving_frames = 0;
    for (auto dir : {StageWorld::Dir::Right, StageWorld::Dir::Down}) {
      s.host().swipe(dir);
      for (int frame = 0; frame < fps; ++frame) {
        s.host().frame(static_cast<float>(1 / fps));
        if (mover.isMoving) ++moving_frames;
        const engine::Vec3 want = spot_of(s.world(), *ui);
        const engine::Vec3 got = ui->Num->object().world_position();
        ASSERT_NEAR(got.x, want.x, 0.5f) << fps << " fps, frame " << frame;
        ASSERT_NEAR(got.y, want.y, 0.5f) << fps << " fps, frame " << frame;
      }
    }
    EXPECT_GT(moving_frames, 0) << fps << " fps: the box moved";
    // And every other box's label sits on its own box.
    for (auto* other : s.world().find_all<numbox::CharacterUI>()) {
      if (other->Num == nullptr || !other->Num->object().active_in_hierarchy()) continue;
      const engine::Vec3 want = spot_of(s.world(), *other);
      EXPECT_NEAR(other->Num->object().world_position().x, want.x, 0.5f);
      EXPECT_NEAR(other->Num->object().world_position().y, want.y, 0.5f);
    }
  }
}

}  // namespace
