// The game clock, delayed calls and timed sequences.
#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/sequence.h"
#include "tests/engine/bare_world.h"

namespace engine_tests {
namespace {

using engine::GameObject;

class Counter : public engine::Behaviour {
 public:
  int fired = 0, steps = 0;
  float step_length = 0;
  // Must be set before a(), b() or c() runs, since they write through it unchecked.
  std::vector<std::string>* order = nullptr;
  void fire() { ++fired; }
  void a() { order->push_back("a"); }
  void b() { order->push_back("b"); }
  void c() { order->push_back("c"); }
  void fixed_update(float dt) override {
    ++steps;
    step_length = dt;
  }
};

TEST_F(BareWorld, SpeedFactorScalesGameTimeButNotUnscaledTime) {
  world().clock().speed = 0.5f;
  run(1.0, 60);
  const engine::Clock& clock = world().clock();
  // Sixty frames of 1/60 s at half speed add up to 0.5 s of game time, while the unscaled time
  // reaches the full second.
  EXPECT_NEAR(clock.time, 0.5, 1e-5);
  EXPECT_NEAR(clock.unscaled_time, 1.0, 1e-5);
  EXPECT_NEAR(clock.delta, 0.5f / 60, 1e-6);
  EXPECT_NEAR(clock.unscaled_delta, 1.0f / 60, 1e-6);
  EXPECT_EQ(clock.frame, 60);
}

struct StepCase {
  float speed;
  double fps, seconds;
  int steps;
};

class FixedStep : public BareWorld, public ::testing::WithParamInterface<StepCase> {};

TEST_P(FixedStep, PhysicsStepsFollowGameTimeWhateverTheFrameRate) {
  const StepCase c = GetParam();
  auto& counter = world().create("c").add<Counter>();
  // A frame of no length lets the counter start without using up any time, so the steps counted
  // below all belong to the measured run.
  host.frame(0);  // started
  world().clock().speed = c.speed;
  run(c.seconds, c.fps);
  EXPECT_EQ(counter.steps, c.steps);
  // At speed 0 no step runs and step_length keeps its initial 0, so there is nothing to compare.
  if (c.steps > 0) {
    EXPECT_FLOAT_EQ(counter.step_length, world().clock().fixed_delta);
  }
}

// The expected steps are seconds * speed * 50: one second at half speed gives 25. At 10 frames per
// second each frame has to make up five steps.
INSTANTIATE_TEST_SUITE_P(Rates, FixedStep,
                         ::testing::Values(StepCase{1, 60, 1.0, 50}, StepCase{1, 10, 1.0, 50},
                                           StepCase{1, 144, 1.0, 50}, StepCase{1, 7, 0.5, 25},
                                           StepCase{0.5f, 60, 1.0, 25}, StepCase{0, 60, 1.0, 0}));

class DelayedCall : public BareWorld, public ::testing::WithParamInterface<double> {};

TEST_P(DelayedCall, RunsOnceWhenItsTimeIsReachedAndNotBefore) {
  const double fps = GetParam();
  auto& counter = world().create("c").add<Counter>();
  counter.invoke(&Counter::fire, 0.1f);
  // At 10 frames per second a whole frame lasts 0.1 s, so the check holds only because the run
  // stops at 0.09 s instead of finishing that frame.
  run(0.09, fps);
  EXPECT_EQ(counter.fired, 0) << "at 0.09 s";
  run(0.01, fps);
  EXPECT_EQ(counter.fired, 1) << "at 0.1 s";
  run(1.0, fps);
  EXPECT_EQ(counter.fired, 1);
}

INSTANTIATE_TEST_SUITE_P(FrameRates, DelayedCall,
                         ::testing::Values(10.0, 30.0, 60.0, 120.0, 144.0));

TEST_F(BareWorld, DelayedCallsCountGameTimeAndRunInOrderOfTheirDueTime) {
  auto& counter = world().create("c").add<Counter>();
  world().clock().speed = 0.5f;
  counter.invoke(&Counter::fire, 0.1f);
  // 0.19 s at half speed is 0.095 s of game time, just short of the call. The next 0.01 s brings
  // it to 0.1.
  run(0.19, 100);
  EXPECT_EQ(counter.fired, 0);
  run(0.01, 100);
  EXPECT_EQ(counter.fired, 1);

  std::vector<std::string> order;
  counter.order = &order;
  world().clock().speed = 1;
  counter.invoke(&Counter::b, 0.2f);
  counter.invoke(&Counter::a, 0.1f);
  counter.invoke(&Counter::c, 0.1f);
  host.frame(0.5f);  // all due in one frame
  // The calls due at 0.1 s keep the order in which they were requested, a before c. The one due at
  // 0.2 s comes last although it was requested first.
  EXPECT_EQ(order, (std::vector<std::string>{"a", "c", "b"}));
}

TEST_F(BareWorld, RemovedObjectsDropTheirCallsAndSequences) {
  struct Ticker : engine::Behaviour {
    int ticks = 0;
    // This loop has no end of its own, so the sequence stops only when its object's removal
    // destroys it.
    engine::Sequence tick() {
      for (;;) {
        co_await engine::next_frame();
        ++ticks;
      }
    }
  };
  auto& gone = world().create("gone").add<Counter>();
  gone.invoke(&Counter::fire, 0.1f);
  auto& ticker = world().create("ticker").add<Ticker>();
  ticker.start_sequence(ticker.tick());
  // Shorter than the 0.1 s delay, so the call is still pending when its object is removed.
  run(0.05);
  const int ticks_before = ticker.ticks;
  EXPECT_GT(ticks_before, 0);
  world().remove(gone.object());
  world().remove(*world().find("ticker"));
  // Removals take effect in the frame, so the scheduler's counts are read only after one has run.
  host.frame(0.01f);
  EXPECT_EQ(world().scheduler().pending_calls(), 0);
  EXPECT_EQ(world().scheduler().running_sequences(), 0);
}

TEST_F(BareWorld, ACallDueInTheFrameItsObjectIsRemovedDoesNotRun) {
  struct SelfRemover : engine::Behaviour {
    int fired = 0;
    void fire() { ++fired; }
    void update(float) override {
      // The small allowance covers rounding in the clock, which might otherwise stop just short of
      // 0.1 and put the removal off by a frame.
      if (world().clock().time >= 0.1 - 1e-6) world().remove(object());
    }
  };
  GameObject& o = world().create("o");
  auto& r = o.add<SelfRemover>();
  r.invoke(&SelfRemover::fire, 0.1f);
  int fired_seen = -1;
  struct Watch : engine::Behaviour {
    SelfRemover* r;
    int* seen;
    // Copies the count out while the removed object still exists, because r must not be followed
    // after the run.
    void update(float) override { *seen = r->fired; }
  };
  auto& w = world().create("watch").add<Watch>();
  w.r = &r;
  w.seen = &fired_seen;
  // A single frame of 0.1 s, in which the update asks for the removal and the call falls due.
  run(0.1, 10);
  EXPECT_EQ(world().find_any("o"), nullptr);
  EXPECT_EQ(fired_seen, 0);
  EXPECT_EQ(world().scheduler().pending_calls(), 0);
}

// A sequence's steps and when it reached them.
class Scripted : public engine::Behaviour {
 public:
  Journal* journal = nullptr;
  bool ready = false;
  int* alive = nullptr;  // counts live sequence frames, to see them destroyed
  struct Alive {
    int* n;
    // The guard is a local of the sequence, so the count rises when the body starts and falls when
    // the body finishes or its frame is destroyed part way. The counter pointed to must outlive
    // the sequence.
    explicit Alive(int* count) : n(count) { ++*n; }
    ~Alive() { --*n; }
  };
  void ready_up() { ready = true; }
  // Writes the step with the frame number, as in "seconds@5", so a test can check exactly when
  // each wait ended.
  void mark(const char* step) {
    journal->push_back(std::string(step) + "@" + std::to_string(world().clock().frame));
  }
  engine::Sequence script() {
    Alive guard(alive);
    mark("begin");
    co_await engine::wait_seconds(0.5f);
    mark("seconds");
    co_await engine::wait_frames(3);
    mark("frames");
    // The condition reads a member through this, so the object has to live as long as the wait.
    co_await engine::wait_until([this] { return ready; });
    mark("condition");
    co_await engine::wait_real_seconds(0.2f);
    mark("real");
  }
};

TEST_F(BareWorld, SequencesWaitSecondsFramesAndConditions) {
  int alive = 0;
  auto& s = world().create("s").add<Scripted>();
  s.journal = &journal;
  s.alive = &alive;
  s.start_sequence(s.script());
  EXPECT_EQ(journal, (Journal{"begin@0"})) << "runs at once up to its first wait";

  run(0.5, 10);  // frames 1..5
  EXPECT_EQ(journal.back(), "seconds@5");
  run(0.3, 10);  // frames 6..8
  EXPECT_EQ(journal.back(), "frames@8");
  // Ten more frames, 9 to 18, in which the condition stays false.
  run(1.0, 10);
  EXPECT_EQ(journal.back(), "frames@8") << "waits for its condition";
  s.ready = true;
  host.frame(0.1f);  // frame 19
  EXPECT_EQ(journal.back(), "condition@19");

  // Real seconds run on while the game clock is stopped.
  world().clock().speed = 0;
  // The wait began in frame 19 and needs 0.2 s of real time: frame 20 brings 0.1 s, and frame 21
  // completes it.
  run(0.1, 10);
  EXPECT_EQ(journal.back(), "condition@19");
  run(0.1, 10);
  EXPECT_EQ(journal.back(), "real@21");
  EXPECT_EQ(world().scheduler().running_sequences(), 0);
  EXPECT_EQ(alive, 0);
}

TEST_F(BareWorld, CallsAndSequencesEndWithTheirScene) {
  int alive = 0;
  Scripted* in_scene = nullptr;
  world().scenes().add("Stage", [&](engine::World& w) {
    in_scene = &w.create("s").add<Scripted>();
    in_scene->journal = &journal;
    in_scene->alive = &alive;
  });
  world().scenes().add("Other", [](engine::World&) {});
  world().load_scene("Stage");
  // load_scene only asks for the change. The builder runs during this frame, and in_scene is null
  // until then.
  host.frame(0.01f);
  ASSERT_NE(in_scene, nullptr);
  in_scene->start_sequence(in_scene->script());
  // This call belongs to the scene, so it must be dropped with it rather than run on a destroyed
  // object.
  in_scene->invoke(&Scripted::ready_up, 0.2f);
  EXPECT_EQ(alive, 1);

  // A kept object's call is not part of the scene and outlives it.
  GameObject& kept = world().create("kept");
  kept.set_persistent(true);
  auto& counter = kept.add<Counter>();
  counter.invoke(&Counter::fire, 0.2f);

  world().load_scene("Other");
  host.frame(0.01f);
  EXPECT_EQ(alive, 0) << "the sequence's frame is destroyed with its scene";
  run(1.0);
  // The run of 1 s is longer than the script's first wait of 0.5 s, so a sequence that had
  // survived would have added "seconds".
  EXPECT_EQ(journal, (Journal{"begin@1"}));
  EXPECT_EQ(counter.fired, 1);
  EXPECT_EQ(world().scheduler().pending_calls(), 0);
}

TEST_F(BareWorld, AFailingConditionEndsItsSequence) {
  struct Failing : engine::Behaviour {
    bool after = false;
    engine::Sequence script() {
      // The condition reports a failure and still returns true. The failure has to win, or the
      // sequence would resume and set after.
      co_await engine::wait_until([this] {
        world().fail("bad value");
        return true;
      });
      after = true;
    }
  };
  auto& f = world().create("f").add<Failing>();
  f.start_sequence(f.script());
  run(0.1);
  EXPECT_FALSE(f.after) << "nothing after the failure runs";
  EXPECT_TRUE(logged_error("bad value"));
  EXPECT_EQ(world().scheduler().running_sequences(), 0);
}

}  // namespace
}  // namespace engine_tests
