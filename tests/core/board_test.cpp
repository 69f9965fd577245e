// The board builder: a floor under every cell first, then one numbered box per cell, on its cell.
#include <gtest/gtest.h>

#include <algorithm>

#include "core/board_camera_fit.h"
#include "core/character_attribute.h"
#include "core/game_manager.h"
#include "engine/camera.h"
#include "engine/game_object.h"
#include "engine/ui/layout.h"
#include "engine/world.h"
#include "tests/support/stage_world.h"

namespace {

using testing_support::StageWorld;

// Each test writes a small catalogue, lets StageWorld start the game on it and inspects the
// result. Where a board is expected, ready() is asserted before the scene is searched. The refused
// record is instead given a second of running time and judged by missing tags and a log line. The
// camera test goes further and projects the board's corners into the viewport to compare them with
// the room that BoardCameraFit reports.
TEST(Board, FloorsFirstThenEveryCellItsBoxOnItsCell) {
  // Three columns by two rows, start on cell 4, door on cell 2, six moves. The tags below follow
  // from the numbers, with the zero on cell 3 counted as Minus; start and door override the sign.
  const std::string r = StageWorld::record(3, 2, 4, 2, 6, "1,-2,7,0,3,4", "0,1,3");
  StageWorld s({r, r});
  ASSERT_TRUE(s.ready());
  engine::GameObject* board = s.world().find("MapManager");
  ASSERT_NE(board, nullptr);
  std::vector<std::string> tags;
  for (engine::GameObject* child : board->children()) tags.push_back(child->tag());
  EXPECT_EQ(tags, (std::vector<std::string>{"Floor", "Floor", "Floor", "Floor", "Floor", "Floor",
                                            "Plus", "Minus", "Door", "Minus", "Player", "Plus"}));
  const int numbers[] = {1, -2, 7, 0, 3, 4};
  for (int i = 0; i < 6; ++i) {
    // The six floors come first among the children, so the box of cell i is child 6 + i.
    engine::GameObject& box = *board->children()[static_cast<std::size_t>(6 + i)];
    // Cells run along x first, then z: cell 5 stands at x = 5 % 3 = 2, z = 5 / 3 = 1.
    EXPECT_EQ(box.world_position(),
              (engine::Vec3{static_cast<float>(i % 3), 0, static_cast<float>(i / 3)}))
        << i;
    EXPECT_EQ(box.get<numbox::CharacterAttribute>()->Num, numbers[i]) << i;
    EXPECT_EQ(box.get<numbox::CharacterAttribute>()->havestar, i == 0 || i == 1 || i == 3) << i;
  }
  EXPECT_EQ(s.gm().PlayerNumber, 3);
  EXPECT_EQ(s.gm().ClearNumber, 7);
}

// A door on the start cell would leave the board without a door: the record is refused whole.
TEST(Board, AStageWhoseDoorIsItsStartIsNotBuilt) {
  const std::string r = StageWorld::record(2, 1, 0, 0, 3, "4,1", "1,1,1");
  StageWorld s({r, r});
  s.run(1.0);
  EXPECT_TRUE(s.world().find_with_tag("Door").empty());
  EXPECT_TRUE(s.world().find_with_tag("Player").empty());
  EXPECT_TRUE(s.host().log().contains(platform::LogLevel::Error,
                                      "DBmap.json: stage 1: \"end\": the same cell as \"start\""));
}

// The board fills the room between the top bar and the move counter on any window: all of it
// inside, and as big as the room or the largest cell lets it be.
TEST(Board, TheWholeBoardFillsTheRoomOnAnyWindow) {
  struct Case {
    int columns, rows;
    engine::Vec2 screen;
  };
  const Case cases[] = {{5, 2, {1080, 1920}}, {5, 2, {600, 1920}},  {6, 5, {540, 960}},
                        {6, 5, {390, 844}},   {6, 5, {1920, 1080}}, {3, 1, {1080, 1920}}};
  for (const Case& c : cases) {
    const int cells = c.columns * c.rows;
    std::string nums;
    for (int i = 0; i < cells; ++i)
      nums += (i ? "," : "") + std::string(i + 1 == cells ? "9" : "1");
    // The door is the last cell and carries the 9; a 3 x 1 board gets "1,1,9".
    const std::string r = StageWorld::record(c.columns, c.rows, 0, cells - 1, 9, nums, "1,2,0");
    StageWorld s({r, r});
    ASSERT_TRUE(s.ready());
    // The size is set before the run so that the camera is fitted to this window by the time it is
    // measured.
    s.world().set_screen_size(c.screen);
    s.run(0.05);
    engine::Camera* camera = s.world().find("Main Camera")->get<engine::Camera>();
    auto* fit = camera->object().get<numbox::BoardCameraFit>();
    ASSERT_NE(fit, nullptr);
    const float uh = engine::ui_height(s.world()), uw = engine::ui_width(s.world());
    // The margins are in interface units; dividing by the interface size gives viewport fractions,
    // and top and right are measured back from 1.
    const float bottom = fit->room_bottom / uh, top = 1 - fit->room_top / uh;
    const float left = fit->room_side / uw, right = 1 - fit->room_side / uw;
    float x0 = 1, x1 = 0, y0 = 1, y1 = 0;
    // Cells are centred on whole coordinates, so five columns span -0.5 to 4.5. Both heights are
    // projected because either can form the outline in a tilted view.
    for (float x : {-0.5f, c.columns - 0.5f}) {
      for (float y : {fit->board_bottom, fit->board_top}) {
        for (float z : {-0.5f, c.rows - 0.5f}) {
          const engine::Vec3 v = camera->world_to_viewport({x, y, z});
          x0 = std::min(x0, v.x), x1 = std::max(x1, v.x);
          y0 = std::min(y0, v.y), y1 = std::max(y1, v.y);
        }
      }
    }
    const std::string what = std::to_string(c.columns) + " x " + std::to_string(c.rows) + " on " +
                             std::to_string(int(c.screen.x)) + " x " +
                             std::to_string(int(c.screen.y));
    const float e = 1e-3f;
    EXPECT_TRUE(x0 >= left - e && x1 <= right + e && y0 >= bottom - e && y1 <= top + e) << what;
    // Reaching 98% of the room in one direction is enough, since the board's proportions rarely
    // match the room's.
    const bool fills = x1 - x0 >= (right - left) * 0.98f || y1 - y0 >= (top - bottom) * 0.98f;
    const float cell = (y1 - y0) / static_cast<float>(c.rows);
    EXPECT_TRUE(fills || cell >= fit->largest_cell * 0.98f) << what;
    EXPECT_NEAR((y0 + y1) * 0.5f, (bottom + top) * 0.5f, 1e-3f) << what << ": in the middle";
  }
}

}  // namespace
