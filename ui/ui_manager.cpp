#include "ui/ui_manager.h"

#include "core/character_ui.h"
#include "core/game_settings.h"
#include "core/object_manager.h"
#include "core/rules/box_kind.h"
#include "engine/game_object.h"
#include "engine/ui/label.h"
#include "engine/world.h"

namespace numbox {

engine::Ref<UIManager> UIManager::instance_;

void UIManager::awake() {
  instance_ = engine::Ref<UIManager>(this);
}

namespace {
// The number's colour on its box, until tile skins colour the boxes.
engine::Color text_color(const std::string& tag) {
  const Palette& p = settings().palette;
  switch (rules::kind_of_tag(tag).value_or(rules::BoxKind::Plus)) {
    case rules::BoxKind::Player:
      return p.TextColorPlayer;
    case rules::BoxKind::Door:
      return p.TextColorDoor;
    case rules::BoxKind::Minus:
      return p.TextColorMinus;
    default:
      return p.TextColorPlus;
  }
}
}  // namespace

void UIManager::SetHpBar(engine::GameObject& actor, const std::string& tag) {
  newHpBar = ObjectManager::CreateObjectText(world(), HudUIRoot, HPBarPrefabP, 1, tag);
  if (newHpBar == nullptr) return;
  engine::Label* label = newHpBar->get_in_children<engine::Label>();
  if (label != nullptr) label->set_color(text_color(tag));
  if (auto* ui = actor.get<CharacterUI>()) ui->Num = label;
}

}  // namespace numbox
