#pragma once
// Short sound effects of the game. The device's global audio pause silences them all.
namespace platform {

enum class Sound { BoxPlus, BoxMinus, Star, DoorCleared, DoorFailed, Button };

class Audio {
 public:
  virtual ~Audio() = default;
  virtual void play(Sound sound) = 0;
};

}  // namespace platform
