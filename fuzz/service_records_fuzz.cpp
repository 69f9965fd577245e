// The game's own services' records as the save keeps them: a leaderboard's "<score> <seconds>"
// and an achievement's unlock time, read back, shown with their dates and replaced by reports;
// each both verified and failing its check.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "core/game_settings.h"
#include "engine/world.h"
#include "fuzz/fuzz_world.h"
#include "platform/prefs.h"
#include "save/saved_keys.h"
#include "save/saved_state.h"
#include "services/gpgs_ids.h"
#include "services/local_game_services.h"

namespace {

// Built on the first input and shared by the ones after it. The settings are loaded into the world
// before the services are made, since the ids asked for below are looked up through that same
// world.
numbox::LocalGameServices& services() {
  static numbox::LocalGameServices* made = [] {
    engine::World& world = fuzz::host().world();
    std::ifstream in(std::filesystem::path(NUMBOX_DATA_DIR) / numbox::kSettingsFile);
    numbox::load_settings(world, std::string((std::istreambuf_iterator<char>(in)), {}));
    return new numbox::LocalGameServices(world, {});  // kept for the run, as the game's
  }();
  return *made;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  numbox::LocalGameServices& local = services();
  engine::World& world = fuzz::host().world();
  const std::string text = fuzz::text_of(data, size);
  const std::size_t cut = text.find('\n');
  const std::string board = text.substr(0, cut);
  // Without a newline the whole text is the score record and the time is empty. The case needs its
  // own branch: npos + 1 wraps to 0, and substr would hand over the whole text a second time.
  const std::string when = cut == std::string::npos ? std::string() : text.substr(cut + 1);
  const std::string& level = numbox::GPGSIds::leaderboard_level(world);
  const std::string& streak = numbox::GPGSIds::leaderboard_continuous_perfect(world);
  const std::string* first = numbox::GPGSIds::achievement_for_stage(world, 1);
  long long number = 0;
  // An input shorter than a long long fills just the first bytes; the others keep the zero that
  // number starts with.
  std::memcpy(&number, data, std::min(size, sizeof number));

  for (const bool verified : {true, false}) {
    numbox::SavedState saved = numbox::saves(world);
    saved.set(local.board_key(level), board);
    saved.set(numbox::LocalGameServices::achievement_key(1), when);
    // The second pass overwrites both texts in the prefs directly, not through SavedState, so "120
    // 5" is read back as "120 50" and no longer matches what was set.
    if (!verified) {
      world.platform().prefs->set_string(local.board_key(level).name, board + "0");
      world.platform().prefs->set_string(numbox::LocalGameServices::achievement_key(1).name,
                                         when + "0");
    }
    const auto best = local.best(level);
    if (best.has) (void)numbox::date_text(best.seconds);
    (void)local.unlocked();
    local.show_leaderboards();
    local.show_achievements();
    local.report_score(level, number, {});
    local.report_score(streak, number / 3, {});
    if (first != nullptr) local.report_progress(*first, 100.0, {});
    (void)numbox::date_text(number);
    local.poll();
  }
  // The world and its prefs outlive this call, so the records are wiped to keep one input from
  // shaping the next.
  world.platform().prefs->delete_all();
  fuzz::host().log().clear();
  return 0;
}
