// The order of one frame: physics steps, first-frame calls, per-frame calls, delayed calls and
// sequences, tweens, late calls, then removals and the scene change.
#include <gtest/gtest.h>

#include "engine/tween.h"
#include "tests/engine/bare_world.h"

namespace engine_tests {
namespace {

using engine::GameObject;

// Extends the recorder with the stages it does not note itself: a delayed call, the late update
// and a sequence.
class Busy : public Recorder {
 public:
  using Recorder::Recorder;
  void call() { note("delayed call"); }
  void late_update(float) override { note("late_update"); }
  engine::Sequence steps() {
    // A sequence runs at once up to its first wait, so without this one the note would be written
    // before the measured frame.
    co_await engine::next_frame();
    note("sequence");
  }
};

TEST_F(BareWorld, OneFrameRunsItsStagesInOrder) {
  world().scenes().add("Next", [this](engine::World&) { journal.push_back("scene build"); });
  GameObject& old = world().create("old");
  auto& busy = old.add<Busy>(journal, "old");
  GameObject& doomed = world().create("doomed");
  // Frame callbacks are off, so in the measured frame this object shows only its teardown.
  doomed.add<Recorder>(journal, "doomed", false);
  host.frame(0.02f);  // old and doomed have started

  busy.invoke(&Busy::call, 0.01f);
  busy.start_sequence(busy.steps());
  // The tween lasts 0.01 s, half the frame, so it starts and completes within it.
  world().tweens().play(engine::Tween(old)
                            .move_x(1, 0.01f)
                            .on_start([this] { journal.push_back("tween start"); })
                            .on_complete([this] { journal.push_back("tween complete"); }));
  world().create("new").add<Recorder>(journal, "new");
  world().remove(doomed);
  world().load_scene("Next");
  // Drops what the setup above has noted, leaving the journal to the measured frame alone.
  journal.clear();

  host.frame(0.02f);  // one physics step
  // The new object has no fixed_update because physics steps come before first-frame calls. The
  // scene is built only after the old objects are gone.
  EXPECT_EQ(journal,
            (Journal{"old.fixed_update", "new.start", "old.update", "new.update",
                     "old.delayed call", "old.sequence", "tween start", "tween complete",
                     "old.late_update", "doomed.on_disable", "doomed.on_destroy", "old.on_disable",
                     "old.on_destroy", "new.on_disable", "new.on_destroy", "scene build"}));
}

TEST_F(BareWorld, ASceneWakesOnlyOnceAllOfItStands) {
  struct Seeker : engine::Behaviour {
    bool* found;
    void awake() override { *found = world().find("made later") != nullptr; }
  };
  bool found = false;
  world().scenes().add("Stage", [&](engine::World& w) {
    // The pointer is set after add() returns, so an awake() run inside add() would write through
    // an unset pointer. It has to wait until the builder has finished.
    w.create("seeker").add<Seeker>().found = &found;
    w.create("made later");
  });
  world().load_scene("Stage");
  host.frame(0.01f);
  EXPECT_TRUE(found);
}

}  // namespace
}  // namespace engine_tests
