#pragma once
// App services with nothing to resolve: the dependency check answers "available" at once, or
// what a test sets.
#include "platform/app_services.h"

namespace headless {

class StubAppServices : public platform::AppServices {
 public:
  void check_dependencies(
      engine::Callback<void(bool available, std::string status)> done) override {
    ++checks_;
    if (done) done(available_, available_ ? "available" : status_);
  }

  int checks() const { return checks_; }
  void answer_unavailable(std::string status) {
    available_ = false;
    status_ = std::move(status);
  }

 private:
  int checks_ = 0;
  bool available_ = true;
  std::string status_;
};

}  // namespace headless
