#include "ui/localization_manager.h"

#include <nlohmann/json.hpp>

#include "core/app_data_read.h"
#include "core/read_json.h"
#include "engine/game_object.h"
#include "engine/single_instance.h"
#include "engine/world.h"
#include "platform/device.h"
#include "platform/log.h"

namespace numbox {

engine::Ref<LocalizationManager> LocalizationManager::instance;

namespace {
bool is_korean(const std::string& language) {
  return language.rfind("ko", 0) == 0;
}
}  // namespace

void LocalizationManager::awake() {
  // The first manager keeps its table; a later copy of the first scene brings nothing new.
  engine::claim_single_instance(instance, *this);
  object().set_persistent(true);
}

void LocalizationManager::start() {
  if (instance.get() != this) return;
  ReadJson::INSTANCE(world());  // the stage catalogue starts its load when its reader starts
  const platform::Device* device = world().platform().device;
  const bool korean = device != nullptr && is_korean(device->language());
  LoadLocalizedText(korean ? kKoreanTextFile : kEnglishTextFile);
  world().log().plain(korean ? "This system is in Korean. " : "This system is in English. ");
}

std::string LocalizationManager::G(std::string_view key) {
  const LocalizationManager* m = instance.get();
  if (m == nullptr) return "Localized text not found";
  return m->GetLocalizedValue(key);
}

std::string LocalizationManager::GetLocalizedValue(std::string_view key) const {
  const auto it = localizedText.find(std::string(key));
  if (it != localizedText.end()) return it->second;
  return keys_as_texts_ ? std::string(key) : missingTextString;
}

void LocalizationManager::LoadLocalizedText(const std::string& fileName) {
  localizedText.clear();
  start_sequence(read_app_data(
      *this, fileName, [this, fileName](const std::string& text) { Loaded(fileName, text); }));
}

void LocalizationManager::Loaded(const std::string& fileName, const std::string& text) {
  if (Interpret(text)) return;
  // The start-up gate waits for the ready flag, so a bad file must still end in ready.
  const char* why = text.empty() ? "cannot be read" : "is not a table of \"items\"";
  if (!tried_other_) {
    tried_other_ = true;
    const std::string other = fileName == kKoreanTextFile ? kEnglishTextFile : kKoreanTextFile;
    world().log().error(fileName + ": " + why + "; the texts come from " + other);
    LoadLocalizedText(other);
    return;
  }
  world().log().error(fileName + ": " + why + "; texts show their keys");
  keys_as_texts_ = true;
  isReady = true;
}

bool LocalizationManager::Interpret(const std::string& text) {
  const nlohmann::json doc = nlohmann::json::parse(text, nullptr, false);
  if (doc.is_discarded() || !doc.is_object() || !doc.contains("items") ||
      !doc["items"].is_array()) {
    return false;
  }
  int skipped = 0;
  for (const nlohmann::json& item : doc["items"]) {
    if (!item.is_object() || !item.contains("key") || !item["key"].is_string() ||
        !item.contains("value") || !item["value"].is_string()) {
      ++skipped;
      continue;
    }
    // A repeated key keeps its first text.
    if (!localizedText.emplace(item["key"].get<std::string>(), item["value"].get<std::string>())
             .second) {
      ++skipped;
    }
  }
  if (skipped > 0) {
    world().log().warning(
        "localised texts: " + std::to_string(skipped) +
        " item(s) without a text key and value, or with a repeated key, left out");
  }
  isReady = true;
  return true;
}

}  // namespace numbox
