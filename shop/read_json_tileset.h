#pragma once
// The tile-skin catalogue "DBtileset.json": the stage catalogue's reader over another file. A
// skin's id is its position in "tiles"; its own "id" member is never consulted.
#include "context/game_context.h"
#include "core/json_catalogue.h"

namespace numbox {

class ReadJsonTileset : public JsonCatalogue {
 public:
  ENGINE_KIND(ReadJsonTileset, JsonCatalogue);
  ReadJsonTileset() : JsonCatalogue("DBtileset.json", "tile", "the shop lists no skin") {}

  static ReadJsonTileset* INSTANCE(engine::World& world) {
    return find_or_make(world, game(world).readJsonTileset, "ReadJsonTileset");
  }

  static constexpr const char* kSheet = "tiles";
  // "opennum" is a skin's open level and its price: never below 0, and no more than a wallet
  // and a stage count can reach.
  static constexpr int kMaxOpenNum = 1000000;

  Result<int> GetOpenLevel(int id) const {
    return GetIntWithin(kSheet, id, "opennum", 0, kMaxOpenNum);
  }

  Result<const json::Value*> GetId(const std::string& sheet, int id) const {
    return Get(sheet, id, "id");
  }
  Result<const json::Value*> GetName(const std::string& sheet, int id) const {
    return Get(sheet, id, "name");
  }
  Result<const json::Value*> GetTileName(const std::string& sheet, int id) const {
    return Get(sheet, id, "txtilename");
  }
  Result<const json::Value*> GetBuyCost(const std::string& sheet, int id) const {
    return Get(sheet, id, "buycost");
  }
  Result<const json::Value*> GetOpenNum(const std::string& sheet, int id) const {
    return Get(sheet, id, "opennum");
  }
};

}  // namespace numbox
