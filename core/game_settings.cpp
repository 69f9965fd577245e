/*
 * Turns the settings text into checked values for one world and hands the protected store its
 * secrets. `load_settings` finds or makes the world's settings, `read_settings` parses the text
 * and fills a copy section by section, and the copy then replaces the settings before the secrets
 * go on to the store. One `Faults` object travels through the readers, so a bad value is logged,
 * the reading goes on, and its flag decides the result. While a world has no settings of its own,
 * `settings` answers from the built-in defaults.
 */
#include "core/game_settings.h"

#include <cstdint>

#include "context/game_context.h"
#include "engine/number_text.h"
#include "engine/world.h"
#include "json/json_text.h"
#include "platform/log.h"
#include "save/encrypted_player_prefs.h"

namespace numbox {

namespace {

// Each value has its kind and range; one outside them is a line naming the file and the key, and
// the built-in default stands for that value alone.
struct Faults {
  platform::Log& log;
  // Set by `say` and not cleared again, so one bad value among many good ones is enough for
  // `read_settings` to return false.
  bool any = false;
  void say(const std::string& where, const std::string& what) {
    log.error(std::string(kSettingsFile) + ": " + where + ": " + what);
    any = true;
  }
};

// The place named in a log line: section "stage" and key "HintPrice" give "stage"."HintPrice",
// each part in its own quotes.
std::string quoted(std::string_view section, std::string_view key) {
  std::string text = "\"";
  text += section;
  text += "\".\"";
  text += key;
  text += '"';
  return text;
}

std::string number_text(double value) {
  return engine::general_text(value, 6);
}

// One row of a section's table: the key in the file, the member it fills, and bounds that are
// themselves accepted. The pointer to member lets the same row write the settings being read and
// look up the built-in default.
struct FloatField {
  const char* key;
  float GameSettings::*field;
  double lo, hi;
};
struct IntField {
  const char* key;
  int GameSettings::*field;
  int lo, hi;
};

// An absent key leaves the field as it came in. A value of the wrong kind or range puts the
// built-in default back, even over a good value from an earlier read.
void read_floats(const json::Value& section, const char* name,
                 std::initializer_list<FloatField> fields, GameSettings& s, Faults& faults) {
  static const GameSettings defaults;
  for (const FloatField& f : fields) {
    const json::Value* it = json::member(section, f.key);
    if (it == nullptr) continue;
    const std::string range = number_text(f.lo) + " to " + number_text(f.hi);
    const std::string fallback = "; its default " + number_text(defaults.*f.field) + " stands";
    if (!it->IsNumber()) {
      faults.say(quoted(name, f.key), "not a number of " + range + fallback);
      s.*f.field = defaults.*f.field;
    } else if (const double v = it->GetDouble(); !(v >= f.lo && v <= f.hi)) {
      faults.say(quoted(name, f.key), number_text(v) + " is outside " + range + fallback);
      s.*f.field = defaults.*f.field;
    } else {
      // Narrowed only after the test in double, so 0.01 in the file meets a lower bound of 0.01
      // exactly. The negated comparison above also sends a NaN to the fault branch.
      s.*f.field = static_cast<float>(v);
    }
  }
}

// Same rules as `read_floats`, with whole numbers. A "HintPrice" of 2000 is refused by its range
// of 0 to 1000, and the field goes back to 2.
void read_ints(const json::Value& section, const char* name, std::initializer_list<IntField> fields,
               GameSettings& s, Faults& faults) {
  static const GameSettings defaults;
  for (const IntField& f : fields) {
    const json::Value* it = json::member(section, f.key);
    if (it == nullptr) continue;
    const std::string range = std::to_string(f.lo) + " to " + std::to_string(f.hi);
    const std::string fallback = "; its default " + std::to_string(defaults.*f.field) + " stands";
    // The 64-bit tests sort out the kind first, and the next branch the size: 2.5 is reported as
    // not an integer, while 3000000000 is an integer too big for int and is reported as outside
    // the range. `GetInt` is reached only once `IsInt` holds.
    if (!it->IsInt64() && !it->IsUint64()) {
      faults.say(quoted(name, f.key), "not an integer of " + range + fallback);
      s.*f.field = defaults.*f.field;
    } else if (!it->IsInt() || it->GetInt() < f.lo || it->GetInt() > f.hi) {
      faults.say(quoted(name, f.key), json::json_excerpt(*it) + " is outside " + range + fallback);
      s.*f.field = defaults.*f.field;
    } else {
      s.*f.field = it->GetInt();
    }
  }
}

void read_palette(const json::Value& section, Palette& c, Faults& faults) {
  static const Palette defaults;
  for (auto [key, field] : std::initializer_list<std::pair<const char*, engine::Color Palette::*>>{
           {"ColorPlayer", &Palette::ColorPlayer},
           {"TextColorPlayer", &Palette::TextColorPlayer},
           {"ColorDoor", &Palette::ColorDoor},
           {"TextColorDoor", &Palette::TextColorDoor},
           {"ColorPlus", &Palette::ColorPlus},
           {"TextColorPlus", &Palette::TextColorPlus},
           {"ColorMinus", &Palette::ColorMinus},
           {"TextColorMinus", &Palette::TextColorMinus},
           {"ColorStar", &Palette::ColorStar},
           {"ColorWall", &Palette::ColorWall},
           {"ColorFloor", &Palette::ColorFloor}}) {
    const json::Value* it = json::member(section, key);
    if (it == nullptr) continue;
    // Parsed into a local, so a text that fails halfway cannot leave a partly changed colour in
    // the palette.
    engine::Color parsed;
    const std::string hex(json::text_of(*it));
    if (it->IsString() &&
        engine::parse_hex_color(hex.c_str(), static_cast<int>(hex.size()), parsed)) {
      c.*field = parsed;
    } else {
      faults.say(quoted("palette", key),
                 "not an \"RRGGBB\" colour (" + json::json_excerpt(*it) + "); its default stands");
      c.*field = defaults.*field;
    }
  }
}

// A section that is there must be an object; its values are then read one by one.
const json::Value* section_of(const json::Value& doc, const char* name, Faults& faults) {
  const json::Value* it = json::member(doc, name);
  // A missing section is no fault: nothing is logged and its fields stay as they are. Null
  // therefore tells the caller only that there is nothing to read.
  if (it == nullptr) return nullptr;
  if (!it->IsObject()) {
    faults.say(std::string("\"") + name + "\"", "not an object; its defaults stand");
    return nullptr;
  }
  return it;
}

// The store's secrets, read apart from everything else: a bad colour never costs the save. The
// messages name the field, never a value.
void read_secrets(const json::Value& doc, GameSettings& s, Faults& faults) {
  // Ends each message below, since every failed check here leaves the secrets unset by this read.
  // Each one returns at once, so at most one such line is logged per read.
  const char* const kNoSave = "; the protected store cannot save or read anything this run";
  const json::Value* it = json::member(doc, "protected_store");
  if (it == nullptr) {
    faults.say("\"protected_store\"", std::string("missing") + kNoSave);
    return;
  }
  if (!it->IsObject()) {
    faults.say("\"protected_store\"", std::string("not an object") + kNoSave);
    return;
  }
  const json::Value& ps = *it;
  const json::Value* pk = json::member(ps, "privateKey");
  if (pk == nullptr || !pk->IsString() || pk->GetStringLength() != 20) {
    faults.say(quoted("protected_store", "privateKey"),
               std::string("must be a text of 20 characters") + kNoSave);
    return;
  }
  const json::Value* ks = json::member(ps, "keys");
  if (ks == nullptr || !ks->IsArray() || ks->Size() != 5) {
    faults.say(quoted("protected_store", "keys"), std::string("must list 5 texts") + kNoSave);
    return;
  }
  // Gathered apart from the settings, so a bad fourth entry does not leave three new keys beside
  // two old ones.
  std::array<std::string, 5> keys;
  for (rapidjson::SizeType i = 0; i < 5; ++i) {
    const json::Value& k = (*ks)[i];
    if (!k.IsString() || k.GetStringLength() != 8) {
      faults.say(quoted("protected_store", "keys"),
                 std::string("every entry must be a text of 8 characters") + kNoSave);
      return;
    }
    keys[i] = json::text_of(k);
  }
  // Reached only when the private key and all five keys have passed; the two fields change
  // together or not at all.
  s.privateKey = json::text_of(*pk);
  s.keys = keys;
}

// Each section stands alone: a fault in one does not stop those after it. The tables tie the
// file's keys to fields and hold the accepted ranges, so a new setting needs a row here as well as
// a field with its default.
void read_all(const json::Value& doc, GameSettings& s, Faults& faults) {
  if (const json::Value* st = section_of(doc, "stage", faults)) {
    read_ints(*st, "stage",
              {{"TotalStageNum", &GameSettings::TotalStageNum, 1, 1000000},
               {"HintPrice", &GameSettings::HintPrice, 0, 1000}},
              s, faults);
    read_floats(*st, "stage",
                {{"m_fDuration", &GameSettings::m_fDuration, 0, 10},
                 {"PMS", &GameSettings::PMS, 0.01, 5},
                 {"SetupDelay", &GameSettings::SetupDelay, 0, 5},
                 {"CameraTilt", &GameSettings::CameraTilt, 10, 90},
                 {"BoxVolume", &GameSettings::BoxVolume, 0.1, 1}},
                s, faults);
  }
  if (const json::Value* p = section_of(doc, "palette", faults))
    read_palette(*p, s.palette, faults);
  if (const json::Value* w = section_of(doc, "result_window", faults)) {
    read_floats(*w, "result_window",
                {{"Star1ViewTime", &GameSettings::Star1ViewTime, 0, 10},
                 {"Star2ViewTime", &GameSettings::Star2ViewTime, 0, 10},
                 {"Star3ViewTime", &GameSettings::Star3ViewTime, 0, 10},
                 {"LankLabelTime", &GameSettings::LankLabelTime, 0, 10},
                 {"PerfectNumSetTime", &GameSettings::PerfectNumSetTime, 0, 10}},
                s, faults);
  }
  if (const json::Value* m = section_of(doc, "side_menu", faults)) {
    read_floats(*m, "side_menu", {{"DisTime", &GameSettings::DisTime, 0.01, 5}}, s, faults);
  }
  if (const json::Value* f = section_of(doc, "flow", faults)) {
    if (const json::Value* c = json::member(*f, "LoadingController")) {
      if (c->IsString()) {
        s.LoadingController = json::text_of(*c);
      } else {
        faults.say(quoted("flow", "LoadingController"), "not a text; its default stands");
      }
    }
    if (const json::Value* b = json::member(*f, "isFackeLoadingBar")) {
      if (b->IsBool()) {
        s.isFackeLoadingBar = b->GetBool();
      } else {
        faults.say(quoted("flow", "isFackeLoadingBar"), "not true or false; its default stands");
      }
    }
    read_floats(*f, "flow",
                {{"fakeIncrement", &GameSettings::fakeIncrement, 0.001, 1},
                 {"fakeTiming", &GameSettings::fakeTiming, 0.001, 5},
                 {"AutoMoveStepTime", &GameSettings::AutoMoveStepTime, 0.05, 10}},
                s, faults);
  }
  if (const json::Value* sh = section_of(doc, "shop", faults)) {
    read_ints(*sh, "shop", {{"TotalItemNum", &GameSettings::TotalItemNum, 0, 1000}}, s, faults);
    // The file uses the key "m_fDuration" in two sections: here it fills `ShopFadeDuration`, under
    // "stage" it fills the field of the same name.
    read_floats(*sh, "shop", {{"m_fDuration", &GameSettings::ShopFadeDuration, 0, 10}}, s, faults);
  }
  if (const json::Value* sv = section_of(doc, "services", faults)) {
    // Unlike the sections above, this one is taken whole: an error text puts all the service
    // settings back to their defaults, including values that were read before the error.
    const std::string e = read_service_settings(*sv, s.services);
    if (!e.empty()) {
      static const GameSettings defaults;
      faults.say("\"services\"", e + "; its defaults stand");
      s.services = defaults.services;
    }
  }
  read_secrets(doc, s, faults);
}
}  // namespace

// Tests for presence, not length; the lengths are checked by `read_secrets` before it assigns
// anything. One empty key out of five is enough for false.
bool GameSettings::has_secrets() const {
  if (privateKey.empty()) return false;
  for (const auto& k : keys) {
    if (k.empty()) return false;
  }
  return true;
}

namespace {
// Makes the world's settings on first use, so a load has an object to write into. Reading through
// `settings` does not create one.
GameSettings& settings_of(engine::World& world) {
  auto& slot = game(world).settings;
  if (!slot) slot = std::make_shared<GameSettings>();
  return *slot;
}
}  // namespace

// The reference is to the world's own object, which a load overwrites in place, or to the shared
// defaults when it has none. One taken before the first load may therefore go on showing defaults;
// ask again after loading.
const GameSettings& settings(const engine::World& world) {
  if (const auto& slot = game(world).settings) return *slot;
  static const GameSettings defaults;
  return defaults;
}

bool load_settings(engine::World& world, std::string_view text) {
  GameSettings& s = settings_of(world);
  const bool clean = read_settings(text, s, world.log());
  EncryptedPlayerPrefs& store = protected_prefs(world);
  // Runs even when the text was refused. The store then gets whatever the settings already held,
  // which is empty secrets on a first load.
  store.SetPrivateKey(s.privateKey);
  store.SetKeys(s.keys);
  return clean;
}

// False does not mean that nothing was read: with single bad values the good ones are still taken
// over. Only text that fails the test below leaves `settings` untouched.
bool read_settings(std::string_view text, GameSettings& settings, platform::Log& log) {
  const json::JsonText read = json::parse_json_text(text);
  // Two failures share this line: broken JSON, reported with the parser's error, and valid JSON
  // such as [1] whose top level is not an object.
  if (!read.ok() || !read.document.IsObject()) {
    log.error(std::string(kSettingsFile) + ": " +
              (read.ok() ? std::string("the top level is not an object") : read.error) +
              (text.empty() ? " (empty or missing)" : "") +
              "; the built-in defaults stay and the protected store cannot save this run");
    return false;
  }
  Faults faults{log};
  // Starts from the current values, not from fresh defaults, so keys absent from the text keep
  // what they had.
  GameSettings next = settings;
  read_all(read.document, next, faults);
  settings = next;
  return !faults.any;
}

}  // namespace numbox
