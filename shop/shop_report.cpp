/*
 * Turns the live shop and the boxes on the board into JSON for the run's report, reading the scene
 * and changing nothing in it. shop_report walks the controller's entries, box_skin_report the box
 * looks. Both build with the caller's allocator, which has to outlive the returned values.
 */
#include "shop/shop_report.h"

#include "engine/mesh.h"
#include "engine/world.h"
#include "json/json_text.h"
#include "json/json_write.h"
#include "shop/shop_controller.h"
#include "shop/shop_item_script.h"
#include "shop/vorn_shader_color_set.h"

namespace numbox {

json::Value shop_report(const engine::World& world, json::Allocator& a) {
  json::Value list(rapidjson::kArrayType);
  const ShopController* shop = world.find_first<ShopController>();
  if (shop == nullptr) return list;
  for (const engine::Ref<ShopItemScript>& ref : shop->m_lItems) {
    const ShopItemScript* item = ref.get();
    if (item == nullptr) continue;
    // The lock is asked first: owned() is also false for a locked entry, which would then come out
    // as "sale".
    const char* state = item->locked() ? "locked" : item->owned() ? "owned" : "sale";
    json::Value entry(rapidjson::kObjectType);
    entry.AddMember("id", item->listed_id(), a);
    // StringRef keeps the pointer without copying, so state must point to text that outlives the
    // report, as these literals do.
    entry.AddMember("state", rapidjson::StringRef(state), a);
    entry.AddMember("selected", item->frame_shown(), a);
    entry.AddMember("price", item->Cost, a);
    entry.AddMember("openLevel", item->OpenLv, a);
    list.PushBack(entry, a);
  }
  return list;
}

json::Value box_skin_report(const engine::World& world, json::Allocator& a) {
  json::Value kinds(rapidjson::kObjectType);
  for (const VornShaderColorSet* look : world.find_all<VornShaderColorSet>()) {
    const std::string& tag = look->object().tag();
    // The first look with a renderer speaks for its tag; later boxes of that kind are skipped.
    if (look->cubeRender == nullptr || json::member(kinds, tag) != nullptr) continue;
    kinds.AddMember(json::text(tag, a), json::text(look->cubeRender->material().texture, a), a);
  }
  return kinds;
}

}  // namespace numbox
