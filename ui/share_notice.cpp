#include "ui/share_notice.h"

#include <utility>
#include <vector>

#include "base/pictures.h"
#include "engine/behaviour.h"
#include "engine/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/layout.h"
#include "engine/world.h"
#include "ui/localization_manager.h"
#include "ui/text_keys.h"
#include "ui/ui_factory.h"

namespace numbox {

namespace {

class ShareNotice : public engine::Behaviour {
 public:
  ENGINE_KIND(ShareNotice, engine::Behaviour);
  // The delay belongs to this object, so a replaced notice cannot take its successor away early.
  void start() override { invoke(&ShareNotice::Leave, kShareNoticeSeconds); }
  void Leave() { world().remove(object()); }
};

constexpr int kNoticeDepth = 3000;  // over every window of the screen
constexpr engine::Vec2 kPanel{820, 130};
constexpr float kMargin = 60;  // from the screen's foot and from a control
constexpr float kStep = 20;

// The controls a player can press now, as world rectangles; a full-screen blocker is none.
std::vector<std::pair<engine::Vec2, engine::Vec2>> pressable(const engine::World& world) {
  const float screen = engine::ui_width(world) * engine::ui_height(world);
  std::vector<std::pair<engine::Vec2, engine::Vec2>> rects;
  for (const engine::Button* b : world.find_all<engine::Button>()) {
    if (!b->object().active_in_hierarchy() || !b->interactable || b->effective_alpha() <= 0.01f) {
      continue;
    }
    engine::Vec2 min, max;
    b->world_rect(min, max);
    if ((max.x - min.x) * (max.y - min.y) > screen * 0.5f) continue;
    rects.emplace_back(min, max);
  }
  return rects;
}

// The lowest height for the notice's middle at which it lies over no control, from the foot of
// the screen up; the foot when every height does.
float clear_height(const engine::World& world) {
  const engine::World::Insets in = world.safe_insets();
  const float k = engine::ui_units_per_pixel(world);
  const float half = engine::ui_height(world) * 0.5f;
  const float lowest = -half + in.bottom * k + kMargin + kPanel.y * 0.5f;
  const float highest = half - in.top * k - kMargin - kPanel.y * 0.5f;
  const auto controls = pressable(world);
  for (float y = lowest; y <= highest; y += kStep) {
    const engine::Vec2 min{-kPanel.x * 0.5f - kMargin, y - kPanel.y * 0.5f - kMargin};
    const engine::Vec2 max{kPanel.x * 0.5f + kMargin, y + kPanel.y * 0.5f + kMargin};
    bool clear = true;
    for (const auto& [a, b] : controls) {
      if (a.x < max.x && min.x < b.x && a.y < max.y && min.y < b.y) {
        clear = false;
        break;
      }
    }
    if (clear) return y;
  }
  return lowest;
}

}  // namespace

void show_share_notice(engine::World& world) {
  // One at a time: a second share restarts the notice.
  if (engine::GameObject* old = world.find("ShareNotice")) world.remove(*old);
  // Where it covers no control of the screen it stands over: the toggles, the ranking row, the
  // stage's bar. Placed once, as it shows.
  engine::GameObject& notice = ui::node(world, nullptr, "ShareNotice", {0, clear_height(world)});
  ui::picture(world, &notice, "NoticePanel", pictures::kButton, kPanel, {0, 0},
              {0.239f, 0.239f, 0.239f, 1});
  engine::Label& text =
      ui::label(world, &notice, "NoticeLabel", LocalizationManager::G(world, text::kShareCopied),
                46, {0, 0}, {780, 0});
  text.set_color({1, 1, 1, 1});
  notice.add<ShareNotice>();
  ui::stack(notice, kNoticeDepth);
}

}  // namespace numbox
