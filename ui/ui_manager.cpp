#include "ui/ui_manager.h"

#include "core/character_ui.h"
#include "core/object_manager.h"
#include "engine/game_object.h"
#include "engine/ui/label.h"
#include "engine/world.h"

namespace numbox {

engine::Ref<UIManager> UIManager::instance_;

void UIManager::awake() {
  instance_ = engine::Ref<UIManager>(this);
}

void UIManager::SetHpBar(engine::GameObject& actor, const std::string& tag) {
  newHpBar = ObjectManager::CreateObjectText(world(), HudUIRoot, HPBarPrefabP, 1, tag);
  if (newHpBar == nullptr) return;
  // The label's colour comes from the skin in use, by the tag it was given.
  engine::Label* label = newHpBar->get_in_children<engine::Label>();
  if (auto* ui = actor.get<CharacterUI>()) ui->Num = label;
}

}  // namespace numbox
