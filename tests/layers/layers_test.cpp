// The folders' include directions, read from the sources: a file includes only its own folder and
// the folders its layer lies on (the README's layout gives the same lines in words).
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <regex>
#include <set>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// What each folder may include besides itself. The longest folder that starts a path owns it.
// base/ lies under every folder, and includes nothing of ours.
const std::map<std::string, std::set<std::string>>& allowed() {
  static const auto with = [](std::set<std::string> base, std::set<std::string> more) {
    base.insert(more.begin(), more.end());
    return base;
  };
  static const std::set<std::string> bottom = {"base"};
  static const std::set<std::string> runtime =
      with(bottom, {"engine", "engine/ui", "platform", "json"});
  // The game context sits under every game folder.
  static const std::set<std::string> game = with(runtime, {"context"});
  static const std::map<std::string, std::set<std::string>> table = {
      {"base", {}},
      {"json", bottom},
      {"platform", bottom},
      {"engine", with(bottom, {"platform"})},
      {"engine/ui", with(bottom, {"engine", "platform"})},
      {"core/rules", with(bottom, {"json"})},
      // The stage designer: the solver, the generator and the catalogue's checks on the rules.
      {"core/levels", with(bottom, {"core/rules", "json"})},
      {"context", runtime},
      {"save", game},
      {"core", with(game, {"core/rules", "core/levels", "save"})},
      {"daily", with(game, {"core", "core/rules", "core/levels", "save"})},
      {"services", with(game, {"daily", "core", "core/rules", "core/levels", "save"})},
      {"ui", with(game, {"services", "daily", "core", "core/rules", "core/levels", "save"})},
      {"shop",
       with(game, {"ui", "services", "daily", "core", "core/rules", "core/levels", "save"})},
      {"scenes", with(game, {"shop", "ui", "services", "daily", "core", "core/rules", "core/levels",
                             "save"})},
      {"backends/stubs", with(bottom, {"platform"})},
      {"backends/native", with(bottom, {"engine", "platform"})},
      {"backends/tones", with(bottom, {"platform"})},
      // The picture painter: shapes, the UI's pictures (by the names in base/) and their atlas
      // layout, for the renderer and the atlas tool.
      {"paint", bottom},
      {"backends/gles", with(runtime, {"paint"})},
      {"backends/headless", with(runtime, {"backends/native", "backends/stubs"})},
      {"backends/desktop",
       with(runtime, {"backends/gles", "backends/native", "backends/stubs", "backends/tones"})},
      {"backends/web", with(runtime, {"backends/gles", "backends/stubs", "backends/tones"})},
      {"tools/levels", with(bottom, {"core/levels", "core/rules", "json"})},
      // The atlas tool draws the shop's pictures the UI names.
      {"tools/uiatlas", with(bottom, {"paint", "tools/tileset", "json"})},
      // The skin tool paints with the same painter; the atlas tool draws the skins' icons.
      {"tools/tileset", with(bottom, {"paint", "json"})},
  };
  return table;
}

// Folders over every layer: they may include anything.
const std::set<std::string> kTop = {"app", "tests", "bench", "fuzz"};

// Folders whose files may include the window, GL or browser headers (bench/floor: the bare
// programs the benches hold the game against).
struct System {
  std::regex header;
  std::set<std::string> folders;
};
const std::vector<System>& system_headers() {
  static const std::vector<System> rules = {
      {std::regex(R"(^(SDL|SDL2/))"),
       {"backends/desktop", "tests/desktop", "tests/e2e", "bench/floor"}},
      {std::regex(R"(^(GLES|EGL|GL/))"),
       {"backends/gles", "backends/desktop", "backends/web", "tests/gles", "tests/window_shots",
        "bench/floor"}},
      {std::regex(R"(^emscripten)"), {"backends/web", "bench/floor"}},
  };
  return rules;
}

// Folders the game and the web build share with the tools: same results on every build, so no
// files, streams, clocks or the standard library's distributions (which differ between libraries).
const std::set<std::string> kPortable = {"core/rules", "core/levels"};
const std::regex kNotPortable(R"(^(fstream|filesystem|iostream|cstdio|random|chrono|thread)$)");

