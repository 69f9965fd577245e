// The stage catalogue: the tool's reader and shape check, and the game's reader with every
// conversion the stage screen asks of a record.
#include <cstddef>
#include <cstdint>

#include "core/read_json.h"
#include "core/rules/shape.h"
#include "core/rules/stage.h"
#include "engine/game_object.h"
#include "fuzz/fuzz_world.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string text = fuzz::text_of(data, size);
  const numbox::rules::Catalogue catalogue = numbox::rules::read_catalogue_text(text, "DBmap.json");
  for (const auto& record : catalogue.records) {
    if (!record.stage) continue;
    (void)numbox::rules::shape_faults(*record.stage);
    (void)numbox::rules::star_faults(*record.stage);
  }

  static numbox::ReadJson* reader =
      &fuzz::host().world().create("ReadJson").add<numbox::ReadJson>();
  reader->Interpret(text);
  (void)reader->GetItem("map", "1");
  for (int id = 0; id < 8; ++id) {
    for (const char* key : {"mapsizex", "mapsizey", "start", "end", "movechance"}) {
      (void)reader->GetInt("map", id, key);
    }
    for (const char* key : {"boxnums", "star"}) {
      (void)reader->GetIntList("map", id, key);
      (void)reader->GetPieces("map", id, key);
    }
  }
  fuzz::host().log().clear();
  return 0;
}
