// Tweens: eased values against their closed forms, rotation modes, jumps, fades, timelines with
// their callbacks, and ending a tween early.
#include "engine/tween.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/ui/widget.h"
#include "tests/engine/bare_world.h"

namespace engine_tests {
namespace {

using engine::Ease;
using engine::GameObject;
using engine::Tween;

// Since the tween lasts one second, t is both the seconds to run and the fraction of time given to
// the ease function.
struct EaseCase {
  Ease ease;
  double t;
  double expected;  // fraction of the way
};

class EasedMove : public BareWorld, public ::testing::WithParamInterface<EaseCase> {};

TEST_P(EasedMove, FollowsTheClosedForm) {
  const EaseCase c = GetParam();
  GameObject& box = world().create("box");
  // The box starts at 0 and goes to 10, so x is ten times the eased fraction. QuintOut at 0.5
  // gives 1 - 0.5^5 = 0.96875, hence x = 9.6875.
  world().tweens().play(Tween(box).move_x(10, 1.0f, c.ease));
  run(c.t, 100);
  EXPECT_NEAR(box.local_position().x, 10 * c.expected, 1e-3) << "at t=" << c.t;
  // Asks the curve itself, without the summed frame times of the run, so the tolerance can be
  // tighter.
  EXPECT_NEAR(engine::ease(c.ease, static_cast<float>(c.t)), c.expected, 1e-5);
}

// At 0.1 this is 1 - 0.9^5 = 0.40951: the curve covers most of the way early and slows towards the
// end.
double quint_out(double t) {
  return 1 - std::pow(1 - t, 5);
}
// At 0.5 this is 1 - 0.5^3 = 0.875, behind the quintic's 0.96875, so the samples tell the two
// curves apart.
double cubic_out(double t) {
  return 1 - std::pow(1 - t, 3);
}

INSTANTIATE_TEST_SUITE_P(Curves, EasedMove,
                         ::testing::Values(EaseCase{Ease::QuintOut, 0.1, quint_out(0.1)},
                                           EaseCase{Ease::QuintOut, 0.3, quint_out(0.3)},
                                           EaseCase{Ease::QuintOut, 0.5, quint_out(0.5)},
                                           EaseCase{Ease::QuintOut, 0.8, quint_out(0.8)},
                                           EaseCase{Ease::QuintOut, 1.0, 1.0},
                                           EaseCase{Ease::CubicOut, 0.1, cubic_out(0.1)},
                                           EaseCase{Ease::CubicOut, 0.5, cubic_out(0.5)},
                                           EaseCase{Ease::CubicOut, 0.8, cubic_out(0.8)},
                                           EaseCase{Ease::CubicOut, 1.0, 1.0},
                                           EaseCase{Ease::Linear, 0.3, 0.3}));

// Angles are degrees about y. The halfway value is the raw angle stored on the object, which may
// leave the range 0 to 360, as -45 does.
struct RotateCase {
  float from, to;
  engine::RotateMode mode;
  float halfway;
};

class Rotation : public BareWorld, public ::testing::WithParamInterface<RotateCase> {};

// Angles equal as directions.
float turn_difference(float a, float b) {
  // fmod keeps the sign of its first argument, so d lies between -360 and 360 and one correction
  // either way brings it to -180..180. For 350 against 10, 340 becomes -20. Without this, 359.9995
  // against 0 would look almost a full turn apart.
  float d = std::fmod(a - b, 360.0f);
  if (d > 180) d -= 360;
  if (d < -180) d += 360;
  return d;
}

TEST_P(Rotation, TurnsTheWayItsModeSays) {
  const RotateCase c = GetParam();
  GameObject& box = world().create("box");
  box.set_local_rotation({0, c.from, 0});
  // Linear easing makes the angle after half a second the plain midpoint of the turn, which is
  // what tells the modes apart.
  world().tweens().play(Tween(box).rotate_to({0, c.to, 0}, 1.0f, Ease::Linear, c.mode));
  run(0.5, 100);
  EXPECT_NEAR(box.local_rotation().y, c.halfway, 1e-3);
  // The total of 1.1 s runs past the end, so rounding in the frame times cannot leave the turn
  // unfinished.
  run(0.6, 100);
  // Compared as directions because a shortest turn may end on another number for the same heading,
  // such as -90 for 270.
  EXPECT_NEAR(turn_difference(box.local_rotation().y, c.to), 0, 1e-3);
}

// From 0 to 270 the shortest turn is -90, so halfway is -45, while the full one passes 135. From
// 350 to 10 the shortest adds 20 and passes 360; the full one goes back by 340 and passes 180. The
// 720 case keeps both of its whole turns and is at 360 halfway.
INSTANTIATE_TEST_SUITE_P(Modes, Rotation,
                         ::testing::Values(RotateCase{0, 270, engine::RotateMode::Shortest, -45},
                                           RotateCase{0, 270, engine::RotateMode::Full, 135},
                                           RotateCase{350, 10, engine::RotateMode::Shortest, 360},
                                           RotateCase{350, 10, engine::RotateMode::Full, 180},
                                           RotateCase{0, 720, engine::RotateMode::Full, 360},
                                           RotateCase{0, 90, engine::RotateMode::Shortest, 45}));

TEST_F(BareWorld, JumpArcsOnYAndLandsOnItsTarget) {
  // The y here is the height above the starting level of 1, which the check adds back.
  struct Sample {
    double at;
    float x, y;
  };
  struct JumpCase {
    int jumps;
    std::vector<Sample> samples;
  };
  // Each jump is a parabola 4·h·p·(1 - p), with h = 2 and p the fraction of that jump. One jump at
  // 0.25 s gives 4·2·0.25·0.75 = 1.5. With two jumps, 0.25 s is the middle of the first, so 2, and
  // at 0.5 s the box touches down at 0. Meanwhile x runs evenly from 0 to 4.
  const std::vector<JumpCase> cases = {
      {1, {{0.25, 1, 1.5f}, {0.5, 2, 2}, {0.75, 3, 1.5f}}},
      {2, {{0.25, 1, 2}, {0.5, 2, 0}, {0.75, 3, 2}}},
  };
  for (const JumpCase& c : cases) {
    GameObject& box = world().create("box");
    box.set_local_position({0, 1, 0});
    world().tweens().play(Tween(box).jump_to({4, 1, 0}, 2, c.jumps, 1.0f));
    double now = 0;
    for (const Sample& s : c.samples) {
      // The samples hold absolute times but run takes a length, so only the time since the last
      // sample is played.
      run(s.at - now, 100);
      now = s.at;
      EXPECT_NEAR(box.local_position().x, s.x, 1e-3) << c.jumps << " jumps at " << s.at;
      EXPECT_NEAR(box.local_position().y, 1 + s.y, 1e-3) << c.jumps << " jumps at " << s.at;
    }
    run(0.3, 100);
    // Exact equality, because the end must be the target itself and not a sum of steps close to
    // it.
    EXPECT_EQ(box.local_position(), (engine::Vec3{4, 1, 0}));
    world().remove(box);
  }
}

TEST_F(BareWorld, FadeChangesTheWidgetsOpacityAndParentsMultiplyIt) {
  GameObject& panel = world().create("panel");
  auto& panel_widget = panel.add<engine::Widget>();
  GameObject& icon = world().create("icon", &panel);
  auto& icon_widget = icon.add<engine::Widget>();
  icon_widget.set_alpha(0.5f);
  // No ease is given; the 0.75 expected after a quarter of a second is the straight line from 1 to
  // 0.
  world().tweens().play(Tween(panel).fade_to(0, 1.0f));
  run(0.25, 100);
  EXPECT_NEAR(panel_widget.alpha(), 0.75f, 1e-4);
  // The panel's 0.75 times the icon's own 0.5. The tween touches only the panel's alpha.
  EXPECT_NEAR(icon_widget.effective_alpha(), 0.375f, 1e-4);
  run(1.0, 100);
  EXPECT_EQ(panel_widget.alpha(), 0.0f);
  EXPECT_EQ(icon_widget.effective_alpha(), 0.0f);
}

TEST_F(BareWorld, TimelineRunsStepsInTurnOrTogetherAndReportsStartAndEndOnce) {
  GameObject& box = world().create("box");
  GameObject& other = world().create("other");
  int started = 0, completed = 0, called = 0;
  double called_at = -1;
  // The delay fills 0 to 0.1 s and the x move 0.1 to 0.3. The scale and the joined z move both
  // start at 0.3 and end at 0.5 and 0.7. The call waits for the longer of them, so it and the
  // completion fall at 0.7.
  const engine::TweenId id = world().tweens().play(Tween(box)
                                                       .delay(0.1f)
                                                       .move_x(1, 0.2f, Ease::Linear)
                                                       .scale_to(3, 0.2f, Ease::Linear)
                                                       .join()
                                                       .with(other)
                                                       .move_z(2, 0.4f, Ease::Linear)
                                                       .call([&] {
                                                         ++called;
                                                         called_at = world().clock().time;
                                                       })
                                                       .on_start([&] { ++started; })
                                                       .on_complete([&] { ++completed; }));
  run(0.1, 100);
  EXPECT_NEAR(box.local_position().x, 0, 1e-4) << "still in its delay";
  run(0.1, 100);  // 0.2: half of the move
  EXPECT_EQ(started, 1);
  EXPECT_NEAR(box.local_position().x, 0.5f, 1e-3);
  // Exact, as a step that has not begun must not write its value at all.
  EXPECT_EQ(box.local_scale().x, 1.0f) << "the scale waits for the move";
  EXPECT_EQ(other.local_position().z, 0.0f);
  // A tenth of a second into both steps, the scale is 1 + 2·0.1/0.2 = 2 and z is 2·0.1/0.4 = 0.5.
  run(0.2, 100);  // 0.4: scale and the joined move half way
  EXPECT_EQ(box.local_position().x, 1.0f);
  EXPECT_NEAR(box.local_scale().x, 2.0f, 1e-3);
  EXPECT_NEAR(other.local_position().z, 0.5f, 1e-3);
  EXPECT_TRUE(world().tweens().playing(id));
  EXPECT_EQ(completed, 0);
  run(0.4, 100);  // 0.8: done at 0.7
  EXPECT_EQ(box.local_scale().x, 3.0f);
  EXPECT_EQ(other.local_position().z, 2.0f);
  EXPECT_EQ(called, 1);
  // The call can only run on a frame, so it may come up to one frame of 0.01 s late; the rest
  // allows for rounding.
  EXPECT_NEAR(called_at, 0.7, 0.011);
  EXPECT_EQ(started, 1);
  EXPECT_EQ(completed, 1);
  EXPECT_FALSE(world().tweens().playing(id));
  // Joined steps count once, by the longer: 0.1 + 0.2 + 0.4 = 0.7. The length is known without
  // playing the tween.
  EXPECT_NEAR(
      Tween(box).delay(0.1f).move_x(1, 0.2f).scale_to(3, 0.2f).join().move_z(2, 0.4f).duration(),
      0.7f, 1e-6);
}

TEST_F(BareWorld, KilledOrOrphanedTweensStopWithoutCompleting) {
  GameObject& box = world().create("box");
  GameObject& doomed = world().create("doomed");
  int completed = 0;
  const engine::TweenId killed = world().tweens().play(
      Tween(box).move_x(10, 1.0f, Ease::Linear).on_complete([&] { ++completed; }));
  const engine::TweenId orphan = world().tweens().play(
      Tween(doomed).move_x(10, 1.0f, Ease::Linear).on_complete([&] { ++completed; }));
  // Stops both tweens half way, so that neither could have completed before the kill and the
  // removal.
  run(0.5, 100);
  world().tweens().kill(killed);
  world().remove(doomed);
  run(1.0, 100);
  // Half of the way to 10. The second that ran after the kill added nothing.
  EXPECT_NEAR(box.local_position().x, 5, 1e-3) << "stays where the kill found it";
  EXPECT_FALSE(world().tweens().playing(killed));
  EXPECT_FALSE(world().tweens().playing(orphan));
  EXPECT_EQ(completed, 0);
  // Neither tween is still held, whether it was ended by its id or by the loss of its object.
  EXPECT_EQ(world().tweens().count(), 0);

  // A stale id names nothing, even once its slot is reused.
  const engine::TweenId fresh = world().tweens().play(Tween(box).move_x(0, 1.0f));
  world().tweens().kill(killed);
  EXPECT_TRUE(world().tweens().playing(fresh));
}

TEST_F(BareWorld, UnscaledTweenRunsWhileTheGameIsPaused) {
  GameObject& scaled = world().create("scaled");
  GameObject& window = world().create("window");
  // Speed 0 stops scaled time only; the frames that run plays still carry real time for the
  // unscaled tween.
  world().clock().speed = 0;
  world().tweens().play(Tween(scaled).move_x(1, 0.5f, Ease::Linear));
  world().tweens().play(Tween(window).move_x(1, 0.5f, Ease::Linear).unscaled());
  run(0.25, 100);
  EXPECT_EQ(scaled.local_position().x, 0.0f);
  EXPECT_NEAR(window.local_position().x, 0.5f, 1e-3);
}

TEST_F(BareWorld, KeptTweenRestartsFromWhatItsStartCallbackSets) {
  GameObject& box = world().create("box");
  // The 7 shows which starting value is used. Taken at play, it would put x at 4.5 half way; taken
  // after the start callback it is 0, so x is 1.
  box.set_local_position({7, 0, 0});
  int started = 0, completed = 0;
  // The start callback runs before the first step takes its starting value.
  const engine::TweenId id = world().tweens().play(Tween(box)
                                                       .on_start([&] {
                                                         ++started;
                                                         box.set_local_position({});
                                                       })
                                                       .move_x(2, 0.2f, Ease::Linear)
                                                       .keep()
                                                       .on_complete([&] { ++completed; }));
  run(0.1, 100);
  EXPECT_NEAR(box.local_position().x, 1, 1e-3);
  run(0.2, 100);
  EXPECT_EQ(completed, 1);
  // A kept tween that has finished counts as not playing, yet its id still works for the restart
  // below.
  EXPECT_FALSE(world().tweens().playing(id));
  // Moves the box off again: a restart that took its start from here would pass 3.5 half way, not
  // 1.
  box.set_local_position({5, 0, 0});
  world().tweens().restart(id);
  run(0.1, 100);
  EXPECT_EQ(started, 2);
  EXPECT_NEAR(box.local_position().x, 1, 1e-3);
  run(0.2, 100);
  EXPECT_EQ(completed, 2);
}

}  // namespace
}  // namespace engine_tests

