#include "tools/levels/catalogue_writer.h"

#include <nlohmann/json.hpp>

namespace numbox::levels {

namespace {

std::string comma_text(const std::vector<int>& values) {
  std::string text;
  for (int v : values) {
    if (!text.empty()) text += ',';
    text += std::to_string(v);
  }
  return text;
}

}  // namespace

std::string catalogue_json(const std::vector<rules::Stage>& records) {
  std::string text = "{\"map\": [\n";
  for (std::size_t i = 0; i < records.size(); ++i) {
    const rules::Stage& s = records[i];
    nlohmann::ordered_json record;
    record["name"] = s.name;
    record["mapsizex"] = s.cols;
    record["mapsizey"] = s.rows;
    record["start"] = s.start;
    record["end"] = s.end;
    record["movechance"] = s.move_chance;
    record["boxnums"] = comma_text(s.numbers);
    record["star"] = comma_text(s.stars);
    text += "  " + record.dump() + (i + 1 < records.size() ? ",\n" : "\n");
  }
  return text + "]}\n";
}

}  // namespace numbox::levels
