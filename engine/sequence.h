#pragma once
// Timed sequences written as coroutines: `co_await wait_seconds(0.5f)`, `co_await next_frame()`,
// `co_await wait_until([&] { return ready; })`.
#include <exception>
#include <type_traits>
#include <utility>

#include "base/callback.h"
#include "engine/coro.h"

namespace engine {

struct SequenceWait {
  enum class Kind { None, Seconds, RealSeconds, Frames, Condition };
  Kind kind = Kind::None;
  double until = 0;  // Seconds, RealSeconds: clock value to reach (set when the wait begins)
  float seconds = 0;
  int frames = 0;
  Callback<bool()> condition;
};

class Sequence {
 public:
  struct promise_type {
    SequenceWait wait;
    Sequence get_return_object() {
      return Sequence(coro::coroutine_handle<promise_type>::from_promise(*this));
    }
    coro::suspend_always initial_suspend() noexcept { return {}; }
    coro::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    // The game raises nothing: a sequence stops on bad data through World::fail and co_return.
    void unhandled_exception() { std::terminate(); }
  };
  using Handle = coro::coroutine_handle<promise_type>;

  Sequence() = default;
  explicit Sequence(Handle h) : handle_(h) {}
  Sequence(Sequence&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
  Sequence& operator=(Sequence&& other) noexcept {
    if (this != &other) {
      reset();
      handle_ = std::exchange(other.handle_, {});
    }
    return *this;
  }
  ~Sequence() { reset(); }

  Handle handle() const { return handle_; }
  bool done() const { return !handle_ || handle_.done(); }

 private:
  void reset() {
    if (handle_) handle_.destroy();
    handle_ = {};
  }
  Handle handle_{};
};

struct SequenceAwaiter {
  SequenceWait wait;
  bool await_ready() const noexcept { return false; }
  void await_suspend(Sequence::Handle h) { h.promise().wait = std::move(wait); }
  void await_resume() const noexcept {}
};

// Waits this much game time (scaled by the clock's speed factor).
inline SequenceAwaiter wait_seconds(float seconds) {
  SequenceWait w;
  w.kind = SequenceWait::Kind::Seconds;
  w.seconds = seconds;
  return {std::move(w)};
}
// Waits this much unscaled time.
inline SequenceAwaiter wait_real_seconds(float seconds) {
  SequenceWait w;
  w.kind = SequenceWait::Kind::RealSeconds;
  w.seconds = seconds;
  return {std::move(w)};
}
inline SequenceAwaiter wait_frames(int frames) {
  SequenceWait w;
  w.kind = SequenceWait::Kind::Frames;
  w.frames = frames;
  return {std::move(w)};
}
inline SequenceAwaiter next_frame() {
  return wait_frames(1);
}
// Checked once a frame. GCC 12 destroys a temporary made in a co_await operand twice, so a
// condition written in place must own nothing: capture pointers or references, never a
// shared_ptr or a string by value.
template <class Condition>
SequenceAwaiter wait_until(Condition condition) {
  static_assert(std::is_trivially_destructible_v<Condition>,
                "a wait_until condition may capture only pointers, references and plain values");
  SequenceWait w;
  w.kind = SequenceWait::Kind::Condition;
  w.condition = Callback<bool()>(std::move(condition));
  return {std::move(w)};
}

}  // namespace engine
