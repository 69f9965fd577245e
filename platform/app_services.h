#pragma once
// The app-services SDK: a dependency check at start-up whose result is only logged.
#include <string>

#include "base/callback.h"

namespace platform {

class AppServices {
 public:
  virtual ~AppServices() = default;
  virtual void check_dependencies(
      engine::Callback<void(bool available, std::string status)> done) = 0;
};

}  // namespace platform
