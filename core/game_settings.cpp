#include "core/game_settings.h"

#include <nlohmann/json.hpp>

#include "platform/log.h"

namespace numbox {

namespace {
GameSettings& current() {
  static GameSettings s;
  return s;
}

using nlohmann::json;

// Each reader returns an error text, empty on success.
std::string read_float(const json& obj, const char* key, float& out) {
  if (!obj.contains(key)) return {};
  if (!obj[key].is_number()) return std::string("\"") + key + "\" is not a number";
  out = obj[key].get<float>();
  return {};
}

std::string read_int(const json& obj, const char* key, int& out) {
  if (!obj.contains(key)) return {};
  if (!obj[key].is_number_integer()) return std::string("\"") + key + "\" is not an integer";
  out = obj[key].get<int>();
  return {};
}

std::string read_color(const json& obj, const char* key, engine::Color& out) {
  if (!obj.contains(key)) return {};
  const json& v = obj[key];
  if (!v.is_string()) return std::string("\"") + key + "\" is not an \"RRGGBB\" text";
  const std::string hex = v.get<std::string>();
  engine::Color c;
  if (!engine::parse_hex_color(hex.c_str(), static_cast<int>(hex.size()), c)) {
    return std::string("\"") + key + "\" is not an \"RRGGBB\" colour";
  }
  out = c;
  return {};
}

std::string read_all(const json& doc, GameSettings& s) {
  if (!doc.is_object()) return "the top level is not an object";
  std::string e;
  if (doc.contains("stage")) {
    const json& st = doc["stage"];
    if (!st.is_object()) return "\"stage\" is not an object";
    if (!(e = read_int(st, "TotalStageNum", s.TotalStageNum)).empty()) return e;
    if (!(e = read_float(st, "m_fDuration", s.m_fDuration)).empty()) return e;
    if (!(e = read_float(st, "PMS", s.PMS)).empty()) return e;
    if (!(e = read_float(st, "SetupDelay", s.SetupDelay)).empty()) return e;
    if (!(e = read_float(st, "CameraTilt", s.CameraTilt)).empty()) return e;
    if (!(e = read_float(st, "BoxVolume", s.BoxVolume)).empty()) return e;
  }
  if (doc.contains("palette")) {
    const json& p = doc["palette"];
    if (!p.is_object()) return "\"palette\" is not an object";
    Palette& c = s.palette;
    for (auto [key, field] : std::initializer_list<std::pair<const char*, engine::Color*>>{
             {"ColorPlayer", &c.ColorPlayer},
             {"TextColorPlayer", &c.TextColorPlayer},
             {"ColorDoor", &c.ColorDoor},
             {"TextColorDoor", &c.TextColorDoor},
             {"ColorPlus", &c.ColorPlus},
             {"TextColorPlus", &c.TextColorPlus},
             {"ColorMinus", &c.ColorMinus},
             {"TextColorMinus", &c.TextColorMinus},
             {"ColorStar", &c.ColorStar},
             {"ColorWall", &c.ColorWall},
             {"ColorFloor", &c.ColorFloor}}) {
      if (!(e = read_color(p, key, *field)).empty()) return "palette: " + e;
    }
  }
  if (doc.contains("result_window")) {
    const json& w = doc["result_window"];
    if (!w.is_object()) return "\"result_window\" is not an object";
    for (auto [key, field] : std::initializer_list<std::pair<const char*, float*>>{
             {"Star1ViewTime", &s.Star1ViewTime},
             {"Star2ViewTime", &s.Star2ViewTime},
             {"Star3ViewTime", &s.Star3ViewTime},
             {"LankLabelTime", &s.LankLabelTime},
             {"PerfectNumSetTime", &s.PerfectNumSetTime}}) {
      if (!(e = read_float(w, key, *field)).empty()) return "result_window: " + e;
    }
  }
  if (doc.contains("side_menu")) {
    const json& m = doc["side_menu"];
    if (!m.is_object()) return "\"side_menu\" is not an object";
    if (!(e = read_float(m, "DisTime", s.DisTime)).empty()) return "side_menu: " + e;
  }
  if (doc.contains("services") &&
      !(e = read_service_settings(doc["services"], s.services)).empty()) {
    return e;
  }
  if (doc.contains("flow")) {
    const json& f = doc["flow"];
    if (!f.is_object()) return "\"flow\" is not an object";
    if (f.contains("LoadingController")) {
      const json& c = f["LoadingController"];
      if (!c.is_string()) return "flow: \"LoadingController\" is not a text";
      s.LoadingController = c.get<std::string>();
    }
    if (f.contains("isFackeLoadingBar")) {
      if (!f["isFackeLoadingBar"].is_boolean())
        return "flow: \"isFackeLoadingBar\" is not true or false";
      s.isFackeLoadingBar = f["isFackeLoadingBar"].get<bool>();
    }
    for (auto [key, field] : std::initializer_list<std::pair<const char*, float*>>{
             {"fakeIncrement", &s.fakeIncrement},
             {"fakeTiming", &s.fakeTiming},
             {"AutoMoveStepTime", &s.AutoMoveStepTime}}) {
      if (!(e = read_float(f, key, *field)).empty()) return "flow: " + e;
    }
  }
  if (doc.contains("protected_store")) {
    const json& ps = doc["protected_store"];
    if (!ps.is_object()) return "\"protected_store\" is not an object";
    const json& pk = ps.value("privateKey", json());
    if (!pk.is_string() || pk.get<std::string>().size() != 20) {
      return "protected_store: \"privateKey\" must be a text of 20 characters";
    }
    const json& ks = ps.value("keys", json());
    if (!ks.is_array() || ks.size() != 5) return "protected_store: \"keys\" must list 5 texts";
    std::array<std::string, 5> keys;
    for (std::size_t i = 0; i < 5; ++i) {
      if (!ks[i].is_string() || ks[i].get<std::string>().size() != 8) {
        return "protected_store: every entry of \"keys\" must be a text of 8 characters";
      }
      keys[i] = ks[i].get<std::string>();
    }
    s.privateKey = pk.get<std::string>();
    s.keys = keys;
  }
  return {};
}
}  // namespace

bool GameSettings::has_secrets() const {
  if (privateKey.empty()) return false;
  for (const auto& k : keys) {
    if (k.empty()) return false;
  }
  return true;
}

const GameSettings& settings() {
  return current();
}

bool load_settings(std::string_view text, platform::Log& log) {
  const json doc = json::parse(text.begin(), text.end(), nullptr, false);
  if (doc.is_discarded()) {
    log.error(std::string(kSettingsFile) + ": not JSON" +
              (text.empty() ? " (empty or missing)" : "") + "; the built-in defaults stay");
    return false;
  }
  GameSettings next = current();
  const std::string error = read_all(doc, next);
  if (!error.empty()) {
    // The message names the field, never a value: the secrets live here.
    log.error(std::string(kSettingsFile) + ": " + error + "; the built-in defaults stay");
    return false;
  }
  current() = next;
  return true;
}

}  // namespace numbox
