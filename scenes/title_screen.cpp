#include "scenes/title_screen.h"

#include <string>
#include <vector>

#include "context/game_context.h"
#include "daily/daily_play.h"
#include "daily/daily_record.h"
#include "daily/daily_store.h"
#include "engine/game_object.h"
#include "engine/ui/label.h"
#include "engine/ui/widget.h"
#include "engine/world.h"
#include "platform/log.h"
#include "scenes/prototype_scene.h"
#include "ui/localization_manager.h"
#include "ui/text_keys.h"

namespace numbox {

namespace {
float width_of(const engine::GameObject& o) {
  const auto* w = o.get<engine::Widget>();
  return w != nullptr ? w->size().x : 0;
}
}  // namespace

void TitleScreen::start() {
  daily::close_daily(world());    // back on the title, the catalogue's stages are played again
  game(world()).replayStage = 0;  // back on the title, Play plays the next stage
  if (DailyInfo == nullptr) return;
  engine::World& w = world();
  const int day = daily::today(w);
  const daily::DailyRecord record = daily::load_record(w);
  std::string info = LocalizationManager::G(w, text::kDailyStreak) + " " +
                     std::to_string(daily::streak_on(record, day));
  if (daily::played(record, day)) info += ", " + LocalizationManager::G(w, text::kDailyDone);
  DailyInfo->set_text(info);
}

void TitleScreen::PlayGame() {
  daily::close_daily(world());
  world().load_scene(kStageScene);
}

void TitleScreen::PlayDaily() {
  daily::open_daily(world(), daily::today(world()));
  world().load_scene(kStageScene);
}

void TitleScreen::GoStageSelect() {
  world().load_scene(kStageSelectScene);
}

void TitleScreen::GoShopScene() {
  world().load_scene(kShopScene);
}

void ControlRow::update(float) {
  if (object().children().size() != laid_out_) arrange();
}

void ControlRow::arrange() {
  std::vector<engine::GameObject*> shown;
  float width = 0;
  for (engine::GameObject* c : object().children()) {
    if (!c->active_self()) continue;
    shown.push_back(c);
    width += width_of(*c);
  }
  if (!shown.empty()) width += gap * static_cast<float>(shown.size() - 1);
  float x = -width * 0.5f;
  for (engine::GameObject* c : shown) {
    const float w = width_of(*c);
    c->set_local_position({x + w * 0.5f, 0, 0});
    x += w + gap;
  }
  laid_out_ = object().children().size();
}

}  // namespace numbox
