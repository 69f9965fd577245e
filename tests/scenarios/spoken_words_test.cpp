// The game in words for a screen reader: the board's cells, each step and result as the live
// region says them, and every control named by its caption, in both languages.
#include "ui/spoken_words.h"

#include <gtest/gtest.h>

#include <cctype>
#include <nlohmann/json.hpp>

#include "tests/scenarios/play.h"

namespace {

using namespace around;
using Lines = std::vector<std::string>;

TEST(SpokenWords, TheBoardEachStepAndTheClearInWords) {
  Game g;
  ASSERT_TRUE(tutorial_closed(g.w));
  engine::World& world = g.w.world();
  numbox::take_narration(world);
  // Stage 1: the player in the top row's right, the door at its left; a star on each box below.
  EXPECT_EQ(numbox::spoken_board(world),
            (std::vector<Lines>{{"door 5", "+2", "you, 1"}, {"+1, star", "+1, star", "+2, star"}}));
  swipes(g.w, kPerfectStage1);
  g.w.run(1.0);
  EXPECT_EQ(numbox::take_narration(world),
            (Lines{"down, number 3, move 1 of 7", "left, number 4, move 2 of 7",
                   "left, number 5, move 3 of 7", "up, number 5, move 4 of 7",
                   "stage clear, three stars"}));
  EXPECT_EQ(numbox::spoken_board(world),
            (std::vector<Lines>{{"you, 5", "+2", "empty"}, {"empty", "empty", "empty"}}));
  EXPECT_TRUE(numbox::take_narration(world).empty());  // each line is said once

  const nlohmann::json words = nlohmann::json::parse(numbox::accessibility_json(world));
  EXPECT_EQ(words["lang"], "en");
  EXPECT_EQ(words["focus"], "NextBtn");
  std::map<std::string, std::string> named;
  for (const auto& c : words["controls"]) {
    named[c["name"]] = c["words"];
    EXPECT_GT(c["w"].get<double>(), 0);
  }
  EXPECT_EQ(named["NextBtn"], "Next stage");
  EXPECT_EQ(named["HomeBtn"], "Home");
  EXPECT_EQ(words["board"].size(), 2u);
}

TEST(SpokenWords, KoreanTextsAndAFailureSaid) {
  ScratchDir dir;
  testing_support::TestWorldOptions o = known_stages(dir);
  o.language = "ko";
  TestWorld w(o);
  ASSERT_TRUE(tutorial_closed(w));
  numbox::take_narration(w.world());
  swipes(w, kMismatchStage1);
  w.run(1.0);
  const Lines said = numbox::take_narration(w.world());
  ASSERT_EQ(said.size(), 3u);
  EXPECT_EQ(said[0], "왼쪽, 숫자 3, 7번 중 1번째");
  EXPECT_EQ(said[2], "숫자 3, 문은 5");
  const nlohmann::json words = nlohmann::json::parse(numbox::accessibility_json(w.world()));
  EXPECT_EQ(words["lang"], "ko");
  for (const auto& c : words["controls"]) {
    const std::string text = c["words"];
    EXPECT_FALSE(text.empty());
    EXPECT_EQ(text.find_first_of("ABCDEFGHIJKLMNOPQRSTUVWXYZ"), std::string::npos) << text;
  }
}

// In the page's words the shop's skins scrolled out of sight are there to reach, but stand over
// nothing: not over the shop's own buttons under the list, where a finger exploring the screen
// would find them instead.
TEST(SpokenWords, SkinsOutOfSightStandOverNothing) {
  testing_support::TestWorldOptions o;
  o.first_scene = "ShopScene";
  TestWorld w(o);
  w.world().set_screen_size({390, 844});
  ASSERT_TRUE(run_until(w, [&] { return w.world().scene_name() == "ShopScene"; }));
  w.run(1);
  const nlohmann::json words = nlohmann::json::parse(numbox::accessibility_json(w.world()));
  struct Place {
    std::string name;
    double x, y, w, h;
  };
  std::vector<Place> skins, foot;
  for (const auto& c : words["controls"]) {
    const Place p{c["name"], c["x"], c["y"], c["w"], c["h"]};
    (p.name == "HomeBtn" || p.name == "GoPlayBtn" ? foot : skins).push_back(p);
  }
  ASSERT_EQ(foot.size(), 2u);
  int out_of_sight = 0;
  for (const Place& s : skins) {
    out_of_sight += s.h == 0 ? 1 : 0;
    for (const Place& f : foot) {
      const bool over = s.x < f.x + f.w && f.x < s.x + s.w && s.y < f.y + f.h && f.y < s.y + s.h;
      EXPECT_FALSE(over) << s.name << " over " << f.name;
    }
  }
  EXPECT_GT(out_of_sight, 0);
}

// Every control a screen reader meets is named by our texts in the language shown, not by its
// object's name: on the title, a stage (its side menu folded and open), the clear window and the
// shop.
TEST(SpokenWords, EveryControlIsNamedByTheTexts) {
  for (const char* language : {"en", "ko"}) {
    SCOPED_TRACE(language);
    std::vector<std::string> unnamed;
    const auto check = [&](TestWorld& w, const char* screen) {
      const nlohmann::json words = nlohmann::json::parse(numbox::accessibility_json(w.world()));
      EXPECT_FALSE(words["controls"].empty()) << screen;
      for (const auto& c : words["controls"]) {
        // An object's name said for want of a text shows as Latin capitals among Korean words,
        // and as two words run together in English ("SoundOn").
        const std::string text = c["words"];
        const bool latin = text.find_first_of("ABCDEFGHIJKLMNOPQRSTUVWXYZ") != std::string::npos;
        bool run_together = false;
        for (std::size_t i = 1; i < text.size(); ++i) {
          run_together |= std::islower(static_cast<unsigned char>(text[i - 1])) &&
                          std::isupper(static_cast<unsigned char>(text[i]));
        }
        // The menu button is the menu's, not its items' words.
        const bool menu =
            c["name"] == "MenuBtn" && text != (std::string(language) == "ko" ? "메뉴" : "Menu");
        if (text.empty() || run_together || menu || (std::string(language) == "ko" && latin)) {
          unnamed.push_back(std::string(screen) + ": " + c["name"].get<std::string>() + " = " +
                            text);
        }
      }
    };
    testing_support::TestWorldOptions title;
    title.first_scene = "OpennigScene";
    title.language = language;
    TestWorld t(title);
    ASSERT_TRUE(run_until(t, [&] { return t.world().scene_name() == "OpennigScene"; }));
    t.run(1);
    check(t, "title");

    ScratchDir dir;
    testing_support::TestWorldOptions stage = known_stages(dir);
    stage.language = language;
    TestWorld w(stage);
    ASSERT_TRUE(tutorial_closed(w));
    check(w, "stage");
    w.input().key(engine::Key::Tab);
    w.run(0.1);
    w.input().key(engine::Key::Enter);
    w.run(1);
    check(w, "menu");
    w.input().back();
    w.run(1);
    swipes(w, kPerfectStage1);
    w.run(2);
    check(w, "clear");

    testing_support::TestWorldOptions shop;
    shop.first_scene = "ShopScene";
    shop.language = language;
    TestWorld s(shop);
    ASSERT_TRUE(run_until(s, [&] { return s.world().scene_name() == "ShopScene"; }));
    s.run(1);
    check(s, "shop");
    EXPECT_TRUE(unnamed.empty()) << ::testing::PrintToString(unnamed);
  }
}

}  // namespace
