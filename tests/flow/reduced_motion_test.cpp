// Reduced motion, frame by frame on the virtual clock: a window stands at its size and place from
// its first frame (its fade alone plays), the title's blocks and the attract mode's board never
// move, and the stored choice beats the device's wish, which decides while there is none.
#include <string>
#include <vector>

#include "core/game_manager.h"
#include "core/player_controller.h"
#include "engine/game_object.h"
#include "engine/ui/widget.h"
#include "platform/prefs.h"
#include "save/motion_choice.h"
#include "save/saved_keys.h"
#include "tests/flow/flow_world.h"
#include "ui/spoken_words.h"
#include "ui/window_entrance.h"

namespace flow_tests {
namespace {

struct Look {
  engine::Vec3 place, scale;
  float alpha = 1;
};

// The tutorial window's look on each frame of its first half second.
std::vector<Look> tutorial_coming_in(bool reduced) {
  TestWorld w;
  w.device().set_prefers_reduced_motion(reduced);
  std::vector<Look> frames;
  for (double t = 0; t < 10 && frames.size() < 30; t += 1.0 / w.fps) {
    w.run(1.0 / w.fps);
    engine::GameObject* win = w.world().find("Panel_Tutorial");
    if (win == nullptr) continue;
    const auto* look = win->get<engine::Widget>();
    frames.push_back({win->local_position(), win->local_scale(), look->alpha()});
  }
  return frames;
}

TEST(ReducedMotion, AWindowStandsAtItsFinalSizeAndPlaceAndOnlyFadesIn) {
  const std::vector<Look> moving = tutorial_coming_in(false);
  const std::vector<Look> still = tutorial_coming_in(true);
  ASSERT_EQ(moving.size(), 30u);
  ASSERT_EQ(still.size(), 30u);
  EXPECT_LT(moving.front().scale.x, 1.0f) << "it grows in as ever with motion";
  EXPECT_EQ(moving.back().scale, (engine::Vec3{1, 1, 1}));
  for (std::size_t i = 0; i < still.size(); ++i) {
    EXPECT_EQ(still[i].scale, (engine::Vec3{1, 1, 1})) << "frame " << i;
    EXPECT_EQ(still[i].place, moving.back().place) << "frame " << i;
    EXPECT_EQ(still[i].alpha, moving[i].alpha) << "frame " << i << ": the same fade";
  }
  EXPECT_LT(still.front().alpha, 1.0f);
  EXPECT_EQ(still.back().alpha, 1.0f);
}

// Where each of the title's blocks stands on each frame of its first two seconds.
std::vector<std::vector<engine::Vec3>> title_blocks(bool reduced) {
  TestWorld w(real_flow());
  w.device().set_prefers_reduced_motion(reduced);
  EXPECT_TRUE(run_until_scene(w, "OpennigScene", 20));
  std::vector<std::vector<engine::Vec3>> frames;
  for (int i = 0; i < 120; ++i) {
    w.run(1.0 / w.fps);
    std::vector<engine::Vec3> at;
    for (const auto& o : w.world().objects()) {
      if (o->name() == "BgBlock" && o->active_in_hierarchy()) at.push_back(o->world_position());
    }
    frames.push_back(at);
  }
  return frames;
}

TEST(ReducedMotion, TheTitlesBlocksStandStill) {
  const auto moving = title_blocks(false);
  const auto still = title_blocks(true);
  ASSERT_FALSE(still.front().empty());
  EXPECT_NE(moving.front(), moving.back()) << "with motion they rise into place";
  for (std::size_t i = 0; i < still.size(); ++i) {
    EXPECT_EQ(still[i], still.back()) << "frame " << i;
  }
  EXPECT_EQ(still.back(), moving.back()) << "the same places";
}

TEST(ReducedMotion, TheAttractModeMakesNoMoveAndATapStillLeads) {
  testing_support::TestWorldOptions o;
  o.first_scene = "AutoMove";
  TestWorld w(o);
  w.device().set_prefers_reduced_motion(true);
  ASSERT_TRUE(run_until_scene(w, "AutoMove"));
  w.run(3.0);  // the stage's fade in and the side menu's fade away
  const auto* player = w.world().find_first<numbox::PlayerController>();
  ASSERT_NE(player, nullptr);
  const engine::Vec3 start = player->object().world_position();
  w.world().take_dirty();
  int drawn = 0;
  for (int i = 0; i < 8 * 60; ++i) {
    w.run(1.0 / w.fps);
    if (w.world().take_dirty()) ++drawn;
    ASSERT_EQ(player->object().world_position(), start) << "after " << i << " frames";
  }
  const numbox::GameManager* gm = numbox::GameManager::instance(w.world());
  EXPECT_EQ(gm->Play().now().moves, 0);
  EXPECT_EQ(drawn, 0) << "a still stage is drawn no more";
  w.finger().begin({100, 100});
  w.run(1.0 / w.fps);
  EXPECT_EQ(w.world().scene_name(), "OpennigScene");
}

TEST(ReducedMotion, TheStoredChoiceBeatsTheDevicesWishAndADamagedOneIsNone) {
  const struct {
    const char* what;
    platform::PrefValue stored;  // an int of -1: none stored
    bool device, reduced, damaged;
  } cases[] = {
      {"none stored, the device asks", -1, true, true, false},
      {"none stored, the device does not", -1, false, false, false},
      {"stored on", numbox::keys::kSettingOn, false, true, false},
      {"stored off", numbox::keys::kSettingOff, true, false, false},
      {"a number of no meaning", 7, true, true, true},
      {"a text", std::string("on"), false, false, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    TestWorld w;
    w.saved().set(numbox::keys::kOpenNum, 3);  // a returning player's store: no first-run wipe
    if (c.stored != platform::PrefValue(-1)) {
      w.prefs().write_batch(std::vector<platform::PrefEntry>{{"ReduceMotion", c.stored}});
    }
    w.device().set_prefers_reduced_motion(c.device);
    ASSERT_TRUE(run_until_scene(w, "ProtoType"));
    EXPECT_EQ(w.world().reduced_motion(), c.reduced);
    EXPECT_EQ(w.log().contains(platform::LogLevel::Warning, "\"ReduceMotion\""), c.damaged);
    EXPECT_EQ(w.prefs().find("ReduceMotion") != nullptr, c.stored != platform::PrefValue(-1))
        << "read, never written on its own";
    // The device's wish follows live while no choice is stored.
    w.device().set_prefers_reduced_motion(!c.device);
    w.run(0.1);
    EXPECT_EQ(w.world().reduced_motion(),
              c.damaged || c.stored == platform::PrefValue(-1) ? !c.device : c.reduced);
  }
}

TEST(ReducedMotion, ChoosingStoresTheSettingAndTakesEffectAtOnce) {
  TestWorld w;
  ASSERT_TRUE(run_until_scene(w, "ProtoType"));
  numbox::choose_reduced_motion(w.world(), true);
  EXPECT_TRUE(w.world().reduced_motion());
  EXPECT_EQ(w.prefs().get_int("ReduceMotion", -1), numbox::keys::kSettingOn);
  numbox::choose_reduced_motion(w.world(), false);
  w.device().set_prefers_reduced_motion(true);
  w.run(0.1);
  EXPECT_FALSE(w.world().reduced_motion()) << "the player's word over the device's";
  EXPECT_EQ(w.prefs().get_int("ReduceMotion", -1), numbox::keys::kSettingOff);
}

bool shown(TestWorld& w, const char* control) {
  const engine::GameObject* o = w.world().find_any(control);
  return o != nullptr && o->active_in_hierarchy();
}

// The title's fourth toggle: it shows the device's wish, following it, and writes nothing until
// tapped; a tap stores the player's word, which then holds whatever the device says. Its name
// is said in the texts' language.
TEST(ReducedMotion, TheTitlesToggleFollowsTheDeviceUntilTappedThenHoldsThePlayersWord) {
  const struct {
    const char* language;
    const char* off_words;
    const char* on_words;
  } cases[] = {{"en", "Reduce motion: off", "Reduce motion: on"},
               {"ko", "움직임 줄이기: 꺼짐", "움직임 줄이기: 켜짐"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.language);
    testing_support::TestWorldOptions o;
    o.language = c.language;
    o.first_scene = "OpennigScene";
    TestWorld w(o);
    ASSERT_TRUE(run_until_scene(w, "OpennigScene"));
    w.run(0.5);
    EXPECT_TRUE(shown(w, "ReduceMotionOffBtn"));
    EXPECT_FALSE(shown(w, "ReduceMotionOnBtn"));
    EXPECT_NE(numbox::accessibility_json(w.world()).find(c.off_words), std::string::npos);

    w.device().set_prefers_reduced_motion(true);
    w.run(0.1);
    EXPECT_TRUE(shown(w, "ReduceMotionOnBtn")) << "the device's wish, live";
    EXPECT_NE(numbox::accessibility_json(w.world()).find(c.on_words), std::string::npos);
    EXPECT_FALSE(w.prefs().has_key("ReduceMotion")) << "nothing written by the screen itself";

    tap(w, "ReduceMotionOnBtn");
    EXPECT_FALSE(w.world().reduced_motion());
    EXPECT_TRUE(shown(w, "ReduceMotionOffBtn"));
    EXPECT_EQ(w.prefs().get_int("ReduceMotion", -1), numbox::keys::kSettingOff);
    w.device().set_prefers_reduced_motion(false);
    w.run(0.1);
    tap(w, "ReduceMotionOffBtn");
    EXPECT_TRUE(w.world().reduced_motion()) << "the player's word, whatever the device says";
    EXPECT_EQ(w.prefs().get_int("ReduceMotion", -1), numbox::keys::kSettingOn);

    // The next start reads it back.
    w.world().load_scene("OpennigScene");
    w.run(0.5);
    EXPECT_TRUE(shown(w, "ReduceMotionOnBtn"));
  }
}

}  // namespace
}  // namespace flow_tests
