#pragma once
// A bare runtime for the engine's own tests: the headless platform and a World on a virtual
// clock, none of the game's scenes. Recorder writes the callbacks it hears into a journal.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/camera.h"
#include "engine/game_object.h"
#include "engine/ui/layout.h"
#include "engine/world.h"
#include "tests/support/test_world.h"

namespace engine_tests {

using Journal = std::vector<std::string>;

inline testing_support::TestWorldOptions bare_options() {
  testing_support::TestWorldOptions o;
  o.register_game = false;
  return o;
}

inline long count(const Journal& journal, const std::string& entry) {
  return std::count(journal.begin(), journal.end(), entry);
}

// A readable test name from a case's text.
inline std::string underscored(std::string text) {
  for (char& c : text) {
    if (c == ' ') c = '_';
  }
  return text;
}

// Notes every callback as "<label>.<callback>"; frame callbacks only when asked.
class Recorder : public engine::Behaviour {
 public:
  ENGINE_KIND(Recorder, engine::Behaviour);
  Recorder(Journal& journal, std::string label, bool frames = true)
      : journal_(journal), label_(std::move(label)), frames_(frames) {}
  void awake() override { note("awake"); }
  void on_enable() override { note("on_enable"); }
  void start() override { note("start"); }
  void update(float) override {
    if (frames_) note("update");
  }
  void fixed_update(float) override {
    if (frames_) note("fixed_update");
  }
  void on_overlap_begin(engine::GameObject& other) override { note("overlap " + other.name()); }
  void on_disable() override { note("on_disable"); }
  void on_destroy() override { note("on_destroy"); }
  void note(const std::string& what) { journal_.push_back(label_ + "." + what); }

 private:
  Journal& journal_;
  std::string label_;
  bool frames_;
};

class BareWorld : public ::testing::Test {
 protected:
  BareWorld() : host(bare_options()) {}

  engine::World& world() { return host.world(); }
  // Frames of 1/fps until `seconds` of real time have passed.
  void run(double seconds, double fps = 60) { host.advance(seconds, fps); }
  bool logged_error(const std::string& text) {
    return host.log().contains(platform::LogLevel::Error, text);
  }

  // A 1080 x 1920 screen with a UI camera showing kUiHeight units top to bottom, the origin at
  // the screen centre: one UI unit is one pixel.
  void show_ui() {
    world().set_screen_size({1080, 1920});
    engine::GameObject& cam = world().create("UICamera");
    cam.set_layer(engine::kUiLayer);
    auto& c = cam.add<engine::Camera>();
    c.orthographic_size = engine::kUiHeight / 2;
    c.culling_mask = 1u << engine::kUiLayer;
  }

  testing_support::TestWorld host;
  Journal journal;
};

}  // namespace engine_tests
