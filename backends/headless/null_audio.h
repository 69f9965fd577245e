#pragma once
// Audio that plays nothing and records what it was asked to play.
#include <vector>

#include "platform/audio.h"

namespace headless {

class NullAudio : public platform::Audio {
 public:
  void play(platform::Sound sound, int step) override {
    played_.push_back(sound);
    steps_.push_back(step);
  }

  const std::vector<platform::Sound>& played() const { return played_; }
  // The step of each sound played, beside `played()`.
  const std::vector<int>& steps() const { return steps_; }
  void clear() {
    played_.clear();
    steps_.clear();
  }

 private:
  std::vector<platform::Sound> played_;
  std::vector<int> steps_;
};

}  // namespace headless
