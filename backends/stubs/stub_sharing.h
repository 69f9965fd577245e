#pragma once
// Sharing that only records what would have been sent, and answers as a share sheet would (or
// as a test chooses).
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

  platform::ShareOutcome send_text(const std::string& subject, const std::string& text) override {
    sent_.push_back({subject, text});
    return outcome_;
  }
  bool has_app_store() const override { return app_store_; }

  void set_outcome(platform::ShareOutcome outcome) { outcome_ = outcome; }
  void set_app_store(bool on) { app_store_ = on; }
  const std::vector<Message>& sent() const { return sent_; }

 private:
  platform::ShareOutcome outcome_ = platform::ShareOutcome::Sheet;
  bool app_store_ = false;
  std::vector<Message> sent_;
};

}  // namespace headless
