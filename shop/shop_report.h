#pragma once
// The shop's part of the run's report: one object per listed entry, empty outside the shop.
#include <nlohmann/json.hpp>

namespace engine {
class World;
}

namespace numbox {

nlohmann::json shop_report(const engine::World& world);

// The texture on the board's boxes, by kind ("Player": "Textures/tx_tileset2", "" for a plain
// fill); empty where no board is.
nlohmann::json box_skin_report(const engine::World& world);

}  // namespace numbox
