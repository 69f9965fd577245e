#pragma once
// The game's short sounds synthesised with WebAudio. Silent while the game pauses audio or the
// page is hidden; the browser lets sound start only after the first touch or key.
#include "platform/audio.h"

namespace web {

class WebAudio : public platform::Audio {
 public:
  void play(platform::Sound sound) override;
  // The two reasons for silence, kept apart so that showing the page again does not undo the
  // game's own pause.
  void set_game_paused(bool paused);
  void set_page_hidden(bool hidden);
  bool game_paused() const { return game_paused_; }

 private:
  void apply();
  bool game_paused_ = false;
  bool page_hidden_ = false;
};

}  // namespace web
