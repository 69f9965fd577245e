#pragma once
// The game's sounds through Web Audio, from the one tone table: each partial an oscillator with
// its gain scheduled, into the master gain and a compressor as the limiter. Silent while the game
// pauses audio or the page is hidden (playing tones fade out and are dropped); the browser lets
// sound start only after the first touch or key.
#include "platform/audio.h"

namespace web {

class WebAudio : public platform::Audio {
 public:
  void play(platform::Sound sound, int step) override;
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
