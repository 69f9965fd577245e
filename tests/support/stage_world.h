#pragma once
// A test world playing a stage of a small catalogue written for the test: the shipped settings,
// the test's own records, the stage chosen through the protected store as the runner does, and
// the first-stage tutorial already seen unless the test asks for it. Each has its own game
// context, so several may live side by side.
#include <memory>
#include <string>
#include <vector>

#include "tests/support/scratch_dir.h"
#include "tests/support/test_world.h"

namespace numbox {
class GameManager;
class SwipeSimpleCST;
}  // namespace numbox

namespace testing_support {

struct StageWorldOptions {
  int stage = 1;
  double fps = 60;
  bool tutorial_seen = true;
  headless::AdsScript ads = headless::AdsScript::None;
  headless::ServicesMode services = headless::ServicesMode::Refuse;
  std::string language = "en";
};

class StageWorld {
 public:
  // `records` are the JSON objects of the "map" sheet, record 0 first.
  explicit StageWorld(const std::vector<std::string>& records,
                      const StageWorldOptions& options = {});
  ~StageWorld();

  TestWorld& host() { return *world_; }
  engine::World& world() { return world_->world(); }
  numbox::SavedState saved() { return world_->saved(); }
  numbox::GameManager& gm();
  numbox::SwipeSimpleCST& mover();
  // Whether the stage screen finished its setup (false: it stopped, see the log).
  bool ready() const { return ready_; }

  using Dir = headless::HeadlessHost::Dir;
  // One swipe through real touches, then frames until the step is over.
  void step(Dir dir);
  void steps(const std::string& letters);  // "U R D" ...
  void run(double seconds) { world_->run(seconds, fps_); }

  // A record in the catalogue's format.
  static std::string record(int cols, int rows, int start, int end, int movechance,
                            const std::string& boxnums, const std::string& star);

 private:
  ScratchDir dir_;
  std::unique_ptr<TestWorld> world_;
  double fps_;
  bool ready_ = false;
};

}  // namespace testing_support
