// The loading screen's controllers and the scene controller: the progress rules (the jump at
// 0.9, the two-second minimum, simulated progress waiting for F), the previous scene, and a
// loading scene asked for a scene that is not there.
#include <cmath>
#include <memory>

#include "engine/game_object.h"
#include "engine/ui/label.h"
#include "engine/ui/slider.h"
#include "platform/log.h"
#include "platform/prefs.h"
#include "save/saved_keys.h"
#include "scenes/goto_scene.h"
#include "scenes/load_requested_scene.h"
#include "scenes/loading_between_scenes.h"
#include "scenes/loading_scene_ngui.h"
#include "scenes/scene_controller.h"
#include "tests/flow/flow_world.h"
#include "tests/support/texts.h"
#include "ui/text_keys.h"

namespace flow_tests {
namespace {

using numbox::SceneController;

// What the loading screen showed in its last frame, read as its scene goes.
struct Shown {
  // Stays at -1 until a Probe is destroyed, so a missing teardown cannot pass for a real bar
  // value.
  float bar = -1;
  std::string text;
  long long frame = 0;
};
// Records the widgets while their scene is being torn down, because a test can no longer read them
// once the target scene has replaced the loader.
class Probe : public engine::Behaviour {
 public:
  // Takes references to the fixture's pointers, not copies. on_destroy reads through them, so the
  // slider and the label must still be alive when this component goes.
  Probe(Shown& shown, engine::Slider*& bar, engine::Label*& text)
      : shown_(shown), bar_(bar), text_(text) {}
  void on_destroy() override { shown_ = {bar_->value(), text_->text(), world().clock().frame}; }

 private:
  Shown& shown_;
  engine::Slider*& bar_;
  engine::Label*& text_;
};

// The game on a bare stand: a loader scene holding one controller, and a target that takes
// `load_seconds` to load.
class Loading : public ::testing::Test {
 protected:
  // Only registers the two scene builders. The loader's builder reads `controller` when the scene
  // is built, so a test can assign it after this constructor has run, and assign another for a
  // second round.
  Loading() {
    w.world().scenes().add("Target", [](engine::World& world) { world.create("Target root"); });
    w.world().scenes().add("Loader", [this](engine::World& world) { build_loader(world); });
    w.run(1.0);  // the first scene's start-up work: texts ready, the gate gone to the stage
  }

  // Stores the target's name before loading, since the loader's controller picks it up from the
  // store. The one frame run at the end builds the scene, so the pointers a test captures in
  // `controller` are set on return.
  void enter_loader(const std::string& target, float load_seconds) {
    w.world().scenes().set_load_seconds("Target", load_seconds);
    w.saved().set(numbox::keys::kNextSecneName, target);
    w.world().load_scene("Loader");
    w.run(1.0 / 60);
  }

  // Must be assigned before enter_loader. Left empty, the loader scene has only its bar, its text
  // and the Probe.
  std::function<void(engine::World&, engine::GameObject&)> controller;
  // Set again by each build of the loader scene and valid only while that scene lives. After the
  // change of scene, read `last` instead.
  engine::Slider* slider = nullptr;
  engine::Label* text = nullptr;
  Shown last;

  // Declared after `last`, `slider` and `text`, so it is destroyed before them. A loader scene
  // still up at the end of a test can then run Probe::on_destroy while the members it uses exist.
  TestWorld w;

