// A callback of game code that fails (says why and returns) stops that operation alone: it is
// logged as an error and the frame, and the frames after it, go on.
#include <gtest/gtest.h>

#include "engine/tween.h"
#include "engine/volume.h"
#include "tests/engine/bare_world.h"

namespace engine_tests {
namespace {

using engine::GameObject;

class Thrower : public engine::Behaviour {
 public:
  explicit Thrower(std::string where) : where_(std::move(where)) {}
  void awake() override { fail_if("awake"); }
  void start() override {
    fail_if("start");
    if (where_ == "delayed call") invoke(&Thrower::fail, 0.05f);
    if (where_ == "sequence") start_sequence(failing_sequence());
    if (where_ == "tween completion") {
      world().tweens().play(
          engine::Tween(object()).move_x(1, 0.05f).on_complete([this] { fail(); }));
    }
  }
  void update(float) override { fail_if("update"); }
  void fixed_update(float) override { fail_if("fixed_update"); }
  void on_overlap_begin(GameObject&) override { fail_if("overlap"); }
  void fail() { world().fail("boom in " + where_); }

 private:
  void fail_if(const char* here) {
    if (where_ == here) fail();
  }
  engine::Sequence failing_sequence() {
    co_await engine::wait_seconds(0.05f);
    fail();
    co_return;
  }
  std::string where_;
};

// Keeps counting frames beside the failing object.
class Bystander : public engine::Behaviour {
 public:
  int updates = 0, calls = 0;
  void update(float) override { ++updates; }
  void later() { ++calls; }
};

class Guard : public BareWorld, public ::testing::WithParamInterface<const char*> {};

TEST_P(Guard, FailureIsLoggedAndEverythingElseRunsOn) {
  const std::string where = GetParam();
  GameObject& bad = world().create("bad");
  bad.add<engine::BoxVolume>();
  bad.add<Thrower>(where);
  GameObject& good = world().create("good");
  good.add<engine::BoxVolume>();  // overlaps the bad one
  auto& bystander = good.add<Bystander>();
  bystander.invoke(&Bystander::later, 0.2f);

  run(0.5, 60);
  // A completion belongs to no object; every other callback names the object it ran on.
  const std::string line = where == "tween completion"
                               ? "tween completion stopped: boom in tween completion"
                               : where + " stopped on \"bad\": boom in " + where;
  EXPECT_TRUE(logged_error(line)) << line;
  EXPECT_EQ(bystander.updates, 30);
  EXPECT_EQ(bystander.calls, 1);
  EXPECT_NE(world().find("bad"), nullptr);
}

INSTANTIATE_TEST_SUITE_P(Callbacks, Guard,
                         ::testing::Values("awake", "start", "update", "fixed_update", "overlap",
                                           "delayed call", "sequence", "tween completion"),
                         [](const auto& test_case) { return underscored(test_case.param); });

TEST_F(BareWorld, AFailingTemplateOrSceneBuildIsLogged) {
  world().templates().add("Boxs/Broken", [](engine::World& w) -> GameObject& {
    GameObject& half = w.create("half");
    w.fail("bad template");
    return half;
  });
  world().scenes().add("Broken", [](engine::World& w) { w.fail("bad scene"); });
  EXPECT_EQ(world().instantiate("Boxs/Broken"), nullptr);
  host.frame(0.01f);
  EXPECT_EQ(world().find("half"), nullptr) << "half a copy does not stay";
  world().load_scene("Broken");
  host.frame(0.01f);
  EXPECT_TRUE(logged_error("template stopped: bad template"));
  EXPECT_TRUE(logged_error("scene build stopped: bad scene"));
  host.frame(0.01f);
}

// A guarded call inside another keeps its failure to itself; only the first reason of an
// operation is logged, and a failure outside any guard is logged as it is said.
TEST_F(BareWorld, NestedGuardsKeepTheirOwnFailures) {
  bool outer_went_on = false;
  const bool outer = world().guard("outer", nullptr, [&] {
    EXPECT_FALSE(world().guard("inner", nullptr, [&] {
      world().fail("first");
      world().fail("second");
    }));
    outer_went_on = true;
  });
  EXPECT_TRUE(outer);
  EXPECT_TRUE(outer_went_on);
  EXPECT_TRUE(logged_error("inner stopped: first"));
  EXPECT_FALSE(logged_error("second"));
  world().fail("said at once");
  EXPECT_TRUE(logged_error("said at once"));
}

}  // namespace
}  // namespace engine_tests
