#include "save/encrypted_player_prefs.h"

#include <cmath>
#include <cstdio>
#include <vector>

#include "engine/md5.h"
#include "engine/random.h"
#include "platform/log.h"
#include "platform/prefs.h"

namespace numbox {

namespace {

struct State {
  platform::PreferenceStore* store = nullptr;
  engine::Random* random = nullptr;
  platform::Log* log = nullptr;
  std::string privateKey;
  std::array<std::string, 5> keys;
  bool warned = false;
};

State& state() {
  static State s;
  return s;
}

std::string check_key(std::string_view key) {
  return std::string(key) + "_encryption_check";
}
std::string index_key(std::string_view key) {
  return std::string(key) + "_used_key";
}

bool has_secrets() {
  const State& s = state();
  if (s.privateKey.empty()) return false;
  for (const auto& k : s.keys) {
    if (k.empty()) return false;
  }
  return true;
}

// Without its secrets the store could only write records that never verify again, so it
// writes nothing and keeps what is saved.
bool ready_to_write() {
  State& s = state();
  if (s.store == nullptr) return false;
  if (has_secrets()) return true;
  if (!s.warned && s.log != nullptr) {
    s.log->error("protected store: no keys configured; nothing is written");
    s.warned = true;
  }
  return false;
}

std::string check_text(std::string_view type, int index, std::string_view value) {
  const State& s = state();
  std::string text(type);
  text += '_';
  text += s.privateKey;
  text += '_';
  text += s.keys[static_cast<std::size_t>(index)];
  text += '_';
  text += value;
  return text;
}

int draw_index() {
  State& s = state();
  const float r = s.random != nullptr ? s.random->value01() : 0.0f;
  const int i = static_cast<int>(std::floor(r * 5.0f));
  return i < 0 ? 0 : i > 4 ? 4 : i;
}

// Value, digest and index land as one batch: a crash never leaves half a record.
void write_protected(std::string_view key, platform::PrefValue value, std::string_view type,
                     std::string_view value_text) {
  if (!ready_to_write()) return;
  const int index = draw_index();
  const std::string digest = EncryptedPlayerPrefs::Md5(check_text(type, index, value_text));
  std::vector<platform::PrefEntry> batch;
  batch.push_back({std::string(key), std::move(value)});
  batch.push_back({check_key(key), digest});
  batch.push_back({index_key(key), index});
  state().store->write_batch(batch);
}

}  // namespace

void EncryptedPlayerPrefs::Bind(platform::PreferenceStore* store, engine::Random* random,
                                platform::Log* log) {
  State& s = state();
  s.store = store;
  s.random = random;
  s.log = log;
  s.warned = false;
}

bool EncryptedPlayerPrefs::Bound() {
  return state().store != nullptr;
}

void EncryptedPlayerPrefs::SetPrivateKey(std::string key) {
  state().privateKey = std::move(key);
}
void EncryptedPlayerPrefs::SetKeys(const std::array<std::string, 5>& keys) {
  state().keys = keys;
}

std::string EncryptedPlayerPrefs::Md5(std::string_view text) {
  return engine::md5_hex(text);
}

std::string EncryptedPlayerPrefs::IntText(int value) {
  return std::to_string(value);
}

std::string EncryptedPlayerPrefs::FloatText(float value) {
  const float scaled = std::floor(value * 1000.0f);
  char buffer[32];
  std::snprintf(buffer, sizeof buffer, "%.7G", static_cast<double>(scaled));
  return buffer;
}

void EncryptedPlayerPrefs::SaveEncryption(std::string_view key, std::string_view type,
                                          std::string_view value) {
  if (!ready_to_write()) return;
  const int index = draw_index();
  std::vector<platform::PrefEntry> batch;
  batch.push_back({check_key(key), Md5(check_text(type, index, value))});
  batch.push_back({index_key(key), index});
  state().store->write_batch(batch);
}

bool EncryptedPlayerPrefs::CheckEncryption(std::string_view key, std::string_view type,
                                           std::string_view value) {
  const State& s = state();
  if (s.store == nullptr || !has_secrets()) return false;
  const int index = s.store->get_int(index_key(key), 0);
  if (index < 0 || index > 4) return false;
  const platform::PrefValue* stored = s.store->find(check_key(key));
  if (stored == nullptr) return false;
  const std::string* digest = std::get_if<std::string>(stored);
  return digest != nullptr && *digest == Md5(check_text(type, index, value));
}

void EncryptedPlayerPrefs::SetInt(std::string_view key, int value) {
  write_protected(key, value, "int", IntText(value));
}

void EncryptedPlayerPrefs::SetFloat(std::string_view key, float value) {
  write_protected(key, value, "float", FloatText(value));
}

void EncryptedPlayerPrefs::SetString(std::string_view key, std::string_view value) {
  write_protected(key, std::string(value), "string", value);
}

int EncryptedPlayerPrefs::GetInt(std::string_view key, int defaultValue) {
  const State& s = state();
  if (s.store == nullptr) return defaultValue;
  const int value = s.store->get_int(key, 0);
  return CheckEncryption(key, "int", IntText(value)) ? value : defaultValue;
}

float EncryptedPlayerPrefs::GetFloat(std::string_view key, float defaultValue) {
  const State& s = state();
  if (s.store == nullptr) return defaultValue;
  const float value = s.store->get_float(key, 0.0f);
  return CheckEncryption(key, "float", FloatText(value)) ? value : defaultValue;
}

std::string EncryptedPlayerPrefs::GetString(std::string_view key, std::string_view defaultValue) {
  const State& s = state();
  if (s.store == nullptr) return std::string(defaultValue);
  std::string value = s.store->get_string(key, "");
  return CheckEncryption(key, "string", value) ? value : std::string(defaultValue);
}

bool EncryptedPlayerPrefs::HasKey(std::string_view key) {
  const State& s = state();
  return s.store != nullptr && s.store->has_key(key);
}

void EncryptedPlayerPrefs::DeleteKey(std::string_view key) {
  State& s = state();
  if (s.store == nullptr) return;
  s.store->delete_key(key);
  s.store->delete_key(check_key(key));
  s.store->delete_key(index_key(key));
}

}  // namespace numbox
