// A text table: the items entered, the lookups answered.
#include <cstddef>
#include <cstdint>

#include "engine/game_object.h"
#include "fuzz/fuzz_world.h"
#include "ui/localization_manager.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static numbox::LocalizationManager* texts =
      &fuzz::host().world().create("Texts").add<numbox::LocalizationManager>();
  // One manager serves all inputs, so the table and the ready flag left by the previous input are
  // reset first; otherwise a failure might not repeat from its own input alone.
  texts->localizedText.clear();
  texts->isReady = false;
  texts->Interpret(fuzz::text_of(data, size));
  (void)texts->GetLocalizedValue("lc_13");
  (void)texts->GetLocalizedValue("");
  fuzz::host().log().clear();
  return 0;
}
