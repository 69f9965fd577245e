#include "shop/shop_report.h"

#include "engine/mesh.h"
#include "engine/world.h"
#include "shop/shop_controller.h"
#include "shop/shop_item_script.h"
#include "shop/vorn_shader_color_set.h"

namespace numbox {

nlohmann::json shop_report(const engine::World& world) {
  nlohmann::json list = nlohmann::json::array();
  const ShopController* shop = world.find_first<ShopController>();
  if (shop == nullptr) return list;
  for (const engine::Ref<ShopItemScript>& ref : shop->m_lItems) {
    const ShopItemScript* item = ref.get();
    if (item == nullptr) continue;
    const char* state = item->locked() ? "locked" : item->owned() ? "owned" : "sale";
    list.push_back({{"id", item->listed_id()},
                    {"state", state},
                    {"selected", item->frame_shown()},
                    {"price", item->Cost},
                    {"openLevel", item->OpenLv}});
  }
  return list;
}

nlohmann::json box_skin_report(const engine::World& world) {
  nlohmann::json kinds = nlohmann::json::object();
  for (const VornShaderColorSet* look : world.find_all<VornShaderColorSet>()) {
    const std::string& tag = look->object().tag();
    if (look->cubeRender == nullptr || kinds.contains(tag)) continue;
    kinds[tag] = look->cubeRender->material().texture;
  }
  return kinds;
}

}  // namespace numbox
