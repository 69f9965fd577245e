#pragma once
// The online services' controls, one list for every screen that carries them (the stage screen's
// side menu, the title): ranking, achievements, share, and rate where the build has a store.
// A control that can do nothing in this build is not in the list.
#include <string>
#include <vector>

#include "ui/side_menu.h"

namespace engine {
class World;
}

namespace numbox {

class GoogleleaderboardSimple;

// Each entry is named `prefix` + "RankingBtn", "AchievementsBtn", "ShareBtn" or "RateBtn" and
// calls `ranking` while it lives; a share that went to the clipboard shows the copy notice.
std::vector<MenuEntry> service_entries(engine::World& world, GoogleleaderboardSimple& ranking,
                                       const std::string& prefix);

}  // namespace numbox
