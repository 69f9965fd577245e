#pragma once
// The game's context: every "the one X" of the game lives here, owned by its world, made by
// register_game and dropped with the world, so two worlds side by side share nothing. No game
// state is kept in a static.
//
// This folder sits under every other game folder (it includes engine/ alone), so its fields name
// the game's classes by declaration only; each class reaches its own field.
//
// Adding a single instance of a new component T:
//   1. declare `class T;` below and add a field `engine::Ref<T> t;` under "Single instances";
//   2. in T::awake() claim it: `engine::claim_single_instance(game(world()).t, *this);`
//      (a second live T removes its own object);
//   3. give T the thin accessor `static T* instance(const engine::World& w)` returning
//      `game(w).t.get()`, so callers read `T::instance(world())`.
// Something that is not a component (a table, a binding) goes in a std::shared_ptr field, made
// on first use by its own folder's accessor, as settings_of(world) and protected_prefs(world) do.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/handle.h"
#include "engine/world.h"

namespace numbox {

class AccountCkecker;
class AdsOrvoController;
class EncryptedPlayerPrefs;
class GameManager;
class GemSetController;
class GoogleleaderboardSimple;
class LocalizationManager;
class MenuSetController;
class ObjectManager;
class Pool;
class ReadJson;
class ReadJsonTileset;
class UIManager;
struct GameSettings;
namespace daily {
struct DailyPlay;
}

struct GameContext final : engine::WorldContext {
  ENGINE_KIND(GameContext, engine::WorldContext);
  // data/settings.json as read by the first scene (defaults until then): settings(world).
  std::shared_ptr<GameSettings> settings;
  // The protected store over this world's preference store, random source and log, with the
  // secrets of the settings: protected_prefs(world).
  std::shared_ptr<EncryptedPlayerPrefs> protected_prefs;
  // The stage of the day being played, or asked for from the title: daily::daily_play(world).
  std::shared_ptr<daily::DailyPlay> dailyPlay;

  // Single instances. A reference to a removed component reads as none.
  engine::Ref<GameManager> gameManager;
  engine::Ref<ReadJson> readJson;                // kept across scenes
  engine::Ref<ReadJsonTileset> readJsonTileset;  // kept across scenes
  engine::Ref<LocalizationManager> localization;
  engine::Ref<UIManager> uiManager;
  engine::Ref<GemSetController> gemSet;
  engine::Ref<MenuSetController> menuSet;
  engine::Ref<AccountCkecker> accountCkecker;
  engine::Ref<ObjectManager> objectManager;
  engine::Ref<AdsOrvoController> ads;
  engine::Ref<GoogleleaderboardSimple> leaderboard;
  engine::Ref<Pool> pool;

  // The object manager's lists, by object type.
  std::map<int, std::vector<engine::ObjectId>> objectLists;

  // Scene changes through the loading scene: the target, the scene left, and the wait.
  std::string loadingTarget;
  // A reached stage chosen on the stage select, played without moving the progress; 0: none.
  int replayStage = 0;
  std::string previousScene;
  float loadingSceneWaitTime = 1.0f;
};

// The context of `world`, made empty on first use where the game has not registered.
GameContext& game(engine::World& world);
const GameContext& game(const engine::World& world);

}  // namespace numbox
