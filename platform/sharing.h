#pragma once
// Sharing: a send intent with subject and text. Addresses go through Device::open_url.
#include <string>

namespace platform {

// How a send reached the player: the device's share sheet, or a copy to the clipboard that the
// game says it made.
enum class ShareOutcome { Sheet, Copied, Failed };

class Sharing {
 public:
  virtual ~Sharing() = default;
  virtual ShareOutcome send_text(const std::string& subject, const std::string& text) = 0;
  // Whether the device has an app store that a store page address opens in.
  virtual bool has_app_store() const { return false; }
};

}  // namespace platform
