/*
 * Stores each preference value as it is, beside an MD5 digest of it and the index of the key mixed
 * into that digest, so a value that fails its check reads as the caller's default. A protected
 * write turns the value into text, draws one of five keys, digests the text with the secrets and
 * saves the three entries together. A read fetches the value, rebuilds the same text and compares
 * digests. Both secrets must be set first; until then writes are dropped and reads give defaults.
 */
#include "save/encrypted_player_prefs.h"

#include <cmath>
#include <vector>

#include "context/game_context.h"
#include "engine/md5.h"
#include "engine/number_text.h"
#include "engine/random.h"
#include "engine/world.h"
#include "platform/log.h"
#include "platform/prefs.h"

namespace numbox {

namespace {

// Both suffixes belong to the saved format: with another one, existing records would no longer be
// found and their values would read as defaults.
std::string check_key(std::string_view key) {
  return std::string(key) + "_encryption_check";
}
std::string index_key(std::string_view key) {
  return std::string(key) + "_used_key";
}

}  // namespace

// store_ aims at this object's own_ member, so a memberwise copy would still aim at the first
// object.
EncryptedPlayerPrefs::EncryptedPlayerPrefs(platform::PreferenceStore* store, engine::Random* random,
                                           platform::Log* log)
    : own_(store), store_(&own_), random_(random), log_(log) {}

// Keeps the address of the caller's pointer, which must therefore outlive this object.
EncryptedPlayerPrefs::EncryptedPlayerPrefs(platform::PreferenceStore* const* store,
                                           engine::Random* random, platform::Log* log)
    : store_(store), random_(random), log_(log) {}

// Built on first use and kept in the game context, so later calls share the same secrets and
// warning state. The secrets are not set here.
EncryptedPlayerPrefs& protected_prefs(engine::World& world) {
  auto& slot = game(world).protected_prefs;
  if (!slot) {
    slot = std::make_shared<EncryptedPlayerPrefs>(&world.platform().prefs, &world.random(),
                                                  &world.log());
  }
  return *slot;
}

// All five keys must be filled, because DrawIndex may pick any of them.
bool EncryptedPlayerPrefs::HasSecrets() const {
  if (privateKey_.empty()) return false;
  for (const auto& k : keys_) {
    if (k.empty()) return false;
  }
  return true;
}

// Without its secrets the store could only write records that never verify again, so it
// writes nothing and keeps what is saved.
bool EncryptedPlayerPrefs::ReadyToWrite() {
  if (store() == nullptr) return false;
  if (HasSecrets()) return true;
  if (!warned_ && log_ != nullptr) {
    log_->error("protected store: no keys configured; nothing is written");
    warned_ = true;
  }
  return false;
}

// With private key P and third key K, an int 150 at index 2 gives "int_P_K_150". The type is part
// of the text, so int 5 and string "5" have different digests. The index must be 0 to 4; both
// writers and CheckEncryption see to that.
std::string EncryptedPlayerPrefs::CheckText(std::string_view type, int index,
                                            std::string_view value) const {
  std::string text(type);
  text += '_';
  text += privateKey_;
  text += '_';
  text += keys_[static_cast<std::size_t>(index)];
  text += '_';
  text += value;
  return text;
}

// A draw of 0.37 gives 1.85, so index 1. The clamp keeps a draw of exactly 1.0, which would give
// 5, inside the array. Without a random source the index is 0.
int EncryptedPlayerPrefs::DrawIndex() const {
  const float r = random_ != nullptr ? random_->value01() : 0.0f;
  const int i = static_cast<int>(std::floor(r * 5.0f));
  return i < 0 ? 0 : i > 4 ? 4 : i;
}

// Value, digest and index land as one batch: a crash never leaves half a record.
void EncryptedPlayerPrefs::WriteProtected(std::string_view key, platform::PrefValue value,
                                          std::string_view type, std::string_view value_text) {
  if (!ReadyToWrite()) return;
  const int index = DrawIndex();
  const std::string digest = Md5(CheckText(type, index, value_text));
  std::vector<platform::PrefEntry> batch;
  batch.push_back({std::string(key), std::move(value)});
  batch.push_back({check_key(key), digest});
  batch.push_back({index_key(key), index});
  store()->write_batch(batch);
  Rewritten(key);
}

// Forgets that a warning was given for this key, so a later mismatch of the new record is reported
// again.
void EncryptedPlayerPrefs::Rewritten(std::string_view key) {
  if (const auto it = said_.find(key); it != said_.end()) said_.erase(it);
}

// Records verify only under the secrets they were written with; changing these later makes earlier
// values read as defaults.
void EncryptedPlayerPrefs::SetPrivateKey(std::string key) {
  privateKey_ = std::move(key);
}
void EncryptedPlayerPrefs::SetKeys(const std::array<std::string, 5>& keys) {
  keys_ = keys;
}

std::string EncryptedPlayerPrefs::Md5(std::string_view text) {
  return engine::md5_hex(text);
}

std::string EncryptedPlayerPrefs::IntText(int value) {
  return std::to_string(value);
}

// Floors to whole thousandths: 1.2345 becomes 1234 and -0.0005 becomes -1. Floats that differ only
// below that step can share a digest. Writing and checking must both use this text.
std::string EncryptedPlayerPrefs::FloatText(float value) {
  const float scaled = std::floor(value * 1000.0f);
  return engine::general_text(static_cast<double>(scaled), 7, true);
}

// Writes only the digest and index; the value is left to the caller, and its text must match what
// the getters rebuild.
void EncryptedPlayerPrefs::SaveEncryption(std::string_view key, std::string_view type,
                                          std::string_view value) {
  if (!ReadyToWrite()) return;
  const int index = DrawIndex();
  std::vector<platform::PrefEntry> batch;
  batch.push_back({check_key(key), Md5(CheckText(type, index, value))});
  batch.push_back({index_key(key), index});
  store()->write_batch(batch);
  Rewritten(key);
}

bool EncryptedPlayerPrefs::CheckEncryption(std::string_view key, std::string_view type,
                                           std::string_view value) const {
  platform::PreferenceStore* s = store();
  if (s == nullptr || !HasSecrets()) return false;
  // A missing index reads as 0 and the digest then decides. The range test must come before
  // CheckText, which indexes keys_ with it.
  const int index = s->get_int(index_key(key), 0);
  if (index < 0 || index > 4) return false;
  const platform::PrefValue* stored = s->find(check_key(key));
  if (stored == nullptr) return false;
  const std::string* digest = std::get_if<std::string>(stored);
  return digest != nullptr && *digest == Md5(CheckText(type, index, value));
}

void EncryptedPlayerPrefs::SetInt(std::string_view key, int value) {
  WriteProtected(key, value, "int", IntText(value));
}

void EncryptedPlayerPrefs::SetFloat(std::string_view key, float value) {
  WriteProtected(key, value, "float", FloatText(value));
}

void EncryptedPlayerPrefs::SetString(std::string_view key, std::string_view value) {
  WriteProtected(key, std::string(value), "string", value);
}

// The store must not be null here; the getters test it first. Inserting into said_ comes last in
// the condition, so a key is marked as reported only when the warning is really logged.
bool EncryptedPlayerPrefs::Verified(std::string_view key, std::string_view type,
                                    std::string_view value, std::string_view fallback) const {
  if (CheckEncryption(key, type, value)) return true;
  // A value written plainly has no check record (the ads counter is, by design); one whose
  // record no longer matches was changed or damaged, and the player is told once what stands.
  if (log_ != nullptr && store()->has_key(key) && store()->has_key(check_key(key)) &&
      HasSecrets() && said_.emplace(key).second) {
    log_->warning("\"" + std::string(key) + "\": the saved value fails its check; it reads as " +
                  (type == "string" ? "\"" + std::string(fallback) + "\"" : std::string(fallback)));
  }
  return false;
}

// An absent key reads as 0 and, with no digest beside it, fails the check, so defaultValue comes
// back.
int EncryptedPlayerPrefs::GetInt(std::string_view key, int defaultValue) const {
  if (store() == nullptr) return defaultValue;
  const int value = store()->get_int(key, 0);
  return Verified(key, "int", IntText(value), IntText(defaultValue)) ? value : defaultValue;
}

// The default's text is not scaled by 1000 like FloatText, since it only appears in the warning.
float EncryptedPlayerPrefs::GetFloat(std::string_view key, float defaultValue) const {
  if (store() == nullptr) return defaultValue;
  const float value = store()->get_float(key, 0.0f);
  return Verified(key, "float", FloatText(value),
                  engine::general_text(static_cast<double>(defaultValue), 7, true))
             ? value
             : defaultValue;
}

std::string EncryptedPlayerPrefs::GetString(std::string_view key,
                                            std::string_view defaultValue) const {
  if (store() == nullptr) return std::string(defaultValue);
  std::string value = store()->get_string(key, "");
  return Verified(key, "string", value, defaultValue) ? value : std::string(defaultValue);
}

// Tests presence only: a value that fails its check still counts as present, though its getter
// returns the default.
bool EncryptedPlayerPrefs::HasKey(std::string_view key) const {
  return store() != nullptr && store()->has_key(key);
}

// Works without the secrets, unlike the writes. The digest and index go too, so a value later
// written plainly under this key is not measured against an old record.
void EncryptedPlayerPrefs::DeleteKey(std::string_view key) {
  platform::PreferenceStore* s = store();
  if (s == nullptr) return;
  s->delete_key(key);
  s->delete_key(check_key(key));
  s->delete_key(index_key(key));
  Rewritten(key);
}

}  // namespace numbox
