// Scenes by name and list position, direct and background loads; templates by resource path.
#include <gtest/gtest.h>

#include "tests/engine/bare_world.h"

namespace engine_tests {
namespace {

using engine::GameObject;
using engine::World;

// Each of the three builders counts its own runs in builds and leaves one root named after the
// scene. The order of the add calls gives the list positions the tests rely on: First is 0,
// ProtoType 1 and ShopScene 2.
class Scenes : public BareWorld {
 protected:
  Scenes() {
    for (const char* name : {"First", "ProtoType", "ShopScene"}) {
      // The name is a pointer to a string literal copied into the lambda, so it stays valid when
      // the builder runs long after this loop.
      world().scenes().add(name, [this, name](World& w) {
        ++builds[name];
        w.create(std::string(name) + " root");
      });
    }
  }
  // Reading a missing key inserts 0, so a scene that was never built can be compared with 0
  // directly.
  std::map<std::string, int> builds;
};

TEST_F(Scenes, DirectLoadReplacesTheSceneAtTheEndOfTheFrame) {
  struct Case {
    std::function<void(World&)> load;
    std::string scene;
    int index;
  };
  // The rows share one world, so each starts from the scene the row before left; reordering them
  // changes what is tested.
  const Case cases[] = {
      {[](World& w) { w.load_scene("ProtoType"); }, "ProtoType", 1},
      {[](World& w) { w.load_scene(0); }, "First", 0},
      {[](World& w) { w.load_scene(2); }, "ShopScene", 2},
      {[](World& w) { w.load_scene("ProtoType"); }, "ProtoType", 1},  // a reload of another
  };
  for (const Case& c : cases) {
    const std::string before = world().scene_name();
    c.load(world());
    EXPECT_EQ(world().scene_name(), before) << "not before the frame ends";
    host.frame(0.01f);
    EXPECT_EQ(world().scene_name(), c.scene);
    EXPECT_EQ(world().scene_index(), c.index);
    EXPECT_EQ(world().roots().size(), 1u) << "only the new scene's objects remain";
    EXPECT_NE(world().find(c.scene + " root"), nullptr);
  }
  // The first and last rows each build ProtoType once.
  EXPECT_EQ(builds["ProtoType"], 2);
}

TEST_F(Scenes, ReloadingTheSameSceneBuildsItAfresh) {
  world().load_scene("ProtoType");
  host.frame(0.01f);
  GameObject* first = world().find("ProtoType root");
  // The id is taken while the object lives. After the reload the pointer must not be followed, so
  // only the id is looked up again.
  engine::ObjectId first_id = first->id();
  world().load_scene("ProtoType");
  host.frame(0.01f);
  EXPECT_EQ(world().resolve(first_id), nullptr);
  EXPECT_NE(world().find("ProtoType root"), nullptr);
  EXPECT_EQ(builds["ProtoType"], 2);
}

TEST_F(Scenes, UnknownSceneIsAnErrorAndChangesNothing) {
  world().load_scene("First");
  host.frame(0.01f);
  // These requests cover a missing name, an index past the last one (2) and a negative index, then
  // the background form.
  world().load_scene("Nowhere");
  world().load_scene(7);
  world().load_scene(-1);
  const auto load = world().load_scene_async("Nowhere");
  host.frame(0.01f);
  EXPECT_EQ(world().scene_name(), "First");
  EXPECT_TRUE(logged_error("Nowhere"));
  EXPECT_TRUE(logged_error("7"));
  // An unknown scene still hands back a load object, and it ends, so a caller waiting on done() is
  // not left waiting.
  EXPECT_TRUE(load->done());
  EXPECT_EQ(builds["First"], 1);
}

TEST_F(Scenes, BackgroundLoadHoldsAtNineTenthsUntilActivationIsAllowed) {
  world().load_scene("First");
  host.frame(0.01f);
  const auto load = world().load_scene_async("ShopScene");
  // Set before the first frame, so the load has no chance to activate.
  load->allow_activation = false;
  EXPECT_EQ(load->progress(), 0.0f);
  float last = 0;
  // Three seconds of frames, far more than the ten frames within which the unheld load below must
  // finish.
  for (int i = 0; i < 30; ++i) {
    host.frame(0.1f);
    EXPECT_GE(load->progress(), last) << "progress never goes back";
    EXPECT_LE(load->progress(), 0.9f);
    last = load->progress();
  }
  EXPECT_EQ(load->progress(), 0.9f);
  EXPECT_FALSE(load->done());
  EXPECT_EQ(world().scene_name(), "First");
  // The builder does not run while the load is held; reaching 0.9 builds nothing.
  EXPECT_EQ(builds["ShopScene"], 0);

  load->allow_activation = true;
  host.frame(0.1f);
  EXPECT_EQ(load->progress(), 1.0f);
  EXPECT_TRUE(load->done());
  EXPECT_EQ(world().scene_name(), "ShopScene");
  EXPECT_EQ(builds["ShopScene"], 1);
}

TEST_F(Scenes, BackgroundLoadWithoutHoldFinishesWithinAFewFrames) {
  const auto load = world().load_scene_async("ProtoType");
  int frames = 0;
  // The cap of ten frames turns a load that never ends into a failed check instead of a hang.
  while (!load->done() && frames < 10) {
    host.frame(0.1f);
    ++frames;
  }
  EXPECT_TRUE(load->done());
  EXPECT_GT(frames, 1) << "progress is visible before the scene is there";
  EXPECT_EQ(world().scene_name(), "ProtoType");
}

// A template's behaviour that looks at its tree as soon as it wakes.
class Head : public engine::Behaviour {
 public:
  ENGINE_KIND(Head, engine::Behaviour);
  bool saw_child = false;
  // The template adds this behaviour before it creates Num, so the child is found only if waking
  // waits until the builder has returned.
  void awake() override { saw_child = object().find_child("Num") != nullptr; }
};

TEST_F(BareWorld, TemplatesMakeAFreshTreePerInstantiate) {
  world().templates().add("Boxs/Player", [](World& w) -> GameObject& {
    GameObject& root = w.create("Player");
    root.set_tag("Player");
    root.add<Head>();
    w.create("Num", &root).set_tag("Player");
    return root;
  });
  GameObject& board = world().create("board");
  GameObject* one = world().instantiate("Boxs/Player", &board);
  GameObject* two = world().instantiate("Boxs/Player");
  ASSERT_NE(one, nullptr);
  ASSERT_NE(two, nullptr);
  EXPECT_NE(one, two);
  EXPECT_NE(one->find_child("Num"), two->find_child("Num"));
  EXPECT_TRUE(one->get<Head>()->saw_child) << "wakes only once the whole tree stands";
  EXPECT_EQ(one->parent(), &board);
  EXPECT_EQ(two->parent(), nullptr);

  // Changing the first instance must not show in the third, which has to come out with its
  // position at zero and its child still called Num.
  one->set_local_position({3, 0, 0});
  one->find_child("Num")->set_name("changed");
  GameObject* three = world().instantiate("Boxs/Player");
  EXPECT_EQ(three->local_position(), (engine::Vec3{}));
  EXPECT_NE(three->find_child("Num"), nullptr);
  // Three instances with two tagged objects each, root and child, make 6. The renamed child still
  // counts, as the search goes by tag.
  EXPECT_EQ(world().find_with_tag("Player").size(), 6u);
}

TEST_F(BareWorld, UnknownTemplateGivesNothingAndAnErrorLine) {
  EXPECT_EQ(world().instantiate("Boxs/Nothing"), nullptr);
  EXPECT_TRUE(logged_error("Boxs/Nothing"));
  EXPECT_TRUE(world().objects().empty());
}

}  // namespace
}  // namespace engine_tests
