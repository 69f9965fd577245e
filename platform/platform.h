#pragma once
// The outside facilities one run of the game uses, chosen by app/ per product. Any may be null
// except log, prefs and files; the game treats a missing service as one that never answers.
namespace platform {

class Log;
class PreferenceStore;
class DataFiles;
class Device;
class Audio;
class Ads;
class GameServices;
class Sharing;
class AppServices;
class TextureResources;

struct Platform {
  Log* log = nullptr;
  PreferenceStore* prefs = nullptr;
  DataFiles* files = nullptr;
  Device* device = nullptr;
  Audio* audio = nullptr;
  Ads* ads = nullptr;
  GameServices* game_services = nullptr;
  Sharing* sharing = nullptr;
  AppServices* app_services = nullptr;
  const TextureResources* textures = nullptr;  // null: no texture exists
};

}  // namespace platform
