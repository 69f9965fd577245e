#pragma once
// The protected store: values in the clear under their own keys, each beside a check record that
// ties it to the build's secrets. A value that fails its check reads as the caller's default, and
// the log says so once per key.
// It is a tamper check, not encryption. One per world (protected_prefs(world)), over whatever
// preference store the world's platform holds at the moment of each call.
#include <array>
#include <set>
#include <string>
#include <string_view>

#include "platform/prefs.h"

namespace platform {
class Log;
}  // namespace platform
namespace engine {
class Random;
class World;
}  // namespace engine

namespace numbox {

class EncryptedPlayerPrefs {
 public:
  // Over one store of its own (a tool, a test, a file read outside a world).
  EncryptedPlayerPrefs(platform::PreferenceStore* store, engine::Random* random,
                       platform::Log* log);
  // Over the store that `*store` names whenever it is used (the platform's slot, which the
  // attract mode points at an overlay while it plays).
  EncryptedPlayerPrefs(platform::PreferenceStore* const* store, engine::Random* random,
                       platform::Log* log);
  EncryptedPlayerPrefs(const EncryptedPlayerPrefs&) = delete;
  EncryptedPlayerPrefs& operator=(const EncryptedPlayerPrefs&) = delete;

  // Secrets; the same in every build, or stored values stop reading back.
  void SetPrivateKey(std::string key);
  void SetKeys(const std::array<std::string, 5>& keys);

  void SetInt(std::string_view key, int value);
  void SetFloat(std::string_view key, float value);
  void SetString(std::string_view key, std::string_view value);
  int GetInt(std::string_view key, int defaultValue = 0) const;
  float GetFloat(std::string_view key, float defaultValue = 0.0f) const;
  std::string GetString(std::string_view key, std::string_view defaultValue = {}) const;
  bool HasKey(std::string_view key) const;
  void DeleteKey(std::string_view key);

  static std::string Md5(std::string_view strToEncrypt);
  void SaveEncryption(std::string_view key, std::string_view type, std::string_view value);
  bool CheckEncryption(std::string_view key, std::string_view type, std::string_view value) const;

  // The value texts the check records sign.
  static std::string IntText(int value);
  static std::string FloatText(float value);

 private:
  platform::PreferenceStore* store() const { return *store_; }
  bool HasSecrets() const;
  bool ReadyToWrite();
  std::string CheckText(std::string_view type, int index, std::string_view value) const;
  int DrawIndex() const;
  // The check, and one line the first time a kept value fails it.
  bool Verified(std::string_view key, std::string_view type, std::string_view value,
                std::string_view fallback) const;
  void Rewritten(std::string_view key);
  void WriteProtected(std::string_view key, platform::PrefValue value, std::string_view type,
                      std::string_view value_text);

  platform::PreferenceStore* own_ = nullptr;
  platform::PreferenceStore* const* store_;
  engine::Random* random_;
  platform::Log* log_;
  std::string privateKey_;
  std::array<std::string, 5> keys_;
  bool warned_ = false;
  mutable std::set<std::string, std::less<>> said_;  // keys whose failed check was told
};

// The protected store of `world`, made on first use; its secrets come from the settings once
// the first scene has read them.
EncryptedPlayerPrefs& protected_prefs(engine::World& world);

}  // namespace numbox
