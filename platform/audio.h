#pragma once
// Short sound effects of the game. The device's global audio pause silences them all.
namespace platform {

enum class Sound {
  BoxPlus,
  BoxMinus,
  Star,
  DoorCleared,
  DoorFailed,  // the door reached with the wrong number
  Button,
  PerfectClear,
  OutOfMoves,
  Opening,
  Title,
  ShopBuy,
  ShopRefused,
  TallyStar,  // the result window's stars, one by one
  TallyGem,   // the result window's gem count
  Hint,
  StageSelect,
};
inline constexpr int kSoundCount = int(Sound::StageSelect) + 1;

class Audio {
 public:
  virtual ~Audio() = default;
  // `step` raises a cue that climbs (a run of Plus boxes, the second and third star); 0 is its
  // home pitch.
  virtual void play(Sound sound, int step) = 0;
  void play(Sound sound) { play(sound, 0); }
};

}  // namespace platform
