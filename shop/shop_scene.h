#pragma once
// The shop screen "ShopScene" and its entry template "UIs/ShopItem".
#include "core/scene_names.h"

namespace engine {
class World;
}

namespace numbox {

inline constexpr const char* kShopItemTemplate = "UIs/ShopItem";

void build_shop_scene(engine::World& world);
void register_shop_templates(engine::World& world);

}  // namespace numbox
