#pragma once
// The state of a run as one JSON object: the stage controller's fields, the controls a player can
// press now and every saved entry. The headless runner prints it; the web page's test hook reads
// it.
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace engine {
class World;
}

namespace numbox {

// Names of the buttons that are switched on, pressable and not fully transparent.
std::vector<std::string> visible_controls(const engine::World& world);

nlohmann::json state_report(engine::World& world);
inline std::string state_report_json(engine::World& world) {
  return state_report(world).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

}  // namespace numbox
