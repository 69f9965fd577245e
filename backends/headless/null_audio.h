#pragma once
// Audio that plays nothing and records what it was asked to play.
#include <vector>

#include "platform/audio.h"

namespace headless {

class NullAudio : public platform::Audio {
 public:
  void play(platform::Sound sound) override { played_.push_back(sound); }

  const std::vector<platform::Sound>& played() const { return played_; }
  void clear() { played_.clear(); }

 private:
  std::vector<platform::Sound> played_;
};

}  // namespace headless
