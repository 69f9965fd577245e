#pragma once
// The hint: for a price in gems, the next step of a best walk from the position now (the stage
// designer's solver, from the stage state), shown as a pulse on the cell to enter until the step
// is taken. A perfect walk is preferred where one remains, else any clear. With too few gems it
// says so and nothing is spent; where no clear remains it says so and offers Retry, free.
#include <string>

#include "engine/behaviour.h"
#include "engine/handle.h"

namespace engine {
class GameObject;
class Label;
}  // namespace engine

namespace numbox {

class HintController : public engine::Behaviour {
 public:
  ENGINE_KIND(HintController, engine::Behaviour);
  void start() override;
  void update(float dt) override;
  void ShowHint();

  // What the hint shows now: "U", "D", "L", "R", or "none".
  const std::string& shown() const { return shown_; }

  engine::Label* Message = nullptr;        // the refusal or the lost position, for a while
  engine::GameObject* RetryBtn = nullptr;  // offered where no clear remains
  engine::Label* Caption = nullptr;        // the control's words and price
  int Price = 0;

  static HintController* instance(engine::World& world);

  static constexpr float kMessageSeconds = 2.5f;

 private:
  void Say(const char* key);
  void Clear();

  std::string shown_ = "none";
  int moves_when_shown_ = -1;
  engine::ObjectId marker_;
  float message_left_ = 0;
};

}  // namespace numbox
