#pragma once
// For the services' implementations: answers held back until the next poll, so a handler never runs
// inside the request that it answers.
#include <utility>
#include <vector>

#include "base/callback.h"

namespace platform {

class AnswerQueue {
 public:
  void push(engine::Callback<void()> answer) { waiting_.push_back(std::move(answer)); }
  // Runs the answers queued before this call; those they queue wait for the next poll.
  void poll() {
    std::vector<engine::Callback<void()>> due;
    due.swap(waiting_);
    for (auto& answer : due) answer();
  }
  bool pending() const { return !waiting_.empty(); }

 private:
  std::vector<engine::Callback<void()>> waiting_;
};

}  // namespace platform
