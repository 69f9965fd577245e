#pragma once
// Delayed calls and timed sequences, each owned by an object: removing the object (or ending
// its scene) drops them.
#include <vector>

#include "base/callback.h"
#include "engine/handle.h"
#include "engine/sequence.h"

namespace engine {

struct Clock;
class World;

class Scheduler {
 public:
  explicit Scheduler(World& world) : world_(world) {}
  void call_later(ObjectId owner, double due, Callback<void()> call);
  void start(ObjectId owner, Sequence sequence);
  // Runs the calls that are due, then resumes the sequences whose wait is over.
  void run_due();
  void drop_orphans();
  int pending_calls() const { return static_cast<int>(calls_.size()); }
  int running_sequences() const { return static_cast<int>(sequences_.size()); }
  // Real seconds to the next due call or timed wait at the clock's speed; 0 while a sequence
  // waits on frames or a condition, infinity when nothing waits.
  double still_for() const;

 private:
  struct Call {
    ObjectId owner;
    double due;
    long long order;
    Callback<void()> call;
  };
  struct Running {
    ObjectId owner;
    Sequence sequence;
  };
  // Resumes until the next wait; false once the sequence has ended.
  bool resume(Running& running);
  enum class WaitState { Waiting, Over, Failed };
  WaitState wait_state(Running& running);
  void begin_wait(Sequence::promise_type& promise);

  World& world_;
  std::vector<Call> calls_;
  std::vector<Running> sequences_;
  long long order_ = 0;
};

}  // namespace engine
