/*
 * Builds a scratch data folder around the test's records, starts a headless game over it and plays
 * frames until the requested stage can be swiped. The constructor does this in a fixed order:
 * files first, then the world, then the saved stage number, then the wait for setup. Later calls
 * drive the same world at the frame rate kept in fps_. Waits are counted in game time with a
 * limit, so a stage that stops during setup leaves ready_ false.
 */
#include "tests/support/stage_world.h"

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "core/game_manager.h"
#include "core/swipe_simple_cst.h"
#include "ui/menu_set_controller.h"

namespace testing_support {

namespace {
void write(const std::string& path, const std::string& text) {
  std::ofstream(path, std::ios::binary) << text;
}

// Tests the condition before each frame, so one that already holds costs no frame. It gives up
// after 30 seconds of game time, about 1800 frames at 60 fps, and the last test covers the final
// frame.
template <class Done>
bool frames_until(TestWorld& w, double fps, Done done) {
  for (double t = 0; t < 30; t += 1 / fps) {
    if (done()) return true;
    w.run(1 / fps, fps);
  }
  return done();
}
}  // namespace

// The texts go in unescaped, so a quote or backslash in boxnums or star would break the JSON.
std::string StageWorld::record(int cols, int rows, int start, int end, int movechance,
                               const std::string& boxnums, const std::string& star) {
  std::ostringstream r;
  r << R"({"name":"s","mapsizex":)" << cols << R"(,"mapsizey":)" << rows << R"(,"start":)" << start
    << R"(,"end":)" << end << R"(,"movechance":)" << movechance << R"(,"boxnums":")" << boxnums
    << R"(","star":")" << star << R"("})";
  return r.str();
}

StageWorld::StageWorld(const std::vector<std::string>& records, const StageWorldOptions& options)
    : fps_(options.fps) {
  std::string map = "{\"map\":[";
  for (std::size_t i = 0; i < records.size(); ++i) map += (i ? "," : "") + records[i];
  write(dir_.file("DBmap.json"), map + "]}");
  // The shipped settings, with as many stages as the test wrote.
  std::ifstream shipped(std::filesystem::path(NUMBOX_DATA_DIR) / "settings.json");
  nlohmann::json settings = nlohmann::json::parse(shipped);
  // The total is the last record's index, not the record count: three records give 2.
  settings["stage"]["TotalStageNum"] = static_cast<int>(records.size()) - 1;
  write(dir_.file("settings.json"), settings.dump());
  for (const char* shipped_file :
       {"localizedText_Quenby_kor.json", "localizedText_Quenby_en.json", "DBtileset.json"}) {
    std::filesystem::copy_file(std::filesystem::path(NUMBOX_DATA_DIR) / shipped_file,
                               dir_.file(shipped_file));
  }

  TestWorldOptions o;
  o.data_dir = dir_.path().string();
  o.ads = options.ads;
  o.services = options.services;
  o.language = options.language;
  world_ = std::make_unique<TestWorld>(o);
  world_->fps = fps_;
  frames_until(*world_, fps_, [&] { return world().scene_name() == "ProtoType"; });
  saved().set(numbox::keys::kCurStage, options.stage);
  if (options.tutorial_seen) saved().set(numbox::keys::kTutoLevel, 1);
  ready_ = frames_until(*world_, fps_, [&] {
    const numbox::GameManager* gm = numbox::GameManager::instance(world());
    return gm != nullptr && gm->setup_done();
  });
  // Stage 1 opens the side menu by itself; fold it as a player would, unless the tutorial is
  // up (closing the tutorial folds it).
  world_->run(numbox::MenuSetController::kFirstCheckDelay + 1 / fps_, fps_);
  numbox::MenuSetController* menu = numbox::MenuSetController::instance(world());
  // ready_ is tested before gm() is called, because gm() dereferences the instance, which is known
  // to exist only once setup is done.
  if (ready_ && menu != nullptr && menu->MenuOn && gm().Wins == nullptr) {
    menu->MenuClose();
    world_->run(menu->DisTime, fps_);
  }
}

StageWorld::~StageWorld() = default;

numbox::GameManager& StageWorld::gm() {
  return *numbox::GameManager::instance(world());
}

numbox::SwipeSimpleCST& StageWorld::mover() {
  return *world().find_first<numbox::SwipeSimpleCST>();
}

void StageWorld::step(Dir dir) {
  world_->swipe(dir);
  world_->play_finger();
  frames_until(*world_, fps_, [&] { return numbox::step_settled(world()); });
}

void StageWorld::steps(const std::string& letters) {
  for (char c : letters) {
    switch (c) {
      case 'U':
        step(Dir::Up);
        break;
      case 'D':
        step(Dir::Down);
        break;
      case 'L':
        step(Dir::Left);
        break;
      case 'R':
        step(Dir::Right);
        break;
      // Spaces and other characters are skipped, so "U R D" makes three steps.
      default:
        break;
    }
  }
}

}  // namespace testing_support
