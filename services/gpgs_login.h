#pragma once
// Sign-in when a screen starts. GPGSManager only signs in; GoogleloginSimple also signs out,
// gives the player's name and picture, and opens the platform's own screens.
#include <optional>
#include <string>

#include "engine/behaviour.h"

namespace platform {
class GameServices;
}

namespace numbox {

class GPGSManager : public engine::Behaviour {
 public:
  ENGINE_KIND(GPGSManager, engine::Behaviour);
  void start() override;

  void InitGPGS();
  void LoginGPGS();
  void LoginCallbackGPGS(bool result);

  bool bLogin = false;

 protected:
  platform::GameServices* services() const;
  // GPGSManager quiets the platform's own log; GoogleloginSimple leaves it as it is.
  virtual bool quiet_platform_log() const { return true; }
};

class GoogleloginSimple : public GPGSManager {
 public:
  ENGINE_KIND(GoogleloginSimple, GPGSManager);

  void LogoutGPGS();
  std::optional<std::string> GetImageGPGS() const;
  std::optional<std::string> GetNameGPGS() const;
  void ShowBoard();
  void ShowAchievement();

 protected:
  bool quiet_platform_log() const override { return false; }
};

}  // namespace numbox
