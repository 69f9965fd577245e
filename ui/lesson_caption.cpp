/*
 * Maps a stage's planned lesson to a text key and shows that text on the object's own label. The
 * component's update does two jobs: it keeps the line lifted by the labels' growth, and it decides
 * once, after the stage's setup, between showing the text and hiding the object.
 */
#include "ui/lesson_caption.h"

#include "core/game_manager.h"
#include "core/levels/curve.h"
#include "engine/game_object.h"
#include "engine/ui/label.h"
#include "ui/localization_manager.h"
#include "ui/text_keys.h"

namespace numbox {

std::string_view lesson_caption_key(int stage, int record) {
  if (stage != record) return {};
  const levels::PlanEntry plan = levels::plan_for(record);
  if (plan.role != levels::Role::Intro) return {};
  switch (plan.lesson) {
    case levels::Lesson::None:
    case levels::Lesson::Sum:  // stage 1: the tutorial says it
      return {};
    case levels::Lesson::Minus:
      return text::kLessonMinus;
    case levels::Lesson::Tight:
      return text::kLessonTight;
    case levels::Lesson::Zero:
      return text::kLessonZero;
    case levels::Lesson::NegativeDoor:
      return text::kLessonNegativeDoor;
    case levels::Lesson::Decoy:
      return text::kLessonDecoy;
    case levels::Lesson::StepBack:
      return text::kLessonStepBack;
    case levels::Lesson::TallBoard:
      return text::kLessonTallBoard;
    case levels::Lesson::TwoMinus:
      return text::kLessonTwoMinus;
    case levels::Lesson::WideBoard:
      return text::kLessonWideBoard;
    case levels::Lesson::MinusStar:
      return text::kLessonMinusStar;
    case levels::Lesson::LongWay:
      return text::kLessonLongWay;
    case levels::Lesson::DoorInside:
      return text::kLessonDoorInside;
  }
  // Reached only by a lesson value without a case above; it gets no caption.
  return {};
}

void LessonCaption::update(float /*dt*/) {
  if (auto* label = object().get<engine::Label>(); label != nullptr && counter != nullptr) {
    const float lift = (label->growth() + counter->growth()) * 0.5f;
    // Only the change since the last lift is added, so the offset never piles up: growths of 4 and
    // 2 raise the line by 3, and a return to 0 lowers it by 3.
    if (lift != lifted_) {
      engine::Vec3 at = object().local_position();
      at.y += lift - lifted_;
      object().set_local_position(at);
      lifted_ = lift;
    }
  }
  if (decided_) return;
  const GameManager* gm = GameManager::instance(world());
  // Until setup is done decided_ stays false and the next update asks again, because the stage and
  // record numbers read below must be the chosen ones.
  if (gm == nullptr || !gm->setup_done()) return;
  decided_ = true;
  const std::string_view key = lesson_caption_key(gm->currentStage, gm->SetStageNum);
  auto* label = object().get<engine::Label>();
  if (key.empty() || label == nullptr) {
    object().set_active(false);
    return;
  }
  label->set_text(LocalizationManager::G(world(), std::string(key)));
}

}  // namespace numbox
