// The numbox binary: the game in a window, or with --headless the replay runner.
#include <filesystem>
#include <iostream>
#include <string>
#include <vector>

#include "app/headless_runner.h"
#include "app/options.h"
#include "core/scene_names.h"

#ifdef NUMBOX_HAS_DESKTOP
#include "backends/desktop/desktop_app.h"
#include "scenes/game_registry.h"
#endif

int main(int argc, char** argv) {
  const std::vector<std::string> args(argv + 1, argv + argc);
  const app::Parsed parsed = app::parse_options(args, NUMBOX_DATA_DIR);
  if (parsed.help) {
    std::cout << app::usage();
    return 0;
  }
  if (!parsed.error.empty()) {
    std::cerr << "numbox: " << parsed.error << "\n";
    return 2;
  }
  const app::Options& o = parsed.options;
  // One line naming the folder rather than one per file that cannot be read. The runner has
  // nothing to play without it; the window still opens and shows what it can.
  std::error_code unused;
  if (!std::filesystem::is_directory(o.data_dir, unused)) {
    std::cerr << "numbox: " << (o.headless ? "" : "error: ") << "the data folder \"" << o.data_dir
              << "\" does not exist\n";
    if (o.headless) return 2;
  }
  if (o.headless) return app::run_headless(o, std::cout, std::cerr);
#ifdef NUMBOX_HAS_DESKTOP
  desktop::Options d;
  d.data_dir = o.data_dir;
  d.prefs_file = o.prefs_file;
  d.lang = o.lang;
  d.screenshot = o.screenshot;
  d.screenshot_after = o.screenshot_after;
  d.width = o.width;
  d.height = o.height;
  d.verbose = o.verbose;
  d.log_file = o.log_file;
  numbox::StartPlan plan;
  if (o.stage) {
    plan.scene = numbox::kStageScene;
    plan.stage = o.stage;
  }
  if (!o.scene.empty()) plan.scene = o.scene;
  return desktop::run(d, [plan](engine::World& w) { numbox::register_game_with(w, plan); });
#else
  std::cerr << "numbox: this build has no window; running the headless demo of stage 1\n";
  app::Options demo = o;
  demo.headless = true;
  demo.stage = 1;
  demo.play = "tap:TutoCloseBtn D L L U";
  return app::run_headless(demo, std::cout, std::cerr);
#endif
}
