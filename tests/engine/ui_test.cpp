// UI widgets: colour markup, button hit tests from touches, sliders and scroll views.
#include <gtest/gtest.h>

#include "engine/camera.h"
#include "engine/ui/button.h"
#include "engine/ui/grid.h"
#include "engine/ui/label.h"
#include "engine/ui/layout.h"
#include "engine/ui/markup.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/slider.h"
#include "engine/ui/sprite.h"
#include "tests/engine/bare_world.h"

namespace engine_tests {
namespace {

using engine::Color;
using engine::GameObject;
using engine::TextRun;
using engine::Vec2;

// Written as bytes over 255 because the runs are compared for equality with what the parser makes
// of the hex digits.
constexpr Color kRed{0xEB / 255.0f, 0x32 / 255.0f, 0x32 / 255.0f, 1};
constexpr Color kGreen{0, 1, 0, 1};

// A run without a colour is text outside any colour tag; plain is the text with the valid tags
// taken out.
struct MarkupCase {
  std::string text;
  std::vector<TextRun> runs;
  std::string plain;
};

class Markup : public ::testing::TestWithParam<MarkupCase> {};

TEST_P(Markup, ParsesIntoColouredRunsAndStrips) {
  const MarkupCase& c = GetParam();
  EXPECT_EQ(engine::parse_markup(c.text), c.runs) << c.text;
  EXPECT_EQ(engine::strip_markup(c.text), c.plain) << c.text;
}

// Colours nest: each [-] goes back to the one before, so c is red again after the green b. Tags of
// the wrong length or left open stay as text. A [-] with nothing to close vanishes and its
// neighbours join into one run, and a colour around nothing gives no run. In eight digits the last
// two are alpha, 0x80 / 255.
INSTANTIATE_TEST_SUITE_P(
    Texts, Markup,
    ::testing::Values(
        MarkupCase{"[EB3232]5[-] / 12", {{"5", kRed}, {" / 12", std::nullopt}}, "5 / 12"},
        MarkupCase{"[eb3232]5[-]", {{"5", kRed}}, "5"},
        MarkupCase{"plain", {{"plain", std::nullopt}}, "plain"},
        MarkupCase{"[EB3232]a[00FF00]b[-]c[-]d",
                   {{"a", kRed}, {"b", kGreen}, {"c", kRed}, {"d", std::nullopt}},
                   "abcd"},
        MarkupCase{"[00FF0080]x", {{"x", Color{0, 1, 0, 0x80 / 255.0f}}}, "x"},
        MarkupCase{
            "[b]x[12345]y[EB3232", {{"[b]x[12345]y[EB3232", std::nullopt}}, "[b]x[12345]y[EB3232"},
        MarkupCase{"a[-]b", {{"ab", std::nullopt}}, "ab"}, MarkupCase{"[EB3232][-]", {}, ""}));

TEST_F(BareWorld, LabelKeepsItsTextAndRuns) {
  auto& label = world().create("Num").add<engine::Label>();
  label.set_text("[EB3232]5[-] / 12");
  EXPECT_EQ(label.text(), "[EB3232]5[-] / 12");
  EXPECT_EQ(label.plain_text(), "5 / 12");
  // An assertion, as the next line indexes the runs.
  ASSERT_EQ(label.runs().size(), 2u);
  EXPECT_EQ(label.runs()[0].color, kRed);
}

// A UI camera showing kUiHeight units top to bottom, the origin at the screen centre.
class Ui : public BareWorld {
 protected:
  Ui() { show_ui(); }
  // The pixel of a UI point (the UI unit is one pixel on this screen).
  static Vec2 pixel(float x, float y) { return {540 + x, 960 + y}; }

