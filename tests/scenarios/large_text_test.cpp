// The larger text setting: its stored key read as the other on/off settings are (absent or
// unreadable: off), applied to every text a player reads from the first screen on, and flipped
// live by the title's toggle.
#include "ui/large_text.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <variant>

#include "engine/game_object.h"
#include "engine/ui/label.h"
#include "engine/world.h"
#include "save/saved_keys.h"
#include "tests/scenarios/play.h"

namespace {

using namespace around;
namespace keys = numbox::keys;

// A later start (no first-run wipe) on the title, with `stored` under the key.
void title_with(TestWorld& w, const std::optional<platform::PrefValue>& stored) {
  w.prefs().set_int(keys::kOpenNum.name, 1);
  if (stored) {
    const platform::PrefEntry entry{std::string(keys::kLargeText.name), *stored};
    w.prefs().write_batch({&entry, 1});
  }
  ASSERT_TRUE(run_until(w, [&] { return w.world().find("TextSizeToggle") != nullptr; }));
  w.run(0.5);
}

float tagline_size(TestWorld& w) {
  return w.world().find("Tagline")->get<engine::Label>()->font_size();
}

TEST(LargeText, TheStoredSettingIsReadAsOnOrOff) {
  const struct {
    const char* name;
    std::optional<platform::PrefValue> stored;
    bool large;
    bool warned;
  } cases[] = {
      {"absent", std::nullopt, false, false},
      {"on", platform::PrefValue{0}, true, false},
      {"off", platform::PrefValue{1}, false, false},
      {"neither", platform::PrefValue{7}, false, true},
      {"another type", platform::PrefValue{std::string("big")}, false, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    testing_support::TestWorldOptions o;
    o.first_scene = "OpennigScene";
    TestWorld w(o);
    title_with(w, c.stored);
    EXPECT_FLOAT_EQ(w.world().text_scale(), c.large ? numbox::kLargeTextScale : 1.0f);
    EXPECT_FLOAT_EQ(tagline_size(w), c.large ? 56 * numbox::kLargeTextScale : 56);
    EXPECT_EQ(w.world().find_any("LargeTextOnBtn")->active_self(), c.large);
    EXPECT_EQ(w.world().find_any("LargeTextOffBtn")->active_self(), !c.large);
    EXPECT_EQ(w.logged("\"LargeText\": the saved setting cannot be read"), c.warned);
    // The title writes the setting back as it reads it.
    EXPECT_EQ(w.saved().get(keys::kLargeText, -1), c.large ? 0 : 1);
  }
}

// A tap on the toggle grows every text at once, boxes as far as their lines outgrow them; the
// stage after it keeps the size, while the board's numbers keep theirs; another tap brings them
// back.
TEST(LargeText, TheTogglesTapAppliesItLive) {
  testing_support::TestWorldOptions o;
  o.first_scene = "OpennigScene";
  TestWorld w(o);
  title_with(w, std::nullopt);
  const engine::Label& play =
      *w.world().find("PlayBtn")->find_child("Caption")->get<engine::Label>();
  const engine::Label& tagline = *w.world().find("Tagline")->get<engine::Label>();
  const float caption = play.font_size(), box = play.size().y, line = tagline.size().y;
  const auto y_of = [&](const char* name) { return w.world().find(name)->world_position().y; };
  const float play_y = y_of("PlayBtn"), ranking_y = y_of("RankingBtn"), share_y = y_of("ShareBtn");
  ASSERT_FLOAT_EQ(ranking_y, share_y) << "the service pills in a line";
  w.world().take_dirty();
  tap(w, "LargeTextOffBtn");
  EXPECT_TRUE(w.world().take_dirty()) << "drawn again";
  w.run(0.1);
  // The title makes room at once: its service pills in two lines, the controls over them raised.
  EXPECT_GT(y_of("PlayBtn"), play_y);
  EXPECT_GT(y_of("RankingBtn"), y_of("ShareBtn"));
  EXPECT_FLOAT_EQ(play.font_size(), caption * numbox::kLargeTextScale);
  // A box as tall as its line grows with it; a caption's, as tall as its button, holds it still.
  EXPECT_FLOAT_EQ(tagline.size().y, line * numbox::kLargeTextScale);
  EXPECT_FLOAT_EQ(play.size().y, box);
  EXPECT_EQ(w.saved().get(keys::kLargeText, -1), 0);
  EXPECT_TRUE(w.world().find_any("LargeTextOnBtn")->active_self());

  tap(w, "PlayBtn");
  ASSERT_TRUE(stage_ready(w));
  w.run(0.6);
  EXPECT_FLOAT_EQ(w.world().text_scale(), numbox::kLargeTextScale);
  const engine::Label& moves = *w.world().find("MoveCounter")->get<engine::Label>();
  const engine::Label* number = nullptr;
  for (engine::Label* l : w.world().find_all<engine::Label>()) {
    if (!l->follows_text_scale && l->object().active_in_hierarchy()) number = l;
  }
  ASSERT_NE(number, nullptr) << "a board number";
  const float number_size = number->font_size(), moves_size = moves.font_size();
  numbox::apply_large_text(w.world(), false);
  EXPECT_FLOAT_EQ(number->font_size(), number_size);
  EXPECT_FLOAT_EQ(moves.font_size() * numbox::kLargeTextScale, moves_size);
  numbox::apply_large_text(w.world(), true);

  w.world().load_scene("OpennigScene");
  ASSERT_TRUE(run_until(w, [&] { return w.world().find("TextSizeToggle") != nullptr; }));
  w.run(0.5);
  EXPECT_FLOAT_EQ(tagline_size(w), 56 * numbox::kLargeTextScale);
  tap(w, "LargeTextOnBtn");
  w.run(0.1);
  EXPECT_FLOAT_EQ(w.world().text_scale(), 1.0f);
  EXPECT_FLOAT_EQ(tagline_size(w), 56);
  EXPECT_FLOAT_EQ(y_of("PlayBtn"), play_y) << "back in their places";
  EXPECT_FLOAT_EQ(y_of("RankingBtn"), ranking_y);
  EXPECT_FLOAT_EQ(y_of("ShareBtn"), share_y);
  EXPECT_EQ(w.saved().get(keys::kLargeText, -1), 1);
}

}  // namespace
