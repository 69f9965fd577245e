// The tile-skin catalogue: the reader with every conversion the shop's entries ask of a record.
#include <cstddef>
#include <cstdint>

#include "core/data_error.h"
#include "engine/game_object.h"
#include "fuzz/fuzz_world.h"
#include "shop/read_json_tileset.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static numbox::ReadJsonTileset* reader =
      &fuzz::host().world().create("ReadJsonTileset").add<numbox::ReadJsonTileset>();
  reader->Interpret(fuzz::text_of(data, size));
  const char* sheet = numbox::ReadJsonTileset::kSheet;
  const int count = reader->Count(sheet);
  for (int id = 0; id < count && id < 16; ++id) {
    for (const char* key : {"id", "opennum", "buycost"}) {
      try {
        (void)reader->GetInt(sheet, id, key);
      } catch (const numbox::DataError&) {
      }
    }
    for (const char* key : {"name", "txtilename"}) {
      try {
        (void)reader->GetText(sheet, id, key);
      } catch (const numbox::DataError&) {
      }
    }
  }
  fuzz::host().log().clear();
  return 0;
}
