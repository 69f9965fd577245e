/*
 * Turns the ranking component's operations into menu entries, adding share and rate only as the
 * platform offers them. The caller gets a plain list; each press goes through a checked reference
 * to the component.
 */
#include "ui/service_entries.h"

#include "engine/game_object.h"
#include "engine/world.h"
#include "platform/sharing.h"
#include "services/googleleaderboard_simple.h"
#include "ui/share_notice.h"
#include "ui/text_keys.h"

namespace numbox {

std::vector<MenuEntry> service_entries(engine::World& world, GoogleleaderboardSimple& ranking,
                                       const std::string& prefix) {
  // The callback holds the world by reference, so the world must outlive any call to it.
  ranking.OnShareCopied = [&world] { show_share_notice(world); };
  // A control may outlive its screen's ranking component by a frame at a scene change.
  engine::Ref<GoogleleaderboardSimple> ref(&ranking);
  // Wraps a member function in a closure with its own copy of the reference; a press after the
  // component is gone does nothing.
  auto call = [ref](void (GoogleleaderboardSimple::*op)()) {
    return [ref, op] {
      if (GoogleleaderboardSimple* r = ref.get()) (r->*op)();
    };
  };
  std::vector<MenuEntry> entries;
  entries.push_back(
      {prefix + "RankingBtn", text::kRanking, call(&GoogleleaderboardSimple::RankButtonClick)});
  entries.push_back({prefix + "AchievementsBtn", text::kAchievements,
                     call(&GoogleleaderboardSimple::ShowAchievement)});
  const platform::Sharing* sharing = world.platform().sharing;
  if (sharing != nullptr) {
    entries.push_back(
        {prefix + "ShareBtn", text::kShare, call(&GoogleleaderboardSimple::ShareLink)});
    // Without sharing the list has two entries, with it three, and with a store too, four.
    if (sharing->has_app_store()) {
      entries.push_back({prefix + "RateBtn", text::kRate, call(&GoogleleaderboardSimple::RateUs)});
    }
  }
  return entries;
}

}  // namespace numbox