bool under(const std::string& path, const std::string& folder) {
  return path == folder || path.rfind(folder + "/", 0) == 0;
}

// The folder of the table (or of kTop) that owns a path relative to the root.
std::optional<std::string> owner(const std::string& path) {
  std::optional<std::string> best;
  for (const auto& [folder, _] : allowed()) {
    if (under(path, folder) && (!best || folder.size() > best->size())) best = folder;
  }
  for (const std::string& folder : kTop) {
    if (under(path, folder) && !best) best = folder;
  }
  return best;
}

struct Include {
  std::string header;
  bool system = false;
  int line = 0;
};

std::vector<Include> includes_of(const std::string& text) {
  static const std::regex directive(R"(^\s*#\s*include\s*([<"])([^>"]+)[>"])");
  std::vector<Include> out;
  std::size_t start = 0;
  int line = 0;
  while (start <= text.size()) {
    std::size_t end = text.find('\n', start);
    if (end == std::string::npos) end = text.size();
    ++line;
    std::smatch m;
    const std::string l = text.substr(start, end - start);
    if (std::regex_search(l, m, directive)) out.push_back({m[2], m[1] == "<", line});
    start = end + 1;
  }
  return out;
}

// Every fault of one file: `path` relative to the root, `text` its contents.
std::vector<std::string> faults(const std::string& path, const std::string& text) {
  std::vector<std::string> out;
  const std::optional<std::string> from = owner(path);
  if (!from) {
    out.push_back(path + ": its folder has no layer; give it one in the README and here");
    return out;
  }
  const bool top = kTop.count(*from) != 0;
  const std::string dir = fs::path(path).parent_path().string();
  for (const Include& inc : includes_of(text)) {
    const std::string where = path + ":" + std::to_string(inc.line) + ": ";
    if (inc.system) {
      if (kPortable.count(*from) != 0 && std::regex_search(inc.header, kNotPortable)) {
        out.push_back(where + "<" + inc.header + "> has no place in a portable folder");
      }
      for (const System& s : system_headers()) {
        if (!std::regex_search(inc.header, s.header)) continue;
        const bool ok = std::any_of(s.folders.begin(), s.folders.end(),
                                    [&](const std::string& f) { return under(path, f); });
        if (!ok) out.push_back(where + "<" + inc.header + "> belongs to a backend");
      }
      continue;
    }
    if (top) continue;
    // A header beside the file, named without its folder.
    if (inc.header.find('/') == std::string::npos) continue;
    const std::optional<std::string> to = owner(inc.header);
    if (to && *to == *from) continue;
    if (to && allowed().at(*from).count(*to) != 0) continue;
    out.push_back(where + "\"" + inc.header + "\" lies above " + *from + "/ (" +
                  (to ? *to : std::string("no layer")) + ")");
  }
  return out;
}

bool is_source(const fs::path& p) {
  const std::string e = p.extension().string();
  return e == ".h" || e == ".cpp" || e == ".hpp" || e == ".cc";
}

