/*
 * Turns the program's arguments into an Options record and holds the help text that describes
 * them. parse_options walks the arguments once from left to right; an option with a value consumes
 * the argument after it, and the first mistake ends the walk with a message in Parsed::error. An
 * option given twice keeps its last value. The scene names in the check, its error message and the
 * help all come from kStartableScenes, so a scene added there appears in all three.
 */
#include "app/options.h"

#include <charconv>
#include <string_view>

#include "core/scene_names.h"
#include "daily/civil_date.h"

namespace app {

namespace {
// Succeeds only when the whole text is one number: for "12x" from_chars stops at the x, so p is
// not end. Empty text, a leading space or plus sign, and a value too large for T fail too. After
// "12x" out already holds 12, so it counts only when the result is true.
template <class T>
bool number(const std::string& text, T& out) {
  const char* end = text.data() + text.size();
  auto [p, ec] = std::from_chars(text.data(), end, out);
  return ec == std::errc() && p == end;
}

// Taking a string_view makes == compare the characters; two plain char pointers would compare
// addresses.
bool startable(std::string_view scene) {
  for (const char* name : numbox::kStartableScenes) {
    if (scene == name) return true;
  }
  return false;
}

std::string scene_list() {
  std::string list;
  for (const char* name : numbox::kStartableScenes) {
    if (!list.empty()) list += ", ";
    list += name;
  }
  return list;
}
}  // namespace

// The defaults quoted for --fps, --after, --ads and --services repeat the initialisers in Options,
// so change both together.
std::string usage() {
  return "usage: numbox [OPTION]...            the game in a window\n"
         "       numbox --headless [OPTION]... --play \"STEPS\"\n"
         "                                     plays STEPS on a virtual clock, prints a JSON "
         "report\n"
         "  --data DIR          the data folder (default: the build's data/)\n"
         "  --prefs FILE        keep the save in this SQLite file\n"
         "  --lang ko|en        the texts' language (default: the system's)\n"
         "  --scene NAME        start at a scene: " +
         scene_list() +
         "\n"
         "  --stage N           play stage N straight after start-up\n"
         "  --width PX --height PX\n"
         "                      the window's size (default: 540 x 960, smaller to fit the "
         "screen)\n"
         "  --screenshot FILE --after SECONDS\n"
         "                      write a PNG after SECONDS of game time (default 1) and exit\n"
         "  --verbose           the whole log on the terminal, not only warnings and errors\n"
         "  --log FILE          the whole log into FILE\n"
         "  --help              this text\n"
         "headless only:\n"
         "  --play \"STEPS\"      U D L R, wait:SECONDS, tap:NAME, back\n"
         "  --fps F             frames per second, 1 to 1000 (default 60)\n"
         "  --seed N            the random draw of stages past the last one\n"
         "  --date YYYY-MM-DD   the device's day (the stage of the day, its streak)\n"
         "  --ads none|finished|skipped|failed\n"
         "                      the scripted ads service (default none)\n"
         "  --services refuse|accept|local\n"
         "                      the scripted game services (default refuse)\n";
}

Parsed parse_options(const std::vector<std::string>& args, const std::string& default_data_dir) {
  Parsed r;
  Options& o = r.options;
  o.data_dir = default_data_dir;
  // Records the message in r and returns a copy of r, so a caller can end the parse in one
  // statement. The value helper ignores that copy: the error is already in r, which its own caller
  // then returns.
  auto fail = [&r](std::string message) {
    r.error = std::move(message);
    return r;
  };
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    // Steps i onto the value, so the loop's ++i lands on the next option: with --fps at 0 it reads
    // argument 1 and the loop goes on at 2. The next argument is taken even if it looks like an
    // option, so "--lang --headless" fails as a bad language.
    auto value = [&](std::string& out) {
      if (i + 1 >= args.size()) {
        fail(a + " needs a value");
        return false;
      }
      out = args[++i];
      return true;
    };
    std::string v;
    if (a == "--help" || a == "-h") {
      // Help ends the parse at once: later arguments are not looked at, while an earlier mistake
      // has already returned.
      r.help = true;
      return r;
    } else if (a == "--headless") {
      o.headless = true;
    } else if (a == "--verbose") {
      o.verbose = true;
    } else if (a == "--log") {
      if (!value(o.log_file)) return r;
    } else if (a == "--data") {
      if (!value(o.data_dir)) return r;
    } else if (a == "--prefs") {
      if (!value(o.prefs_file)) return r;
    } else if (a == "--lang") {
      if (!value(o.lang)) return r;
      if (o.lang != "ko" && o.lang != "en")
        return fail("--lang takes ko or en, not \"" + o.lang + "\"");
    } else if (a == "--stage") {
      int n = 0;
      if (!value(v)) return r;
      // Zero and negatives are refused here; 3000000000 does not fit an int, so number() refuses
      // it.
      if (!number(v, n) || n < 1)
        return fail("--stage takes a stage number from 1, not \"" + v + "\"");
      o.stage = n;
    } else if (a == "--seed") {
      // Unsigned, so from_chars takes no minus sign: "-1" is refused, as is 4294967296.
      std::uint32_t n = 0;
      if (!value(v)) return r;
      if (!number(v, n))
        return fail("--seed takes a number from 0 to 4294967295, not \"" + v + "\"");
      o.seed = n;
    } else if (a == "--date") {
      if (!value(o.date)) return r;
      // Only checks the text; o.date stays a string, and the headless runner parses it again.
      if (!numbox::daily::parse_date(o.date))
        return fail("--date takes a date YYYY-MM-DD from 1970-01-01, not \"" + o.date + "\"");
    } else if (a == "--scene") {
      if (!value(o.scene)) return r;
      if (!startable(o.scene)) {
        return fail("--scene takes one of " + scene_list() + ", not \"" + o.scene + "\"");
      }
    } else if (a == "--fps") {
      if (!value(v)) return r;
      // from_chars also reads "nan", for which every comparison is false. Negating the accepted
      // range refuses it, where fps < 1 || fps > 1000 would let it through. The runner divides by
      // this value, so zero must not pass.
      if (!number(v, o.fps) || !(o.fps >= 1 && o.fps <= 1000)) {
        return fail("--fps takes frames per second from 1 to 1000, not \"" + v + "\"");
      }
    } else if (a == "--ads") {
      if (!value(o.ads)) return r;
      if (o.ads != "none" && o.ads != "finished" && o.ads != "skipped" && o.ads != "failed") {
        return fail("--ads takes none, finished, skipped or failed, not \"" + o.ads + "\"");
      }
    } else if (a == "--services") {
      if (!value(o.services)) return r;
      if (o.services != "refuse" && o.services != "accept" && o.services != "local") {
        return fail("--services takes refuse, accept or local, not \"" + o.services + "\"");
      }
    } else if (a == "--play") {
      // The steps are not checked here; the runner's parse_steps does that before it plays
      // anything.
      if (!value(o.play)) return r;
    } else if (a == "--screenshot") {
      if (!value(o.screenshot)) return r;
    } else if (a == "--after") {
      if (!value(v)) return r;
      if (!number(v, o.screenshot_after) || !(o.screenshot_after >= 0)) {
        return fail("--after takes seconds, not \"" + v + "\"");
      }
    } else if (a == "--width" || a == "--height") {
      int n = 0;
      if (!value(v)) return r;
      // a still names the option although i has moved on to the value, so the message and the
      // choice of field below use the right one.
      if (!number(v, n) || n < 64 || n > 8192)
        return fail(a + " takes pixels from 64 to 8192, not \"" + v + "\"");
      (a == "--width" ? o.width : o.height) = n;
    } else {
      return fail("unknown option \"" + a + "\" (--help lists them)");
    }
  }
  return r;
}

}  // namespace app
