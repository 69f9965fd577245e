#pragma once
// The stage catalogue "DBmap.json": one reader for the whole run, kept across scenes, answering
// lookups by sheet and stage number.
#include "context/game_context.h"
#include "core/json_catalogue.h"

namespace numbox {

class ReadJson : public JsonCatalogue {
 public:
  ENGINE_KIND(ReadJson, JsonCatalogue);
  ReadJson() : JsonCatalogue("DBmap.json", "stage", "no stage can be built") {}

  // The single reader: found among the live objects or made on a kept host named "ReadJson".
  static ReadJson* INSTANCE(engine::World& world) {
    return find_or_make(world, game(world).readJson, "ReadJson");
  }

  // Raw values of a record, or why a sheet, record or member is missing.
  Result<const json::Value*> GetName(const std::string& sheet, int id) const {
    return Get(sheet, id, "name");
  }
  Result<const json::Value*> GetMapSizeX(const std::string& sheet, int id) const {
    return Get(sheet, id, "mapsizex");
  }
  Result<const json::Value*> GetMapSizeY(const std::string& sheet, int id) const {
    return Get(sheet, id, "mapsizey");
  }
  Result<const json::Value*> GetStartPos(const std::string& sheet, int id) const {
    return Get(sheet, id, "start");
  }
  Result<const json::Value*> GetEndPos(const std::string& sheet, int id) const {
    return Get(sheet, id, "end");
  }
  Result<const json::Value*> GetMoveChance(const std::string& sheet, int id) const {
    return Get(sheet, id, "movechance");
  }
  Result<const json::Value*> GetBoxnums(const std::string& sheet, int id) const {
    return Get(sheet, id, "boxnums");
  }
  Result<const json::Value*> GetStarpos(const std::string& sheet, int id) const {
    return Get(sheet, id, "star");
  }
};

}  // namespace numbox
