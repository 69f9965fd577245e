/*
 * Lays the parsed "services" object over settings that already hold usable values. Each reader
 * gives back an error text, where empty means success, and a missing key counts as success and
 * leaves the field as it was. The section readers write into the settings they are given as they
 * go, so read_service_settings hands them a scratch copy and takes it over only when every section
 * has passed. A rejected file therefore changes nothing in the caller's settings.
 */
#include "core/service_settings.h"

#include <algorithm>
#include <cctype>

#include "json/json_text.h"

namespace numbox {

namespace {

// Exactly `count` characters, each a decimal digit; signs and spaces fail. The lambda takes
// unsigned char because isdigit is undefined for negative values, which a plain char can hold for
// non-ASCII bytes.
bool digits(const std::string& s, std::size_t count) {
  return s.size() == count &&
         std::all_of(s.begin(), s.end(), [](unsigned char c) { return std::isdigit(c) != 0; });
}

std::string read_text(const json::Value& obj, const char* key, std::string& out) {
  const json::Value* v = json::member(obj, key);
  if (v == nullptr) return {};
  // JSON null is a present value that is not a string, so it is an error here and not the same as
  // leaving the key out.
  if (!v->IsString()) return std::string("\"") + key + "\" is not a text";
  out = json::text_of(*v);
  return {};
}

std::string read_int(const json::Value& obj, const char* key, int& out) {
  const json::Value* v = json::member(obj, key);
  if (v == nullptr) return {};
  // A whole number past the 64-bit range reads as a float: not an integer either.
  if (!v->IsInt64() && !v->IsUint64()) return std::string("\"") + key + "\" is not an integer";
  // IsInt must come first, since GetInt may be called only on a value that fits an int. 3000000000
  // passes the 64-bit test above and stops here as out of range; 1000000 itself is still accepted.
  if (!v->IsInt() || v->GetInt() < -1000000 || v->GetInt() > 1000000) {
    return std::string("\"") + key + "\" is out of range";
  }
  out = v->GetInt();
  return {};
}

std::string read_bool(const json::Value& obj, const char* key, bool& out) {
  const json::Value* v = json::member(obj, key);
  if (v == nullptr) return {};
  // Only the JSON literals pass: 1 or "true" in quotes is refused.
  if (!v->IsBool()) return std::string("\"") + key + "\" is not true or false";
  out = v->GetBool();
  return {};
}

std::string read_ads(const json::Value& a, ServiceSettings& s) {
  if (!a.IsObject()) return "\"ads\" is not an object";
  std::string e;
  for (auto [key, field] :
       std::initializer_list<std::pair<const char*, int*>>{{"XadLevel", &s.XadLevel},
                                                           {"adviewcount", &s.adviewcount},
                                                           {"ADRewardGem", &s.ADRewardGem}}) {
    if (!(e = read_int(a, key, *field)).empty()) return e;
  }
  // Tests the field rather than the key, so a value that stood before the read is checked too. The
  // other two numbers may be negative, down to the limit of read_int.
  if (s.ADRewardGem < 0) return "\"ADRewardGem\" is below 0";
  if (!(e = read_bool(a, "adbannerview", s.adbannerview)).empty()) return e;
  if (!(e = read_bool(a, "bannerTestMode", s.bannerTestMode)).empty()) return e;
  if (!(e = read_text(a, "orvoadsgameId", s.orvoadsgameId)).empty()) return e;
  // Runs even when the key is absent, so the value already in the settings must also be seven
  // digits long.
  if (!digits(s.orvoadsgameId, 7)) return "\"orvoadsgameId\" is not 7 decimal digits";
  return read_text(a, "bannerAdUnit", s.bannerAdUnit);
}

std::string read_game_services(const json::Value& g, ServiceSettings& s) {
  if (!g.IsObject()) return "\"game_services\" is not an object";
  std::string e;
  if (!(e = read_text(g, "packageName", s.packageName)).empty()) return e;
  if (!(e = read_text(g, "localPlayerName", s.localPlayerName)).empty()) return e;
  const json::Value* found = json::member(g, "GPGSIds");
  // Without the table the identifiers stay as they were, while the two names read above still
  // count.
  if (found == nullptr) return {};
  const json::Value& ids = *found;
  if (!ids.IsObject()) return "\"GPGSIds\" is not an object";
  // All 25 or none: a table with holes would send some reports nowhere.
  ServiceSettings next = s;
  for (std::size_t i = 0; i < kAchievementStages.size(); ++i) {
    // The index links stage and slot: i = 3 is stage 10, so "achievement_level_10" goes to
    // achievements[3]. Reordering kAchievementStages moves the identifiers with it.
    const std::string name = achievement_name(kAchievementStages[i]);
    // Presence is tested separately because read_text takes a missing key for success and would
    // leave the old identifier in place unnoticed.
    if (json::member(ids, name) == nullptr) return "\"GPGSIds\" has no \"" + name + "\"";
    if (!(e = read_text(ids, name.c_str(), next.achievements[i])).empty())
      return "\"GPGSIds\": " + e;
  }
  for (auto [key, field] : std::initializer_list<std::pair<const char*, std::string*>>{
           {"leaderboard_level", &next.leaderboard_level},
           {"leaderboard_continuous_perfect", &next.leaderboard_continuous_perfect}}) {
    if (json::member(ids, key) == nullptr) return std::string("\"GPGSIds\" has no \"") + key + "\"";
    if (!(e = read_text(ids, key, *field)).empty()) return "\"GPGSIds\": " + e;
  }
  // `next` was copied after packageName and localPlayerName were read, so this assignment keeps
  // them as well.
  s = next;
  return {};
}

std::string read_sharing(const json::Value& sh, ServiceSettings& s) {
  if (!sh.IsObject()) return "\"sharing\" is not an object";
  std::string e;
  for (auto [key, field] : std::initializer_list<std::pair<const char*, std::string*>>{
           {"storeDetailsAddress", &s.storeDetailsAddress},
           {"storeWebAddress", &s.storeWebAddress},
           {"FACEBOOK_APP_ID", &s.FACEBOOK_APP_ID},
           {"FACEBOOK_URL", &s.FACEBOOK_URL},
           {"TWITTER_ADDRESS", &s.TWITTER_ADDRESS},
           {"shareLink", &s.shareLink},
           {"shareName", &s.shareName},
           {"shareCaption", &s.shareCaption},
           {"shareDescription", &s.shareDescription},
           {"sharePicture", &s.sharePicture},
           {"shareRedirect", &s.shareRedirect},
           {"twitterLanguage", &s.twitterLanguage}}) {
    if (!(e = read_text(sh, key, *field)).empty()) return e;
  }
  // An empty id is allowed and means none was given; anything else must have the full 15 digits.
  if (!s.FACEBOOK_APP_ID.empty() && !digits(s.FACEBOOK_APP_ID, 15)) {
    return "\"FACEBOOK_APP_ID\" is not 15 decimal digits";
  }
  return {};
}

}  // namespace

std::string achievement_name(int stage) {
  return "achievement_level_" + std::to_string(stage);
}

std::string read_service_settings(const json::Value& services, ServiceSettings& out) {
  if (!services.IsObject()) return "\"services\" is not an object";
  // Starts from the current values, not from the defaults, so keys missing from the file keep what
  // the caller had.
  ServiceSettings next = out;
  std::string e;
  // The caller names the "services" section; a line says which part of it is wrong.
  const json::Value* ads = json::member(services, "ads");
  const json::Value* game_services = json::member(services, "game_services");
  const json::Value* sharing = json::member(services, "sharing");
  if (ads != nullptr && !(e = read_ads(*ads, next)).empty()) {
    // Puts the section in front unless the message already opens with it: "XadLevel" is not an
    // integer becomes "ads": "XadLevel" is not an integer, while "ads" is not an object stays as
    // it is.
    return e.rfind("\"ads\"", 0) == 0 ? e : "\"ads\": " + e;
  }
  if (game_services != nullptr && !(e = read_game_services(*game_services, next)).empty()) {
    return e.rfind("\"game_services\"", 0) == 0 ? e : "\"game_services\": " + e;
  }
  if (sharing != nullptr && !(e = read_sharing(*sharing, next)).empty()) {
    return e.rfind("\"sharing\"", 0) == 0 ? e : "\"sharing\": " + e;
  }
  out = next;
  return {};
}

}  // namespace numbox
