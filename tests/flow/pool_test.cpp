// The effect pool and the two growable pools, the burst a contact takes from the pool, and the
// background decoration's random choices.
#include "scenes/pool.h"

#include <cmath>
#include <set>

#include "core/game_manager.h"
#include "engine/game_object.h"
#include "engine/mesh.h"
#include "scenes/decoration.h"
#include "scenes/growable_pool.h"
#include "tests/flow/flow_world.h"
#include "tests/support/stage_world.h"

namespace flow_tests {
namespace {

using engine::GameObject;

// A bare world with one template, "Fx", an effect that switches itself off after 0.5 s.
class Pools : public ::testing::Test {
 protected:
  // The fixture's world has no other template until a test adds one. "Fx" carries a child, so a
  // test can tell whether a change to a copy reaches its children too, and the template leaves the
  // object switched on.
  Pools() {
    world().templates().add("Fx", [](engine::World& w) -> GameObject& {
      GameObject& fx = w.create("Fx");
      w.create("Spark", &fx);
      fx.add<numbox::Ef_PoolOff>().lifeTime = 0.5f;
      return fx;
    });
  }
  engine::World& world() { return host.world(); }
  testing_support::TestWorld host{bare()};

 private:
  // Static because the initializer of host calls it, and host has to be ready before the
  // constructor body reaches its world.
  static testing_support::TestWorldOptions bare() {
    testing_support::TestWorldOptions o;
    o.register_game = false;
    return o;
  }
};

// Objects is set before the run, and the run is what makes the copies. The pool keeps them as ids,
// switched off and parented to the holder, and Activate takes the index into Objects, a world
// position and a rotation.
TEST_F(Pools, ActivateTakesAFreeCopyAndGrowsWhenAllAreOn) {
  GameObject& holder = world().create("Pool");
  auto& pool = holder.add<numbox::Pool>();
  pool.Objects = {{"Fx", 2}};
  host.run(0.05);
  ASSERT_EQ(numbox::Pool::instance(host.world()), &pool);
  ASSERT_EQ(pool.pool.at(0).size(), 2u);
  for (engine::ObjectId id : pool.pool[0]) {
    EXPECT_FALSE(world().resolve(id)->active_self());
    EXPECT_EQ(world().resolve(id)->parent(), &holder);
  }

  GameObject* a = pool.Activate(0, {1, 0, 2}, {0, 90, 0});
  GameObject* b = pool.Activate(0, {3, 0, 4}, {});
  ASSERT_TRUE(a && b);
  EXPECT_NE(a, b);
  // Both copies are on, so neither can be lent: the list goes from 2 to 3, and the new copy gets
  // the same parent and placing as the first two.
  GameObject* c = pool.Activate(0, {5, 0, 6}, {});
  ASSERT_NE(c, nullptr);
  EXPECT_EQ(pool.pool[0].size(), 3u) << "all on: one more copy";
  EXPECT_TRUE(c->active_self());
  EXPECT_EQ(c->world_position(), (engine::Vec3{5, 0, 6}));
  EXPECT_EQ(c->parent(), &holder);
  EXPECT_EQ(a->local_rotation(), (engine::Vec3{0, 90, 0}));

  // Switched off only through its parent, a copy still counts as on for the effect pool.
  holder.set_active(false);
  // The holder's switch leaves a, b and c on by their own switch, and active_self() is what counts
  // here. None is free, so the list goes from 3 to 4.
  GameObject* d = pool.Activate(0, {}, {});
  EXPECT_EQ(pool.pool[0].size(), 4u);
  EXPECT_NE(d, a);
  holder.set_active(true);

  // 0.6 s outlasts the 0.5 s lifetime, so the effects have switched themselves off. Nothing is
  // handed back to the pool: a copy that is off is free.
  host.run(0.6);
  for (GameObject* o : {a, b, c, d}) EXPECT_FALSE(o->active_self()) << "back in the pool";
  // With four free copies, getting a shows that the search runs from the front of the list.
  EXPECT_EQ(pool.Activate(0, {}, {}), a) << "the first free copy again";
  // Objects has one entry, so 0 is the sole valid index. Another index gives null and an error in
  // the log, and the caller has to be ready for null.
  EXPECT_EQ(pool.Activate(7, {}, {}), nullptr);
  EXPECT_TRUE(host.log().contains(platform::LogLevel::Error, "no effect 7"));
}

// The copy is on for 0.3 s, goes off and on, and runs 0.3 s more. A timer that kept its count
// would stand at 0.6 s, past the 0.5 s lifetime. Started anew it stands at 0.3 s, and the last run
// takes it to 0.55 s.
TEST_F(Pools, AnEffectSwitchedOnAgainStartsItsTimeAnew) {
  GameObject& holder = world().create("Pool");
  auto& pool = holder.add<numbox::Pool>();
  pool.Objects = {{"Fx", 1}};
  host.run(0.05);
  GameObject* fx = pool.Activate(0, {}, {});
  host.run(0.3);
  fx->set_active(false);
  fx->set_active(true);
  host.run(0.3);
  EXPECT_TRUE(fx->active_self()) << "0.3 s into its second life";
  host.run(0.25);
  EXPECT_FALSE(fx->active_self());
}

TEST_F(Pools, GetPooledObjectHandsOutCopiesNotOnAndGrowsOnlyWhenAllowed) {
  for (const bool grow : {true, false}) {
    SCOPED_TRACE(grow);
    // Set up as a scene's data is, before the pool wakes.
    world().begin_build();
    // Between begin_build and end_build the fields can be set before the pool reads them. Its
    // copies exist as soon as end_build returns, with no run needed.
    GameObject& parent = world().create("Pools");
    auto& ef = parent.add<numbox::Ef_Pool>();
    ef.pooledObject = "Fx";
    ef.willGrow = grow;
    world().end_build();
    ASSERT_EQ(ef.pooledObjects.size(), 2u) << "two by default";
    // The pool keeps no note of what it has handed out. The caller has to switch the copy on, or
    // the next request may return the same one.
    GameObject* first = ef.GetPooledObject();
    ASSERT_NE(first, nullptr);
    first->set_active(true);
    GameObject* second = ef.GetPooledObject();
    ASSERT_NE(second, nullptr);
    EXPECT_NE(second, first);
    second->set_active(true);
    GameObject* third = ef.GetPooledObject();
    // With both copies on, willGrow decides: a third copy is made and added to the list, or the
    // caller gets null. The new copy comes switched on, unlike the first two.
    if (grow) {
      ASSERT_NE(third, nullptr);
      EXPECT_TRUE(third->active_self()) << "as the template made it";
      EXPECT_EQ(ef.pooledObjects.size(), 3u);
    } else {
      EXPECT_EQ(third, nullptr);
    }
    // A copy off only through its parent counts as off here.
    GameObject& box = world().create("Box");
    // The copy also leaves the pool's object here, yet it is still found, because the pool
    // searches its own list and not its children.
    first->set_parent(&box);
    box.set_active(false);
    EXPECT_EQ(ef.GetPooledObject(), first);
    // Ends this round's pool before the next round builds another in the same world. parent and ef
    // must not be used after this.
    world().remove(parent);
    host.run(0.6);
  }
}

TEST_F(Pools, APlayersPoolerPutsItsCopiesOnThePlayerLayer) {
  world().begin_build();
  GameObject& parent = world().create("Pooler");
  // The tag has to be set before end_build, since the copies take it over while they are being
  // made.
  parent.set_tag("Player");
  auto& pooler = parent.add<numbox::NewObjectPoolerScript>();
  pooler.pooledObject = "Fx";
  world().end_build();
  ASSERT_EQ(pooler.pooledObjects.size(), 5u) << "five by default";
  // The layer goes down to the copy's child as well as to the copy itself.
  for (engine::ObjectId id : pooler.pooledObjects) {
    GameObject* copy = world().resolve(id);
    EXPECT_EQ(copy->tag(), "Player");
    EXPECT_EQ(copy->layer(), numbox::layer_named("Player"));
    EXPECT_EQ(copy->children().at(0)->layer(), numbox::layer_named("Player"));
  }
  // willGrow is read when a copy is asked for, so it can be changed on a pool that is already
  // filled.
  pooler.willGrow = true;
  for (engine::ObjectId id : pooler.pooledObjects) world().resolve(id)->set_active(true);
  GameObject* grown = pooler.GetPooledObject();
  ASSERT_NE(grown, nullptr);
  EXPECT_EQ(grown->tag(), "") << "a grown copy keeps the template's tag and layer";
}

TEST_F(Pools, TheDecorationPlacesOneOfSixOrNothingAndTurnsByQuarters) {
  // Each template gives its object a numbered name, so the name of what was placed tells which
  // template was drawn.
  for (int i = 1; i <= 6; ++i) {
    world().templates().add("Prob" + std::to_string(i), [i](engine::World& w) -> GameObject& {
      return w.create("Made" + std::to_string(i));
    });
  }
  std::set<int> drawn;
  std::set<int> placed;
  // With six equally likely draws, the chance that 60 rounds miss one of them is about 1 in
  // 10,000.
  for (int round = 0; round < 60; ++round) {
    GameObject& start = world().create("StartPoint");
    start.set_local_position({2, 3, 4});
    start.set_local_scale({0.5f, 0.5f, 0.5f});
    auto& maker = start.add<numbox::BgProbMaker>();
    maker.StartPoint = &start;
    // firstRand counts from 1 and Prob from 0, so a draw of 3 places Prob[2].
    for (int i = 1; i <= 6; ++i) {
      // Template 4 unset: drawing it places nothing.
      if (i != 4) maker.Prob[static_cast<std::size_t>(i - 1)] = "Prob" + std::to_string(i);
    }
    host.run(1.0 / 60);
    drawn.insert(maker.firstRand);
    if (start.children().empty()) {
      EXPECT_EQ(maker.firstRand, 4);
    } else {
      // What is placed becomes a child of the start point, stands exactly on it, and has the
      // start's 0.5 as its own local scale.
      GameObject& made = *start.children().at(0);
      EXPECT_EQ(made.name(), "Made" + std::to_string(maker.firstRand));
      EXPECT_EQ(made.world_position(), (engine::Vec3{2, 3, 4}));
      EXPECT_EQ(made.local_scale(), (engine::Vec3{0.5f, 0.5f, 0.5f}));
      placed.insert(maker.firstRand);
    }
    world().remove(start);
  }
  EXPECT_EQ(drawn, (std::set<int>{1, 2, 3, 4, 5, 6}));
  EXPECT_EQ(placed.count(4), 0u);

  std::set<float> turns;
  // With three equally likely turns, 40 rounds miss one of them less than once in a million. The
  // set can compare floats exactly, because 0, 90 and 180 have exact float values.
  for (int round = 0; round < 40; ++round) {
    GameObject& bg = world().create("Block");
    GameObject& part = world().create("block", &bg);
    // Two objects share the work: the part gets the random quarter turn, while the object that
    // holds it rises and spins.
    bg.add<numbox::BgStartMove>().block = &part;
    host.run(1.0 / 60);
    turns.insert(part.local_rotation().y);
    EXPECT_EQ(part.local_rotation().x, 0);
    EXPECT_EQ(part.local_rotation().z, 0);
    if (round == 0) {
      host.run(1.3);
      EXPECT_NEAR(bg.local_position().y, 10, 1e-4) << "ten units up";
      // Adding 360 before the remainder brings 0, 360 and -360 all to 0, so a whole turn passes in
      // either direction.
      EXPECT_NEAR(std::fmod(bg.local_rotation().y + 360, 360), 0, 1e-3) << "a whole turn";
    }
    world().remove(bg);
  }
  EXPECT_EQ(turns, (std::set<float>{0, 90, 180})) << "never 270";
}

// The object lives 0.4 s, so it is there at 0.3 s and gone at 0.5 s. It is looked up by id because
// the reference is no longer valid once the object is destroyed. The panel goes from 20 to -940
// and stays there, so the shift is applied once and not on each frame.
TEST_F(Pools, AutoDestroyAndThePanelShift) {
  GameObject& o = world().create("Shortlived");
  o.add<numbox::AutoDestroy>().fDurationTime = 0.4f;
  const engine::ObjectId id = o.id();
  GameObject& panel = world().create("Panel");
  panel.set_local_position({10, 20, 0});
  world().create("Shifter").add<numbox::UIPositionner>().pannals = &panel;
  host.run(0.3);
  EXPECT_NE(world().resolve(id), nullptr);
  host.run(0.2);
  EXPECT_EQ(world().resolve(id), nullptr);
  EXPECT_EQ(panel.local_position(), (engine::Vec3{10, 20 - 960, 0}));
}

std::vector<std::string> corridor() {
  return {testing_support::StageWorld::record(4, 1, 0, 3, 6, "1,1,-1,1", "1,2,2"),
          testing_support::StageWorld::record(4, 1, 0, 3, 6, "1,1,-1,1", "1,2,2")};
}

TEST(ContactBurst, ATakenBoxAndTheDoorBurstInTheirColoursAndTheBurstIsGoneInHalfASecond) {
  testing_support::StageWorld s(corridor());
  ASSERT_TRUE(s.ready());
  // Collects the switched-on children of the root objects named "Pool", which are the bursts now
  // showing.
  const auto lit = [&] {
    std::vector<GameObject*> on;
    for (GameObject* o : s.world().roots()) {
      if (o->name() != "Pool") continue;
      for (GameObject* c : o->children()) {
        if (c->active_self()) on.push_back(c);
      }
    }
    return on;
  };
  EXPECT_TRUE(lit().empty());
  GameObject* plus = nullptr;
  for (GameObject* b : s.world().find_with_tag("Plus")) {
    if (b->get<engine::MeshRenderer>() != nullptr) plus = b;  // the box, not its label
  }
  ASSERT_NE(plus, nullptr);
  // The colour is read before the step, because the step takes the box.
  const engine::Color plus_colour = plus->get<engine::MeshRenderer>()->material().color;
  s.step(testing_support::StageWorld::Dir::Right);
  std::vector<GameObject*> on = lit();
  ASSERT_EQ(on.size(), 1u);
  EXPECT_NEAR(on[0]->world_position().x, 1, 1e-4) << "where the box stood";
  // The colour to compare is on the burst's first child, which has the renderer.
  const auto* shard = on[0]->children().at(0)->get<engine::MeshRenderer>();
  EXPECT_EQ(shard->material().color, plus_colour);
  s.run(0.6);
  EXPECT_TRUE(lit().empty());

  s.steps("R R");
  EXPECT_EQ(s.gm().GameStep, numbox::rules::GameStep::Cleared);
  EXPECT_GE(lit().size(), 1u) << "the door bursts too";
  s.run(0.6);
  EXPECT_TRUE(lit().empty());
}

}  // namespace
}  // namespace flow_tests
