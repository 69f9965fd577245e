#pragma once
// The shop's part of the run's report: one object per listed entry, empty outside the shop.
#include "json/rapidjson.h"

namespace engine {
class World;
}

namespace numbox {

json::Value shop_report(const engine::World& world, json::Allocator& allocator);

// The texture on the board's boxes, by kind ("Player": "Textures/tx_tileset2", "" for a plain
// fill); empty where no board is.
json::Value box_skin_report(const engine::World& world, json::Allocator& allocator);

}  // namespace numbox
