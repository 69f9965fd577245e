#pragma once
// The line under the board that names the idea a stage introduces. It waits for the stage's setup
// (the record chosen), then shows the idea's text for a stage played in its place that introduces
// one, and hides itself otherwise. Stage 1 has its tutorial instead; a stage drawn at random past
// the last one is no introduction.
#include <string_view>

#include "engine/behaviour.h"
#include "engine/handle.h"

namespace engine {
class Label;
}

namespace numbox {

// The text key of the idea that stage `record` introduces when played as stage `stage`; empty
// where there is none.
std::string_view lesson_caption_key(int stage, int record);

class LessonCaption : public engine::Behaviour {
 public:
  ENGINE_KIND(LessonCaption, engine::Behaviour);
  void update(float dt) override;

  // The counter under it: larger text lifts the line clear of both grown boxes.
  engine::Ref<engine::Label> counter;

 private:
  bool decided_ = false;
  float lifted_ = 0;
};

}  // namespace numbox