  // The button reaches 100 units left and right of the given point and 50 up and down; the touch
  // points in the tests are chosen from that. Each click adds its name to the journal.
  engine::Button& button(const std::string& name, Vec2 at, GameObject* parent = nullptr) {
    GameObject& o = world().create(name, parent);
    o.set_layer(engine::kUiLayer);
    o.set_local_position({at.x, at.y, 0});
    auto& b = o.add<engine::Button>();
    b.set_size({200, 100});
    b.on_click = [this, name] { journal.push_back(name); };
    return b;
  }
  void touch(Vec2 from, Vec2 to) {
    host.finger().begin(from);
    // A tap in one place goes straight from press to release, with no move between.
    if (!(to == from)) host.finger().move_to(to);
    host.finger().end();
    host.play_finger();
  }
};

struct TapCase {
  std::string name;
  Vec2 down, up;  // UI units from the button's centre
  // May be null, in which case the button stays as built.
  std::function<void(engine::Button&)> setup;
  bool clicks;
};

class ButtonTap : public Ui, public ::testing::WithParamInterface<TapCase> {};

TEST_P(ButtonTap, ClicksOnlyWhenPressedAndReleasedOverAVisibleButton) {
  const TapCase& c = GetParam();
  GameObject& panel = world().create("panel");
  panel.set_layer(engine::kUiLayer);
  panel.add<engine::Widget>();
  engine::Button& b = button("OK", {200, 300}, &panel);
  if (c.setup) c.setup(b);
  host.frame(0.01f);
  touch(pixel(200 + c.down.x, 300 + c.down.y), pixel(200 + c.up.x, 300 + c.up.y));
  EXPECT_EQ(journal.size(), c.clicks ? 1u : 0u) << c.name;
  // Holds in the cases that do not click as well: no press may stay behind after the release.
  EXPECT_FALSE(b.pressed()) << c.name;
}

// The points are offsets from a button with half sizes 100 and 50, so 150 across or 80 up is
// outside. Each setup case touches the middle, so only its setup can stop the click, except the
// scaled one: doubling the size makes the half height 100, and 90 falls inside.
INSTANTIATE_TEST_SUITE_P(
    Touches, ButtonTap,
    ::testing::Values(
        TapCase{"inside", {0, 0}, {0, 0}, nullptr, true},
        TapCase{"moved but inside", {-90, 40}, {90, -40}, nullptr, true},
        TapCase{"released outside", {0, 0}, {150, 0}, nullptr, false},
        TapCase{"pressed outside", {0, 80}, {0, 0}, nullptr, false},
        TapCase{"inactive",
                {0, 0},
                {0, 0},
                [](engine::Button& b) { b.object().set_active(false); },
                false},
        TapCase{"hidden", {0, 0}, {0, 0}, [](engine::Button& b) { b.set_alpha(0); }, false},
        TapCase{"parent hidden",
                {0, 0},
                {0, 0},
                [](engine::Button& b) { b.object().parent()->get<engine::Widget>()->set_alpha(0); },
                false},
        TapCase{"not interactable",
                {0, 0},
                {0, 0},
                [](engine::Button& b) { b.interactable = false; },
                false},
        TapCase{
            "switched off", {0, 0}, {0, 0}, [](engine::Button& b) { b.set_enabled(false); }, false},
        TapCase{"no camera for its layer",
                {0, 0},
                {0, 0},
                [](engine::Button& b) { b.object().set_layer(0); },
                false},
        TapCase{"scaled up",
                {0, 90},
                {0, 90},
                [](engine::Button& b) {
                  b.object().set_local_scale({2, 2, 1});
                },
                true}),
    [](const auto& test_case) { return underscored(test_case.param.name); });

// A button drawn over a picture of its own object: the picture's widget comes first on the
// object, yet the touch presses and clicks the button.
TEST_F(Ui, AButtonBesideAnotherWidgetOnItsObjectIsTheOneClicked) {
  GameObject& o = world().create("framed");
  o.set_layer(engine::kUiLayer);
  // Added before the button and just as large, so a hit test that stopped at the object's first
  // widget would find this one.
  o.add<engine::Sprite>().set_size({200, 100});
  auto& b = o.add<engine::Button>();
  b.set_size({200, 100});
  b.on_click = [this] { journal.push_back("framed"); };
  host.frame(0.01f);
  host.finger().begin(pixel(0, 0));
  host.frame(0.01f);
  // Looked at between press and release, since the pressed state is gone after the click.
  EXPECT_TRUE(b.pressed());
  host.finger().end();
  host.play_finger();
  EXPECT_EQ(journal, (Journal{"framed"}));
}

// The action runs out of the button: it keeps for the next tap, unless it set another.
TEST_F(Ui, AButtonKeepsItsActionOrTheOneItSet) {
  engine::Button& b = button("once", {0, 0});
  // The assignment replaces the very function that is being called. The button must therefore not
  // run it in place, or its closure would be destroyed in the middle of the call.
  b.on_click = [this, &b] {
    journal.push_back("first");
    b.on_click = [this] { journal.push_back("then"); };
  };
  engine::Button& kept = button("kept", {300, 0});
  for (int i = 0; i < 2; ++i) {
    touch(pixel(0, 0), pixel(0, 0));
    touch(pixel(300, 0), pixel(300, 0));
  }
  // Round one runs the first action, which swaps itself for the second; round two runs that one.
  // The other button gives the same entry both times.
  EXPECT_EQ(journal, (Journal{"first", "kept", "then", "kept"}));
  EXPECT_TRUE(kept.on_click);
}

TEST_F(Ui, TopmostButtonTakesTheTouchAndHoldsItsPressedState) {
  button("below", {0, 0}).set_depth(1);
  button("above", {50, 0}).set_depth(2);
  host.frame(0.01f);
  // The lower button covers x from -100 to 100 and the upper one -50 to 150, so 25 lies on both
  // and only depth decides.
  host.finger().begin(pixel(25, 0));
  host.frame(0.01f);
  EXPECT_TRUE(world().find("above")->get<engine::Button>()->pressed());
  EXPECT_FALSE(world().find("below")->get<engine::Button>()->pressed());
  host.finger().end();
  host.play_finger();
  EXPECT_EQ(journal, (Journal{"above"}));
}

TEST_F(Ui, BoundOperationOfARemovedTargetDoesNothing) {
  struct Target : engine::Behaviour {
    // Points at a counter in the test, which can still be read once the target is gone.
    int* hits;
    void Hit() { ++*hits; }
  };
  int hits = 0;
  GameObject& target_object = world().create("target");
  auto& target = target_object.add<Target>();
  target.hits = &hits;
  engine::Button& b = button("OK", {0, 0});
  b.bind(target, &Target::Hit);
  host.frame(0.01f);
  touch(pixel(0, 0), pixel(0, 0));
  EXPECT_EQ(hits, 1);
  // The button outlives its target, so the binding has to notice the removal rather than call
  // through the old reference.
  world().remove(target_object);
  host.frame(0.01f);
  touch(pixel(0, 0), pixel(0, 0));
  EXPECT_EQ(hits, 1);
}

TEST_F(Ui, SliderFollowsAFingerThatBeganOnIt) {
  GameObject& o = world().create("volume");
  o.set_layer(engine::kUiLayer);
  auto& slider = o.add<engine::Slider>();
  slider.set_size({400, 50});
  std::vector<float> changes;
  slider.on_change = [&](float v) { changes.push_back(v); };
  host.frame(0.01f);

  // The slider spans -200 to 200, so the value is (x + 200) / 400: the press at -100 gives 0.25
  // and the move to 100 gives 0.75. The height of the finger does not count once it holds the
  // slider.
  host.finger().begin(pixel(-100, 0));
  host.finger().move_to(pixel(100, 10));
  host.play_finger();
  EXPECT_NEAR(slider.value(), 0.75f, 1e-5);
  host.finger().move_to(pixel(900, 10));
  host.finger().end();
  host.play_finger();
  EXPECT_FLOAT_EQ(slider.value(), 1.0f) << "clamped at the end";
  // The press alone already sets a value and reports it; the release reports nothing more, as the
  // value stays at 1.
  const std::vector<float> expected{0.25f, 0.75f, 1.0f};
  ASSERT_EQ(changes.size(), expected.size());
  for (std::size_t i = 0; i < expected.size(); ++i) EXPECT_NEAR(changes[i], expected[i], 1e-5);

  // A finger that began elsewhere does not move it.
  host.finger().begin(pixel(-100, 300));
  // Ends over the slider, at a place that would mean 0.125 if the finger were followed.
  host.finger().move_to(pixel(-150, 0));
  host.finger().end();
  host.play_finger();
  EXPECT_FLOAT_EQ(slider.value(), 1.0f);
}

TEST_F(Ui, ScrollViewDragsItsContentWithinItsLength) {
  GameObject& o = world().create("list");
  o.set_layer(engine::kUiLayer);
  auto& view = o.add<engine::ScrollView>();
  view.set_size({400, 400});
  GameObject& content = world().create("content", &o);
  view.content = content.id();
  // With a view 400 high the offset can run from 0 to 1000 - 400 = 600.
  view.content_height = 1000;
  host.frame(0.01f);

  struct Drag {
    Vec2 from, to;
    float offset;
  };
  // Each drag goes on from the offset before: 0 + 150 = 150, then 150 + 900 is cut to 600, then
  // 600 - 1000 is cut to 0. The last one begins at 300, beyond the view's half height of 200.
  const Drag drags[] = {
      {{0, 0}, {0, 150}, 150},   // up by 150
      {{0, 0}, {0, 900}, 600},   // no further than the content's end
      {{0, 100}, {0, -900}, 0},  // and no further back than its top
      {{0, 300}, {0, 500}, 0},   // a drag that began outside
  };
  for (const Drag& d : drags) {
    host.finger().begin(pixel(d.from.x, d.from.y));
    host.finger().move_to(pixel(d.to.x, d.to.y));
    host.finger().end();
    host.play_finger();
    EXPECT_FLOAT_EQ(view.offset(), d.offset);
    EXPECT_FLOAT_EQ(content.local_position().y, d.offset);
  }
}

}  // namespace
}  // namespace engine_tests

