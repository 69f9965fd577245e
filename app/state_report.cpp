#include "app/state_report.h"

#include <variant>

#include "core/game_manager.h"
#include "engine/camera.h"
#include "engine/game_object.h"
#include "engine/ui/button.h"
#include "engine/world.h"
#include "platform/prefs.h"
#include "shop/shop_report.h"
#include "ui/data_notice.h"

namespace numbox {

std::vector<std::string> visible_controls(const engine::World& world) {
  std::vector<std::string> names;
  auto& w = const_cast<engine::World&>(world);
  for (engine::Button* b : world.find_all<engine::Button>()) {
    if (!b->active_and_enabled() || !b->interactable || b->effective_alpha() <= 0) continue;
    // A control another lies over (a locked shop entry under its greyed-out button), or one
    // its scroll view has moved out of sight, is not there to press.
    const engine::Camera* camera = w.camera_for_layer(b->object().layer());
    if (camera != nullptr) {
      const engine::Vec3 centre = camera->world_to_screen(b->object().world_position());
      if (engine::Button::top_at(w, {centre.x, centre.y}) != b) continue;
    }
    names.push_back(b->object().name());
  }
  return names;
}

nlohmann::json state_report(engine::World& world) {
  nlohmann::json r;
  r["scene"] = world.scene_name();
  if (const GameManager* gm = GameManager::instance(world)) {
    r["GameStep"] = gm->GameStep;
    r["PlayerNumber"] = gm->PlayerNumber.get();
    r["ClearNumber"] = gm->ClearNumber;
    r["StageStarNum"] = gm->StageStarNum;
    r["currentMoveCount"] = gm->currentMoveCount;
    r["LimtMoveCount"] = gm->LimtMoveCount;
    r["BonusMoveCount"] = gm->BonusMoveCount;
    r["currentStage"] = gm->currentStage;
    r["SetStageNum"] = gm->SetStageNum;
    r["WindowOn"] = gm->WindowOn.get();
  } else {
    for (const char* k :
         {"GameStep", "PlayerNumber", "ClearNumber", "StageStarNum", "currentMoveCount",
          "LimtMoveCount", "BonusMoveCount", "currentStage", "SetStageNum", "WindowOn"}) {
      r[k] = nullptr;
    }
  }
  r["controls"] = visible_controls(world);
  r["shop"] = shop_report(world);
  r["boxSkin"] = box_skin_report(world);
  r["notice"] = data_notice_lines(world);
  nlohmann::json prefs = nlohmann::json::object();
  if (const platform::PreferenceStore* store = world.platform().prefs) {
    for (const platform::PrefEntry& e : store->entries()) {
      std::visit([&](const auto& v) { prefs[e.key] = v; }, e.value);
    }
  }
  r["prefs"] = std::move(prefs);
  return r;
}

}  // namespace numbox