std::string read(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TEST(Layers, EveryIncludeOfTheSourcesPointsDown) {
  const fs::path root = NUMBOX_SOURCE_DIR;
  std::vector<std::string> found;
  std::size_t files = 0;
  for (auto it = fs::recursive_directory_iterator(root); it != fs::recursive_directory_iterator();
       ++it) {
    const std::string name = it->path().filename().string();
    if (it->is_directory() && (name == "build" || name == "node_modules" || name[0] == '.')) {
      it.disable_recursion_pending();
      continue;
    }
    if (!it->is_regular_file() || !is_source(it->path())) continue;
    ++files;
    const std::string path = fs::relative(it->path(), root).generic_string();
    for (std::string& f : faults(path, read(it->path()))) found.push_back(std::move(f));
  }
  ASSERT_GT(files, 0u) << "no sources under " << root;
  std::string all;
  for (const std::string& f : found) all += f + "\n";
  EXPECT_TRUE(found.empty()) << all;
}

// The reader itself: each upward or sideways include it must refuse, and what it lets pass.
TEST(Layers, TheReaderRefusesIncludesAgainstTheDirection) {
  struct Case {
    const char* path;
    const char* text;
    bool refused;
  };
  const std::vector<Case> cases = {
      {"core/a.cpp", "#include \"ui/ui_manager.h\"\n", true},
      {"core/a.cpp", "#include \"scenes/x.h\"\n", true},
      {"ui/a.cpp", "  #  include \"scenes/text_keys.h\"\n", true},
      {"ui/a.cpp", "#include \"shop/shop_scene.h\"\n", true},
      {"services/a.cpp", "#include \"ui/side_menu.h\"\n", true},
      {"engine/world.cpp", "#include \"engine/ui/button.h\"\n", true},
      {"engine/a.cpp", "#include \"core/game_manager.h\"\n", true},
      {"core/rules/walk.cpp", "#include \"engine/math.h\"\n", true},
      {"core/rules/walk.h", "#include \"engine/direction.h\"\n", true},
      {"core/rules/walk.h", "#include \"base/direction.h\"\n", false},
      {"platform/ads.h", "#include \"engine/callback.h\"\n", true},
      {"platform/ads.h", "#include \"base/callback.h\"\n", false},
      {"paint/a.cpp", "#include \"ui/pictures.h\"\n", true},
      {"base/a.h", "#include \"platform/log.h\"\n", true},
      {"platform/a.h", "#include \"engine/math.h\"\n", true},
      {"tools/levels/main.cpp", "#include \"backends/gles/utf8.h\"\n", true},
      {"backends/headless/a.cpp", "#include \"backends/desktop/sdl_window.h\"\n", true},
      {"backends/web/a.cpp", "#include \"backends/native/sqlite_prefs.h\"\n", true},
      {"core/a.cpp", "#include <SDL.h>\n", true},
      {"ui/a.cpp", "#include <GLES3/gl3.h>\n", true},
      {"scenes/a.cpp", "#include <emscripten.h>\n", true},
      {"newfolder/a.cpp", "", true},
      {"core/a.cpp", "#include \"core/rules/walk.h\"\n#include \"save/saved_keys.h\"\n", false},
      {"scenes/a.cpp", "#include \"shop/a.h\"\n#include \"services/b.h\"\n#include \"ui/c.h\"\n",
       false},
      {"engine/ui/label.cpp", "#include \"engine/world.h\"\n", false},
      {"backends/desktop/a.cpp", "#include <SDL.h>\n#include \"backends/gles/renderer.h\"\n",
       false},
      {"app/main.cpp", "#include \"backends/desktop/desktop_app.h\"\n", false},
      {"tests/core/a_test.cpp", "#include \"scenes/x.h\"\n", false},
      {"tests/e2e/a_test.cpp", "#include <SDL.h>\n", false},
      {"tests/core/a_test.cpp", "#include <SDL.h>\n", true},
      {"core/a.cpp", "// #include \"ui/x.h\" in a comment that is not a directive\n", false},
      {"tools/uiatlas/main.cpp", "#include \"shop_pictures.h\"\n", false},
      {"backends/gles/a.cpp", "#include \"paint/paint.h\"\n", false},
      {"paint/a.cpp", "#include \"backends/gles/image_file.h\"\n", true},
      {"core/levels/a.cpp", "#include \"core/rules/walk.h\"\n#include \"json/json.h\"\n", false},
      {"core/levels/a.cpp", "#include \"core/game_manager.h\"\n", true},
      {"core/rules/a.cpp", "#include \"core/levels/solver.h\"\n", true},
      {"core/levels/a.cpp", "#include <random>\n", true},
      {"core/rules/a.cpp", "#include <fstream>\n", true},
      {"tools/levels/a.cpp", "#include <fstream>\n#include \"core/levels/solver.h\"\n", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.path) + ": " + c.text);
    EXPECT_EQ(!faults(c.path, c.text).empty(), c.refused);
  }
}

}  // namespace