namespace engine_tests {
namespace {

TEST_F(Ui, CancelledOrOvertakenTouchLetsTheButtonGoUnclicked) {
  engine::Button& ok = button("OK", {0, 0});
  engine::Button& other = button("Other", {0, 400});
  host.frame(0.01f);
  // Writes the touches straight into the input and runs one frame, which allows a cancelled phase
  // and a second finger at exact moments.
  auto touch_now = [&](engine::TouchPhase phase, Vec2 at, int finger = 0) {
    world().input().touches = {{finger, phase, at, {}}};
    world().frame(0.01f);
  };
  touch_now(engine::TouchPhase::Began, pixel(0, 0));
  EXPECT_TRUE(ok.pressed());
  touch_now(engine::TouchPhase::Canceled, pixel(0, 0));
  EXPECT_FALSE(ok.pressed());
  // A release arriving after the cancel, right over the button, must not count as a click.
  touch_now(engine::TouchPhase::Ended, pixel(0, 0));
  EXPECT_TRUE(journal.empty());

  // A second finger pressing elsewhere takes over: the first button is no longer held.
  touch_now(engine::TouchPhase::Began, pixel(0, 0));
  touch_now(engine::TouchPhase::Began, pixel(0, 400), 1);
  EXPECT_FALSE(ok.pressed());
  EXPECT_TRUE(other.pressed());
  // Only the second finger's release is sent, and it clicks just the button that finger pressed.
  touch_now(engine::TouchPhase::Ended, pixel(0, 400), 1);
  EXPECT_EQ(journal, (Journal{"Other"}));
  EXPECT_FALSE(other.pressed());
}

}  // namespace
}  // namespace engine_tests

