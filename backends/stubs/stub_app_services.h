#pragma once
// App services that are not there: the dependency check answers "unavailable" at once.
#include "platform/app_services.h"

namespace headless {

class StubAppServices : public platform::AppServices {
 public:
  void check_dependencies(std::function<void(bool available, std::string status)> done) override {
    ++checks_;
    if (done) done(false, "unavailable");
  }

  int checks() const { return checks_; }

 private:
  int checks_ = 0;
};

}  // namespace headless
