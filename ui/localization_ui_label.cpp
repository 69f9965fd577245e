/*
 * Looks up the text of a key and sets it on the label beside it; localize() attaches this
 * component and returns the same label, so the call can wrap the label's creation.
 */
#include "ui/localization_ui_label.h"

#include "engine/game_object.h"
#include "engine/ui/label.h"
#include "ui/localization_manager.h"

namespace numbox {

void LocalizationUILabel::awake() {
  start();
}

void LocalizationUILabel::start() {
  t = object().get<engine::Label>();
  if (t != nullptr) t->set_text(LocalizationManager::G(world(), key));
}

engine::Label& localize(engine::Label& label, std::string key) {
  label.object().add<LocalizationUILabel>(std::move(key));
  return label;
}

}  // namespace numbox
