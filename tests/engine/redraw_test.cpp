// The renderers draw only when something visible changed or the world is animating; a change
// that fails to say so leaves a stale screen.
#include <gtest/gtest.h>

#include "engine/mesh.h"
#include "engine/tween.h"
#include "engine/ui/label.h"
#include "tests/engine/bare_world.h"

namespace engine_tests {
namespace {

using engine::GameObject;
using engine::World;

// A named action on the world or an object. The name goes into the failure message, since the
// checks run in a loop over a table.
struct Change {
  const char* what;
  std::function<void(World&, GameObject&)> apply;
};

// For each entry a new object is brought to rest, shown to be quiet, changed once and asked
// whether the world now wants a draw.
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
    // The label starts with a text other than the one the table sets, so that entry is a real
    // change.
    o.add<engine::Label>().set_text("5");
    // Puts the size back to a known value, so the screen size entry differs from it wherever it
    // stands in the table.
    world().set_screen_size({1080, 1920});
    host.frame(0.01f);
    // Taking the flag also clears it. This call throws away what creating the object and its first
    // frame raised, so the next one sees the quiet frame alone.
    world().take_dirty();
    host.frame(0.01f);
    EXPECT_FALSE(world().take_dirty()) << "a quiet frame draws nothing (" << c.what << ")";
    // No frame runs between the change and the check, so the change itself has to raise the flag.
    c.apply(world(), o);
    EXPECT_TRUE(world().take_dirty()) << c.what;
    // The switched-off box is inactive, hence find_any. After the removal entry there is nothing
    // left to find.
    if (GameObject* left = world().find_any("box")) world().remove(*left);
    // Completes the removal, so the next entry does not start with an old box still in the world.
    host.frame(0.01f);
  }
}

// Work that will change something later must keep the frames coming, and must stop doing so once
// it is over.
TEST_F(BareWorld, PendingWorkKeepsTheWorldAnimating) {
  // Gives the table a function to call late and a sequence that merely waits.
  struct Idle : engine::Behaviour {
    void nothing() {}
    engine::Sequence wait() { co_await engine::wait_seconds(0.2f); }
  };
  world().scenes().add("Next", [](World&) {});
  GameObject& o = world().create("o");
  auto& idle = o.add<Idle>();
  EXPECT_TRUE(world().animating()) << "a start still to run";
  host.frame(0.01f);
  // The start has been delivered and nothing else is pending, which gives the work below a clean
  // beginning.
  EXPECT_FALSE(world().animating());

  // Each entry lasts 0.2 s, so the 0.3 s run below outlasts it.
  const Change work[] = {
      {"delayed call", [&](World&, GameObject&) { idle.invoke(&Idle::nothing, 0.2f); }},
      {"sequence", [&](World&, GameObject&) { idle.start_sequence(idle.wait()); }},
      {"tween", [](World& w, GameObject& g) { w.tweens().play(engine::Tween(g).move_x(1, 0.2f)); }},
  };
  for (const Change& c : work) {
    c.apply(world(), o);
    EXPECT_TRUE(world().animating()) << c.what;
    run(0.3);
    EXPECT_FALSE(world().animating()) << c.what << " is over";
  }
  // Comes last because the scene change replaces the object the table worked on.
  world().load_scene_async("Next");
  EXPECT_TRUE(world().animating()) << "a background load";
  run(0.3);
  EXPECT_FALSE(world().animating());
}

}  // namespace
}  // namespace engine_tests
