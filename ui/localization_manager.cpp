/*
 * Loads one of two JSON text files into a map and answers key lookups from it. start() picks the
 * file by the device language; the read runs as a sequence whose callback passes the text through
 * Loaded to Interpret. If that fails, the other file is tried once, and a second failure still
 * raises the ready flag. Lookups that find no entry give the missing-text string.
 */
#include "ui/localization_manager.h"

#include "base/language.h"
#include "context/game_context.h"
#include "core/app_data_read.h"
#include "core/read_json.h"
#include "engine/game_object.h"
#include "engine/single_instance.h"
#include "engine/world.h"
#include "json/json_text.h"
#include "platform/device.h"
#include "platform/log.h"

namespace numbox {

LocalizationManager* LocalizationManager::instance(const engine::World& world) {
  return game(world).localization.get();
}

void LocalizationManager::awake() {
  // The first manager keeps its table; a later copy of the first scene brings nothing new.
  engine::claim_single_instance(game(world()).localization, *this);
  object().set_persistent(true);
}

void LocalizationManager::start() {
  // A copy that did not win the place in awake() stops here, so it starts no second load.
  if (instance(world()) != this) return;
  // Two loads of the catalogue: this one, and the reader's own when it first runs.
  ReadJson::INSTANCE(world())->ReadMapData();
  const platform::Device* device = world().platform().device;
  // Without a device the language counts as not Korean, and the English file is loaded.
  const bool korean = device != nullptr && is_korean(device->language());
  LoadLocalizedText(korean ? kKoreanTextFile : kEnglishTextFile);
  world().log().plain(korean ? "This system is in Korean. " : "This system is in English. ");
}

std::string LocalizationManager::G(const engine::World& world, std::string_view key) {
  const LocalizationManager* m = instance(world);
  // With no manager there is no missingTextString to read, so the words are spelled out here.
  if (m == nullptr) return "Localized text not found";
  return m->GetLocalizedValue(key);
}

bool LocalizationManager::Has(const engine::World& world, std::string_view key) {
  const LocalizationManager* m = instance(world);
  return m != nullptr && m->localizedText.count(std::string(key)) > 0;
}

std::string LocalizationManager::GetLocalizedValue(std::string_view key) const {
  const auto it = localizedText.find(std::string(key));
  if (it != localizedText.end()) return it->second;
  return missingTextString;
}

void LocalizationManager::LoadLocalizedText(const std::string& fileName) {
  // Interpret keeps a key's first text, so entries left from an earlier file would win over the
  // new ones if they were not cleared first.
  localizedText.clear();
  start_sequence(read_app_data(
      *this, fileName, [this, fileName](const std::string& text) { Loaded(fileName, text); }));
}

void LocalizationManager::Loaded(const std::string& fileName, const std::string& text) {
  if (Interpret(fileName, text)) return;
  // The start-up gate waits for the ready flag, so a bad file must still end in ready.
  const char* why = text.empty() ? "cannot be read" : "is not a table of \"items\"";
  // The flag is never reset, which limits the fallback to one and stops two bad files from loading
  // each other in turn. A bad Korean file leads to the English one; if that fails too, the manager
  // becomes ready with an empty table.
  if (!tried_other_) {
    tried_other_ = true;
    const std::string other = fileName == kKoreanTextFile ? kEnglishTextFile : kKoreanTextFile;
    world().log().error(fileName + ": " + why + "; the texts come from " + other);
    LoadLocalizedText(other);
    return;
  }
  world().log().error(fileName + ": " + why + "; every text shows \"" + missingTextString + "\"");
  isReady = true;
}

bool LocalizationManager::Interpret(const std::string& text) {
  return Interpret("localised texts", text);
}

bool LocalizationManager::Interpret(const std::string& fileName, const std::string& text) {
  const json::JsonText read = json::parse_json_text(text);
  const json::Value* items = json::member(read.document, "items");
  // Checked before anything is entered, so a false return leaves both table and flag untouched.
  if (!read.ok() || items == nullptr || !items->IsArray()) return false;
  int skipped = 0;
  for (const json::Value& item : items->GetArray()) {
    const json::Value* key = json::member(item, "key");
    const json::Value* value = json::member(item, "value");
    if (key == nullptr || !key->IsString() || value == nullptr || !value->IsString()) {
      ++skipped;
      continue;
    }
    // A repeated key keeps its first text.
    if (!localizedText.emplace(json::text_of(*key), json::text_of(*value)).second) {
      // A key already in the table from an earlier call counts as repeated too. With an empty
      // table, ten items of which one lacks a value and one repeats a key give eight entries and a
      // warning that says 2.
      ++skipped;
    }
  }
  if (skipped > 0) {
    world().log().warning(
        fileName + ": " + std::to_string(skipped) +
        " item(s) without a text key and value, or with a repeated key, left out");
  }
  // An empty array, or one whose items were all skipped, still counts as a table and ends in
  // ready.
  isReady = true;
  return true;
}

}  // namespace numbox
