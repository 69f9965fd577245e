#include "ui/ui_manager.h"

#include "context/game_context.h"
#include "core/character_ui.h"
#include "core/object_manager.h"
#include "engine/game_object.h"
#include "engine/ui/label.h"
#include "engine/world.h"

namespace numbox {

void UIManager::awake() {
  game(world()).uiManager = engine::Ref<UIManager>(this);
}

UIManager* UIManager::Instance(const engine::World& world) {
  return game(world).uiManager.get();
}

void UIManager::SetHpBar(engine::GameObject& actor, const std::string& tag) {
  newHpBar = ObjectManager::CreateObjectText(world(), HudUIRoot.get(), HPBarPrefabP, 1, tag);
  if (newHpBar == nullptr) return;
  // The label's colour comes from the skin in use, by the tag it was given.
  engine::Label* label = newHpBar->get_in_children<engine::Label>();
  // The box's number is sized to its box, already large: the text size setting leaves it.
  if (label != nullptr) label->follows_text_scale = false;
  if (auto* ui = actor.get<CharacterUI>()) ui->Num = label;
}

}  // namespace numbox
