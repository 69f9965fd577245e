// Object lifecycle: callback order, removal at the end of the frame, inactive parents, finding
// objects, and objects kept across a scene change.
#include <gtest/gtest.h>

#include "tests/engine/bare_world.h"

namespace engine_tests {
namespace {

using engine::GameObject;

// Removes another object from inside its own update.
class Remover : public engine::Behaviour {
 public:
  // The victim is not owned and may be null, in which case update() has nothing to do.
  explicit Remover(GameObject* victim) : victim_(victim) {}
  void update(float) override {
    // The removal is asked for in the middle of the frame, while other objects still have their
    // updates to come.
    if (victim_ != nullptr) world().remove(*victim_);
    // Forgetting the pointer limits the removal to one. The object is gone once the frame ends, so
    // using the pointer in a later update would reach a destroyed object.
    victim_ = nullptr;
  }

 private:
  GameObject* victim_;
};

// An empty behaviour with a kind line of its own, so that searches by type can tell it from other
// behaviours.
class Marker : public engine::Behaviour {
 public:
  ENGINE_KIND(Marker, engine::Behaviour);
};

// The journal is compared as a whole, so an extra, missing or swapped callback fails the test.
TEST_F(BareWorld, CallbacksComeInLifecycleOrder) {
  GameObject& a = world().create("a");
  a.add<Recorder>(journal, "a");
  // Adding to an active object wakes and enables the behaviour inside add(), before a frame has
  // run.
  EXPECT_EQ(journal, (Journal{"a.awake", "a.on_enable"}));

  // A frame of one physics step: not yet started, so no step is delivered before start.
  host.frame(0.02f);
  host.frame(0.02f);
  world().remove(a);
  EXPECT_EQ(count(journal, "a.on_destroy"), 0) << "removal waits for the end of the frame";
  host.frame(0.02f);
  // By frames: the first gives start and update, the second fixed_update and update. After
  // remove() the third adds no further update, and by its end the object has been disabled and
  // then destroyed.
  EXPECT_EQ(journal, (Journal{"a.awake", "a.on_enable", "a.start", "a.update", "a.fixed_update",
                              "a.update", "a.on_disable", "a.on_destroy"}));
}

TEST_F(BareWorld, RemovalTakesEffectAtTheEndOfTheFrameWithTheWholeTree) {
  GameObject& remover = world().create("remover");
  GameObject& victim = world().create("victim");
  GameObject& child = world().create("child", &victim);
  victim.add<Recorder>(journal, "victim");
  child.add<Recorder>(journal, "child", false);
  // The Ref is taken while the victim lives. It converts to true as long as its behaviour exists
  // and to false once that is destroyed, which a raw pointer could not tell.
  engine::Ref<Recorder> ref(victim.get<Recorder>());
  host.frame(0.01f);  // everything started
  // Drops the lines of waking and starting, so the counts below cover just the frame of the
  // removal.
  journal.clear();

  remover.add<Remover>(&victim);
  // The remover sits before the victim: from the removal on, the victim gets no update, is no
  // longer found, but stays readable until the frame is over.
  struct Probe : engine::Behaviour {
    // Points at the test's own Ref and has no default. It must be set before the first frame,
    // because update() follows it without a check.
    engine::Ref<Recorder>* ref;
    // Starts false, so the test also fails if the probe's update does not run.
    bool seen_alive = false;
    void update(float) override { seen_alive = static_cast<bool>(*ref); }
  };
  // Created after the remover, so that its update looks at the victim when the removal has already
  // been asked for in the same frame.
  auto& probe = world().create("probe").add<Probe>();
  probe.ref = &ref;
  host.frame(0.01f);

  EXPECT_TRUE(probe.seen_alive);
  EXPECT_EQ(count(journal, "victim.update"), 0);
  // The child's destroy is the last line written, so the victim's own callbacks come before it.
  EXPECT_EQ(journal.back(), "child.on_destroy");
  EXPECT_EQ(count(journal, "victim.on_disable"), 1);
  EXPECT_EQ(count(journal, "victim.on_destroy"), 1);
  EXPECT_FALSE(ref);
  EXPECT_EQ(world().find_any("victim"), nullptr);
  EXPECT_EQ(world().find_any("child"), nullptr);
}

// Follows one child through its parent being off, on, off and on again. Waking and starting belong
// to the first time on, while enable and disable come with each switch.
TEST_F(BareWorld, ChildrenOfAnInactiveParentWakeWhenItIsSwitchedOn) {
  GameObject& parent = world().create("parent");
  // The parent is switched off before the child exists, so the child's behaviour is added under an
  // inactive parent and its awake is held back.
  parent.set_active(false);
  GameObject& child = world().create("child", &parent);
  child.add<Recorder>(journal, "child");
  run(0.1);
  EXPECT_TRUE(journal.empty()) << "nothing runs under an inactive parent";

  parent.set_active(true);
  // Both callbacks come inside set_active(), with no frame in between. The start waits for the
  // next frame and is therefore not in the journal yet.
  EXPECT_EQ(journal, (Journal{"child.awake", "child.on_enable"}));
  host.frame(0.01f);
  EXPECT_EQ(journal.back(), "child.update");

  parent.set_active(false);
  // Switching off is reported inside the call as well.
  EXPECT_EQ(journal.back(), "child.on_disable");
  journal.clear();
  run(0.1);
  EXPECT_TRUE(journal.empty());

  // Back on: switched on again, but created and started only once.
  parent.set_active(true);
  host.frame(0.01f);
  ASSERT_FALSE(journal.empty());
  // The journal was cleared while the parent was off, so its front is the first thing the second
  // switching on caused.
  EXPECT_EQ(journal.front(), "child.on_enable");
  EXPECT_EQ(journal.back(), "child.update");
  EXPECT_EQ(count(journal, "child.awake"), 0);
  EXPECT_EQ(count(journal, "child.start"), 0);
}

// Two cases: a running behaviour switched off and on by itself, and one removed before it ever
// woke.
TEST_F(BareWorld, DisabledBehaviourGetsNoFramesAndNeverWokenOneHearsNoDestroy) {
  GameObject& o = world().create("o");
  auto& r = o.add<Recorder>(journal, "o");
  host.frame(0.01f);
  r.set_enabled(false);
  EXPECT_EQ(journal.back(), "o.on_disable");
  journal.clear();
  run(0.1);
  EXPECT_TRUE(journal.empty());
  r.set_enabled(true);
  // Enabling again gives on_enable at once and nothing else: no second awake.
  EXPECT_EQ(journal, (Journal{"o.on_enable"}));

  GameObject& sleeping = world().create("sleeping");
  // Switched off before the behaviour is added, so awake is not delivered. Since on_destroy is the
  // counterpart of awake, the removal below must stay silent too.
  sleeping.set_active(false);
  sleeping.add<Recorder>(journal, "sleeping");
  world().remove(sleeping);
  host.frame(0.01f);
  EXPECT_EQ(count(journal, "sleeping.on_destroy"), 0);
  EXPECT_EQ(world().find_any("sleeping"), nullptr);
}

// Searches by name and by tag pass over inactive objects, while find_any and the searches by type
// include them. A removed object drops out of all of them.
TEST_F(BareWorld, FindSeesActiveObjectsAndForgetsRemovedOnesAtOnce) {
  GameObject& a = world().create("box");
  a.set_tag("Plus");
  GameObject& hidden = world().create("hidden");
  hidden.set_tag("Plus");
  hidden.add<Marker>();
  // The hidden object has both the tag and the marker, so the searches below differ on it only
  // because it is inactive.
  hidden.set_active(false);
  GameObject& b = world().create("box2");
  b.set_tag("Plus");
  auto& marker_b = b.add<Marker>();
  GameObject& c = world().create("box3");
  c.set_tag("Minus");
  c.add<Marker>();

  EXPECT_EQ(world().find("box"), &a);
  EXPECT_EQ(world().find("hidden"), nullptr);
  EXPECT_EQ(world().find_any("hidden"), &hidden);
  // Three objects carry the tag. The inactive one is left out and the rest come in creation order.
  EXPECT_EQ(world().find_with_tag("Plus"), (std::vector<GameObject*>{&a, &b}));
  EXPECT_EQ(world().find_first<Marker>(), hidden.get<Marker>()) << "first in creation order";

  // No frame runs between the removals and the searches, so it is the request itself that hides
  // the objects, not their destruction at the end of the frame.
  world().remove(a);
  world().remove(hidden);
  EXPECT_EQ(world().find("box"), nullptr);
  EXPECT_EQ(world().find_with_tag("Plus"), (std::vector<GameObject*>{&b}));
  EXPECT_EQ(world().find_first<Marker>(), &marker_b);
  // Of the three markers the hidden object's is gone, leaving those of box2 and box3.
  EXPECT_EQ(world().find_all<Marker>().size(), 2u);
}

// Both scenes write to one journal, which shows what the change destroyed and what it left alone.
TEST_F(BareWorld, KeptObjectsSurviveASceneChangeWithTheirChildren) {
  world().scenes().add(
      "One", [&](engine::World& w) { w.create("one").add<Recorder>(journal, "one", false); });
  world().scenes().add(
      "Two", [&](engine::World& w) { w.create("two").add<Recorder>(journal, "two", false); });
  world().load_scene("One");
  host.frame(0.01f);

  GameObject& kept = world().create("kept");
  // Only the root is marked. The child is created without a mark and has to survive through its
  // parent.
  kept.set_persistent(true);
  GameObject& kept_child = world().create("kept_child", &kept);
  kept_child.add<Recorder>(journal, "kept_child", false);
  engine::Ref<Recorder> child_ref(kept_child.get<Recorder>());

  // The load is carried out by the frame that follows, and the reference taken above tells whether
  // the child is still the same object afterwards.
  world().load_scene("Two");
  host.frame(0.01f);
  EXPECT_EQ(world().scene_name(), "Two");
  EXPECT_EQ(world().find("one"), nullptr);
  EXPECT_NE(world().find("two"), nullptr);
  EXPECT_EQ(world().find("kept"), &kept);
  EXPECT_TRUE(child_ref);
  EXPECT_EQ(count(journal, "one.on_destroy"), 1);
  EXPECT_EQ(count(journal, "kept_child.on_destroy"), 0);
  // The kept child is not switched off for the change either, so its behaviours see no break.
  EXPECT_EQ(count(journal, "kept_child.on_disable"), 0);
}

}  // namespace
}  // namespace engine_tests
