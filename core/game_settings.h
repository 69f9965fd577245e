#pragma once
// The scene data and configuration of data/settings.json: durations, counts, palette, layout and
// the protected store's secrets. Defaults stand until the file has been read; a damaged value
// leaves its default standing and says so on the error log.
#include <array>
#include <string>
#include <string_view>

#include "core/service_settings.h"
#include "engine/math.h"

namespace platform {
class Log;
}
namespace engine {
class World;
}

namespace numbox {

// Numbers read at least 4.5 : 1 against their boxes, so they are deep shades of the box colours.
struct Palette {
  engine::Color ColorPlayer{1.0f, 0.824f, 0.247f, 1};
  engine::Color TextColorPlayer{0.239f, 0.239f, 0.239f, 1};
  engine::Color ColorDoor{0.420f, 0.796f, 0.467f, 1};
  engine::Color TextColorDoor{0.071f, 0.247f, 0.098f, 1};
  engine::Color ColorPlus{1.0f, 0.624f, 0.408f, 1};
  engine::Color TextColorPlus{0.353f, 0.137f, 0.031f, 1};
  engine::Color ColorMinus{0.365f, 0.663f, 0.914f, 1};
  engine::Color TextColorMinus{0.063f, 0.165f, 0.267f, 1};
  engine::Color ColorStar{1.0f, 0.765f, 0.0f, 1};
  engine::Color ColorWall{0.239f, 0.239f, 0.239f, 1};
  engine::Color ColorFloor{0.945f, 0.871f, 0.788f, 1};
};

struct GameSettings {
  // Stage screen.
  int TotalStageNum = 10;
  float m_fDuration = 1.0f;  // fade
  float PMS = 0.15f;         // one step
  float SetupDelay = 0.1f;   // stage setup after the controller starts
  float CameraTilt = 72.0f;  // degrees from the horizon; 90 looks straight down
  float BoxVolume = 0.8f;    // overlap volume edge, in cells
  Palette palette;

  // Result window.
  float Star1ViewTime = 0.4f, Star2ViewTime = 0.8f, Star3ViewTime = 1.2f;
  float LankLabelTime = 0.4f, PerfectNumSetTime = 0.4f;

  // Side menu: every movement, turn and fade.
  float DisTime = 0.3f;

  // Ads, game services and sharing.
  ServiceSettings services;
  // Scene flow: the loading screen's controller ("Loading_between_scenes", "LoadRequestedScene"
  // or "LoadingSceneNGUI") and its simulated progress; the attract mode's pace.
  std::string LoadingController = "Loading_between_scenes";
  bool isFackeLoadingBar = false;
  float fakeIncrement = 0.1f, fakeTiming = 0.1f;
  float AutoMoveStepTime = 0.55f;  // between two swipes
  int HintPrice = 2;               // gems a hint costs

  // Shop screen: how many skins of the catalogue it lists, and its fade.
  int TotalItemNum = 11;
  float ShopFadeDuration = 1.0f;

  // The protected store's secrets: configuration, never logged.
  std::string privateKey;
  std::array<std::string, 5> keys;
  bool has_secrets() const;
};

// The settings in force in `world` (context/game_context.h): the built-in defaults until the first
// scene has read the file.
const GameSettings& settings(const engine::World& world);

// Reads the text of data/settings.json over `settings`. A value of the wrong kind or outside its
// range is an error line naming the file and the key, and its built-in default stands; the
// store's secrets are read on their own, and their absence is an error too. False when any line
// was written; text that is not a JSON object changes nothing.
bool read_settings(std::string_view text, GameSettings& settings, platform::Log& log);

// Reads the text over the settings of `world`, on its log, and hands the secrets to its protected
// store: the one way settings change and the store learns its secrets.
bool load_settings(engine::World& world, std::string_view text);

constexpr const char* kSettingsFile = "settings.json";

}  // namespace numbox
