#pragma once
// The Korean or English text table, chosen once by the device language, loaded in the first
// scene and kept for the whole run. G(world, key) is the lookup every screen uses.
#include <map>
#include <string>
#include <string_view>

#include "core/texts_ready.h"
#include "engine/behaviour.h"
#include "engine/handle.h"

namespace engine {
class World;
}

namespace numbox {

inline constexpr const char* kKoreanTextFile = "localizedText_Quenby_kor.json";
inline constexpr const char* kEnglishTextFile = "localizedText_Quenby_en.json";

class LocalizationManager : public TextsReady {
 public:
  ENGINE_KIND(LocalizationManager, TextsReady);
  LocalizationManager() : missingTextString("Localized text not found") {}

  // The one of this world (context/game_context.h); null when there is none.
  static LocalizationManager* instance(const engine::World& world);

  void awake() override;
  void start() override;

  // The text of `key` in the current language; "Localized text not found" when there is none.
  static std::string G(const engine::World& world, std::string_view key);
  // Whether the current table holds `key`.
  static bool Has(const engine::World& world, std::string_view key);
  std::string GetLocalizedValue(std::string_view key) const;
  bool GetIsReady() const { return isReady; }
  bool texts_ready() const override { return isReady; }

  void LoadLocalizedText(const std::string& fileName);
  // Enters a file's items into the table and sets the ready flag; false when the text is not a
  // table of items (the table then stays as it was and the flag unset).
  bool Interpret(const std::string& text);

  std::map<std::string, std::string> localizedText;
  bool isReady = false;
  std::string missingTextString;

 private:
  void Loaded(const std::string& fileName, const std::string& text);
  // The same, naming the file in the warning about left-out items.
  bool Interpret(const std::string& fileName, const std::string& text);
  bool tried_other_ = false;
};

}  // namespace numbox
