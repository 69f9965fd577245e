// The save: the bytes as the SQLite file of the desktop's store, read through the protected layer
// and written to once; and as the browser's slot text. NUMBOX_FUZZ_SEED=DIR writes seeds of both
// kinds there and exits.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>

#include "backends/native/captured_log.h"
#include "backends/native/sqlite_prefs.h"
#include "backends/web/text_slot_prefs.h"
#include "core/game_settings.h"
#include "engine/random.h"
#include "fuzz/fuzz_world.h"
#include "save/encrypted_player_prefs.h"
#include "save/saved_keys.h"
#include "save/saved_state.h"

namespace {

namespace fs = std::filesystem;

// Makes the directory on the first call and returns the same path from then on. The process id in
// its name keeps workers that run side by side from overwriting each other's save.db.
const fs::path& scratch() {
  static const fs::path dir = [] {
    fs::path d = fs::temp_directory_path() / ("numbox-fuzz-" + std::to_string(getpid()));
    fs::create_directories(d);
    return d;
  }();
  return dir;
}

// The shipped settings, for their secrets.
const numbox::GameSettings& shipped() {
  // Built once, on first use, so the settings file is not read again for each input. Whatever
  // read_settings logs goes to a local log that is dropped with this initialiser.
  static const numbox::GameSettings settings = [] {
    std::ifstream in(fs::path(NUMBOX_DATA_DIR) / numbox::kSettingsFile);
    const std::string text((std::istreambuf_iterator<char>(in)), {});
    headless::CapturedLog quiet;
    numbox::GameSettings s;
    numbox::read_settings(text, s, quiet);
    return s;
  }();
  return settings;
}

// Seeds and fuzzed files both pass through here, so a seed is read back with the same secrets it
// was written with.
void use_shipped_secrets(numbox::EncryptedPlayerPrefs& guarded) {
  guarded.SetPrivateKey(shipped().privateKey);
  guarded.SetKeys(shipped().keys);
}

void write_seeds(const fs::path& dir) {
  fs::create_directories(dir);
  headless::CapturedLog log;
  engine::Random random;
  // Declared outside the block because the entries must outlive the store: they are copied out
  // while it is open and encoded for slot.txt after it has gone. Both seeds thus hold the same
  // entries.
  std::map<std::string, platform::PrefValue, std::less<>> values;
  {
    headless::SqlitePreferenceStore store((dir / "save.db").string(), log);
    numbox::EncryptedPlayerPrefs guarded(&store, &random, &log);
    use_shipped_secrets(guarded);
    numbox::SavedState saved(store, guarded);
    saved.set(numbox::keys::kOpenNum, 3);
    saved.set(numbox::keys::kGamePlaySpeed, 1.0f);
    saved.set(numbox::keys::kCurStage, 6);
    saved.set(numbox::keys::kGemNumSave, 16);
    saved.set(numbox::keys::kStar(1), 3);
    for (const auto& e : store.entries()) values.emplace(e.key, e.value);
  }
  std::ofstream(dir / "slot.txt") << web::encode_prefs(values);
}

// Its constructor runs once, when the first input reaches the static in the target below. With the
// variable set, _Exit ends the process there without running static destructors.
struct Setup {
  Setup() {
    if (const char* seeds = std::getenv("NUMBOX_FUZZ_SEED")) {
      write_seeds(seeds);
      std::_Exit(0);  // before libFuzzer runs: this call only makes the seeds
    }
  }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static Setup setup;
  const fs::path file = scratch() / "save.db";
  // SQLite would take a leftover -wal or -shm file as belonging to the new save.db, and one
  // input's result would then depend on the one before it.
  for (const char* suffix : {"", "-wal", "-shm"}) fs::remove(file.string() + suffix);
  // The temporary stream closes at the end of this statement, so the bytes are in the file before
  // the store opens it.
  std::ofstream(file, std::ios::binary)
      .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
  headless::CapturedLog log;
  engine::Random random;
  {
    headless::SqlitePreferenceStore store(file.string(), log);
    numbox::EncryptedPlayerPrefs guarded(&store, &random, &log);
    use_shipped_secrets(guarded);
    // Each key is read both as a number and as text, whatever kind its entry has, so the
    // mismatched conversions run too.
    for (const auto& e : store.entries()) {
      (void)guarded.GetInt(e.key);
      (void)guarded.GetString(e.key);
      (void)store.damaged(e.key);
    }
    (void)store.damaged(numbox::keys::kOpenNum.name);
    numbox::SavedState(store, guarded).set(numbox::keys::kCurStage, 2);
  }

  // The result of this first decode is ignored, since most inputs are no valid slot text. Whatever
  // entries it did yield must survive the round trip below: three entries that come back as two
  // stop the run.
  std::map<std::string, platform::PrefValue, std::less<>> values;
  std::string error;
  std::set<std::string, std::less<>> damaged;
  web::decode_prefs(fuzz::text_of(data, size), values, error, &damaged);
  // What decodes encodes again to the same entries.
  std::map<std::string, platform::PrefValue, std::less<>> again;
  if (!web::decode_prefs(web::encode_prefs(values), again, error)) __builtin_trap();
  if (again.size() != values.size()) __builtin_trap();
  return 0;
}
