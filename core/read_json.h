#pragma once
// The stage catalogue "DBmap.json": one reader for the whole run, kept across scenes, answering
// lookups by sheet and stage number.
#include "context/game_context.h"
#include "core/json_catalogue.h"
#include "core/rules/stage.h"

namespace numbox {

class ReadJson : public JsonCatalogue {
 public:
  ENGINE_KIND(ReadJson, JsonCatalogue);
  ReadJson() : JsonCatalogue("DBmap.json", "stage", "no stage can be built") {}

  // The single reader: found among the live objects or made on a kept host named "ReadJson".
  static ReadJson* INSTANCE(engine::World& world) {
    return find_or_make(world, game(world).readJson, "ReadJson");
  }

  // Record `number` of the sheet "map", read whole, or the first value that does not read.
  Result<rules::Stage> GetStage(int number) const;
  // Why the record's "name", which only labels it, does not read as a text; empty when it does
  // or is absent.
  std::string NameFault(int number) const;
};

}  // namespace numbox
