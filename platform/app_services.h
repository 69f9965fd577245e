#pragma once
// The app-services SDK: a dependency check at start-up whose result is only logged.
#include <functional>
#include <string>

namespace platform {

class AppServices {
 public:
  virtual ~AppServices() = default;
  virtual void check_dependencies(std::function<void(bool available, std::string status)> done) = 0;
};

}  // namespace platform
