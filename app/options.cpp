/*
 * Turns the command line into an Options record, reading the arguments once from left to right.
 * The first wrong argument ends the reading: its message is stored in the result's error, and the
 * options read so far are then not to be used. An option given twice keeps its last value, and
 * options not given keep the defaults of the struct, apart from the data folder, which the caller
 * supplies.
 */
#include "app/options.h"

#include <charconv>

namespace app {

namespace {
// The whole text must be the number: "12x" stops at the x and fails, as do an empty text, a
// leading space and a value too large for T.
template <class T>
bool number(const std::string& text, T& out) {
  const char* end = text.data() + text.size();
  auto [p, ec] = std::from_chars(text.data(), end, out);
  return ec == std::errc() && p == end;
}
}  // namespace

Parsed parse_options(const std::vector<std::string>& args, const std::string& default_data_dir) {
  Parsed r;
  Options& o = r.options;
  o.data_dir = default_data_dir;
  // Stores the message in r and returns a copy of r, so a branch can return it directly. The value
  // helper ignores that copy, and its callers return r, which holds the same message.
  auto fail = [&r](std::string message) {
    r.error = std::move(message);
    return r;
  };
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    // Moves i past the value so that the loop doesn't read it as an option. The next argument is
    // taken whatever it looks like: "--prefs --headless" names a file "--headless".
    auto value = [&](std::string& out) {
      if (i + 1 >= args.size()) {
        fail(a + " needs a value");
        return false;
      }
      out = args[++i];
      return true;
    };
    std::string v;
    if (a == "--headless") {
      o.headless = true;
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
      if (!number(v, n) || n < 1)
        return fail("--stage takes a stage number from 1, not \"" + v + "\"");
      o.stage = n;
    } else if (a == "--seed") {
      std::uint32_t n = 0;
      if (!value(v)) return r;
      if (!number(v, n))
        return fail("--seed takes a number from 0 to 4294967295, not \"" + v + "\"");
      o.seed = n;
    } else if (a == "--scene") {
      if (!value(o.scene)) return r;
      if (o.scene.empty()) return fail("--scene takes a scene name");
    } else if (a == "--fps") {
      if (!value(v)) return r;
      // Written as a negated range so that NaN, which from_chars can read, is refused too.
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
      if (!value(o.play)) return r;
    } else if (a == "--screenshot") {
      if (!value(o.screenshot)) return r;
    } else if (a == "--after") {
      if (!value(v)) return r;
      if (!number(v, o.screenshot_after) || !(o.screenshot_after >= 0)) {
        return fail("--after takes seconds, not \"" + v + "\"");
      }
    } else if (a == "--width" || a == "--height") {
      // The reference lets both options share one check, from 64 to 8192.
      int& out = a == "--width" ? o.width : o.height;
      if (!value(v)) return r;
      if (!number(v, out) || out < 64 || out > 8192)
        return fail(a + " takes pixels, not \"" + v + "\"");
    } else {
      return fail("unknown option \"" + a + "\"");
    }
  }
  return r;
}

}  // namespace app