 private:
  void build_loader(engine::World& world) {
    engine::GameObject& root = world.create("Loader root");
    slider = &world.create("Bar", &root).add<engine::Slider>();
    text = &world.create("Text", &root).add<engine::Label>();
    // Comes after the two widgets are created and before the controller, which may copy `slider`
    // and `text` into its own fields.
    root.add<Probe>(last, slider, text);
    if (controller) controller(world, root);
  }
};

TEST_F(Loading, BetweenScenesWaitsTwoSecondsForAQuickLoadAndFollowsASlowOne) {
  const struct {
    float load_seconds;
    double arrives;  // after the loader's first frame
  } cases[] = {{0.3f, 2.0}, {3.5f, 3.5}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.load_seconds);
    numbox::Loading_between_scenes* loader = nullptr;
    controller = [&](engine::World&, engine::GameObject& root) {
      loader = &root.add<numbox::Loading_between_scenes>();
      loader->slider = slider;
      loader->loadingText = text;
    };
    enter_loader("Target", c.load_seconds);
    ASSERT_NE(loader, nullptr);
    const double began = now(w);
    w.run(1.0 / 60);
    EXPECT_EQ(loader->nextSecneName, "Target");
    EXPECT_EQ(text->text(), testing_support::text_of(w.world(), numbox::text::kLoading));
    double arrived = -1;
    float bar_at_one_second = 0;
    while (now(w) - began < 6 && arrived < 0) {
      w.run(1.0 / 60);
      if (std::abs(now(w) - began - 1.0) < 0.5 / 60) bar_at_one_second = slider->value();
      if (w.world().scene_name() == "Target") arrived = now(w) - began;
    }
    EXPECT_NEAR(arrived, c.arrives, 2.0 / 60);
    if (c.load_seconds > 1) {
      // While loading is below 0.9 the bar shows the load, not the time.
      EXPECT_NEAR(bar_at_one_second, 0.9f / c.load_seconds, 0.03f);
    } else {
      EXPECT_EQ(last.bar, 1.0f) << "past the load, the bar shows the time";
    }
  }
}

TEST_F(Loading, RealProgressFollowsTheLoadAndJumpsToOneAtNineTenths) {
  numbox::LoadRequestedScene* loader = nullptr;
  controller = [&](engine::World&, engine::GameObject& root) {
    loader = &root.add<numbox::LoadRequestedScene>();
    loader->progBar = slider;
    loader->loadingText = text;
  };
  enter_loader("Target", 0.5f);
  ASSERT_NE(loader, nullptr);
  w.run(1.0 / 60);
  EXPECT_EQ(text->text(), testing_support::text_of(w.world(), numbox::text::kLoading));
  w.run(0.9);
  EXPECT_FALSE(loader->ao) << "a second's wait first";
  w.run(0.2);
  ASSERT_TRUE(loader->ao);
  const std::shared_ptr<engine::SceneLoad> load = loader->ao;
  float last_bar = 0;
  long long ready_frame = 0;
  bool full_on_screen = false;
  while (w.world().scene_name() == "Loader" && now(w) < 60) {
    w.run(1.0 / 60);
    if (w.world().scene_name() != "Loader") break;
    EXPECT_GE(slider->value(), last_bar) << "the bar never goes back";
    last_bar = slider->value();
    if (load->progress() == 0.9f && ready_frame == 0) ready_frame = w.world().clock().frame;
    // A frame ends (and is drawn) with the loading scene still there.
    full_on_screen = full_on_screen || (slider->value() == 1.0f && text->text() == "ok");
  }
  ASSERT_GT(ready_frame, 0);
  // The frame that reads 0.9 fills the bar and says ok, and is drawn so; the next lets the
  // scene come in (set in the frame the scene left, they were never seen).
  EXPECT_TRUE(full_on_screen);
  EXPECT_LE(last.frame, ready_frame + 2);
  EXPECT_EQ(last.bar, 1.0f);
  EXPECT_EQ(last.text, "ok");
  EXPECT_EQ(w.world().scene_name(), "Target");
  EXPECT_TRUE(w.logged("0.9")) << "the bar's values go to the log";
}

TEST_F(Loading, SimulatedProgressFillsTheBarAndLoadsOnlyOnF) {
  numbox::LoadRequestedScene* loader = nullptr;
  controller = [&](engine::World&, engine::GameObject& root) {
    loader = &root.add<numbox::LoadRequestedScene>();
    loader->progBar = slider;
    loader->loadingText = text;
    loader->isFackeLoadingBar = true;
    loader->fakeIncrement = 0.25f;
    loader->fakeTiming = 0.5f;
  };
  SceneController::scene(w.world()) = "Target";
  enter_loader("Target", 0.3f);
  w.run(1.1);  // a second's wait, then a step every half second
  // About 1.12 s have passed, so one step of 0.25 has been made.
  EXPECT_FLOAT_EQ(slider->value(), 0.25f);
  w.run(1.0);
  // At about 2.12 s the steps at 1.0, 1.5 and 2.0 s have been made: 3 x 0.25 = 0.75. The fourth,
  // at 2.5 s, fills the bar.
  EXPECT_FLOAT_EQ(slider->value(), 0.75f);
  w.run(1.0);
  EXPECT_EQ(slider->value(), 1.0f) << "it stops at 1";
  EXPECT_EQ(text->text(), "ok");
  w.run(30);
  EXPECT_EQ(w.world().scene_name(), "Loader") << "never on its own";

  w.input().letter('F');
  w.run(1.0 / 60);
  ASSERT_TRUE(loader->loadingSC);
  // Long enough for the 0.3 s load, which starts only with the key.
  w.run(0.5);
  EXPECT_EQ(w.world().scene_name(), "Target");
}

TEST_F(Loading, TheToolkitsBarActivatesAsSoonAsTheLoadIsReady) {
  controller = [&](engine::World&, engine::GameObject& root) {
    root.add<numbox::LoadingSceneNGUI>()._LoadingBar = slider;
  };
  enter_loader("Target", 0.5f);
  const double began = now(w);
  // A quarter of a second into a half-second load, progress is near 0.9 x 0.25 / 0.5 = 0.45, in
  // the middle of the two bounds.
  w.run(0.25);
  EXPECT_GT(slider->value(), 0.3f);
  EXPECT_LT(slider->value(), 0.6f);
  ASSERT_TRUE(run_until_scene(w, "Target", 2.0));
  EXPECT_NEAR(now(w) - began, 0.5, 2.0 / 60);
}

TEST_F(Loading, ANameOfNoSceneLoadsTheTitleInstead) {
  for (const char* stored : {"", "Nowhere"}) {
    controller = [&](engine::World&, engine::GameObject& root) {
      // Neither a slider nor a label is handed over, so the controller has to get through its load
      // with both unset.
      root.add<numbox::Loading_between_scenes>();
    };
    enter_loader(stored, 0.3f);
    ASSERT_TRUE(run_until_scene(w, "OpennigScene", 3.0)) << stored;
    EXPECT_TRUE(w.log().contains(platform::LogLevel::Warning, "names no scene")) << stored;
  }
}

TEST_F(Loading, LoadLevelRemembersTheSceneLeftAndThePreviousSceneGoesBackToIt) {
  // Nothing remembered, or only white space: an error line and no change of scene.
  for (const char* previous : {"", "  \t "}) {
    SceneController::previousScene(w.world()) = previous;
    const std::string before = w.world().scene_name();
    SceneController::LoadPreviousScene(w.world(), 0);
    w.run(1.0);
    EXPECT_EQ(w.world().scene_name(), before);
    EXPECT_TRUE(w.log().contains(platform::LogLevel::Error,
                                 "There is currently no any previous scene yet"));
  }

  // Gives LoadLevel a known current scene to remember, which it must note before the change to the
  // loading scene.
  w.world().load_scene("Target");
  w.run(0.1);
  SceneController::LoadLevel(w.world(), "ProtoType", 0.5f);
  EXPECT_EQ(SceneController::previousScene(w.world()), "Target");
  EXPECT_EQ(SceneController::scene(w.world()), "ProtoType");
  EXPECT_EQ(numbox::Constants::LOADING_SCENE_WAIT_TIME(w.world()), 0.5f);
  ASSERT_TRUE(run_until_scene(w, "LoadingScene", 1.0)) << w.world().scene_name();

  // Going back asks for the remembered scene in the same way as LoadLevel, and its wait of 0
  // replaces the 0.5 left by the call above.
  SceneController::LoadPreviousScene(w.world(), 0);
  EXPECT_EQ(SceneController::scene(w.world()), "Target");
  EXPECT_EQ(numbox::Constants::LOADING_SCENE_WAIT_TIME(w.world()), 0.0f);
}

TEST_F(Loading, TheOpeningPassesItsWaitByItsDelaySetting) {
  for (const bool delay : {true, false}) {
    engine::GameObject& holder = w.world().create("Opening stand-in");
    auto& opening = holder.add<numbox::GotoScene>();
    opening.requiredCustomDelay = delay;
    opening.LoadScene("Target");
    // Read straight after LoadScene with no frame in between: the wait is set by the call itself,
    // 1 s with the custom delay and 0 without.
    EXPECT_EQ(numbox::Constants::LOADING_SCENE_WAIT_TIME(w.world()), delay ? 1.0f : 0.0f);
    w.world().remove(holder);
    w.run(0.05);
  }
}

}  // namespace
}  // namespace flow_tests
