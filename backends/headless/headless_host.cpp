/*
 * Runs the game without a window: it fills a platform with its own services, builds a World on it
 * and steps that world by the time it is given. In each frame the finger feeds the input queue,
 * the queue fills the world's input, and only then does the world run. Taps and swipes are only
 * queued, so frames must follow before the game sees them.
 */
#include "backends/headless/headless_host.h"

#include <cmath>

#include "backends/native/sqlite_prefs.h"
#include "engine/camera.h"
#include "engine/ui/button.h"

namespace headless {

HeadlessHost::HeadlessHost(const HostOptions& options)
    : log_(options.echo_log), textures_(options.assets_dir, &log_), device_(options.language) {
  if (options.prefs_file.empty()) {
    prefs_ = std::make_unique<MemoryPreferenceStore>();
  } else {
    auto store = std::make_unique<SqlitePreferenceStore>(options.prefs_file, log_);
    // Asked before the move below, which leaves store empty.
    save_in_use_ = store->in_use();
    prefs_ = std::move(store);
  }
  files_ = std::make_unique<DirectoryDataFiles>(options.data_dir);
  platform_.log = &log_;
  platform_.prefs = prefs_.get();
  platform_.files = files_.get();
  platform_.device = &device_;
  platform_.audio = &audio_;
  platform_.ads = &ads_;
  switch (options.ads) {
    case AdsScript::None:
      break;
    case AdsScript::Finished:
      ads_.script_all(platform::ShowResult::Finished);
      break;
    case AdsScript::Skipped:
      ads_.script_all(platform::ShowResult::Skipped);
      break;
    case AdsScript::Failed:
      ads_.script_all(platform::ShowResult::Failed);
      break;
  }
  game_services_.set_sign_in_allowed(options.services == ServicesMode::Accept);
  // Local gives the game a null service. Refuse and Accept give it the same object and differ only
  // in whether sign-in is allowed.
  platform_.game_services = options.services == ServicesMode::Local ? nullptr : &game_services_;
  platform_.sharing = &sharing_;
  platform_.app_services = &app_services_;
  platform_.textures = &textures_;
  world_ = std::make_unique<engine::World>(platform_);
  world_->set_screen_size(options.screen);
  // A key swipe starts clear of any button, as the window's and the page's do: one starting on
  // a window's button would press it.
  input_.set_blocked(
      [this](engine::Vec2 p) { return engine::Button::top_at(*world_, p) != nullptr; });
}

// The world goes first, while the finger, the input queue and the services still exist. Left to
// member order, the finger and the queue would be destroyed before it.
HeadlessHost::~HeadlessHost() {
  world_.reset();
}

void HeadlessHost::frame(float dt) {
  input_.set_screen(world_->screen_size());
  finger_.feed(input_);
  input_.fill(world_->input());
  world_->frame(dt);
}

void HeadlessHost::advance(double seconds, double frames_per_second) {
  const double step = 1.0 / frames_per_second;
  double left = seconds;
  while (left > 1e-9) {
    // The tolerance absorbs rounding, so no stray tiny frame is run at the end. At 60 frames a
    // second, 0.04 seconds becomes two full steps and one of about 0.0067.
    const double dt = left < step + 1e-9 ? left : step;
    frame(static_cast<float>(dt));
    left -= dt;
  }
}

// Checks what a player's touch would meet at the button's centre, as things stand now, and queues
// nothing when it refuses. why may be null.
bool HeadlessHost::tap(const std::string& name, std::string* why) {
  auto refuse = [why](std::string reason) {
    if (why != nullptr) *why = std::move(reason);
    return false;
  };
  engine::GameObject* object = world_->find(name);
  engine::Button* button = object != nullptr ? object->get<engine::Button>() : nullptr;
  if (button == nullptr || !button->active_and_enabled() || !button->interactable) {
    return refuse("no visible control named \"" + name + "\"");
  }
  engine::Camera* camera = world_->camera_for_layer(object->layer());
  if (camera == nullptr) return refuse("no camera shows the control \"" + name + "\"");
  const engine::Vec3 p = camera->world_to_screen(object->world_position());
  // Scrolled out of its view: not there to tap (the tap would land on whatever lies there).
  if (!button->contains({p.x, p.y})) {
    return refuse("the control \"" + name + "\" is scrolled out of sight");
  }
  // A press goes to the topmost control at the point, so finding the button there is not enough;
  // it must be the one on top.
  const engine::Element* top = world_->pressable_at({p.x, p.y});
  if (top != button) {
    return refuse("the control \"" + name + "\" is covered by \"" +
                  (top != nullptr ? top->object().name() : std::string()) + "\"");
  }
  finger_.begin({p.x, p.y});
  finger_.end();
  return true;
}

// Both are tested because the queue can still hold touches after the finger has handed over its
// last one. With nothing held, no frame runs.
void HeadlessHost::play_finger() {
  while (!finger_.idle() || input_.busy()) frame(static_cast<float>(1.0 / fps));
}

}  // namespace headless
