#include "scenes/title_screen.h"

namespace numbox {

// The ranking, share and rate controls come with the online services.
void build_title_services(engine::World&, engine::GameObject&) {}

}  // namespace numbox
