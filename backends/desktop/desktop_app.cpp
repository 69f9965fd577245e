#include "backends/desktop/desktop_app.h"

#include <SDL.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <thread>

#include "backends/desktop/painter.h"
#include "backends/desktop/screenshot.h"
#include "backends/desktop/sdl_audio.h"
#include "backends/desktop/sdl_device.h"
#include "backends/desktop/sdl_sharing.h"
#include "backends/desktop/sdl_window.h"
#include "backends/desktop/stderr_log.h"
#include "backends/desktop/touch_input.h"
#include "backends/desktop/window_size.h"
#include "backends/native/directory_files.h"
#include "backends/native/folder_textures.h"
#include "backends/native/memory_prefs.h"
#include "backends/native/sqlite_prefs.h"
#include "backends/stubs/stub_ads.h"
#include "backends/stubs/stub_app_services.h"
#include "engine/host_frame.h"
#include "engine/ui/button.h"

namespace desktop {
namespace {

// How often an idle window looks round without an event; cheap, and a safety net for anything
// that changes without saying so.
constexpr int kIdleWakeMs = 250;
// Screenshots are taken on a fixed step so they show the same moment on every machine.
constexpr double kScreenshotStep = 1.0 / 60.0;

std::unique_ptr<platform::PreferenceStore> open_prefs(const Options& o, platform::Log& log) {
  std::string path = o.prefs_file;
  if (path.empty()) {
    char* folder = SDL_GetPrefPath("numbox", "numbox");
    if (folder == nullptr) {
      log.error(std::string("no folder for saved games (") + SDL_GetError() +
                "); progress is kept for this run only");
      return std::make_unique<headless::MemoryPreferenceStore>();
    }
    path = std::string(folder) + "prefs.sqlite";
    SDL_free(folder);
  }
  return std::make_unique<headless::SqlitePreferenceStore>(path, log);
}

std::string preferred_language(const std::string& chosen) {
  SDL_Locale* locales = chosen.empty() ? SDL_GetPreferredLocales() : nullptr;
  std::string language = pick_language(chosen, locales);
  SDL_free(locales);
  return language;
}

// The generated assets: where this build put them, else beside a moved binary.
std::string assets_dir() {
  std::error_code e;
  if (std::filesystem::is_directory(NUMBOX_ASSETS_DIR, e)) return NUMBOX_ASSETS_DIR;
  if (char* base = SDL_GetBasePath()) {
    const std::filesystem::path here(base);
    SDL_free(base);
    for (const auto& candidate : {here / "assets", here / ".." / "assets"}) {
      if (std::filesystem::is_directory(candidate, e)) return candidate.string();
    }
  }
  return NUMBOX_ASSETS_DIR;
}

double seconds_now() {
  return double(SDL_GetPerformanceCounter()) / double(SDL_GetPerformanceFrequency());
}

// One run of the game in its window.
class App {
 public:
  App(const Options& options, SdlWindow& window) : options_(options), window_(window) {}

  int run(const std::function<void(engine::World&)>& register_game) {
    // The saved game opens (and is checked) while the renderer prepares its shaders and atlases.
    std::thread store([this] { prefs_ = open_prefs(options_, log_); });
    audio_ = std::make_unique<SdlAudio>();
    device_ =
        std::make_unique<SdlDevice>(window_, *audio_, preferred_language(options_.lang), log_);
    painter_.init(assets_dir(), log_);
    painter_.keep_frames(window_.keeps_frames());
    store.join();
    if (const auto* save = dynamic_cast<const headless::SqlitePreferenceStore*>(prefs_.get());
        save != nullptr && save->in_use()) {
      // Two copies on one save lose each other's progress: the second plays nothing.
      std::fprintf(stderr,
                   "numbox: the save %s is open in another copy of the game; close that one "
                   "first\n",
                   save->path().c_str());
      return 1;
    }
    files_ = std::make_unique<headless::DirectoryDataFiles>(options_.data_dir);
    platform_.log = &log_;
    platform_.prefs = prefs_.get();
    platform_.files = files_.get();
    platform_.device = device_.get();
    platform_.audio = audio_.get();
    platform_.ads = &ads_;
    // No game-services platform on the desktop: the game keeps its own on the device.
    platform_.game_services = nullptr;
    platform_.sharing = &sharing_;
    platform_.app_services = &app_services_;
    textures_ = std::make_unique<headless::FolderTextures>(assets_dir(), &log_);
    platform_.textures = textures_.get();
    world_ = std::make_unique<engine::World>(platform_);
    world_->random().seed(engine::Random::time_seed());
    update_geometry();
    input_.set_blocked(
        [this](engine::Vec2 p) { return engine::Button::top_at(*world_, p) != nullptr; });
    register_game(*world_);
    world_->load_scene(0);
    const int status = loop();
    world_.reset();
    return status;
  }

