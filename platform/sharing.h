#pragma once
// Sharing: a send intent with subject and text (addresses go through Device::open_url).
#include <string>

namespace platform {

class Sharing {
 public:
  virtual ~Sharing() = default;
  virtual void send_text(const std::string& subject, const std::string& text) = 0;
};

}  // namespace platform
