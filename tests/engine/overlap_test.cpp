// Overlap volumes: begins on both sides, once, and before the move that caused them completes,
// whatever the frame rate.
#include <gtest/gtest.h>

#include "engine/tween.h"
#include "engine/volume.h"
#include "tests/engine/bare_world.h"

namespace engine_tests {
namespace {

using engine::GameObject;

// Notes only the overlaps its object hears.
class OverlapLog : public engine::Behaviour {
 public:
  // The journal is held by reference, so that several logs write into one list and the order
  // across objects can be compared. It has to outlive the log.
  OverlapLog(Journal& journal, std::string label) : journal_(journal), label_(std::move(label)) {}
  void on_overlap_begin(GameObject& other) override {
    journal_.push_back(label_ + ".overlap " + other.name());
  }

 private:
  Journal& journal_;
  std::string label_;
};

class Overlap : public BareWorld {
 protected:
  // A cube of side 0.8 around the object's position. Two of them overlap when their centres are
  // less than 0.8 apart on each axis: one cell apart, the first ends at 0.4 and the second starts
  // at 0.6.
  GameObject& box(const std::string& name, engine::Vec3 at) {
    GameObject& o = world().create(name);
    o.set_local_position(at);
    o.add<engine::BoxVolume>().size = {0.8f, 0.8f, 0.8f};
    o.add<OverlapLog>(journal, name);
    return o;
  }
};

// One frame rate and one curve for the step. Together they decide how far the player travels
// between two frames.
struct StepCase {
  double fps;
  engine::Ease ease;
};

class OneCellStep : public Overlap, public ::testing::WithParamInterface<StepCase> {};

// The player moves one cell into the neighbour's place. The third box checks that nothing beyond
// is touched: the player ends at 1.4 and that box starts at 2.6.
TEST_P(OneCellStep, EnteredBoxOverlapsBeforeTheStepCompletes) {
  const StepCase c = GetParam();
  GameObject& player = box("player", {0, 0, 0});
  box("plus", {1, 0, 0});
  box("far", {3, 0, 0});
  run(0.2, c.fps);
  ASSERT_TRUE(journal.empty()) << "neighbouring cells do not overlap";

  // The end of the tween is written to the same journal as the overlaps, which lets one comparison
  // check their order.
  world().tweens().play(engine::Tween(player).move_x(1, 0.15f, c.ease).on_complete([&] {
    journal.push_back("complete");
  }));
  run(1.0, c.fps);
  // Equality of the whole journal also shows that each side heard the other once, although the
  // player stays inside the box long after the step.
  EXPECT_EQ(journal, (Journal{"player.overlap plus", "plus.overlap player", "complete"}));
}

// At 5 frames a second a frame lasts 0.2 s, longer than the 0.15 s step, so the whole move falls
// into one frame and the overlap must still come before the completion. At 120 the step spreads
// over about 18 frames.
INSTANTIATE_TEST_SUITE_P(
    FrameRates, OneCellStep,
    ::testing::Values(StepCase{5, engine::Ease::QuadOut}, StepCase{10, engine::Ease::QuadOut},
                      StepCase{10, engine::Ease::Linear}, StepCase{30, engine::Ease::QuintOut},
                      StepCase{60, engine::Ease::QuadOut}, StepCase{120, engine::Ease::QuadOut},
                      StepCase{120, engine::Ease::Linear}));

// Centres 0.5 apart make the cubes share 0.3. A full second of contact must give one line per
// side.
TEST_F(Overlap, LastingOverlapBeginsOnceAndAgainOnlyAfterParting) {
  GameObject& a = box("a", {0, 0, 0});
  box("b", {0.5f, 0, 0});
  run(1.0);
  EXPECT_EQ(journal, (Journal{"a.overlap b", "b.overlap a"}));

  // Frames have to run while the boxes are apart. Moving away and back without them would leave
  // the parting unnoticed and no second begin to expect.
  a.set_local_position({-2, 0, 0});
  run(0.1);
  a.set_local_position({0, 0, 0});
  run(0.1);
  EXPECT_EQ(count(journal, "a.overlap b"), 2);
  EXPECT_EQ(count(journal, "b.overlap a"), 2);
}

// Both other boxes lie within reach of the first, so their silence comes from being switched off:
// one as an object, the other by its volume alone.
TEST_F(Overlap, SwitchedOffVolumesDoNotOverlap) {
  box("a", {0, 0, 0});
  GameObject& b = box("b", {0, 0.5f, 0});
  b.set_active(false);
  GameObject& c = box("c", {0, 0, 0.5f});
  c.get<engine::BoxVolume>()->set_enabled(false);
  run(0.5);
  EXPECT_TRUE(journal.empty());

  // With the second box on, it also lies within reach of the third. Only the third's disabled
  // volume keeps that one out of the contacts.
  b.set_active(true);
  run(0.1);
  EXPECT_EQ(count(journal, "a.overlap b"), 1);
  EXPECT_EQ(count(journal, "b.overlap a"), 1);
  EXPECT_EQ(count(journal, "a.overlap c"), 0);
}

// The volume is placed by the world position: under the board the first box spans 9.6 to 10.4, and
// its neighbour starts at 10.6.
TEST_F(Overlap, VolumeFollowsItsObjectsScaleAndParent) {
  GameObject& board = world().create("board");
  board.set_local_position({10, 0, 0});
  GameObject& a = box("a", {0, 0, 0});
  a.set_parent(&board);  // now at x = 10
  box("b", {11, 0, 0});
  run(0.2);
  EXPECT_TRUE(journal.empty());
  a.set_local_scale({2, 2, 2});  // half size 0.8 reaches past 10.6
  run(0.1);
  EXPECT_EQ(count(journal, "b.overlap a"), 1);
}

TEST_F(Overlap, RemovedVolumeLeavesThePhysics) {
  GameObject& a = box("a", {0, 0, 0});
  // Compared as a difference, so the test does not depend on what else the world holds.
  const int before = world().physics().volume_count();
  world().remove(a);
  run(0.1);
  EXPECT_EQ(world().physics().volume_count(), before - 1);
}

}  // namespace
}  // namespace engine_tests

namespace engine_tests {
namespace {

// The first round uses new slots and the second reuses them. Both must give the same order, so ids
// cannot be what sorts the begins.
TEST_F(Overlap, BeginsGoOutInTheOrderTheVolumesCameWhateverIdsWereReused) {
  // Freed slots are handed out last-freed first, so the second box below gets the lower id.
  for (int round = 0; round < 2; ++round) {
    GameObject& first = box("first", {0, 0, 0});
    GameObject& second = box("second", {0.5f, 0, 0});
    run(0.05);
    EXPECT_EQ(journal, (Journal{"first.overlap second", "second.overlap first"}))
        << "round " << round;
    // The order of removal matters: the second box is freed last, and its slot is therefore the
    // first to be handed out in the next round.
    world().remove(first);
    world().remove(second);
    // Lets the removals take effect, so that the slots are free before the next round creates its
    // boxes.
    run(0.05);
    journal.clear();
  }
}

}  // namespace
}  // namespace engine_tests
