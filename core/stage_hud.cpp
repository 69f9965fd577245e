/*
 * Puts the values it is handed onto the stage screen's widgets. A widget that is not set is
 * skipped, so a screen may lack some of them. The fades are sequences that do nothing until the
 * controller runs them.
 */
#include "core/stage_hud.h"

#include <string>

#include "core/rules/contact_rule.h"
#include "engine/game_object.h"
#include "engine/saturating.h"
#include "engine/tween.h"
#include "engine/tweens.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
#include "engine/world.h"

namespace numbox {

namespace {
void show(engine::GameObject* o, bool on) {
  if (o != nullptr) o->set_active(on);
}
}  // namespace

void StageHud::ShowStage(const std::string& stage) const {
  if (currentStageLabel != nullptr) currentStageLabel->set_text(stage);
}

void StageHud::ShowCounter(int moves, int limit, int bonus) const {
  if (MoveCounter == nullptr) return;
  const std::string count = std::to_string(moves);
  const std::string rest = " / " + std::to_string(engine::add_saturating(limit, bonus));
  // With a limit of 10 and a bonus of 2, the count turns red at 12 and stays red beyond it.
  const bool last =
      rules::at_last_move(moves, limit, bonus) || rules::out_of_moves(moves, limit, bonus);
  // Markup colours the count alone.
  MoveCounter->set_text(last ? "[EB3232]" + count + "[-]" + rest : count + rest);
}

void StageHud::ShowStars(int stars) const {
  if (StageStarLabel != nullptr) StageStarLabel->set_text(std::to_string(stars));
  engine::GameObject* const indicators[] = {SpritStar1, SpritStar2, SpritStar3};
  for (int i = 0; i < 3 && i < stars; ++i) show(indicators[i], true);
}

void StageHud::OfferSkip(int moves, int limit) {
  // The flag makes this fire once, until HideSkip clears it. A limit of 10 offers the skip at move
  // 6, a limit of 9 at move 5.
  if (!AdSkipBtnView && rules::skip_offered(moves, limit)) {
    show(AdSkipBtn, true);
    AdSkipBtnView = true;
  }
}

void StageHud::HideSkip() {
  AdSkipBtnView = false;
  show(AdSkipBtn, false);
}

// Ends as soon as the tween has started, so the overlay is still fading when the sequence is over.
engine::Sequence StageHud::FadeIn(engine::World& world) const {
  if (m_Fade == nullptr) co_return;
  m_Fade->object().set_active(true);
  co_await engine::wait_seconds(m_fDuration * 0.5f);
  world.tweens().play(engine::Tween(m_Fade->object()).fade_to(0.0f, m_fDuration));
}

// Unlike FadeIn, this waits for the tween as well: at a duration of 1, half a second of delay and
// one second of fade.
engine::Sequence StageHud::FadeOut(engine::World& world) const {
  if (m_Fade == nullptr) co_return;
  m_Fade->object().set_active(true);
  co_await engine::wait_seconds(m_fDuration * 0.5f);
  world.tweens().play(engine::Tween(m_Fade->object()).fade_to(1.0f, m_fDuration));
  co_await engine::wait_seconds(m_fDuration);
}

}  // namespace numbox
