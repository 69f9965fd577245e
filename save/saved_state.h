#pragma once
// Saved state read and written by typed keys (save/saved_keys.h): the key's type chooses the
// preference store itself or the protected store, and the value's type.
#include <concepts>
#include <string>
#include <type_traits>

#include "platform/prefs.h"
#include "save/encrypted_player_prefs.h"
#include "save/saved_keys.h"

namespace engine {
class World;
}

namespace numbox {

// A key of save/saved_keys.h: a bare name picks no store.
template <class K>
concept TypedKey = requires(const K& k) {
  typename K::value_type;
  { K::store } -> std::convertible_to<keys::Store>;
  k.name;
};

class SavedState {
 public:
  SavedState(platform::PreferenceStore& plain, EncryptedPlayerPrefs& guarded)
      : plain_(plain), guarded_(guarded) {}

  // Presence is asked of the preference store itself, whichever store the key goes through:
  // a protected value that fails its check is still present.
  template <TypedKey K>
  bool has(const K& key) const {
    return plain_.has_key(key.name);
  }

  // A missing value, one of another type, or a protected one that fails its check reads as
  // `fallback`.
  template <TypedKey K>
  typename K::value_type get(const K& key, const typename K::value_type& fallback = {}) const {
    using T = typename K::value_type;
    if constexpr (K::store == keys::Store::Protected) {
      if constexpr (std::is_same_v<T, int>) return guarded_.GetInt(key.name, fallback);
      if constexpr (std::is_same_v<T, float>) {
        return guarded_.GetFloat(key.name, fallback);
      }
      if constexpr (std::is_same_v<T, std::string>) {
        return guarded_.GetString(key.name, fallback);
      }
    } else {
      static_assert(K::store == keys::Store::Plain);
      if constexpr (std::is_same_v<T, int>) return plain_.get_int(key.name, fallback);
      if constexpr (std::is_same_v<T, float>) return plain_.get_float(key.name, fallback);
      if constexpr (std::is_same_v<T, std::string>) return plain_.get_string(key.name, fallback);
    }
  }

  template <TypedKey K>
  void set(const K& key, const typename K::value_type& value) {
    using T = typename K::value_type;
    if constexpr (K::store == keys::Store::Protected) {
      if constexpr (std::is_same_v<T, int>) guarded_.SetInt(key.name, value);
      if constexpr (std::is_same_v<T, float>) guarded_.SetFloat(key.name, value);
      if constexpr (std::is_same_v<T, std::string>) {
        guarded_.SetString(key.name, value);
      }
    } else {
      static_assert(K::store == keys::Store::Plain);
      if constexpr (std::is_same_v<T, int>) plain_.set_int(key.name, value);
      if constexpr (std::is_same_v<T, float>) plain_.set_float(key.name, value);
      if constexpr (std::is_same_v<T, std::string>) plain_.set_string(key.name, value);
    }
  }

  // A protected key goes with its check record.
  template <TypedKey K>
  void remove(const K& key) {
    if constexpr (K::store == keys::Store::Protected) {
      guarded_.DeleteKey(key.name);
    } else {
      plain_.delete_key(key.name);
    }
  }

  // Every entry of the game, protected values and check records alike.
  void delete_all() { plain_.delete_all(); }

 private:
  platform::PreferenceStore& plain_;
  EncryptedPlayerPrefs& guarded_;
};

// The saved state of `world`.
SavedState saves(engine::World& world);

}  // namespace numbox
