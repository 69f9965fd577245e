#pragma once
// Ranking and achievements of the screen: signs in on the ranking control, submits the stage and
// the best perfect streak, opens the leaderboards; unlocks stage achievements; and carries the
// rating link and the share message.
#include <string>

#include "base/callback.h"
#include "engine/behaviour.h"
#include "engine/handle.h"

namespace platform {
class GameServices;
}

namespace engine {
class World;
}

namespace numbox {

class GoogleleaderboardSimple : public engine::Behaviour {
 public:
  ENGINE_KIND(GoogleleaderboardSimple, engine::Behaviour);

  // The one of this world (context/game_context.h); null when there is none.
  static GoogleleaderboardSimple* instance(const engine::World& world);

  void awake() override;

  void RankButtonClick();
  void AuthenticateHandler(bool success);
  void SendBoard(int num, const std::string& numid);
  void ShowBoard();
  void ConectarGoogle();
  void ShowAchievement();
  void Achievement_Stage(int num);
  void RateUs();
  void ShareLink();

  std::string packageName;
  std::string ID_leaderBoard_Stage;
  std::string ID_leaderBoard_Perfect;
  // Says on screen that a share was copied rather than sent; bound by the screen.
  engine::Callback<void()> OnShareCopied;

 private:
  platform::GameServices* services() const;
};

}  // namespace numbox
