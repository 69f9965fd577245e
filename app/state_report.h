#pragma once
// The state of a run as one JSON object: the stage controller's fields, the controls a player can
// press now and every saved entry. The headless runner prints it; the web page's test hook reads
// it.
#include <string>
#include <vector>

#include "json/json_write.h"

namespace engine {
class World;
}

namespace numbox {

// Names of the buttons that are switched on, pressable and not fully transparent.
std::vector<std::string> visible_controls(const engine::World& world);

json::Document state_report(engine::World& world);
inline std::string state_report_json(engine::World& world) {
  return json::write_json(state_report(world));
}

}  // namespace numbox
