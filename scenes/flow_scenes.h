#pragma once
// The scenes around play: the opening, the loading screen, the title and the attract mode.
namespace engine {
class World;
}

namespace numbox {

inline constexpr const char* kOpeningScene = "Opening";
inline constexpr const char* kLoadingScene = "LoadingScene";
inline constexpr const char* kTitleScene = "OpennigScene";
inline constexpr const char* kAttractScene = "AutoMove";

void build_opening_scene(engine::World& world);
void build_loading_scene(engine::World& world);
void build_title_scene(engine::World& world);

}  // namespace numbox
