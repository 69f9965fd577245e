#pragma once
// Reading the data files shipped with the app. Asynchronous: the completion runs on the main loop
// in a later frame, from poll(); a file that cannot be read gives the empty text.
#include <string>

#include "base/callback.h"

namespace platform {

class DataFiles {
 public:
  using Done = engine::Callback<void(std::string text)>;
  virtual ~DataFiles() = default;
  virtual void read(const std::string& name, Done done) = 0;
  // Called once a frame by the main loop; runs the completions that are due.
  virtual void poll() = 0;
  // Reads still waiting for their completion.
  virtual int pending() const = 0;
};

}  // namespace platform
