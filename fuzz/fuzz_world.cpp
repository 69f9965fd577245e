#include "fuzz/fuzz_world.h"

namespace fuzz {

headless::HeadlessHost& host() {
  static headless::HeadlessHost* made = [] {
    headless::HostOptions options;
    options.data_dir = NUMBOX_DATA_DIR;
    return new headless::HeadlessHost(options);  // kept for the whole run, like the game's
  }();
  return *made;
}

}  // namespace fuzz
