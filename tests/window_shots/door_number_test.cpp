// The door's number stands in its doorway: the widest the shipped stages have, at a phone's size
// and a desktop window's, keeps between the doorway's posts instead of lying over one.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "core/character_ui.h"
#include "engine/camera.h"
#include "engine/game_object.h"
#include "engine/mesh.h"
#include "engine/ui/label.h"
#include "engine/world.h"
#include "tests/support/stage_world.h"

#ifdef NUMBOX_WINDOW_SHOTS_RENDERER
#include "base/pictures.h"
#include "paint/ui_pictures.h"
#include "tests/window_shots/text_measure.h"

namespace {

using testing_support::StageWorld;

// The doorway's leaf between its posts, as a share of the picture's width, along a row of the
// posts (under the arch, over the sill).
float leaf_share() {
  for (const paint::Drawing& d : paint::ui_pictures()) {
    if (std::strcmp(d.name, numbox::pictures::kDoorIcon) != 0) continue;
    const std::vector<unsigned char> px = paint::render(d);
    const int row = d.height * 3 / 4;
    const auto green = [&](int x) {  // the leaf's light green, not the frame's deep one
      const unsigned char* p = &px[static_cast<std::size_t>((row * d.width + x) * 4)];
      return p[3] > 200 && p[1] > 170;
    };
    int left = d.width / 2, right = d.width / 2;
    while (left > 0 && green(left - 1)) --left;
    while (right < d.width - 1 && green(right + 1)) ++right;
    return static_cast<float>(right - left + 1) / static_cast<float>(d.width);
  }
  ADD_FAILURE() << "no door picture";
  return 0;
}

TEST(DoorNumber, StandsBetweenTheDoorwaysPosts) {
  const window_shots::TextMeasure measure;
  ASSERT_TRUE(measure.ok());
  const float share = leaf_share();
  ASSERT_GT(share, 0.3f);
  for (const char* number : {"-28", "52", "-9", "7"}) {
    for (engine::Vec2 size : {engine::Vec2{360, 640}, engine::Vec2{1920, 1080}}) {
      // A board as wide as the shipped ones get, the door in its middle row.
      const std::string nums = std::string("0,1,2,3,4,5,6,7,8,9,") + number + ",1,2,3,4,5,6,7";
      const std::string r = StageWorld::record(6, 3, 0, 10, 9, nums, "1,2,3");
      StageWorld s({r, r});
      s.world().set_screen_size(size);
      ASSERT_TRUE(s.ready());
      s.run(0.5);
      const engine::GameObject* door = s.world().find("Door");
      ASSERT_NE(door, nullptr);
      const auto* ui = door->get<numbox::CharacterUI>();
      const auto* mark = door->find_child("DoorMark")->get<engine::MeshRenderer>();
      ASSERT_TRUE(ui != nullptr && ui->Num != nullptr && mark != nullptr);
      ASSERT_EQ(ui->Num->text(), number);
      // A box unit across in UI units, through the board's camera and the UI's.
      const engine::Camera* board = s.world().camera_for_layer(door->layer());
      const engine::Camera* screen = s.world().camera_for_layer(ui->Num->object().layer());
      const engine::Vec3 p = door->world_position();
      const float unit =
          screen->viewport_to_world(board->world_to_viewport(p + engine::Vec3{1, 0, 0})).x -
          screen->viewport_to_world(board->world_to_viewport(p)).x;
      const gles::TextLayout t = measure.layout(*ui->Num);
      ASSERT_EQ(t.line_widths.size(), 1u);
      const float text = t.line_widths[0] / unit;  // box units
      const float leaf = share * mark->size.x;
      EXPECT_LT(text, leaf) << number << " at " << size.x << "x" << size.y << ": the number is "
                            << text << " wide, the doorway " << leaf;
      // And it still reads as large as the board's numbers do, near enough.
      EXPECT_GE(t.scale, 0.6f) << number;
    }
  }
}

}  // namespace

#endif
