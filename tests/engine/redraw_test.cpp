// The renderers draw only when something visible changed or the world is animating; a change
// that fails to say so leaves a stale screen.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/mesh.h"
#include "engine/tween.h"
#include "engine/ui/label.h"
#include "tests/engine/bare_world.h"

namespace engine_tests {
namespace {

using engine::GameObject;
using engine::World;

// Pairs a label for failure messages with an action on a world and one of its objects, so that
// tests can run tables of cases through one loop. The first test applies visible changes and reads
// the dirty flag, which taking also clears. The second starts timed work and watches the world go
// from animating to quiet. The third measures how long the world may be left alone, then steps to
// just before and just past that moment.
struct Change {
  const char* what;
  std::function<void(World&, GameObject&)> apply;
};

TEST_F(BareWorld, EveryVisibleChangeAsksForADraw) {
  const Change changes[] = {
      {"move",
       [](World&, GameObject& o) {
         o.set_local_position({1, 2, 3});
       }},
      {"turn",
       [](World&, GameObject& o) {
         o.set_local_rotation({0, 90, 0});
       }},
      {"scale",
       [](World&, GameObject& o) {
         o.set_local_scale({2, 2, 2});
       }},
      {"switch off", [](World&, GameObject& o) { o.set_active(false); }},
      {"layer", [](World&, GameObject& o) { o.set_layer(5); }},
      {"text", [](World&, GameObject& o) { o.get<engine::Label>()->set_text("7"); }},
      {"opacity", [](World&, GameObject& o) { o.get<engine::Label>()->set_alpha(0.5f); }},
      {"colour",
       [](World&, GameObject& o) {
         o.get<engine::MeshRenderer>()->set_color({1, 0, 0, 1});
       }},
      {"texture",
       [](World&, GameObject& o) {
         o.get<engine::MeshRenderer>()->set_texture("Textures/tx_tileset1", {}, {1, 1});
       }},
      {"new child", [](World& w, GameObject& o) { w.create("child", &o); }},
      {"removal", [](World& w, GameObject& o) { w.remove(o); }},
      {"screen size",
       [](World& w, GameObject&) {
         w.set_screen_size({720, 1280});
       }},
  };
  for (const Change& c : changes) {
    GameObject& o = world().create("box");
    o.add<engine::MeshRenderer>();
    o.add<engine::Label>().set_text("5");
    // Put back for each case, since the screen size case must differ from what is already set to
    // count as a change.
    world().set_screen_size({1080, 1920});
    host.frame(0.01f);
    // Building the box has marked the world dirty; taking the flag here leaves the next frame to
    // show that nothing marks it again by itself.
    world().take_dirty();
    host.frame(0.01f);
    EXPECT_FALSE(world().take_dirty()) << "a quiet frame draws nothing (" << c.what << ")";
    c.apply(world(), o);
    // No frame runs between the change and this check, so the change itself has to raise the flag.
    EXPECT_TRUE(world().take_dirty()) << c.what;
    // Looked up by name because the removal case has already removed the box, and the reference
    // may no longer be used.
    if (GameObject* left = world().find_any("box")) world().remove(*left);
    host.frame(0.01f);
  }
}

TEST_F(BareWorld, PendingWorkKeepsTheWorldAnimating) {
  struct Idle : engine::Behaviour {
    void nothing() {}
    engine::Sequence wait() { co_await engine::wait_seconds(0.2f); }
  };
  world().scenes().add("Next", [](World&) {});
  GameObject& o = world().create("o");
  auto& idle = o.add<Idle>();
  EXPECT_TRUE(world().animating()) << "a start still to run";
  // The first frame runs the pending start, so what animates later comes from the work under test.
  host.frame(0.01f);
  EXPECT_FALSE(world().animating());

  const Change work[] = {
      {"delayed call", [&](World&, GameObject&) { idle.invoke(&Idle::nothing, 0.2f); }},
      {"sequence", [&](World&, GameObject&) { idle.start_sequence(idle.wait()); }},
      {"tween", [](World& w, GameObject& g) { w.tweens().play(engine::Tween(g).move_x(1, 0.2f)); }},
  };
  for (const Change& c : work) {
    c.apply(world(), o);
    EXPECT_TRUE(world().animating()) << c.what;
    // 0.3 s outlasts the 0.2 s that the pieces of work take, so each is over before the next one
    // starts.
    run(0.3);
    EXPECT_FALSE(world().animating()) << c.what << " is over";
  }
  world().load_scene_async("Next");
  EXPECT_TRUE(world().animating()) << "a background load";
  run(0.3);
  EXPECT_FALSE(world().animating());
}

// How long a host may sleep: until the next timed event, at the clock's speed, and not at all
// while anything is under way or checked every frame. Slept through in one frame of that length,
// the event happens in it and not a frame before.
TEST_F(BareWorld, StillForIsTheTimeToTheNextTimedEvent) {
  struct Idle : engine::Behaviour {
    int calls = 0;
    bool ready = false;
    void count() { ++calls; }
    engine::Sequence wait() {
      co_await engine::wait_seconds(0.4f);
      ++calls;
    }
    engine::Sequence wait_real() {
      co_await engine::wait_real_seconds(0.4f);
      ++calls;
    }
    // Nothing sets the flag to true, so this wait stays a condition to be checked on every frame.
    engine::Sequence until() {
      co_await engine::wait_until([this] { return ready; });
    }
  };
  const double never = std::numeric_limits<double>::infinity();
  // The frame after the start spends 0.01 s: a call due in 0.41 s has 0.4 left, a wait of 0.4 has
  // 0.39. At half speed that frame takes 0.005 off 0.205, and the remaining 0.2 of game time lasts
  // 0.4 real seconds. At speed 0 game time stands still, so the call never comes due, while a
  // real-time wait still runs down.
  const struct {
    const char* what;
    float speed;
    std::function<void(World&, Idle&)> start;
    double still;  // once started and a frame of 0.01 s has run
  } cases[] = {
      {"nothing", 1, [](World&, Idle&) {}, never},
      {"delayed call", 1, [](World&, Idle& i) { i.invoke(&Idle::count, 0.41f); }, 0.4},
      {"delayed call, half speed", 0.5f, [](World&, Idle& i) { i.invoke(&Idle::count, 0.205f); },
       0.4},
      {"delayed call, paused", 0, [](World&, Idle& i) { i.invoke(&Idle::count, 0.2f); }, never},
      {"timed wait", 1, [](World&, Idle& i) { i.start_sequence(i.wait()); }, 0.39},
      {"real-time wait, paused", 0, [](World&, Idle& i) { i.start_sequence(i.wait_real()); }, 0.39},
      {"tween's delay", 1,
       [](World& w, Idle& i) {
         w.tweens().play(engine::Tween(i.object()).move_x(1, 0.2f).delay(0.41f));
       },
       0.4},
      {"condition", 1, [](World&, Idle& i) { i.start_sequence(i.until()); }, 0},
      {"tween under way", 1,
       [](World& w, Idle& i) { w.tweens().play(engine::Tween(i.object()).move_x(1, 0.2f)); }, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    GameObject& o = world().create(c.what);
    auto& idle = o.add<Idle>();
    // Lets the new object's start run first, as a start still pending counts as work under way.
    host.frame(0.01f);
    world().clock().speed = c.speed;
    c.start(world(), idle);
    host.frame(0.01f);
    // Infinity minus infinity is not a number, so a tolerance cannot judge the endless cases; they
    // are compared for equality.
    if (std::isfinite(c.still)) {
      EXPECT_NEAR(world().still_for(), c.still, 1e-4);
    } else {
      EXPECT_EQ(world().still_for(), never);
    }
    // Only a finite, positive time has an event to sleep until; zero means work on every frame and
    // infinity means none is due.
    if (std::isfinite(c.still) && c.still > 0) {
      // For 0.4 this steps 0.399 s, just short of the event, and the 0.002 s frame below carries
      // the clock past it to 0.401.
      host.frame(float(c.still) - 0.001f);
      EXPECT_EQ(idle.calls, 0) << "not before its time";
      host.frame(0.002f);
      // The delayed tween counts no call; that it has begun shows in the sleep time falling to 0.
      EXPECT_TRUE(idle.calls == 1 || world().still_for() == 0) << "on time";
    }
    world().clock().speed = 1;
    // Whatever the object still has pending must end with it: the condition never comes true, and
    // if left over it would hold the sleep time at 0 in the checks that follow.
    world().remove(o);
    host.frame(0.01f);
  }
  // The request lasts for one frame, so an update that counts down has to ask again each time it
  // runs.
  world().want_next_frame();
  EXPECT_EQ(world().still_for(), 0) << "a countdown in an update";
  host.frame(0.01f);
  EXPECT_EQ(world().still_for(), never) << "asked for one frame at a time";
}

}  // namespace
}  // namespace engine_tests
