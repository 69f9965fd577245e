#include "shop/shop_item_script.h"

#include <string>
#include <string_view>

#include "core/sound_cue.h"
#include "engine/game_object.h"
#include "engine/tween.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
#include "engine/world.h"
#include "platform/log.h"
#include "platform/prefs.h"
#include "save/gem_set_controller.h"
#include "save/save_batch.h"
#include "save/saved_keys.h"
#include "save/saved_state.h"
#include "shop/read_json_tileset.h"
#include "shop/shop_controller.h"
#include "ui/localization_manager.h"
#include "ui/text_keys.h"

namespace numbox {

namespace {
void show(engine::GameObject* o, bool on) {
  if (o != nullptr) o->set_active(on);
}
void show(engine::Widget* w, bool on) {
  if (w != nullptr) w->object().set_active(on);
}
void set_text(engine::Label* l, const std::string& t) {
  if (l != nullptr) l->set_text(t);
}
// The entry's links, each read once at the call.
template <class T>
void show(const engine::Ref<T>& r, bool on) {
  show(r.get(), on);
}
void set_text(const engine::Ref<engine::Label>& l, const std::string& t) {
  set_text(l.get(), t);
}
bool owns(engine::World& world, int id) {
  return saves(world).get(keys::kHaveItem(id)) == 1;
}
// The name of the skin whose picture is `picture` ("shop_wood" is "skin_wood"); empty where the
// texts have none.
std::string skin_name(const engine::World& world, const std::string& picture) {
  const std::string_view stem = std::string_view(picture).substr(
      picture.rfind("shop_", 0) == 0 ? std::string_view("shop_").size() : 0);
  const std::string key = std::string(text::kSkinNamePrefix) + std::string(stem);
  return LocalizationManager::Has(world, key) ? LocalizationManager::G(world, key) : std::string();
}

std::string opens_after(const engine::World& world, int stage) {
  std::string words = LocalizationManager::G(world, text::kOpensAfter);
  const std::size_t at = words.find("{n}");
  if (at != std::string::npos) words.replace(at, 3, std::to_string(stage));
  return words;
}
}  // namespace

Result<void> ShopItemScript::SetInfo(int id) {
  listed_id_ = id;
  const ReadJsonTileset& tiles = *ReadJsonTileset::INSTANCE(world());
  const Result<int> open = tiles.GetOpenLevel(id);
  if (!open) return DataError{open.error()};
  OpenLv = *open;
  show(BuyBtn, false);
  const Result<std::string> name = tiles.GetText(ReadJsonTileset::kSheet, id, "name");
  if (!name) return DataError{name.error()};
  if (m_sprIcon != nullptr) m_sprIcon->set_picture(*name);
  set_text(m_lblName, skin_name(world(), *name));
  // The open level is the price too; "buycost" is not read.
  Cost = OpenLv;
  SetCost();
  const int stage = m_cParent != nullptr ? m_cParent->currentStage : 1;
  if (OpenLv < stage) {
    set_text(m_lblOpenLv, "");
    show(DeemBtn, false);
    if (m_sprIcon != nullptr) m_sprIcon->set_color({1, 1, 1, 1});
    // A record that fails its check reads 0: not owned, and written 0 below.
    if (saves(world()).has(keys::kHaveItem(id)) && owns(world(), id)) {
      set_text(m_lblCost, "");
      show(m_lblCost, false);
      if (id == saves(world()).get(keys::kSelectTileID)) show(m_sprFrame, true);
      ShowUse();
      return {};
    }
    saves(world()).set(keys::kHaveItem(id), 0);
    show(m_lblCost, true);
    ShowUse();
    return {};
  }
  show(DeemBtn, true);
  show(m_lblOpenLv, true);
  set_text(m_lblOpenLv, opens_after(world(), OpenLv));
  if (m_sprIcon != nullptr) m_sprIcon->set_color(kLockedTint);
  set_text(m_lblCost, "");
  show(m_lblCost, false);
  ShowUse();
  return {};
}

void ShopItemScript::SetCost() {
  // A skin that costs nothing says so; its gem would read as a price of nothing.
  set_text(m_lblCost,
           Cost == 0 ? LocalizationManager::G(world(), text::kFree) : std::to_string(Cost));
  if (m_lblCost == nullptr) return;
  engine::GameObject& label = m_lblCost->object();
  if (!cost_x_) cost_x_ = label.local_position().x;
  if (engine::GameObject* gem = label.find_child("GemIcon")) gem->set_active(Cost != 0);
  // The word alone stands in the middle; a number stands after its gem.
  const engine::Vec3 at = label.local_position();
  label.set_local_position({Cost == 0 ? 0.0f : *cost_x_, at.y, at.z});
}

void ShopItemScript::ShowUse() {
  const bool open = !locked();
  // The skin the boards are drawn in, owned or (the plain skin of a fresh install) not.
  const bool in_use = open && listed_id_ == saves(world()).get(keys::kSelectTileID);
  show(m_sprInUse, in_use);
  const bool owned_spare = open && !in_use && owns(world(), listed_id_);
  set_text(m_lblState, owned_spare ? LocalizationManager::G(world(), text::kOwned) : "");
  show(m_lblState, owned_spare);
}

void ShopItemScript::OnClick() {
  if (m_cParent != nullptr) m_cParent->SelectItem(this);
  const Result<int> cost = ReadJsonTileset::INSTANCE(world())->GetOpenLevel(ThisID);
  if (!cost) return world().fail(cost.error());
  Cost = *cost;
  world().log().plain(std::to_string(OpenLv) + "레벨에 오픈가격은" + std::to_string(Cost) +
                      "입니다.");
}

void ShopItemScript::SetSelected(bool bSelected) {
  show(m_sprFrame, bSelected);
  show(BuyBtn, bSelected);
  set_text(lbl_BuyBtn, LocalizationManager::G(world(), text::kBuy));
}

void ShopItemScript::SelectID(int id) {
  world().log().plain(std::to_string(id) + "선택되었습니다.");
  if (owns(world(), id)) {
    saves(world()).set(keys::kSelectTileID, id);
    show(BuyBtn, false);
  }
  ThisID = id;
  if (m_cParent != nullptr) m_cParent->ShowUse();
}

void ShopItemScript::BuySelectItem() {
  if (saves(world()).get(keys::kGemNumSave) < Cost) {
    ShakeBuyButton();  // and nothing else: no gem and no entry changes
    play_sound(world(), platform::Sound::ShopRefused);
    return;
  }
  play_sound(world(), platform::Sound::ShopBuy);
  // Owned, selected and paid land as one write, or none of them does.
  const SaveBatch purchase(world());
  saves(world()).set(keys::kHaveItem(ThisID), 1);
  saves(world()).set(keys::kSelectTileID, ThisID);
  show(BuyBtn, false);
  set_text(m_lblCost, "");
  show(m_lblCost, false);
  if (GemSetController* wallet = GemSetController::instance(world())) {
    wallet->SaveGemNum(-Cost);
  } else {
    // No wallet on show: the balance still pays.
    saves(world()).set(keys::kGemNumSave, saves(world()).get(keys::kGemNumSave) - Cost);
  }
  if (m_cParent != nullptr) m_cParent->ShowUse();
}

void ShopItemScript::ShakeBuyButton() {
  if (BuyBtn == nullptr) return;
  // A tap during a shake starts again from where the button rests.
  if (!buy_rest_x_) buy_rest_x_ = BuyBtn->local_position().x;
  const float x = *buy_rest_x_;
  engine::Tween shake(*BuyBtn);
  // The targets are absolute, so they do not add up: from a rest at 0 the button goes to 14, -14,
  // 8, -8 and back to 0, in five moves of 0.04 s.
  for (float dx : {14.0f, -14.0f, 8.0f, -8.0f}) shake.move_x(x + dx, 0.04f, engine::Ease::Linear);
  shake.move_x(x, 0.04f, engine::Ease::Linear);
  // The earlier shake has to end first, or two tweens would move the same button.
  world().tweens().kill(shake_);
  shake_ = world().tweens().play(std::move(shake));
}

bool ShopItemScript::locked() const {
  return DeemBtn != nullptr && DeemBtn->active_self();
}

// Asks for listed_id_ because ThisID is 0 until a selection. A locked entry counts as not owned
// here, whatever its record says.
bool ShopItemScript::owned() const {
  return !locked() && owns(world(), listed_id_);
}

bool ShopItemScript::frame_shown() const {
  return m_sprFrame != nullptr && m_sprFrame->object().active_self();
}

}  // namespace numbox
