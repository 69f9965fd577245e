#include "scenes/full_screen_set.h"

#include "engine/world.h"
#include "platform/app_services.h"
#include "platform/log.h"

namespace numbox {

void FullScreenSet::start() {
  // Full-screen mode is left as it is: the window (or the page) keeps its own choice.
  platform::AppServices* services = world().platform().app_services;
  if (services == nullptr) return;
  platform::Log* log = &world().log();
  services->check_dependencies([log](bool available, const std::string& status) {
    if (!available) log->error("Could not resolve all app-services dependencies: " + status);
  });
}

}  // namespace numbox
