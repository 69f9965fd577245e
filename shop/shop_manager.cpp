#include "shop/shop_manager.h"

#include "core/scene_names.h"
#include "engine/game_object.h"
#include "engine/tween.h"
#include "engine/ui/sprite.h"
#include "engine/world.h"

namespace numbox {

void ShopManager::start() {
  start_sequence(FadeIn());
}

engine::Sequence ShopManager::FadeIn() {
  if (m_Fade == nullptr) co_return;
  m_Fade->object().set_active(true);
  // From the first frame, half seen through, over the list already made: a cover held whole
  // showed a blank screen for half a second and more on every visit.
  m_Fade->set_alpha(kFirstCover);
  world().tweens().play(engine::Tween(m_Fade->object()).fade_to(0.0f, m_fDuration * 0.5f));
  co_return;
}

void ShopManager::update(float) {
  // The back key of the desktop and the browser leaves as the home button does.
  if (world().input().back_pressed) GoHome();
}

void ShopManager::GoPlayScene() {
  if (leaving_) return;
  leaving_ = true;
  // Resources are made per scene and dropped with it; nothing else is held to release.
  world().load_scene(kStageScene);
}

void ShopManager::GoHome() {
  if (leaving_) return;
  leaving_ = true;
  world().load_scene(0);
}

}  // namespace numbox
