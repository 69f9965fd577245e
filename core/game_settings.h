#pragma once
// The scene data and configuration of data/settings.json: durations, counts, palette, layout and
// the protected store's secrets. Defaults stand until the file has been read; a damaged file
// leaves them standing and says so on the error log.
#include <array>
#include <string>
#include <string_view>

#include "core/service_settings.h"
#include "engine/math.h"

namespace platform {
class Log;
}

namespace numbox {

struct Palette {
  engine::Color ColorPlayer{1.0f, 0.824f, 0.247f, 1};
  engine::Color TextColorPlayer{0.239f, 0.239f, 0.239f, 1};
  engine::Color ColorDoor{0.420f, 0.796f, 0.467f, 1};
  engine::Color TextColorDoor{1, 1, 1, 1};
  engine::Color ColorPlus{1.0f, 0.624f, 0.408f, 1};
  engine::Color TextColorPlus{1, 1, 1, 1};
  engine::Color ColorMinus{0.365f, 0.663f, 0.914f, 1};
  engine::Color TextColorMinus{1, 1, 1, 1};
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

  // The protected store's secrets: configuration, never logged.
  std::string privateKey;
  std::array<std::string, 5> keys;
  bool has_secrets() const;
};

// The settings in force for this process.
const GameSettings& settings();

// Reads the text of data/settings.json over the current settings. On any fault it logs one
// error line naming the file and the field, keeps what it had, and returns false.
bool load_settings(std::string_view text, platform::Log& log);

constexpr const char* kSettingsFile = "settings.json";

}  // namespace numbox
