#pragma once
// Shows the text of `key` on the label of its own object: as it first wakes, so no frame shows
// the key, and again before its first frame (the texts may have arrived in between).
#include <string>

#include "engine/behaviour.h"
#include "engine/handle.h"

namespace engine {
class Label;
}

namespace numbox {

class LocalizationUILabel : public engine::Behaviour {
 public:
  ENGINE_KIND(LocalizationUILabel, engine::Behaviour);
  explicit LocalizationUILabel(std::string key = {}) : key(std::move(key)) {}
  void awake() override;
  void start() override;

  std::string key;
  engine::Ref<engine::Label> t;
};

// Gives `label` the text of `key` through a LocalizationUILabel on its object.
engine::Label& localize(engine::Label& label, std::string key);

}  // namespace numbox
