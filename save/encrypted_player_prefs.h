#pragma once
// The protected store: values in the clear under their own keys, each beside a check record that
// ties it to the build's secrets. A value that fails its check reads as the caller's default.
// It is a tamper check, not encryption.
#include <array>
#include <string>
#include <string_view>

namespace platform {
class PreferenceStore;
class Log;
}  // namespace platform
namespace engine {
class Random;
}

namespace numbox {

class EncryptedPlayerPrefs {
 public:
  // The store, the random source for the key index, and the log this process uses.
  static void Bind(platform::PreferenceStore* store, engine::Random* random, platform::Log* log);
  static bool Bound();

  // Secrets; the same in every build, or stored values stop reading back.
  static void SetPrivateKey(std::string key);
  static void SetKeys(const std::array<std::string, 5>& keys);

  static void SetInt(std::string_view key, int value);
  static void SetFloat(std::string_view key, float value);
  static void SetString(std::string_view key, std::string_view value);
  static int GetInt(std::string_view key, int defaultValue = 0);
  static float GetFloat(std::string_view key, float defaultValue = 0.0f);
  static std::string GetString(std::string_view key, std::string_view defaultValue = {});
  static bool HasKey(std::string_view key);
  static void DeleteKey(std::string_view key);

  static std::string Md5(std::string_view strToEncrypt);
  static void SaveEncryption(std::string_view key, std::string_view type, std::string_view value);
  static bool CheckEncryption(std::string_view key, std::string_view type, std::string_view value);

  // The value texts the check records sign.
  static std::string IntText(int value);
  static std::string FloatText(float value);
};

}  // namespace numbox
