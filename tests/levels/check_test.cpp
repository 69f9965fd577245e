/*
 * Feeds small stage catalogues to check_catalogue and looks for expected words in the errors it
 * returns. Two sound stages serve as bases: one test passes a sound catalogue, others change a
 * field or the whole board and expect a complaint about stage 2, and the last hands over raw text
 * that is broken as a document. The stage under test goes in after a placeholder record and a fair
 * stage 1, so a message naming any other stage shows that the blame fell in the wrong place.
 */
#include "core/levels/check.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>

namespace {

using json = nlohmann::json;
using numbox::levels::check_catalogue;

// 3x2: P=1 then +1* +1* along row 0, up to +1*, left over a 0 to the door 4 (R R U L L).
json fair_stage() {
  return {{"name", "1"},
          {"mapsizex", 3},
          {"mapsizey", 2},
          {"start", 0},
          {"end", 3},
          {"movechance", 6},
          {"boxnums", "1,1,1,4,0,1"},
          {"star", "1,2,5"}};
}

// 4x3 that keeps the design rules: the quickest clear leaves a star, the stars' shortest tour
// misses the sum, most cells lie on some clear.
json designed_stage() {
  // Cells count along the rows, so a vertical move changes the index by 4. From cell 11 the way
  // 10, 9, 8, 4 sums 2+1+2+3+1 = 9 and enters door 5 in five moves, taking only star 10. Visiting
  // just the three stars gives 2+1+1+1 = 5, short of the door's 9.
  return {{"name", "2"},
          {"mapsizex", 4},
          {"mapsizey", 3},
          {"start", 11},
          {"end", 5},
          {"movechance", 9},
          {"boxnums", "3,2,3,1,1,9,1,1,3,2,1,2"},
          {"star", "6,7,10"}};
}

// The position in the array makes the stage number, not "name": a fair_stage() passed in here is
// still named "1" but is reported as stage 2.
std::string catalogue(const json& stage) {
  json record_zero = fair_stage();
  record_zero["name"] = "0";
  return json{{"map", json::array({record_zero, fair_stage(), stage})}}.dump();
}

// Gives "" for no errors, so the result can be compared with "" as well as searched.
std::string all(const std::vector<std::string>& errors) {
  std::string text;
  for (const auto& e : errors) text += e + "\n";
  return text;
}

TEST(Check, AFairCatalogueInEitherIntegerFormPasses) {
  const auto plain = check_catalogue(catalogue(designed_stage()), "DBmap.json");
  EXPECT_TRUE(plain.empty()) << all(plain);
  json digits = designed_stage();
  for (const char* key : {"mapsizex", "mapsizey", "start", "end", "movechance"}) {
    digits[key] = " " + std::to_string(digits[key].get<int>()) + " ";
  }
  // Pieces of a list may carry a plus sign too; here the first and the last do.
  digits["boxnums"] = "+3,2,3,1,1,9,1,1,3,2,1,+2";
  const auto errors = check_catalogue(catalogue(digits), "DBmap.json");
  EXPECT_TRUE(errors.empty()) << all(errors);
}

TEST(Check, EachBrokenRecordIsNamedByStageAndField) {
  struct Case {
    const char* key;
    json value;  // null removes the member
    const char* field;
    const char* says;
  };
  // The values sit close to the limits. The route takes 5 moves, so 4 allows no clear, while 5
  // allows one but draws the complaint about the perfect grade. The board has cells 0 to 5, so 6
  // is the first one outside, and pieces of a list are counted from 1.
  const Case cases[] = {
      {"mapsizex", "three", "\"mapsizex\"", "not an integer"},
      {"mapsizex", 0, "\"mapsizex\"", "at least 1"},
      {"mapsizey", 6, "\"mapsizey\"", "1 to 5"},
      {"mapsizey", 0, "\"mapsizey\"", "1 to 5"},
      {"mapsizex", 1.5, "\"mapsizex\"", "not an integer"},
      {"movechance", nullptr, "\"movechance\"", "missing"},
      {"movechance", 4, "\"movechance\"", "no clear within 4"},
      {"movechance", 5, "\"movechance\"", "perfect grade"},
      {"movechance", "99999999999", "\"movechance\"", "not an integer"},
      {"boxnums", "1,1,1,4,0,1,", "\"boxnums\"", "empty piece"},
      {"boxnums", "1,1,,4,0,1", "\"boxnums\"", "empty piece"},
      {"boxnums", "1,1,1,4,0", "\"boxnums\"", "5 numbers"},
      {"boxnums", "1,1,x,4,0,1", "\"boxnums\"", "piece 3"},
      {"boxnums", true, "\"boxnums\"", "neither a number nor text"},
      {"star", "1,2", "\"star\"", "exactly 3"},
      {"star", "1,2,2", "\"star\"", "twice"},
      {"star", "0,1,2", "\"star\"", "start"},
      {"star", "1,2,3", "\"star\"", "door"},
      {"star", "1,2,6", "\"star\"", "outside"},
      {"start", 6, "\"start\"", "outside"},
      {"end", -1, "\"end\"", "outside"},
      {"end", 0, "\"end\"", "same cell"},
  };
  for (const Case& c : cases) {
    json stage = fair_stage();
    if (c.value.is_null()) {
      stage.erase(c.key);
    } else {
      stage[c.key] = c.value;
    }
    const auto errors = check_catalogue(catalogue(stage), "DBmap.json");
    const std::string text = all(errors);
    SCOPED_TRACE(std::string(c.key) + " = " + c.value.dump());
    ASSERT_FALSE(errors.empty());
    // One bad field may raise several errors, and each must start with this prefix; rfind from
    // position 0 matches at the very start only.
    for (const auto& e : errors) {
      EXPECT_EQ(e.rfind("DBmap.json: stage 2: ", 0), 0u) << e;  // stage 1 is fine
    }
    EXPECT_NE(text.find(c.field), std::string::npos) << text;
    EXPECT_NE(text.find(c.says), std::string::npos) << text;
  }
}

TEST(Check, TheDesignRulesAreKeptBeyondStageOne) {
  struct Case {
    const char* what;
    json stage;
    const char* says;
  };
  // A half turn sends cell i to 5 - i: start 0 becomes 5, door 3 becomes 2, stars 1, 2, 5 become
  // 4, 3, 0, and the numbers are read backwards.
  json turned = fair_stage();  // stage 1 turned half round: the same puzzle
  turned["start"] = 5;
  turned["end"] = 2;
  turned["boxnums"] = "1,0,4,1,1,1";
  turned["star"] = "0,3,4";
  // The row 1+1+1+1 = 4 opens door 4 in four moves, so 5 of the 12 cells are used and the seven
  // nines are idle.
  json narrow = designed_stage();  // a row of three on a 6x2 board: most cells never matter
  narrow["mapsizex"] = 6;
  narrow["mapsizey"] = 2;
  narrow["start"] = 0;
  narrow["end"] = 4;
  narrow["movechance"] = 5;
  narrow["boxnums"] = "1,1,1,1,4,9,9,9,9,9,9,9";
  narrow["star"] = "1,2,3";
  const Case cases[] = {
      {"the stars' shortest tour perfects", fair_stage(), "shortest tour of the stars"},
      {"a turned copy of stage 1", turned, "the same board as stage 1"},
      {"few cells used", narrow, "cells lie on a clear"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const std::string text = all(check_catalogue(catalogue(c.stage), "DBmap.json"));
    EXPECT_NE(text.find(std::string("DBmap.json: stage 2: ")), std::string::npos) << text;
    EXPECT_NE(text.find(c.says), std::string::npos) << text;
  }
  // Stage 1 teaches stars: its tour may perfect it.
  EXPECT_EQ(all(check_catalogue(catalogue(designed_stage()), "DBmap.json")), "");
}

TEST(Check, DocumentFaultsAreReported) {
  struct Case {
    const char* text;
    const char* says;
  };
  // Each text gets one step further than the one before: cut-off JSON, no sheet, an empty sheet,
  // record 0 alone, then a stage that is a number.
  const Case cases[] = {
      {"{\"map\": [", "not JSON"},
      {"{\"stages\": []}", "no \"map\" sheet"},
      {"{\"map\": []}", "no records"},
      {"{\"map\": [{}]}", "no stages after record 0"},
      {"{\"map\": [{}, 7]}", "stage 1: not an object"},
  };
  for (const Case& c : cases) {
    const std::string text = all(check_catalogue(c.text, "DBmap.json"));
    EXPECT_NE(text.find(c.says), std::string::npos) << c.text << " gave " << text;
  }
}

}  // namespace
