/*
 * Takes a snapshot of the running world as one JSON object, gathered from the stage controller,
 * the buttons, the hint, the shop and daily reports and the saved entries. Every part is built
 * with the report's own allocator, because RapidJSON moves values into their parent instead of
 * copying them. The top-level keys stay the same whatever is running; a missing source gives null,
 * "none" or an empty object.
 */
#include "app/state_report.h"

#include <variant>

#include "core/game_manager.h"
#include "daily/daily_report.h"
#include "engine/camera.h"
#include "engine/game_object.h"
#include "engine/ui/button.h"
#include "engine/world.h"
#include "platform/prefs.h"
#include "save/saved_keys.h"
#include "save/saved_state.h"
#include "scenes/stage_select_scene.h"
#include "shop/shop_report.h"
#include "ui/data_notice.h"
#include "ui/hint.h"
#include "ui/keyboard_focus.h"

namespace numbox {

// Keeps the order find_all gives, and two reachable buttons with the same name are both listed.
std::vector<std::string> visible_controls(const engine::World& world) {
  std::vector<std::string> names;
  for (engine::Button* b : world.find_all<engine::Button>()) {
    if (b->reachable()) names.push_back(b->object().name());
  }
  return names;
}

namespace {

json::Value pref_value(const platform::PrefValue& value, json::Allocator& a) {
  if (const int* i = std::get_if<int>(&value)) return json::Value(*i);
  // Widening is exact, so a saved 0.1f becomes the double 0.10000000149011612.
  if (const float* f = std::get_if<float>(&value)) return json::Value(double(*f));
  // Whatever is neither int nor float must be a string: std::get throws on any other alternative,
  // so a new type in PrefValue needs its own line above.
  return json::text(std::get<std::string>(value), a);
}

}  // namespace

json::Document state_report(engine::World& world) {
  json::Document r(rapidjson::kObjectType);
  json::Allocator& a = r.GetAllocator();
  r.AddMember("scene", json::text(world.scene_name(), a), a);
  const GameManager* gm = GameManager::instance(world);
  // The zeros only keep a null gm from being read; the loop below writes null in their place.
  const std::pair<const char*, int> counts[] = {
      {"GameStep", gm ? static_cast<int>(gm->GameStep.get()) : 0},
      {"PlayerNumber", gm ? gm->PlayerNumber.get() : 0},
      {"ClearNumber", gm ? gm->ClearNumber.get() : 0},
      {"StageStarNum", gm ? gm->StageStarNum.get() : 0},
      {"currentMoveCount", gm ? gm->currentMoveCount.get() : 0},
      {"LimtMoveCount", gm ? gm->LimtMoveCount.get() : 0},
      {"BonusMoveCount", gm ? gm->BonusMoveCount.get() : 0},
      {"currentStage", gm ? gm->currentStage : 0},
      {"SetStageNum", gm ? gm->SetStageNum : 0}};
  // Outside a stage there is no controller: its fields are there, as null.
  for (const auto& [key, value] : counts) {
    // StringRef stores the pointer without copying, which works because these keys are string
    // literals that outlive the report.
    r.AddMember(rapidjson::StringRef(key), gm ? json::Value(value) : json::Value(), a);
  }
  r.AddMember("WindowOn", gm ? json::Value(gm->WindowOn.get()) : json::Value(), a);
  r.AddMember("controls", json::text_list(visible_controls(world), a), a);
  r.AddMember("focus", json::text(focused_control(world), a), a);
  r.AddMember("shop", shop_report(world, a), a);
  r.AddMember("boxSkin", box_skin_report(world, a), a);
  r.AddMember("notice", json::text_list(data_notice_lines(world), a), a);
  // The hint shown now, and the stage select's view of every stage reached.
  const HintController* hint = HintController::instance(world);
  r.AddMember("hint", json::text(hint != nullptr ? hint->shown() : std::string("none"), a), a);
  json::Value stages(rapidjson::kArrayType);
  // Stages count from 1: with 3 reached the array holds 1, 2 and 3, and with 0 it stays empty.
  for (int n = 1; n <= reached_stage(world); ++n) {
    json::Value stage(rapidjson::kObjectType);
    stage.AddMember("number", n, a);
    stage.AddMember("best", saves(world).get(keys::kBestStar(n)), a);
    stages.PushBack(stage, a);
  }
  // AddMember takes the contents and leaves stages null, so this must follow the loop.
  r.AddMember("stages", stages, a);
  r.AddMember("daily", daily::daily_report(world, a), a);
  json::Value prefs(rapidjson::kObjectType);
  if (const platform::PreferenceStore* store = world.platform().prefs) {
    // The store's keys are unique and sorted: each is added, never looked for (a look-up per
    // key made a save of 100,000 rows take seconds).
    for (const platform::PrefEntry& e : store->entries()) {
      prefs.AddMember(json::text(e.key, a), pref_value(e.value, a), a);
    }
  }
  r.AddMember("prefs", prefs, a);
  return r;
}

}  // namespace numbox
