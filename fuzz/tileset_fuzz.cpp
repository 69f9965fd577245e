// The tile-skin catalogue: the reader with every conversion the shop's entries ask of a record.
#include <cstddef>
#include <cstdint>

#include "engine/game_object.h"
#include "fuzz/fuzz_world.h"
#include "shop/read_json_tileset.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  // Created in the shared world on the first input and reused for the later ones.
  static numbox::ReadJsonTileset* reader =
      &fuzz::host().world().create("ReadJsonTileset").add<numbox::ReadJsonTileset>();
  reader->Interpret(fuzz::text_of(data, size));
  const char* sheet = numbox::ReadJsonTileset::kSheet;
  const int count = reader->Count(sheet);
  // The count comes from the input, so the cap bounds the work: a sheet of 1000 records has only
  // ids 0 to 15 read, and a count of zero reads none.
  for (int id = 0; id < count && id < 16; ++id) {
    for (const char* key : {"id", "opennum", "buycost"}) {
      (void)reader->GetInt(sheet, id, key);
    }
    for (const char* key : {"name", "txtilename"}) {
      (void)reader->GetText(sheet, id, key);
    }
  }
  fuzz::host().log().clear();
  return 0;
}
