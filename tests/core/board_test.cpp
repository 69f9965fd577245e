// The board builder: a floor under every cell first, then one numbered box per cell, on its cell.
#include <gtest/gtest.h>

#include "core/character_attribute.h"
#include "core/game_manager.h"
#include "engine/camera.h"
#include "engine/game_object.h"
#include "engine/world.h"
#include "tests/support/stage_world.h"

namespace {

using testing_support::StageWorld;

TEST(Board, FloorsFirstThenEveryCellItsBoxOnItsCell) {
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
    engine::GameObject& box = *board->children()[static_cast<std::size_t>(6 + i)];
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

TEST(Board, TheWholeBoardStaysInViewOnANarrowWindow) {
  const std::string r = StageWorld::record(5, 2, 0, 9, 9, "1,1,1,1,1,1,1,1,1,9", "1,2,3");
  StageWorld s({r, r});
  ASSERT_TRUE(s.ready());
  engine::Camera* camera = s.world().find("Main Camera")->get<engine::Camera>();
  EXPECT_FLOAT_EQ(camera->orthographic_size, 4.5f)
      << "a phone-shaped window keeps the board's own size";
  s.world().set_screen_size({600, 1920});
  s.run(0.05);
  EXPECT_GE(camera->orthographic_size * camera->aspect(), 2.5f - 1e-4f)
      << "both outer columns in view";
  s.world().set_screen_size({1080, 1920});
  s.run(0.05);
  EXPECT_FLOAT_EQ(camera->orthographic_size, 4.5f);
}

}  // namespace
