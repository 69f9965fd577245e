/*
 * Keeps delayed calls and suspended coroutines, and runs each once the world's clock or a
 * condition says its wait is over. A sequence runs through resume() up to its next co_await, whose
 * awaiter leaves the wait in the promise; begin_wait() turns that into an absolute clock value,
 * and wait_state() tests it in later run_due() passes. Work whose owner is gone is dropped, and
 * game code runs inside the world's guard, so a failing sequence ends there.
 */
#include "engine/scheduler.h"

#include <algorithm>
#include <limits>

#include "base/sort.h"
#include "engine/game_object.h"
#include "engine/world.h"

namespace engine {

namespace {
// An object marked for removal still resolves, but counts as dead here, so none of its work runs
// in between.
bool owner_alive(const World& world, ObjectId id) {
  const GameObject* o = world.resolve(id);
  return o != nullptr && !o->removal_pending();
}
}  // namespace

// `due` is game time, not a delay; order_ lets calls with equal due times run in the order they
// were made.
void Scheduler::call_later(ObjectId owner, double due, Callback<void()> call) {
  calls_.push_back({owner, due, order_++, std::move(call)});
}

// Runs the sequence at once, inside the caller, up to its first wait. One that ends or fails
// before waiting is never stored.
void Scheduler::start(ObjectId owner, Sequence sequence) {
  if (sequence.done()) return;
  Running running{owner, std::move(sequence)};
  if (resume(running)) sequences_.push_back(std::move(running));
}

void Scheduler::begin_wait(Sequence::promise_type& p) {
  const Clock& clock = world_.clock();
  switch (p.wait.kind) {
    case SequenceWait::Kind::Seconds:
      p.wait.until = clock.time + p.wait.seconds;
      break;
    case SequenceWait::Kind::RealSeconds:
      p.wait.until = clock.unscaled_time + p.wait.seconds;
      break;
    case SequenceWait::Kind::Frames:
      p.wait.until = static_cast<double>(clock.frame + p.wait.frames);
      break;
    // None and Condition have no clock value to reach.
    default:
      break;
  }
}

Scheduler::WaitState Scheduler::wait_state(Running& running) {
  const Clock& clock = world_.clock();
  Sequence::promise_type& p = running.sequence.handle().promise();
  auto over = [](bool done) { return done ? WaitState::Over : WaitState::Waiting; };
  switch (p.wait.kind) {
    case SequenceWait::Kind::None:
      return WaitState::Over;
    case SequenceWait::Kind::Seconds:
      return over(clock.reached(p.wait.until));
    case SequenceWait::Kind::RealSeconds:
      return over(clock.reached_unscaled(p.wait.until));
    case SequenceWait::Kind::Frames:
      return over(clock.frame >= static_cast<long long>(p.wait.until));
    case SequenceWait::Kind::Condition: {
      // A condition that fails stops its sequence: nothing after the wait may run.
      WaitState state = WaitState::Failed;
      if (!world_.guard("sequence condition", world_.resolve(running.owner),
                        [&] { state = over(p.wait.condition()); })) {
        return WaitState::Failed;
      }
      return state;
    }
  }
  return WaitState::Over;
}

bool Scheduler::resume(Running& running) {
  auto handle = running.sequence.handle();
  // Clears the finished wait, so a suspension that sets none reads as None and is over at the next
  // check.
  handle.promise().wait = {};
  // A sequence that fails is over: nothing after its failure may run.
  if (!world_.guard("sequence", world_.resolve(running.owner), [&] { handle.resume(); }))
    return false;
  if (handle.done()) return false;
  // The new wait counts from the current clock, not from the old target: a 0.5 s wait due at 1.0
  // but resumed at 1.25 is followed by one ending at 1.75.
  begin_wait(handle.promise());
  return true;
}

double Scheduler::still_for() const {
  const Clock& clock = world_.clock();
  // Game time at a speed of 0 (a paused game) never comes.
  const auto in_game_time = [&clock](double due) {
    // Converts game time to real time: due 12 at time 10 and speed 2 is 1 second away. Overdue
    // work gives 0.
    return clock.speed > 0 ? std::max(0.0, (due - clock.time) / clock.speed)
                           : std::numeric_limits<double>::infinity();
  };
  double still = std::numeric_limits<double>::infinity();
  for (const Call& c : calls_) still = std::min(still, in_game_time(c.due));
  for (const Running& r : sequences_) {
    const SequenceWait& wait = r.sequence.handle().promise().wait;
    switch (wait.kind) {
      case SequenceWait::Kind::Seconds:
        still = std::min(still, in_game_time(wait.until));
        break;
      case SequenceWait::Kind::RealSeconds:
        still = std::min(still, std::max(0.0, wait.until - clock.unscaled_time));
        break;
      default:
        // Frame and condition waits need checking every frame, so no idle time can be promised.
        return 0;
    }
  }
  return still;
}

void Scheduler::run_due() {
  // Calls first, oldest due first; calls made now wait for a later frame.
  const Clock& clock = world_.clock();
  // Due calls are moved out before any runs, because a running call may add to calls_ and
  // invalidate its iterators.
  std::vector<Call> due;
  for (auto it = calls_.begin(); it != calls_.end();) {
    if (!owner_alive(world_, it->owner)) {
      it = calls_.erase(it);
    } else if (clock.reached(it->due)) {
      due.push_back(std::move(*it));
      it = calls_.erase(it);
    } else {
      ++it;
    }
  }
  engine::sort(due.begin(), due.end(), [](const Call& a, const Call& b) {
    return a.due != b.due ? a.due < b.due : a.order < b.order;
  });
  for (Call& c : due) {
    // Checked again because an earlier call in this batch may have removed the owner.
    if (owner_alive(world_, c.owner)) world_.guard("delayed call", world_.resolve(c.owner), c.call);
  }

  // Sequences started during this stage begin their waits from now, so take the list first.
  std::vector<Running> current;
  // Sequences started by the calls above are already in this list and are checked in this pass;
  // those started by a resumed sequence land in the emptied sequences_ and wait for the next.
  current.swap(sequences_);
  std::vector<Running> kept;
  for (Running& r : current) {
    if (!owner_alive(world_, r.owner)) continue;
    const WaitState state = wait_state(r);
    if (state == WaitState::Failed) continue;
    if (state == WaitState::Waiting) {
      kept.push_back(std::move(r));
      continue;
    }
    if (resume(r)) kept.push_back(std::move(r));
  }
  // New sequences go behind the surviving older ones, which keeps the resume order stable.
  for (Running& r : sequences_) kept.push_back(std::move(r));
  sequences_.swap(kept);
}

// Erasing a Running also destroys its coroutine frame, and with it the locals of the suspended
// sequence.
void Scheduler::drop_orphans() {
  std::erase_if(calls_, [this](const Call& c) { return !owner_alive(world_, c.owner); });
  std::erase_if(sequences_, [this](const Running& r) { return !owner_alive(world_, r.owner); });
}

}  // namespace engine
