#pragma once
// Every scene by the name it is registered and loaded by. The stage screen, the shop and the flow
// load each other by name, so the names live below all of them.
namespace numbox {

inline constexpr const char* kStartScene = "Start";
inline constexpr const char* kOpeningScene = "Opening";
inline constexpr const char* kLoadingScene = "LoadingScene";
inline constexpr const char* kTitleScene = "OpennigScene";
inline constexpr const char* kStageScene = "ProtoType";
inline constexpr const char* kShopScene = "ShopScene";
inline constexpr const char* kAttractScene = "AutoMove";
// Ours: the stages reached, to play any of them again.
inline constexpr const char* kStageSelectScene = "StageSelect";

// The scenes a run may start at (--scene): every one but the first, which starts them.
inline constexpr const char* kStartableScenes[] = {kOpeningScene,    kLoadingScene, kTitleScene,
                                                   kStageScene,      kShopScene,    kAttractScene,
                                                   kStageSelectScene};

}  // namespace numbox