 private:
  int loop() {
    const bool screenshot = !options_.screenshot.empty();
    const double period = 1.0 / window_.refresh_rate();
    double last = seconds_now();
    bool drew = true;
    while (!quit_) {
      // A frame that changed something is followed by one more: what it made (a new scene's
      // objects, say) may start work of its own in the next frame.
      const bool rest = !drew && !world_->animating() && !input_.busy();
      if (rest && !resting_) report_rest();
      resting_ = rest;
      const bool idle = rest && !screenshot;
      SDL_Event e;
      if (idle && SDL_WaitEventTimeout(&e, kIdleWakeMs) != 0) handle(e);
      while (SDL_PollEvent(&e) != 0) handle(e);
      if (quit_) break;

      const double start = seconds_now();
      // The first frame after a wait is an ordinary one: the time spent waiting changed nothing.
      if (idle) last = start - period;
      const double dt = screenshot ? kScreenshotStep : start - last;
      last = start;
      const engine::HostFrame f = engine::host_frame(*world_, input_.queue(), dt);
      if (device_->quit_requested()) break;

      const bool due = screenshot && world_->clock().unscaled_time + engine::Clock::kEpsilon >=
                                         options_.screenshot_after;
      const bool draw = f.draw() || due;
      drew = draw;
      if (draw) {
        int w = 0, h = 0;
        window_.size_in_pixels(w, h);
        painter_.draw(*world_, w, h);
        if (due) return take_screenshot(w, h);
        window_.swap();
        ++frames_drawn_;
        if (frames_drawn_ == 1) {
          report_first_frame();
          // Finding a sound or rumble device can take a while: the window shows first, and the
          // game goes on while they open.
          audio_->open_in_background(log_, [device = device_.get()] { device->open_rumble(); });
        }
      }
      // Swapping waits for the display where vsync works; where it does not (a virtual
      // display), waiting out the rest of the frame keeps an animation from spinning a core.
      // Screenshot runs keep time too, so input from outside lands before the picture is due.
      const double left = period - (seconds_now() - start);
      if (left > 0.001) SDL_Delay(Uint32(left * 1000));
    }
    if (screenshot) {
      log_.error("the game ended before the screenshot was due; no " + options_.screenshot);
      return 1;
    }
    return 0;
  }

  void handle(const SDL_Event& e) {
    if (e.type == SDL_QUIT) {
      quit_ = true;
      return;
    }
    if (e.type == SDL_WINDOWEVENT) {
      // A move to a screen of another pixel density changes the pixels, not always the size.
      if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED ||
          e.window.event == SDL_WINDOWEVENT_DISPLAY_CHANGED) {
        update_geometry();
      }
      if (e.window.event == SDL_WINDOWEVENT_EXPOSED) world_->mark_dirty();
    }
    if (input_.handle(e) == WindowAction::ToggleFullScreen) {
      window_.set_full_screen(!window_.full_screen());
    }
  }

  void update_geometry() {
    int ww = 0, wh = 0, pw = 0, ph = 0;
    window_.size_in_points(ww, wh);
    window_.size_in_pixels(pw, ph);
    input_.set_geometry(ww, wh, pw, ph);
    world_->set_screen_size({float(pw), float(ph)});
  }

  int take_screenshot(int w, int h) {
    std::string error;
    if (!write_screenshot(options_.screenshot, w, h, error)) {
      log_.error("screenshot: " + error);
      return 1;
    }
    log_.plain("screenshot " + options_.screenshot + " after " +
               std::to_string(world_->clock().frame) + " frames, " + std::to_string(frames_drawn_) +
               " drawn");
    return 0;
  }

  // For the start-up bench and the e2e tests: the wall clock at which the first frame reached the
  // screen, at which the game first had nothing left to do (the screen ready to play), and at
  // which it came to rest again after work (a test's next click waits for it).
  void report_first_frame() { report_time("first frame shown at "); }
  void report_rest() {
    report_time(rested_ ? "at rest again at " : "first at rest at ");
    rested_ = true;
  }
  void report_time(const char* what) {
    const auto since_epoch = std::chrono::system_clock::now().time_since_epoch();
    const double wall = std::chrono::duration<double>(since_epoch).count();
    char line[96];
    std::snprintf(line, sizeof line, "%s%.6f (game time %.3f s)", what, wall,
                  world_->clock().unscaled_time);
    log_.plain(line);
  }

  const Options& options_;
  SdlWindow& window_;
  StderrLog log_{options_.verbose, options_.log_file};
  std::unique_ptr<SdlAudio> audio_;
  std::unique_ptr<SdlDevice> device_;
  std::unique_ptr<platform::PreferenceStore> prefs_;
  std::unique_ptr<headless::DirectoryDataFiles> files_;
  headless::StubAds ads_;
  SdlSharing sharing_{log_};
  headless::StubAppServices app_services_;
  std::unique_ptr<headless::FolderTextures> textures_;
  platform::Platform platform_;
  Painter painter_;
  TouchInput input_;
  std::unique_ptr<engine::World> world_;
  bool quit_ = false;
  long long frames_drawn_ = 0;
  bool rested_ = false;   // came to rest once
  bool resting_ = false;  // at rest in the frame before
};

}  // namespace

int run(const Options& options, const std::function<void(engine::World&)>& register_game) {
  SDL_SetHint(SDL_HINT_APP_NAME, "numbox");
  SDL_SetHint(SDL_HINT_WINDOWS_DPI_AWARENESS, "permonitorv2");
  // The game says when the screen must stay awake (Device::keep_awake), not SDL.
  SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
  // A game in a window, not a full-screen one: the desktop's compositor stays on.
  SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
  if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
    std::fprintf(stderr, "numbox: cannot start the window system: %s\n", SDL_GetError());
    return 1;
  }
  int status = 1;
  {
    // The display the window opens on (centred, the first); its usable area less panels.
    SDL_Rect area{};
    std::optional<WindowSize> usable;
    if (SDL_GetDisplayUsableBounds(0, &area) == 0 && area.w > 0 && area.h > 0) {
      usable = WindowSize{area.w, area.h};
    }
    const WindowSize size = start_window_size(usable, options.width, options.height);
    SdlWindow window;
    std::string error;
    if (window.open("numbox", size.width, size.height, error)) {
      App app(options, window);
      status = app.run(register_game);
    } else {
      std::fprintf(stderr, "numbox: %s\n", error.c_str());
    }
  }
  SDL_Quit();
  return status;
}

}  // namespace desktop
