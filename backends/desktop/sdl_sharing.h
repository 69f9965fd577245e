#pragma once
// Sharing on the desktop: no share sheet here, so the text goes to the clipboard and the game
// says so.
#include <SDL.h>

#include "platform/log.h"
#include "platform/sharing.h"

namespace desktop {

class SdlSharing : public platform::Sharing {
 public:
  explicit SdlSharing(platform::Log& log) : log_(log) {}
  platform::ShareOutcome send_text(const std::string& /*subject*/,
                                   const std::string& text) override {
    if (SDL_SetClipboardText(text.c_str()) != 0) {
      log_.warning(std::string("cannot copy to the clipboard: ") + SDL_GetError());
      return platform::ShareOutcome::Failed;
    }
    return platform::ShareOutcome::Copied;
  }

 private:
  platform::Log& log_;
};

}  // namespace desktop