namespace engine_tests {
namespace {

TEST_F(BareWorld, AnchorsFollowTheScreensAspect) {
  struct Case {
    Vec2 screen, point, offset, expected;
  };
  // The screen is 1920 units high whatever its pixels, and the width follows the aspect. At
  // 1080x1920 the top right corner is (540, 960), so the offset gives (490, 900). At 1920x1080 the
  // width is 1920·1920/1080, about 3413, and the left edge plus 10 is about -1697.
  const Case cases[] = {
      {{1080, 1920}, {1, 1}, {-50, -60}, {490, 900}},
      {{1080, 1920}, {0.5f, 0}, {0, 100}, {0, -860}},
      {{720, 1280}, {0, 0.5f}, {0, 0}, {-540, 0}},  // same aspect, same UI units
      {{1920, 1080}, {0, 0.5f}, {10, 0}, {10 - 1920.0f * 1920 / 1080 / 2, 0}},
  };
  GameObject& o = world().create("corner");
  auto& anchor = o.add<engine::UiAnchor>(Vec2{}, Vec2{});
  host.frame(0.01f);
  for (const Case& c : cases) {
    anchor.point = c.point;
    anchor.offset = c.offset;
    world().set_screen_size(c.screen);
    // The anchor places its object during a frame, so the new point, offset and screen size show
    // only after this one.
    host.frame(0.01f);
    EXPECT_NEAR(o.local_position().x, c.expected.x, 1e-2) << c.screen.x << "x" << c.screen.y;
    EXPECT_NEAR(o.local_position().y, c.expected.y, 1e-2) << c.screen.x << "x" << c.screen.y;
  }
}

TEST_F(BareWorld, GridLaysOutItsActiveChildrenInRows) {
  GameObject& list = world().create("list");
  std::vector<GameObject*> items;
  for (int i = 0; i < 6; ++i) items.push_back(&world().create("item", &list));
  // Switched off before the first layout: it takes no cell, and the items after it close up.
  items[1]->set_active(false);
  auto& grid = list.add<engine::Grid>();
  grid.columns = 3;
  grid.cell = {200, 100};
  host.frame(0.01f);
  // Three columns of 200 centred on the list give x = -200, 0 and 200; rows go down by 100 from y
  // = 0. The second row holds two items, which keep to the first two columns and are not centred.
  const std::vector<Vec2> expected{{-200, 0}, {0, 0}, {200, 0}, {-200, -100}, {0, -100}};
  std::vector<Vec2> laid;
  for (GameObject* item : items) {
    if (item->active_self()) laid.push_back({item->local_position().x, item->local_position().y});
  }
  EXPECT_EQ(laid, expected);
}

}  // namespace
}  // namespace engine_tests
