// A box's number label sits on its box in every frame, the frames of a step included, at any
// frame rate: a label placed before the tweens move the box trails it by a frame, and a cell
// behind once the step's last frame is drawn.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>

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

// A label is placed again only when its box, a camera or the screen changed; each of those moves
// every label that shows to its box's new place.
TEST(NumberLabel, FollowsTheCamerasAndTheScreen) {
  const std::string r = StageWorld::record(3, 2, 0, 5, 9, "0,2,3,4,5,5", "1,2,4");
  StageWorld s({r, r}, {.stage = 1});
  ASSERT_TRUE(s.ready());
  engine::World& w = s.world();
  const engine::GameObject& head = *s.mover().object().get<numbox::CharacterUI>()->HeadUpPosition;
  engine::Camera* board = w.camera_for_layer(head.layer());
  ASSERT_NE(board, nullptr);
  const struct {
    const char* what;
    std::function<void()> change;
  } cases[] = {
      {"the board's camera moves",
       [&] {
         engine::Vec3 p = board->object().local_position();
         board->object().set_local_position({p.x + 0.7f, p.y, p.z});
       }},
      {"the board's camera zooms", [&] { board->orthographic_size *= 1.3f; }},
      {"the screen turns",
       [&] {
         w.set_screen_size({w.screen_size().y, w.screen_size().x});
       }},
      {"the board moves under the camera",
       [&] {
         engine::GameObject* box = &s.mover().object();
         while (box->parent() != nullptr) box = box->parent();
         engine::Vec3 p = box->local_position();
         box->set_local_position({p.x, p.y - 0.4f, p.z});
       }},
  };
  for (const auto& c : cases) {
    c.change();
    s.host().frame(1 / 60.0f);
    int shown = 0;
    for (auto* ui : w.find_all<numbox::CharacterUI>()) {
      if (ui->Num == nullptr || !ui->Num->object().active_in_hierarchy()) continue;
      ++shown;
      const engine::Vec3 want = spot_of(w, *ui);
      EXPECT_NEAR(ui->Num->object().world_position().x, want.x, 0.5f) << c.what;
      EXPECT_NEAR(ui->Num->object().world_position().y, want.y, 0.5f) << c.what;
    }
    EXPECT_GT(shown, 2) << c.what;
  }
}

}  // namespace
