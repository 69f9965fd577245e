#pragma once
// The service components a screen carries, made from the settings: the ads controller and the
// network banner, the rewarded placements, sign-in and the ranking component.
namespace engine {
class GameObject;
class World;
}  // namespace engine

namespace numbox {

class AdsOrvoController;
class OrvoAdsPlacement;
class GoogleleaderboardSimple;
class GPGSManager;

struct ScreenServices {
  AdsOrvoController* ads = nullptr;
  OrvoAdsPlacement* placements = nullptr;
  GPGSManager* login = nullptr;
  GoogleleaderboardSimple* ranking = nullptr;
};

// On one object "Services" under `parent` (or at the top).
ScreenServices build_screen_services(engine::World& world, engine::GameObject* parent = nullptr);

// The ranking component alone, for a screen that carries no ads (the title).
GoogleleaderboardSimple& add_ranking(engine::GameObject& holder);

// Whether the world's ads service can ever show a video: controls that only show one are left
// out where it cannot.
bool ads_can_show(engine::World& world);

}  // namespace numbox
