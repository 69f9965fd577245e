/*
 * Writes a stage as one flat JSON object, packing the box numbers and the stars into
 * comma-separated strings rather than JSON arrays.
 */
#include "core/levels/record_json.h"

#include "json/json_write.h"

namespace numbox::levels {

namespace {

// The numbers 3, -1 and 0 give "3,-1,0"; an empty list gives an empty string, so its member is
// still written.
std::string comma_text(const std::vector<int>& values) {
  std::string text;
  for (int v : values) {
    if (!text.empty()) text += ',';
    text += std::to_string(v);
  }
  return text;
}

}  // namespace

std::string record_json(const rules::Stage& s) {
  json::Document record(rapidjson::kObjectType);
  json::Allocator& a = record.GetAllocator();
  record.AddMember("name", json::text(s.name, a), a);
  record.AddMember("mapsizex", s.cols, a);
  record.AddMember("mapsizey", s.rows, a);
  record.AddMember("start", s.start, a);
  record.AddMember("end", s.end, a);
  record.AddMember("movechance", s.move_chance, a);
  record.AddMember("boxnums", json::text(comma_text(s.numbers), a), a);
  record.AddMember("star", json::text(comma_text(s.stars), a), a);
  return json::write_json(record, json::Keys::AsBuilt);
}

}  // namespace numbox::levels
