/*
 * Signs the player in as the screen starts: start() prepares the services, then asks for a sign-in
 * unless one is already in place. The answer arrives through a callback and is kept in bLogin. The
 * derived component reuses that path and adds sign-out, profile reads and the platform's screens,
 * each doing nothing without a service.
 */
#include "services/gpgs_login.h"

#include "engine/game_object.h"
#include "engine/world.h"
#include "platform/game_services.h"

namespace numbox {

platform::GameServices* GPGSManager::services() const {
  return world().platform().game_services;
}

void GPGSManager::start() {
  InitGPGS();
  LoginGPGS();
}

void GPGSManager::InitGPGS() {
  bLogin = false;
  platform::GameServices* gs = services();
  if (gs == nullptr) return;
  gs->initialize(true);
  // Decided through the virtual, so a derived class changes the logging without repeating the
  // set-up.
  if (quiet_platform_log()) gs->set_debug_log(false);
  gs->activate();
}

void GPGSManager::LoginGPGS() {
  platform::GameServices* gs = services();
  if (gs == nullptr || gs->signed_in()) return;
  // A Ref rather than a bare this, because the component may be destroyed before the answer comes.
  engine::Ref<GPGSManager> self(this);
  gs->sign_in([self](bool ok) {
    if (GPGSManager* m = self.get()) m->LoginCallbackGPGS(ok);
  });
}

void GPGSManager::LoginCallbackGPGS(bool result) {
  bLogin = result;
}

void GoogleloginSimple::LogoutGPGS() {
  platform::GameServices* gs = services();
  if (gs == nullptr || !gs->signed_in()) return;
  gs->sign_out();
  bLogin = false;
}

std::optional<std::string> GoogleloginSimple::GetImageGPGS() const {
  const platform::GameServices* gs = services();
  if (gs == nullptr || !gs->signed_in()) return std::nullopt;
  return gs->user_picture();
}

std::optional<std::string> GoogleloginSimple::GetNameGPGS() const {
  const platform::GameServices* gs = services();
  // nullopt means nobody is signed in, which callers can tell apart from an empty name.
  if (gs == nullptr || !gs->signed_in()) return std::nullopt;
  return gs->user_name();
}

void GoogleloginSimple::ShowBoard() {
  if (platform::GameServices* gs = services()) gs->show_leaderboards();
}

void GoogleloginSimple::ShowAchievement() {
  if (platform::GameServices* gs = services()) gs->show_achievements();
}

}  // namespace numbox
