#include "ui/share_notice.h"

#include "base/pictures.h"
#include "engine/behaviour.h"
#include "engine/game_object.h"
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
  void start() override { invoke(&ShareNotice::Leave, kShareNoticeSeconds); }
  void Leave() { world().remove(object()); }
};

constexpr int kNoticeDepth = 3000;  // over every window of the screen

}  // namespace

void show_share_notice(engine::World& world) {
  // One at a time: a second share restarts the notice.
  if (engine::GameObject* old = world.find("ShareNotice")) world.remove(*old);
  const engine::Vec2 bottom{0.5f, 0};
  engine::GameObject& notice = ui::node(world, nullptr, "ShareNotice", {0, 420}, &bottom);
  ui::picture(world, &notice, "NoticePanel", pictures::kButton, {820, 130}, {0, 0},
              {0.239f, 0.239f, 0.239f, 0.92f});
  engine::Label& text =
      ui::label(world, &notice, "NoticeLabel", LocalizationManager::G(world, text::kShareCopied),
                46, {0, 0}, {780, 0});
  text.set_color({1, 1, 1, 1});
  notice.add<ShareNotice>();
  ui::stack(notice, kNoticeDepth);
}

}  // namespace numbox
