// The real numbox binary in a window under Xvfb: its screenshot of a stage is checked pixel by
// pixel against the same run played headless, which says where each box and label must be.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <limits>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#define STB_IMAGE_STATIC
#define STB_IMAGE_IMPLEMENTATION
#include <stb/stb_image.h>

#include "backends/headless/headless_host.h"
#include "backends/native/captured_log.h"
#include "backends/native/sqlite_prefs.h"
#include "engine/camera.h"
#include "engine/mesh.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
#include "save/saved_state.h"
#include "scenes/game_registry.h"
#include "tests/support/missing.h"
#include "tests/support/scratch_dir.h"

extern char** environ;

namespace {

using engine::Color;
using engine::Vec2;
using engine::Vec3;

constexpr int kWidth = 540, kHeight = 960;
constexpr double kStep = 1.0 / 60.0;  // the binary's screenshot step
// The window is started with --scene ProtoType; its twins go the same way.
const numbox::StartPlan kStagePlan{"ProtoType", {}};

bool on_path(const std::string& program) {
  return std::system(("command -v " + program + " >/dev/null 2>&1").c_str()) == 0;
}

// Starts `args` with `extra` added to the environment, stdout and stderr on `out` (and `keep`
// as the same number in the child); the process id, or -1.
pid_t spawn(const std::vector<std::string>& args, const std::vector<std::string>& extra, int out,
            int keep = -1) {
  std::vector<std::string> env;
  for (char** e = environ; *e != nullptr; ++e) {
    if (std::string(*e).rfind("ASAN_OPTIONS=", 0) != 0) env.emplace_back(*e);
  }
  // The GL driver and D-Bus keep memory to the end of the process, in libraries unloaded by
  // then; the game's own leaks are the unit tests' business.
  env.emplace_back("ASAN_OPTIONS=detect_leaks=0");
  env.insert(env.end(), extra.begin(), extra.end());
  std::vector<char*> argv, envp;
  for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
  for (const std::string& e : env) envp.push_back(const_cast<char*>(e.c_str()));
  argv.push_back(nullptr);
  envp.push_back(nullptr);
  posix_spawn_file_actions_t files;
  posix_spawn_file_actions_init(&files);
  if (out >= 0) {
    posix_spawn_file_actions_adddup2(&files, out, 1);
    posix_spawn_file_actions_adddup2(&files, out, 2);
  }
  if (keep >= 0) posix_spawn_file_actions_adddup2(&files, keep, keep);
  pid_t pid = 0;
  const int spawned = posix_spawnp(&pid, argv[0], &files, nullptr, argv.data(), envp.data());
  posix_spawn_file_actions_destroy(&files);
  return spawned == 0 ? pid : -1;
}

int wait_exit(pid_t pid) {
  int status = 0;
  if (pid < 0 || waitpid(pid, &status, 0) != pid || !WIFEXITED(status)) return -1;
  return WEXITSTATUS(status);
}

// Runs `args` with stdout and stderr into `log`; the exit status, or -1.
int run_process(const std::vector<std::string>& args, const std::string& log,
                const std::vector<std::string>& extra = {}) {
  const int out = open(log.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  const pid_t pid = spawn(args, extra, out);
  close(out);
  return wait_exit(pid);
}

// A virtual display of our own: each test starts its own, so tests run side by side.
class Display {
 public:
  explicit Display(std::string screen = "1280x1024x24") : screen_(std::move(screen)) { start(); }
  ~Display() { stop(); }
  Display(const Display&) = delete;
  Display& operator=(const Display&) = delete;

  // ":N", empty when the server did not start.
  const std::string& name() const { return name_; }

 private:
  void start() {
    int fds[2];
    if (pipe(fds) != 0) return;
    fcntl(fds[0], F_SETFD, FD_CLOEXEC);
    // Xvfb picks a free display number and writes it on the descriptor it is given.
    pid_ = spawn(
        {"Xvfb", "-displayfd", std::to_string(fds[1]), "-screen", "0", screen_, "-nolisten", "tcp"},
        {}, -1);
    close(fds[1]);
    // The number and its line end come in two writes: the pipe stays open until the line end, or
    // the server's second write fails and it stops ("Cannot write display number to fd N").
    std::string digits;
    char c = 0;
    while (digits.size() < 16 && read(fds[0], &c, 1) == 1 && c != '\n') digits += c;
    close(fds[0]);
    if (c == '\n' && !digits.empty() &&
        digits.find_first_not_of("0123456789") == std::string::npos) {
      name_ = ":" + digits;
    } else {
      stop();
    }
  }
  void stop() {
    if (pid_ > 0) {
      kill(pid_, SIGTERM);
      wait_exit(pid_);
    }
    pid_ = -1;
  }

  std::string screen_;
  pid_t pid_ = -1;
  std::string name_;
};

std::string read_file(const std::string& path) {
  std::ifstream in(path);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

headless::HostOptions host_options(const std::string& prefs, const std::string& language,
                                   Vec2 screen = {kWidth, kHeight}) {
  headless::HostOptions o;
  o.data_dir = NUMBOX_DATA_DIR;
  o.prefs_file = prefs;
  o.language = language;
  o.screen = screen;
  return o;
}

// A store after one earlier run that reached the stage; from stage 2 on, the tutorial is seen.
void prepare_store(const std::string& prefs, const std::string& language, int stage) {
  headless::HeadlessHost host(host_options(prefs, language));
  numbox::register_game_with(host.world(), kStagePlan);
  host.world().load_scene(0);
  for (int i = 0; i < 60 * 30 && host.world().scene_name() != "ProtoType"; ++i) host.frame(kStep);
  ASSERT_EQ(host.world().scene_name(), "ProtoType");
  if (stage > 1) {
    numbox::SavedState saved = numbox::saves(host.world());
    saved.set(numbox::keys::kCurStage, stage);
    saved.set(numbox::keys::kTutoLevel, 1);
  }
}

struct Image {
  int width = 0, height = 0;
  std::vector<unsigned char> rgb;

  bool load(const std::string& path) {
    int channels = 0;
    unsigned char* data = stbi_load(path.c_str(), &width, &height, &channels, 3);
    if (data == nullptr) return false;
    rgb.assign(data, data + std::size_t(width) * std::size_t(height) * 3);
    stbi_image_free(data);
    return true;
  }
  // Screen pixels as the game counts them: origin bottom-left.
  Color at(int x, int y) const {
    const std::size_t i = (std::size_t(height - 1 - y) * std::size_t(width) + std::size_t(x)) * 3;
    return {rgb[i] / 255.0f, rgb[i + 1] / 255.0f, rgb[i + 2] / 255.0f, 1};
  }
  bool inside(int x, int y) const { return x >= 0 && y >= 0 && x < width && y < height; }
};

float distance(Color a, Color b) {
  return std::sqrt((a.r - b.r) * (a.r - b.r) + (a.g - b.g) * (a.g - b.g) +
                   (a.b - b.b) * (a.b - b.b));
}

std::string describe(Color c) {
  char text[32];
  std::snprintf(text, sizeof text, "#%02X%02X%02X", int(c.r * 255 + 0.5f), int(c.g * 255 + 0.5f),
                int(c.b * 255 + 0.5f));
  return text;
}

struct Rect {
  Vec2 min, max;
  bool contains(Vec2 p) const {
    return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y;
  }
  bool overlaps(const Rect& o) const {
    return min.x < o.max.x && o.min.x < max.x && min.y < o.max.y && o.min.y < max.y;
  }
};

// What the UI draws on top, in screen pixels, from the headless twin of the run.
struct UiItem {
  const engine::Widget* widget;
  Rect rect;
  bool full_screen;
};

float opacity(const engine::Widget& w) {
  return w.effective_alpha() * w.color().a;
}

bool drawn(const engine::Widget& w) {
  if (!w.object().active_in_hierarchy() || opacity(w) < 0.02f) return false;
  if (const auto* label = engine::kind_cast<const engine::Label>(&w))
    return !label->plain_text().empty();
  return engine::kind_cast<const engine::Sprite>(&w) != nullptr;
}

Rect screen_rect(const engine::World& world, const engine::Widget& w) {
  Vec2 lo, hi;
  w.world_rect(lo, hi);
  if (const auto* label = engine::kind_cast<const engine::Label>(&w)) {
    // Glyphs fill a band of most of a line height per line across the middle of the label.
    const std::string text = label->plain_text();
    const float lines = 1.0f + float(std::count(text.begin(), text.end(), '\n'));
    const float half = lines * label->font_size() * 0.42f * w.object().world_scale().y;
    const float mid = (lo.y + hi.y) * 0.5f;
    lo.y = mid - half;
    hi.y = mid + half;
  }
  const engine::Camera* camera = world.camera_for_layer(w.object().layer());
  if (camera == nullptr) return {{0, 0}, {0, 0}};
  const Vec3 a = camera->world_to_screen({lo.x, lo.y, 0});
  const Vec3 b = camera->world_to_screen({hi.x, hi.y, 0});
  return {{std::min(a.x, b.x), std::min(a.y, b.y)}, {std::max(a.x, b.x), std::max(a.y, b.y)}};
}

std::vector<UiItem> ui_items(const engine::World& world) {
  std::vector<UiItem> items;
  for (const engine::Widget* w : world.find_all<engine::Widget>()) {
    if (!drawn(*w)) continue;
    const auto* sprite = engine::kind_cast<const engine::Sprite>(w);
    items.push_back({w, screen_rect(world, *w), sprite != nullptr && sprite->full_screen});
  }
  return items;
}

bool is_ancestor(const engine::GameObject& maybe, const engine::GameObject& of) {
  for (const engine::GameObject* p = of.parent(); p != nullptr; p = p->parent()) {
    if (p == &maybe) return true;
  }
  return false;
}

const std::vector<std::string> kBoxTags = {"Player", "Door", "Plus", "Minus"};

struct Case {
  const char* name;
  const char* language;
  int stage;
  bool board_in_view;                    // the first stage opens with the tutorial over the board
  int width = kWidth, height = kHeight;  // the window
};

void PrintTo(const Case& c, std::ostream* out) {
  *out << c.name;
}

// A colour seen through the see-through layers drawn over it, lowest first.
Color through(Color c, const std::vector<const UiItem*>& veils) {
  for (const UiItem* v : veils) {
    const Color k = v->widget->color();
    const float a = opacity(*v->widget);
    c = {c.r + (k.r - c.r) * a, c.g + (k.g - c.g) * a, c.b + (k.b - c.b) * a, 1};
  }
  return c;
}

// What lies over a pixel drawn at `depth`: the full-screen veils to see through, or hidden.
bool veils_over(const std::vector<UiItem>& ui, const engine::Widget* self, Vec2 pixel, int depth,
                std::vector<const UiItem*>& veils) {
  veils.clear();
  for (const UiItem& item : ui) {
    if (item.widget == self || item.widget->depth() <= depth) continue;
    if (self != nullptr && is_ancestor(item.widget->object(), self->object())) continue;
    if (item.full_screen) {
      veils.push_back(&item);
    } else if (item.rect.contains(pixel)) {
      return false;
    }
  }
  std::sort(veils.begin(), veils.end(), [](const UiItem* a, const UiItem* b) {
    return a->widget->depth() < b->widget->depth();
  });
  return true;
}

// The screenshot against the headless twin of the run: the fade over, each box's colour where the
// camera puts it (when the board is in view), and glyphs where each label is.
void check_picture(const Image& image, engine::World& world, bool board_in_view, double after) {
  // The fade is over: in the game, and on the screen, which is not all fade colour.
  const engine::GameObject* fade_object = world.find_any("Fade");
  ASSERT_NE(fade_object, nullptr);
  const auto* fade = fade_object->get<engine::Sprite>();
  ASSERT_NE(fade, nullptr);
  ASSERT_TRUE(!fade_object->active_in_hierarchy() || fade->effective_alpha() < 0.01f)
      << "the fade still runs at " << after << " s";
  int fade_coloured = 0;
  for (int y = 0; y < image.height; y += 4) {
    for (int x = 0; x < image.width; x += 4)
      fade_coloured += distance(image.at(x, y), fade->color()) < 0.03f;
  }
  EXPECT_LT(fade_coloured, (image.width / 4) * (image.height / 4) * 9 / 10)
      << "the screen is one colour";

  const std::vector<UiItem> ui = ui_items(world);

  // Boxes: the colours the game gave them, where the camera puts them, wherever no picture or
  // label lies over them, seen through the veils (a dimmer) drawn over everything.
  std::vector<const engine::MeshRenderer*> boxes;
  std::vector<Color> palette;
  for (const std::string& tag : kBoxTags) {
    for (engine::GameObject* o : world.find_with_tag(tag)) {
      const auto* mesh = o->get<engine::MeshRenderer>();
      if (mesh == nullptr || !o->active_in_hierarchy()) continue;
      boxes.push_back(mesh);
      palette.push_back(mesh->material().color);
    }
  }
  ASSERT_FALSE(boxes.empty());
  for (const engine::MeshRenderer* m : world.find_all<engine::MeshRenderer>()) {
    if (m->object().tag() == "Floor") palette.push_back(m->material().color);
  }
  for (const engine::Camera* camera : world.cameras()) {
    if (camera->clear_color) palette.push_back(camera->background);
  }
  palette.push_back({0xFD / 255.0f, 0xE3 / 255.0f, 0xC8 / 255.0f, 1});  // the background's foot

  std::map<std::string, int> seen, looked;  // looked: points no mark of the box covers
  for (const engine::MeshRenderer* box : boxes) {
    const engine::GameObject& o = box->object();
    const engine::Camera* camera = world.camera_for_layer(o.layer());
    ASSERT_NE(camera, nullptr) << o.name();
    const Vec3 size = box->size * o.world_scale();
    const Vec3 centre = o.world_position();
    for (const Vec2 corner : {Vec2{-1, -1}, Vec2{1, -1}, Vec2{-1, 1}, Vec2{1, 1}}) {
      // Near the corners of the flat top, around the number and the marks.
      const Vec3 top{centre.x + corner.x * 0.34f * size.x, centre.y + size.y * 0.5f,
                     centre.z + corner.y * 0.34f * size.z};
      // Decals on the box (the face, the door mark, a star) hide its colour.
      bool hidden = false;
      for (const engine::MeshRenderer* m : world.find_all<engine::MeshRenderer>()) {
        if (m == box || !is_ancestor(o, m->object()) || !m->object().active_in_hierarchy())
          continue;
        const Vec3 p = m->object().world_position();
        const Vec3 s = m->size * m->object().world_scale();
        const float half = std::max({s.x, s.y, s.z}) * 0.5f + 0.02f;
        hidden |= std::abs(top.x - p.x) < half && std::abs(top.z - p.z) < half;
      }
      if (!hidden) ++looked[o.tag()];
      const Vec3 at = camera->world_to_screen(top);
      const Vec2 pixel{std::round(at.x), std::round(at.y)};
      // The whole board lies under the UI.
      std::vector<const UiItem*> veils;
      if (hidden || !veils_over(ui, nullptr, pixel, std::numeric_limits<int>::min(), veils))
        continue;
      ASSERT_TRUE(image.inside(int(pixel.x), int(pixel.y))) << o.name() << " is off the screen";
      const Color got = image.at(int(pixel.x), int(pixel.y));
      std::size_t nearest = 0;
      for (std::size_t i = 1; i < palette.size(); ++i) {
        if (distance(got, through(palette[i], veils)) <
            distance(got, through(palette[nearest], veils))) {
          nearest = i;
        }
      }
      EXPECT_EQ(palette[nearest], box->material().color)
          << o.tag() << " box at pixel (" << pixel.x << ", " << pixel.y << ") shows "
          << describe(got) << ", its colour is " << describe(box->material().color) << " under "
          << veils.size() << " veils";
      ++seen[o.tag()];
    }
  }
  for (const engine::MeshRenderer* box : boxes) {
    if (!board_in_view) break;
    // A box whose top is all mark (the door's doorway) shows its colour only round the mark.
    if (looked[box->object().tag()] == 0) continue;
    EXPECT_GT(seen[box->object().tag()], 0) << "no " << box->object().tag() << " box could be seen";
  }

  // Labels: glyph pixels of the text's colour inside the label, and space between them.
  int labels = 0;
  for (const UiItem& item : ui) {
    const auto* label = engine::kind_cast<const engine::Label>(item.widget);
    if (label == nullptr || label->effective_alpha() < 0.9f) continue;
    // Labels under another picture are not looked at; through a veil they are.
    std::vector<const UiItem*> veils;
    bool covered = false;
    for (const UiItem& other : ui) {
      covered |= other.widget != item.widget && !other.full_screen &&
                 other.widget->depth() > label->depth() && other.rect.overlaps(item.rect);
    }
    if (covered || !veils_over(ui, label, {-1, -1}, label->depth(), veils)) continue;
    std::vector<Color> ink = {through(label->color(), veils)};
    for (const engine::TextRun& run : label->runs()) {
      if (run.color) ink.push_back(through(*run.color, veils));
    }
    // Each pixel's distance from the ink; the farthest is the ground the text stands on.
    std::vector<float> away;
    for (int y = int(item.rect.min.y); y <= int(item.rect.max.y); ++y) {
      for (int x = int(item.rect.min.x); x <= int(item.rect.max.x); ++x) {
        if (!image.inside(x, y)) continue;
        float nearest = 10;
        for (const Color& k : ink) nearest = std::min(nearest, distance(image.at(x, y), k));
        away.push_back(nearest);
      }
    }
    const float ground = away.empty() ? 0 : *std::max_element(away.begin(), away.end());
    // A dimmer lets through only its share of the text's contrast.
    float share = 1;
    for (const UiItem* v : veils) share *= 1 - opacity(*v->widget);
    // Small text is all edges and never quite reaches the ink: near it, not on it.
    const auto glyph =
        std::count_if(away.begin(), away.end(), [&](float d) { return d < 0.3f * ground; });
    const auto space =
        std::count_if(away.begin(), away.end(), [&](float d) { return d > 0.8f * ground; });
    const std::string what = "label " + label->object().name() + " \"" + label->plain_text() + "\"";
    EXPECT_GT(ground, 0.2f * share) << what << " does not stand out from what is behind it";
    EXPECT_GE(glyph, 4) << what << " shows no glyph in " << describe(label->color());
    EXPECT_GE(space, 4) << what << " is a block of one colour";
    ++labels;
  }
  EXPECT_GT(labels, 0) << "no label to look at";
}

class Screenshot : public ::testing::TestWithParam<Case> {};

TEST_P(Screenshot, ShowsTheBoxesAndLabelsWhereTheGamePutsThemOnceTheFadeIsOver) {
  if (!on_path("Xvfb")) {
    NUMBOX_MISSING() << "Xvfb is not installed (Debian package xvfb): no screen to test on";
  }
  const Case& c = GetParam();
  const double after = 3.0;
  ScratchDir dir;
  const std::string png = dir.file("shot.png"), log = dir.file("numbox.log");
  prepare_store(dir.file("window.sqlite"), c.language, c.stage);
  prepare_store(dir.file("twin.sqlite"), c.language, c.stage);

  Display display;
  ASSERT_FALSE(display.name().empty()) << "Xvfb did not start";
  const int status = run_process(
      {NUMBOX_EXE, "--scene", "ProtoType", "--data", NUMBOX_DATA_DIR, "--prefs",
       dir.file("window.sqlite"), "--lang", c.language, "--width", std::to_string(c.width),
       "--height", std::to_string(c.height), "--screenshot", png, "--after", "3"},
      log, {"DISPLAY=" + display.name()});
  ASSERT_EQ(status, 0) << read_file(log);
  Image image;
  ASSERT_TRUE(image.load(png)) << read_file(log);
  ASSERT_EQ(image.width, c.width);
  ASSERT_EQ(image.height, c.height);

  // The same run, headless, to the same frame.
  headless::HeadlessHost twin(
      host_options(dir.file("twin.sqlite"), c.language, {float(c.width), float(c.height)}));
  engine::World& world = twin.world();
  numbox::register_game_with(world, kStagePlan);
  world.load_scene(0);
  while (world.clock().unscaled_time + engine::Clock::kEpsilon < after) twin.frame(kStep);
  ASSERT_EQ(world.scene_name(), "ProtoType");
  check_picture(image, world, c.board_in_view, after);
}

INSTANTIATE_TEST_SUITE_P(Desktop, Screenshot,
                         ::testing::Values(Case{"english_stage_2", "en", 2, true},
                                           Case{"korean_first_stage", "ko", 1, false},
                                           // Any shape of window: UI on the edges, board fitted.
                                           Case{"wide_window", "en", 2, true, 960, 540}),
                         [](const ::testing::TestParamInfo<Case>& p) {
                           return std::string(p.param.name);
                         });

// Bad input outside the game's control: the window still comes up, says what is wrong, and
// leaves a damaged save as it found it.
TEST(Screenshot, WithMissingDataOrADamagedSaveTheGameStillShowsAndSaysWhy) {
  if (!on_path("Xvfb")) {
    NUMBOX_MISSING() << "Xvfb is not installed (Debian package xvfb): no screen to test on";
  }
  struct Bad {
    const char* name;
    bool data_missing;
    bool save_damaged;
    const char* said;
  };
  const Bad cases[] = {
      {"no data folder", true, false, "the data folder \""},
      {"a save that is not a database", false, true, "prefs.sqlite (file is not a database)"},
  };
  for (const Bad& bad : cases) {
    SCOPED_TRACE(bad.name);
    ScratchDir dir;
    const std::string prefs = dir.file("prefs.sqlite");
    const std::string damaged = "this is not a database, and it is all the player had\n";
    if (bad.save_damaged) std::ofstream(prefs, std::ios::binary) << damaged;
    const std::string data = bad.data_missing ? dir.file("missing") : NUMBOX_DATA_DIR;
    const std::string png = dir.file("shot.png"), log = dir.file("numbox.log");
    Display display;
    ASSERT_FALSE(display.name().empty()) << "Xvfb did not start";
    const int status = run_process({NUMBOX_EXE, "--scene", "ProtoType", "--data", data, "--prefs",
                                    prefs, "--screenshot", png, "--after", "1"},
                                   log, {"DISPLAY=" + display.name()});
    const std::string said = read_file(log);
    EXPECT_EQ(status, 0) << said;
    Image image;
    EXPECT_TRUE(image.load(png) && image.width == kWidth && image.height == kHeight) << said;
    EXPECT_NE(said.find("numbox: error: "), std::string::npos) << said;
    EXPECT_NE(said.find(bad.said), std::string::npos) << said;
    if (bad.save_damaged) {
      EXPECT_EQ(read_file(prefs), damaged);
    }
  }
}

// One copy of the game per save: a window on a save another copy holds open plays nothing,
// writes nothing, says so in one line and ends.
TEST(OneGamePerSave, AWindowOnASaveInUseSaysSoAndEnds) {
  if (!on_path("Xvfb")) {
    NUMBOX_MISSING() << "Xvfb is not installed (Debian package xvfb): no screen to test on";
  }
  ScratchDir dir;
  const std::string prefs = dir.file("prefs.sqlite");
  headless::CapturedLog quiet;
  headless::SqlitePreferenceStore held(prefs, quiet);  // the first window, still open
  held.set_int("OpenNum", 5);
  const std::string png = dir.file("shot.png"), log = dir.file("numbox.log");
  // A display of its own: xvfb-run's pick of a free number races the other window tests.
  Display display;
  ASSERT_FALSE(display.name().empty()) << "Xvfb did not start";
  const int status = run_process({NUMBOX_EXE, "--scene", "ProtoType", "--data", NUMBOX_DATA_DIR,
                                  "--prefs", prefs, "--screenshot", png, "--after", "1"},
                                 log, {"DISPLAY=" + display.name()});
  const std::string said = read_file(log);
  EXPECT_EQ(status, 1) << said;
  EXPECT_NE(said.find("numbox: the save " + prefs +
                      " is open in another copy of the game; close that one first"),
            std::string::npos)
      << said;
  EXPECT_FALSE(std::filesystem::exists(png));
  EXPECT_EQ(held.get_int("OpenNum"), 5);
}

// A window narrower than 9:16 must still show the whole board, player and door included.
INSTANTIATE_TEST_SUITE_P(NarrowWindow, Screenshot,
                         ::testing::Values(Case{"narrow_tall_window", "en", 2, true, 360, 900}),
                         [](const ::testing::TestParamInfo<Case>& p) {
                           return std::string(p.param.name);
                         });

// The game's output, read line by line as it comes.
class Lines {
 public:
  explicit Lines(int fd) : in_(fdopen(fd, "r")) {}
  ~Lines() {
    if (in_ != nullptr) fclose(in_);
  }
  Lines(const Lines&) = delete;
  Lines& operator=(const Lines&) = delete;

  // Reads until a line holds `text`; false at the end of the output.
  bool until(const std::string& text) {
    char line[4096];
    while (in_ != nullptr && std::fgets(line, sizeof line, in_) != nullptr) {
      seen_ += line;
      if (std::strstr(line, text.c_str()) != nullptr) return true;
    }
    return false;
  }
  void drain() { until("\n\n"); }  // no line holds two line ends: reads to the end
  const std::string& seen() const { return seen_; }

 private:
  FILE* in_;
  std::string seen_;
};

// The game on a display of its own, playing the stage screen of a prepared store and writing its
// picture after `after` seconds; its output read line by line as it comes.
class GameWindow {
 public:
  GameWindow(const std::string& prefs, const std::string& png, double after) {
    if (display_.name().empty()) return;
    int fds[2];
    if (pipe(fds) != 0) return;
    fcntl(fds[0], F_SETFD, FD_CLOEXEC);
    fcntl(fds[1], F_SETFD, FD_CLOEXEC);
    std::ostringstream seconds;
    seconds << after;
    // --verbose: the lines it is read for ("first at rest at") are plain ones.
    pid_ = spawn({NUMBOX_EXE, "--scene", "ProtoType", "--data", NUMBOX_DATA_DIR, "--prefs", prefs,
                  "--lang", "en", "--screenshot", png, "--after", seconds.str(), "--verbose"},
                 {"DISPLAY=" + display_.name()}, fds[1]);
    close(fds[1]);
    out_ = std::make_unique<Lines>(fds[0]);
  }

  // Empty when it could not start, else what went wrong is in out().
  std::string failure() const {
    if (display_.name().empty()) return "Xvfb did not start";
    return pid_ > 0 ? std::string() : "the game did not start";
  }
  Lines& out() { return *out_; }
  // Runs xdotool on this display; its exit status.
  int xdotool(std::vector<std::string> words) const {
    words.insert(words.begin(), "xdotool");
    return wait_exit(spawn(words, {"DISPLAY=" + display_.name()}, -1));
  }
  // Reads the rest of the output, then waits for the game: its exit status.
  int finish() {
    out_->drain();
    return wait_exit(pid_);
  }

 private:
  Display display_;
  pid_t pid_ = -1;
  std::unique_ptr<Lines> out_;
};

// One run of the game in a window driven by xdotool once it first rests. A busy machine now and
// then gives a display that refuses xdotool its connection ("Failed creating new xdo instance")
// although the game drew on it: nothing reached the game then, so the run is made again on a new
// display, up to three times in all. `then` is a line the game must print after the input.
struct WindowRun {
  bool ready = false;      // the game came to rest
  int xdotool = -1;        // xdotool's exit status
  bool then_seen = false;  // `then` was printed
  int exit = -1;           // the game's exit status
  std::string seen;        // all the game printed
};

// Each of `steps` is one xdotool command; the next waits until the game has come to rest after
// the one before (the window's own line for it), however long a busy machine takes.
WindowRun play_in_window(const std::string& prefs, const std::string& png, double after,
                         const std::vector<std::vector<std::string>>& steps,
                         const std::string& then = {}) {
  WindowRun run;
  for (int attempt = 0; attempt < 3; ++attempt) {
    GameWindow game(prefs, png, after);
    if (!game.failure().empty()) {
      run.seen = game.failure();
      continue;
    }
    run.ready = game.out().until("first at rest at");
    for (std::size_t i = 0; run.ready && i < steps.size(); ++i) {
      if (i > 0 && !game.out().until("at rest again at")) {
        run.xdotool = -1;
        break;
      }
      run.xdotool = game.xdotool(steps[i]);
      if (run.xdotool != 0) break;
    }
    if (run.xdotool == 0 && !then.empty()) run.then_seen = game.out().until(then);
    run.exit = game.finish();
    run.seen = game.out().seen();
    if (!run.ready || run.xdotool == 0) break;
  }
  return run;
}

// Real input on the display, through SDL, the touches made of it and the game's own swipe
// reading: the player's box takes its step, and the picture shows the board after it.
enum class Hand { ArrowKey, MouseDrag };

// The xdotool words that swipe one way on the game's window.
std::vector<std::string> swipe_command(Hand hand, bool left) {
  if (hand == Hand::ArrowKey) return {"key", left ? "Left" : "Right"};
  const std::string from = std::to_string(kWidth / 2),
                    to = std::to_string(kWidth / 2 + (left ? -80 : 80));
  const std::string y = std::to_string(kHeight / 2);
  return {"search",   "--sync", "--name", "^numbox$",  "mousemove", "--window",
          "%1",       from,     y,        "mousedown", "1",         "mousemove",
          "--window", "%1",     to,       y,           "mouseup",   "1"};
}

class Swipe : public ::testing::TestWithParam<Hand> {};

TEST_P(Swipe, OnTheDisplayStepsThePlayer) {
  if (!on_path("Xvfb") || !on_path("xdotool")) {
    NUMBOX_MISSING()
        << "Xvfb or xdotool is not installed (Debian packages xvfb, xdotool): no display "
           "to press keys on";
  }
  const double after = 8.0;
  ScratchDir dir;
  prepare_store(dir.file("window.sqlite"), "en", 2);
  prepare_store(dir.file("twin.sqlite"), "en", 2);
  // The twin first, to pick a way the player can go: once at rest, it takes the same swipe;
  // where the boxes end up does not hang on when.
  headless::HeadlessHost twin(host_options(dir.file("twin.sqlite"), "en"));
  engine::World& world = twin.world();
  numbox::register_game_with(world, kStagePlan);
  world.load_scene(0);
  while (world.clock().unscaled_time < 3.0) twin.frame(kStep);
  ASSERT_EQ(world.scene_name(), "ProtoType");
  const float x0 = world.find_with_tag("Player").at(0)->world_position().x;
  const bool left = x0 > 0.5f;
  twin.swipe(left ? headless::HeadlessHost::Dir::Left : headless::HeadlessHost::Dir::Right);
  while (world.clock().unscaled_time + engine::Clock::kEpsilon < after) twin.frame(kStep);
  ASSERT_FLOAT_EQ(world.find_with_tag("Player").at(0)->world_position().x, x0 + (left ? -1 : 1));

  const std::string png = dir.file("shot.png");
  const WindowRun run =
      play_in_window(dir.file("window.sqlite"), png, after, {swipe_command(GetParam(), left)},
                     // The game's own line for the step (its spelling).
                     left ? "Swipe Lefth" : "Swipe Right");
  ASSERT_TRUE(run.ready) << run.seen;
  EXPECT_EQ(run.xdotool, 0) << run.seen;
  EXPECT_TRUE(run.then_seen) << run.seen;
  ASSERT_EQ(run.exit, 0) << run.seen;
  Image image;
  ASSERT_TRUE(image.load(png)) << run.seen;
  ASSERT_EQ(image.width, kWidth);
  ASSERT_EQ(image.height, kHeight);
  check_picture(image, world, true, after);
}

INSTANTIATE_TEST_SUITE_P(Desktop, Swipe, ::testing::Values(Hand::ArrowKey, Hand::MouseDrag),
                         [](const ::testing::TestParamInfo<Hand>& p) {
                           return std::string(p.param == Hand::ArrowKey ? "arrow_key"
                                                                        : "mouse_drag");
                         });

}  // namespace

namespace {

// Escape is the back key: on the stage it opens the paused window, whose dimmer darkens the edge
// of the screen that the background otherwise leaves light.
TEST(BackKey, EscapeOnTheStageShowsThePausedWindow) {
  if (!on_path("Xvfb") || !on_path("xdotool")) {
    NUMBOX_MISSING() << "Xvfb or xdotool is not installed (Debian packages xvfb, xdotool)";
  }
  ScratchDir dir;
  prepare_store(dir.file("window.sqlite"), "en", 2);
  const std::string png = dir.file("shot.png");
  const WindowRun run = play_in_window(
      dir.file("window.sqlite"), png, 8,
      {{"search", "--sync", "--name", "^numbox$", "windowfocus", "--sync", "%1", "key", "Escape"}});
  ASSERT_TRUE(run.ready) << run.seen;
  EXPECT_EQ(run.xdotool, 0) << run.seen;
  ASSERT_EQ(run.exit, 0) << run.seen;
  Image image;
  ASSERT_TRUE(image.load(png)) << run.seen;
  const Color edge = image.at(4, image.height / 2);
  EXPECT_LT(edge.r, 0.8f) << "the edge is " << describe(edge) << ": no dimmer, no paused window";
}

}  // namespace

namespace {

// The shop with the mouse: the side menu's shop control, an entry and its buy button, each
// clicked where a headless twin of the same window size shows it. The plain skin costs nothing,
// so a fresh balance buys it; the saved set says so after the window closes.
TEST(ShopByMouse, TheSideMenuOpensTheShopAndAClickBuysThePlainSkin) {
  if (!on_path("Xvfb") || !on_path("xdotool")) {
    NUMBOX_MISSING() << "Xvfb or xdotool is not installed (Debian packages xvfb, xdotool)";
  }
  ScratchDir dir;
  prepare_store(dir.file("window.sqlite"), "en", 2);
  prepare_store(dir.file("twin.sqlite"), "en", 2);

  // Where each control lies once the twin has got to it, in X's top-down pixels.
  std::vector<std::pair<std::string, Vec2>> clicks;
  {
    headless::HeadlessHost twin(host_options(dir.file("twin.sqlite"), "en"));
    engine::World& world = twin.world();
    numbox::register_game_with(world, kStagePlan);
    world.load_scene(0);
    while (world.clock().unscaled_time < 3.0) twin.frame(kStep);
    ASSERT_EQ(world.scene_name(), "ProtoType");
    for (const char* name : {"MenuBtn", "MenuShopBtn", "ShopItem0", "BuyBtn"}) {
      engine::GameObject* o = world.find(name);
      ASSERT_NE(o, nullptr) << name;
      const Vec3 p = world.camera_for_layer(o->layer())->world_to_screen(o->world_position());
      clicks.emplace_back(name, Vec2{p.x, kHeight - p.y});
      ASSERT_TRUE(twin.tap(name)) << name;
      twin.play_finger();
      const double until = world.clock().unscaled_time + 2.5;
      while (world.clock().unscaled_time < until) twin.frame(kStep);
    }
    ASSERT_EQ(world.scene_name(), "ShopScene");
  }

  // Each click waits for the game to be at rest after the one before: the menu open, the shop's
  // fade over and its listing shown.
  std::vector<std::vector<std::string>> steps;
  for (const auto& [name, at] : clicks) {
    steps.push_back({"search", "--sync", "--name", "^numbox$", "mousemove", "--window", "%1",
                     std::to_string(static_cast<int>(at.x)), std::to_string(static_cast<int>(at.y)),
                     "click", "1"});
  }
  const WindowRun run = play_in_window(dir.file("window.sqlite"), dir.file("shot.png"), 30, steps);
  ASSERT_TRUE(run.ready) << run.seen;
  EXPECT_EQ(run.xdotool, 0) << run.seen;
  ASSERT_EQ(run.exit, 0) << run.seen;

  // The saved set as the next run reads it.
  headless::HeadlessHost after(host_options(dir.file("window.sqlite"), "en"));
  numbox::register_game_with(after.world(), kStagePlan);
  after.world().load_scene(0);
  for (int i = 0; i < 60 * 30 && after.world().scene_name() != "ProtoType"; ++i) after.frame(kStep);
  const numbox::SavedState saved = numbox::saves(after.world());
  EXPECT_EQ(saved.get(numbox::keys::kHaveItem(0)), 1) << run.seen;
  EXPECT_EQ(saved.get(numbox::keys::kSelectTileID), 0);
}

}  // namespace

namespace {

// A newcomer's first run on a laptop: the window fits the screen's usable area (no window manager
// here, so the whole screen), and the terminal holds warnings and errors only, none from the
// sound library; the whole log goes to the --log file.
TEST(NewcomersWindow, FitsTheScreenAndTheTerminalHoldsOnlyWarningsAndErrors) {
  if (!on_path("Xvfb")) NUMBOX_MISSING() << "Xvfb is not installed (Debian package xvfb)";
  const struct {
    const char* screen;
    int width, height;
  } cases[] = {{"1280x720x24", 378, 672}, {"1366x768x24", 405, 720}, {"1920x1080x24", 540, 960}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.screen);
    Display display(c.screen);
    ASSERT_FALSE(display.name().empty()) << "Xvfb did not start";
    ScratchDir dir;
    const std::string png = dir.file("shot.png"), out = dir.file("terminal.txt"),
                      log = dir.file("numbox.log");
    const int fd = open(out.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    const pid_t pid =
        spawn({NUMBOX_EXE, "--scene", "ProtoType", "--data", NUMBOX_DATA_DIR, "--prefs",
               dir.file("prefs.sqlite"), "--screenshot", png, "--after", "0.5", "--log", log},
              {"DISPLAY=" + display.name()}, fd);
    close(fd);
    ASSERT_EQ(wait_exit(pid), 0) << read_file(out);
    Image image;
    ASSERT_TRUE(image.load(png)) << read_file(out);
    EXPECT_EQ(image.width, c.width);
    EXPECT_EQ(image.height, c.height);

    std::istringstream terminal(read_file(out));
    for (std::string line; std::getline(terminal, line);) {
      EXPECT_EQ(line.find("ALSA lib"), std::string::npos) << line;
      if (line.rfind("numbox: ", 0) == 0) {
        EXPECT_TRUE(line.rfind("numbox: warning: ", 0) == 0 ||
                    line.rfind("numbox: error: ", 0) == 0)
            << "a plain line on the terminal: " << line;
      }
    }
    const std::string whole = read_file(log);
    EXPECT_NE(whole.find("Read Content : "), std::string::npos) << "the data files' lines";
    EXPECT_NE(whole.find("first frame shown at "), std::string::npos);
  }
}

}  // namespace
