#pragma once
// The command line of the numbox binary, shared by the window and the headless runner.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace app {

struct Options {
  bool headless = false;
  std::string data_dir;
  std::string prefs_file;
  std::string lang;
  std::optional<int> stage;
  std::optional<std::uint32_t> seed;  // none: a new seed every launch
  std::string date;   // --date YYYY-MM-DD: the device's day (noon of it); empty: the clock's
  std::string scene;  // --scene: the scene to start after the first scene's start-up work
  double fps = 60;
  std::string play;                 // the headless runner's steps
  std::string ads = "none";         // none | finished | skipped | failed
  std::string services = "refuse";  // refuse | accept | local
  std::string screenshot;
  double screenshot_after = 1.0;
  // The window's size in points; none: fitted to the screen.
  std::optional<int> width, height;
  bool verbose = false;  // every log line on the terminal, not only warnings and errors
  std::string log_file;  // every log line into this file too
};

struct Parsed {
  Options options;
  bool help = false;  // --help: print usage() and stop, successfully
  std::string error;  // non-empty: the command line is wrong and this says how
};

Parsed parse_options(const std::vector<std::string>& args, const std::string& default_data_dir);

// Every option, one or two lines each.
std::string usage();

}  // namespace app
