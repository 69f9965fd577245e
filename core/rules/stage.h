#pragma once
// One stage of the catalogue "DBmap.json": the record the game plays and the stage tool checks.
#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "json/rapidjson.h"

namespace numbox::rules {

struct Stage {
  std::string name;
  int cols = 0;              // "mapsizex"
  int rows = 0;              // "mapsizey"
  int start = 0;             // cell of the player's box
  int end = 0;               // cell of the door
  int move_chance = 0;       // "movechance": steps the player may take
  std::vector<int> numbers;  // "boxnums": one per cell, in cell order
  std::vector<int> stars;    // "star": the cells exactly as listed

  int cells() const { return cols * rows; }
  int column_of(int cell) const { return cols > 0 ? cell % cols : 0; }
  int row_of(int cell) const { return cols > 0 ? cell / cols : 0; }
  friend bool operator==(const Stage&, const Stage&) = default;
};

// The record's whole-number members and where each lands, in the order a reader checks them.
struct StageIntField {
  const char* key;
  int* target;
};
inline std::array<StageIntField, 5> int_fields(Stage& stage) {
  return {{{"mapsizex", &stage.cols},
           {"mapsizey", &stage.rows},
           {"start", &stage.start},
           {"end", &stage.end},
           {"movechance", &stage.move_chance}}};
}

// A record read, or why not: "DBmap.json: stage 7: \"boxnums\": empty piece after \"3,\"".
struct StageRead {
  std::optional<Stage> stage;
  std::string error;
};

// Reads record `number` of a sheet (the array "map"); `source` names the file in errors.
StageRead read_stage(const json::Value& sheet, int number, std::string_view source);

// Every record of the "map" sheet, by record number (record 0 included), each read or with its
// error. A document without the sheet has no records and says so in `error`.
struct Catalogue {
  std::vector<StageRead> records;
  std::string error;
};
Catalogue read_catalogue(const json::Value& document, std::string_view source);

// The same from the file's text; text that is not JSON gives an error with its byte position.
Catalogue read_catalogue_text(std::string_view text, std::string_view source);

}  // namespace numbox::rules
