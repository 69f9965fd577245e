#pragma once
// Sharing that only records what would have been sent.
#include <string>
#include <vector>

#include "platform/sharing.h"

namespace headless {

class StubSharing : public platform::Sharing {
 public:
  struct Message {
    std::string subject;
    std::string text;
  };

  void send_text(const std::string& subject, const std::string& text) override {
    sent_.push_back({subject, text});
  }

  const std::vector<Message>& sent() const { return sent_; }

 private:
  std::vector<Message> sent_;
};

}  // namespace headless
