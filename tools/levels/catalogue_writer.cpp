/*
 * Writes the records into one "map" array, a record per line, with a comma after each but the
 * last.
 */
#include "tools/levels/catalogue_writer.h"

#include "core/levels/record_json.h"

namespace numbox::levels {

std::string catalogue_json(const std::vector<rules::Stage>& records) {
  std::string text = "{\"map\": [\n";
  for (std::size_t i = 0; i < records.size(); ++i) {
    text += "  " + record_json(records[i]) + (i + 1 < records.size() ? ",\n" : "\n");
  }
  return text + "]}\n";
}

}  // namespace numbox::levels