namespace engine_tests {
namespace {

TEST_F(BareWorld, CallStepMayPlayAndKillTweensWhileItsTweenRuns) {
  GameObject& box = world().create("box");
  std::vector<GameObject*> others;
  for (int i = 0; i < 40; ++i) others.push_back(&world().create("other"));
  // Declared ahead of the tween because the second timeline's call captures it by reference and
  // needs the id that play returns.
  engine::TweenId self{};
  int completed = 0;
  // The call plays enough tweens to move the running ones in memory, then the timeline goes on.
  self =
      world().tweens().play(Tween(box)
                                .move_x(1, 0.1f, Ease::Linear)
                                .call([&] {
                                  // These plays happen while the box's own tween is being stepped,
                                  // so nothing that step still uses may point into storage the new
                                  // tweens can move.
                                  for (GameObject* o : others) {
                                    world().tweens().play(Tween(*o).move_y(1, 0.1f, Ease::Linear));
                                  }
                                })
                                .move_z(1, 0.1f, Ease::Linear)
                                .on_complete([&] { ++completed; }));
  // Long enough for the box's two moves, and for the others' moves, which only start at about 0.1
  // s.
  run(0.3, 100);
  EXPECT_EQ(box.local_position(), (engine::Vec3{1, 0, 1}));
  EXPECT_EQ(others.back()->local_position().y, 1.0f);
  EXPECT_EQ(completed, 1);

  // A call that ends its own tween stops the timeline there.
  box.set_local_position({});
  // The id is stored when play returns, well before the call runs at 0.1 s, so the call kills its
  // own tween and not the earlier one.
  self = world().tweens().play(Tween(box)
                                   .move_x(1, 0.1f, Ease::Linear)
                                   .call([&] { world().tweens().kill(self); })
                                   .move_z(1, 0.1f, Ease::Linear)
                                   .on_complete([&] { ++completed; }));
  run(0.3, 100);
  // The x move had reached its target before the call ran, and the z move after it never starts.
  EXPECT_EQ(box.local_position(), (engine::Vec3{1, 0, 0}));
  // Still 1 from the first timeline, as a killed one does not complete.
  EXPECT_EQ(completed, 1);
  EXPECT_FALSE(world().tweens().playing(self));
}

}  // namespace
}  // namespace engine_tests

