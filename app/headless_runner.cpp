#include "app/headless_runner.h"

#include <charconv>
#include <cstdint>
#include <functional>
#include <ostream>
#include <sstream>
#include <vector>

#include "app/state_report.h"
#include "backends/headless/headless_host.h"
#include "core/game_manager.h"
#include "daily/civil_date.h"
#include "engine/world.h"
#include "json/json_write.h"
#include "scenes/game_registry.h"
#include "scenes/prototype_scene.h"
#include "services/local_game_services.h"

namespace app {

namespace {

using Dir = headless::HeadlessHost::Dir;

// One word of the script. A plain record rather than a variant: GCC 12's optimiser warns on a
// variant holding a string (-Wmaybe-uninitialized) where nothing is uninitialised.
struct Step {
  enum class Kind { Swipe, Wait, Tap, Back, Key } kind = Kind::Wait;
  Dir dir = Dir::Up;
  double seconds = 0;
  std::string name;
  engine::Key key = engine::Key::Tab;
};

// Game time after which a wait for the game is given up: far beyond any fade or load.
constexpr double kPatience = 60.0;
// Game time from the end of the stage setup to the script's first step.
constexpr double kSettle = 0.25;
// A script's waits together, and the whole run's game time, stay within an hour.
constexpr double kMaxGameTime = 3600.0;

// The keys a `key:` step names, as the keyboard's keys are called.
bool key_named(const std::string& name, engine::Key& key) {
  static constexpr std::pair<const char*, engine::Key> kKeys[] = {
      {"Tab", engine::Key::Tab},     {"Shift+Tab", engine::Key::BackTab},
      {"Enter", engine::Key::Enter}, {"Space", engine::Key::Space},
      {"Up", engine::Key::Up},       {"Down", engine::Key::Down},
      {"Left", engine::Key::Left},   {"Right", engine::Key::Right}};
  for (const auto& [n, k] : kKeys) {
    if (name == n) {
      key = k;
      return true;
    }
  }
  return false;
}

bool parse_steps(const std::string& script, std::vector<Step>& steps, std::string& error) {
  std::istringstream words(script);
  std::string w;
  double waited = 0;
  while (words >> w) {
    if (w == "U") {
      steps.push_back({Step::Kind::Swipe, Dir::Up, 0, {}});
    } else if (w == "D") {
      steps.push_back({Step::Kind::Swipe, Dir::Down, 0, {}});
    } else if (w == "L") {
      steps.push_back({Step::Kind::Swipe, Dir::Left, 0, {}});
    } else if (w == "R") {
      steps.push_back({Step::Kind::Swipe, Dir::Right, 0, {}});
    } else if (w.rfind("wait:", 0) == 0) {
      double s = 0;
      const char* b = w.data() + 5;
      const char* e = w.data() + w.size();
      auto [p, ec] = std::from_chars(b, e, s);
      if (ec != std::errc() || p != e || !(s >= 0) || s > 3600) {
        error = "step \"" + w + "\": wait takes seconds from 0 to 3600";
        return false;
      }
      waited += s;
      if (waited > kMaxGameTime) {
        error = "step \"" + w + "\": the script's waits pass " +
                std::to_string(static_cast<int>(kMaxGameTime)) +
                " seconds of game time, the most a run plays";
        return false;
      }
      steps.push_back({Step::Kind::Wait, Dir::Up, s, {}});
    } else if (w.rfind("tap:", 0) == 0 && w.size() > 4) {
      steps.push_back({Step::Kind::Tap, Dir::Up, 0, w.substr(4)});
    } else if (w == "back" || w == "key:Escape") {
      steps.push_back({Step::Kind::Back, Dir::Up, 0, {}});
    } else if (w.rfind("key:", 0) == 0) {
      Step step{Step::Kind::Key, Dir::Up, 0, {}};
      if (!key_named(w.substr(4), step.key)) {
        error = "step \"" + w +
                "\": the keys are Tab, Shift+Tab, Enter, Space, Up, Down, Left, Right, Escape";
        return false;
      }
      steps.push_back(step);
    } else {
      error = "unknown step \"" + w + "\" (steps are U D L R wait:SECONDS tap:NAME key:KEY back)";
      return false;
    }
  }
  return true;
}

// Frames until `done` holds or the patience runs out.
bool run_until(headless::HeadlessHost& host, const std::function<bool()>& done) {
  // Asks done before the first frame, so a condition that already holds costs no game time. At 60
  // fps a condition that stays false is given up after about 3600 frames, and the caller gets
  // false.
  const double dt = 1.0 / host.fps;
  for (double t = 0; !done(); t += dt) {
    if (t > kPatience) return false;
    host.frame(static_cast<float>(dt));
  }
  return true;
}

const char* level_name(platform::LogLevel level) {
  return platform::to_string(level);
}

// "none" and any unlisted word fall through to None. parse_options has already refused other
// words, so no error is needed here; services_mode falls back to Refuse in the same way.
headless::AdsScript ads_script(const std::string& name) {
  if (name == "finished") return headless::AdsScript::Finished;
  if (name == "skipped") return headless::AdsScript::Skipped;
  if (name == "failed") return headless::AdsScript::Failed;
  return headless::AdsScript::None;
}

headless::ServicesMode services_mode(const std::string& name) {
  if (name == "accept") return headless::ServicesMode::Accept;
  if (name == "local") return headless::ServicesMode::Local;
  return headless::ServicesMode::Refuse;
}

const char* result_name(platform::ShowResult result) {
  switch (result) {
    case platform::ShowResult::Failed:
      return "failed";
    case platform::ShowResult::Skipped:
      return "skipped";
    case platform::ShowResult::Finished:
      return "finished";
  }
  return "failed";
}

namespace json = numbox::json;

// An object of two texts, as the lists below hold them.
json::Value pair_of(const char* k1, const std::string& v1, const char* k2, const std::string& v2,
                    json::Allocator& a) {
  json::Value o(rapidjson::kObjectType);
  // StringRef keeps only the pointer to the key, so k1 and k2 must outlive the report. The callers
  // pass string literals.
  o.AddMember(rapidjson::StringRef(k1), json::text(v1, a), a);
  o.AddMember(rapidjson::StringRef(k2), json::text(v2, a), a);
  return o;
}

// Each video shown, in order, with its result.
json::Value ads_report(headless::HeadlessHost& host, json::Allocator& a) {
  json::Value ads(rapidjson::kArrayType);
  for (const auto& r : host.ads().requests()) {
    // PushBack and AddMember take over the value they are given and leave the source null, so a
    // value can be added to one place only.
    ads.PushBack(pair_of("placement", r.placement, "result", result_name(r.result), a), a);
  }
  return ads;
}

// Sign-in, the last score of each board, the achievements reported at 100 (the game's own
// services: those unlocked on the device), the addresses opened and the texts sent.
json::Value services_report(headless::HeadlessHost& host, json::Allocator& a) {
  json::Value s(rapidjson::kObjectType);
  json::Value scores(rapidjson::kObjectType);
  json::Value achievements(rapidjson::kArrayType);
  // long long and int64_t can be different types of the same width, and then json::Value has no
  // single best constructor for long long. The cast picks one.
  const auto score = [](long long v) { return json::Value(static_cast<std::int64_t>(v)); };
  const platform::GameServices* gs = host.world().platform().game_services;
  // The cast gives null both for another kind of service and for no service at all, and either
  // case reads the host's own records instead.
  if (const auto* local = dynamic_cast<const numbox::LocalGameServices*>(gs)) {
    for (const auto& [board, v] : local->last_scores()) json::set(scores, board, score(v), a);
    for (const std::string& id : local->unlocked()) achievements.PushBack(json::text(id, a), a);
  } else {
    // A board reported twice keeps its last score.
    for (const auto& sc : host.game_services().scores()) {
      json::set(scores, sc.board, score(sc.score), a);
    }
    for (const auto& p : host.game_services().progress()) {
      // Progress below 100 is left out, so an achievement reported at 50 and later at 100 is
      // listed once, for the second report.
      if (p.percent >= 100.0) achievements.PushBack(json::text(p.achievement, a), a);
    }
  }
  s.AddMember("signedIn", gs != nullptr && gs->signed_in(), a);
  s.AddMember("scores", scores, a);
  s.AddMember("achievements", achievements, a);
  s.AddMember("opened", json::text_list(host.device().opened_urls(), a), a);
  json::Value shared(rapidjson::kArrayType);
  for (const auto& m : host.sharing().sent()) {
    shared.PushBack(pair_of("subject", m.subject, "text", m.text, a), a);
  }
  s.AddMember("shared", shared, a);
  return s;
}

}  // namespace

int run_headless(const Options& options, std::ostream& out, std::ostream& err) {
  std::vector<Step> steps;
  std::string error;
  if (!parse_steps(options.play, steps, error)) {
    err << "numbox: " << error << "\n";
    return 2;
  }

  headless::HostOptions host_options;
  host_options.data_dir = options.data_dir;
  host_options.prefs_file = options.prefs_file;
  host_options.language = options.lang.empty() ? "en" : options.lang;
  host_options.ads = ads_script(options.ads);
  host_options.services = services_mode(options.services);
#ifdef NUMBOX_ASSETS_DIR
  host_options.assets_dir = NUMBOX_ASSETS_DIR;  // which skin textures this build made
#endif
  headless::HeadlessHost host(host_options);
  if (host.save_in_use()) {
    // Two copies on one save lose each other's progress: the second plays nothing.
    err << "numbox: the save " << options.prefs_file
        << " is open in another copy of the game; close that one first\n";
    return 1;
  }
  host.fps = options.fps;
  engine::World& world = host.world();
  world.random().seed(options.seed ? *options.seed : engine::Random::time_seed());
  if (const auto date = numbox::daily::parse_date(options.date)) {
    host.device().set_now_seconds(numbox::daily::day_number(*date) * 86400LL + 12 * 3600);
  }
  numbox::StartPlan plan;
  if (options.stage) {
    plan.scene = numbox::kStageScene;
    plan.stage = options.stage;
  }
  if (!options.scene.empty()) plan.scene = options.scene;
  numbox::register_game_with(world, plan);
  if (world.scenes().find(plan.scene) == nullptr || plan.scene == numbox::kStartScene) {
    err << "numbox: --scene: no scene \"" << plan.scene << "\" to start\n";
    return 2;
  }
  world.load_scene(0);

  int status = 0;
  const bool reached = run_until(host, [&] { return world.scene_name() == plan.scene; });
  if (!reached) {
    err << "numbox: the scene \"" << plan.scene << "\" was never reached\n";
    status = 1;
  } else if (plan.scene == numbox::kStageScene) {
    const bool ready = run_until(host, [&] {
      const numbox::GameManager* gm = numbox::GameManager::instance(world);
      return gm != nullptr && gm->setup_done();
    });
    if (!ready) {
      err << "numbox: the stage never finished its setup\n";
      status = 1;
    } else {
      // And its first delayed checks (the side menu, the toggles), as a player sees it.
      host.advance(kSettle, host.fps);
    }
  } else {
    // The scene's first frames and delayed checks, as a player sees it.
    host.advance(kSettle, host.fps);
  }

  std::string failure;  // why the script stopped early; the report carries it
  const double script_start = world.clock().unscaled_time;
  for (const Step& step : status == 0 ? steps : std::vector<Step>{}) {
    if (world.clock().unscaled_time - script_start > kMaxGameTime) {
      failure = "the run passed " + std::to_string(static_cast<int>(kMaxGameTime)) +
                " seconds of game time; the rest of the script is not played";
      break;
    }
    switch (step.kind) {
      case Step::Kind::Swipe:
        host.swipe(step.dir);
        host.play_finger();
        // Over when the step and the stage end it brought are on screen.
        run_until(host, [&] { return numbox::step_settled(world); });
        break;
      case Step::Kind::Wait:
        host.advance(step.seconds, host.fps);
        break;
      case Step::Kind::Back:
        host.input().back();
        host.advance(kSettle, host.fps);
        break;
      case Step::Kind::Key:
        // An arrow on a board is a swipe: the step is over when the move is.
        host.input().key(step.key);
        host.play_finger();
        // Over when the step and the stage end it brought are on screen.
        run_until(host, [&] { return numbox::step_settled(world); });
        break;
      case Step::Kind::Tap:
        if (!host.tap(step.name, &failure)) break;
        host.play_finger();
        break;
    }
    if (!failure.empty()) break;
  }

  json::Document report = numbox::state_report(world);
  json::Allocator& a = report.GetAllocator();
  json::Value log(rapidjson::kArrayType);
  for (const headless::LogLine& line : host.log().lines()) {
    log.PushBack(pair_of("level", level_name(line.level), "text", line.text, a), a);
  }
  report.AddMember("ads", ads_report(host, a), a);
  report.AddMember("services", services_report(host, a), a);
  report.AddMember("log", log, a);
  if (!failure.empty()) report.AddMember("error", json::text(failure, a), a);
  out << json::write_json_indented(report) << "\n";
  if (!failure.empty()) {
    err << "numbox: " << failure << "\n";
    return 2;
  }
  return status;
}

}  // namespace app
