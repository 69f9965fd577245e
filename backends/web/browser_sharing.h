#pragma once
// Sharing in the browser: the page's share sheet where the browser has one, else a copy to the
// clipboard that the game says it made.
#include "platform/sharing.h"

namespace web {

class BrowserSharing : public platform::Sharing {
 public:
  platform::ShareOutcome send_text(const std::string& subject, const std::string& text) override;
};

}  // namespace web
