#pragma once
// A shipped data value that cannot be read. It stops the operation that needed it; the runtime
// logs the message (file, stage and field) and the rest of the game runs on.
#include <stdexcept>
#include <string>

namespace numbox {

class DataError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

}  // namespace numbox