namespace engine_tests {
namespace {

// Every frame of a tween that pulses, slides, turns and fades a widget, with a call between and
// its start and end: what it looks like and when each callback runs.
struct Frames {
  // One entry per frame, so the same index in two films is the same moment of the tween.
  std::vector<engine::Vec3> scale, place, turn;
  std::vector<float> alpha;
  Journal calls;
};

class ReducedMotion : public BareWorld {
 protected:
  // Plays one and the same tween on a new box and records 60 frames. The caller sets the motion
  // choice beforehand; the flag marks the tween as essential.
  Frames film(bool essential);
};

Frames ReducedMotion::film(bool essential) {
  // The local name hides the accessor world(), which is why the accessor is called through this.
  engine::World& world = this->world();
  GameObject& box = world.create("box");
  auto& look = box.add<engine::Widget>();
  box.set_local_scale({0.5f, 0.5f, 1});
  Frames f;
  // A pointer, so that each note reads the frame counter as it stands when the callback runs.
  const auto* frame = &world.clock().frame;
  // Holds a reference to the local f, so the callbacks must be over before film returns. The steps
  // last 0.2 + 0.1 + 0.2 + 0.1 = 0.6 s, which the 60 frames of 0.01 s cover.
  auto note = [&f, frame](const char* what) {
    f.calls.push_back(std::string(what) + " @" + std::to_string(*frame));
  };
  Tween tween(box);
  tween.scale_to(1.2f, 0.1f)
      .join()
      .fade_to(1, 0.2f)
      .scale_to(1, 0.1f)
      .call([note] { note("call"); })
      .move_to({3, 0, 1}, 0.2f)
      .join()
      .rotate_to({0, 0, 90}, 0.2f)
      .move_x(4, 0.1f)
      .on_start([note] { note("start"); })
      .on_complete([note] { note("complete"); });
  if (essential) tween.essential();
  // Set before play, so the fade runs from 0.25 to 1.
  look.set_alpha(0.25f);
  world.tweens().play(std::move(tween));
  for (int i = 0; i < 60; ++i) {
    run(0.01, 100);
    f.scale.push_back(box.local_scale());
    f.place.push_back(box.local_position());
    f.turn.push_back(box.local_rotation());
    f.alpha.push_back(look.alpha());
  }
  return f;
}

TEST_F(ReducedMotion, StandsMovementAtItsEndAndKeepsFadesAndTimes) {
  const Frames moving = film(false);
  world().set_motion_choice(true);
  const Frames still = film(false);
  const Frames essential = film(true);

  // The ends are those of the last step for each property: scale 1 and not the pulse's 1.2, x = 4
  // and not the 3 of move_to.
  const engine::Vec3 end_scale{1, 1, 1}, end_place{4, 0, 1}, end_turn{0, 0, 90};
  EXPECT_NE(moving.scale[2], end_scale) << "unreduced, it grows on its way";
  EXPECT_EQ(moving.scale.back(), end_scale);
  EXPECT_EQ(moving.place.back(), end_place);
  for (std::size_t i = 0; i < still.scale.size(); ++i) {
    EXPECT_EQ(still.scale[i], end_scale) << "frame " << i << ": no growing, no pulse";
    // Place and turn wait for their steps, then stand at the tween's end for them.
    EXPECT_TRUE(still.place[i] == engine::Vec3{} || still.place[i] == end_place) << "frame " << i;
    // Only the two resting values are allowed, so a single frame part of the way fails.
    EXPECT_TRUE(still.turn[i] == engine::Vec3{} || still.turn[i] == end_turn) << "frame " << i;
  }
  EXPECT_EQ(still.place.back(), end_place);
  EXPECT_EQ(still.turn.back(), end_turn);
  // Equal in each frame, not only at the end: reduced motion must leave the fade's timing alone.
  EXPECT_EQ(still.alpha, moving.alpha) << "the fade plays as ever";
  // The same calls on the same frames, counted from each tween's own first frame.
  auto relative = [](const Journal& calls) {
    Journal out;
    // The clock runs on from film to film, so frame numbers are made relative to the start call.
    // Notes at frames 65 and 95 become 0 and 30.
    const int first = std::stoi(calls.front().substr(calls.front().find('@') + 1));
    for (const std::string& c : calls) {
      const std::size_t at = c.find('@');
      out.push_back(c.substr(0, at) + std::to_string(std::stoi(c.substr(at + 1)) - first));
    }
    return out;
  };
  EXPECT_EQ(relative(still.calls), relative(moving.calls));
  EXPECT_EQ(still.calls.size(), 3u);

  // This film was also taken with reduced motion chosen, so only the essential mark explains its
  // match.
  EXPECT_EQ(essential.scale, moving.scale) << "play's own movement is kept";
  EXPECT_EQ(essential.place, moving.place);
}

TEST_F(ReducedMotion, IsThePlayersChoiceElseTheDevicesReadEachFrame) {
  EXPECT_FALSE(world().reduced_motion()) << "a device that asks nothing";
  host.device().set_prefers_reduced_motion(true);
  EXPECT_FALSE(world().reduced_motion()) << "read as the next frame begins";
  // Empties the flag first, so that the true below can only come from the frame that reads the
  // device.
  world().take_dirty();
  run(0.01, 100);
  EXPECT_TRUE(world().reduced_motion());
  EXPECT_TRUE(world().take_dirty()) << "a change of the device's wish is drawn";
  // The device still asks for less motion here. The choice takes effect at once, with no frame in
  // between.
  world().set_motion_choice(false);
  EXPECT_FALSE(world().reduced_motion()) << "the player's choice over the device's";
  host.device().set_prefers_reduced_motion(false);
  world().set_motion_choice(true);
  run(0.01, 100);
  EXPECT_TRUE(world().reduced_motion());
  // Without a choice the device decides again, and it has asked for nothing since the last change.
  world().set_motion_choice(std::nullopt);
  EXPECT_FALSE(world().reduced_motion());

  // A tween under way when motion comes to be reduced stands at its end from then on.
  GameObject& box = world().create("box");
  world().tweens().play(Tween(box).move_x(10, 1.0f, Ease::Linear));
  run(0.3, 100);
  EXPECT_NEAR(box.local_position().x, 3, 1e-3);
  host.device().set_prefers_reduced_motion(true);
  run(0.01, 100);
  // One frame of plain movement would have reached only about 3.1.
  EXPECT_EQ(box.local_position().x, 10.0f);
}

}  // namespace
}  // namespace engine_tests
