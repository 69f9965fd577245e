// The tile-skin catalogue: the stage catalogue's reader over "DBtileset.json", read by position.
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "core/data_error.h"
#include "core/read_json.h"
#include "engine/world.h"
#include "json/json_text.h"
#include "json/json_write.h"
#include "shop/read_json_tileset.h"
#include "tests/support/scratch_dir.h"
#include "tests/support/test_world.h"

namespace {

using numbox::ReadJsonTileset;
using numbox::json::write_json;

// A bare world over a data folder holding one tileset file.
struct Catalogue {
  // The file is written before any frame runs, because the reader loads it during the frames of
  // run(0.1) and not in INSTANCE. The folder is declared before the host, so it outlives the world
  // that reads from it.
  explicit Catalogue(const std::string& text) {
    write(text);
    testing_support::TestWorldOptions o;
    o.data_dir = dir.path().string();
    o.register_game = false;
    host = std::make_unique<testing_support::TestWorld>(o);
    reader = ReadJsonTileset::INSTANCE(host->world());
    host->run(0.1);
  }
  // The temporary stream is destroyed at the end of the statement, which flushes and closes the
  // file before anything can read it.
  void write(const std::string& text) { std::ofstream(dir.file("DBtileset.json")) << text; }
  ScratchDir dir;
  std::unique_ptr<testing_support::TestWorld> host;
  ReadJsonTileset* reader = nullptr;
};

// Each row sets up a case: 1 and 2 share a name and give opennum as text and as a number, 3 lacks
// txtilename and has an opennum that is no integer, and 4 carries an id that differs from its
// position.
const char* kTiles = R"({"tiles": [
  {"id": 0, "name": "plain", "txtilename": "tx_tileset0", "buycost": 0, "opennum": 0},
  {"id": 1, "name": "wood", "txtilename": "tx_tileset1", "buycost": 7, "opennum": "12"},
  {"id": 2, "name": "wood", "txtilename": "tx_tileset2", "buycost": 7, "opennum": 12},
  {"id": 3, "name": "stone", "buycost": 1, "opennum": "twelve"},
  {"id": 9, "name": "fourth", "txtilename": "tx_tileset4", "buycost": 3, "opennum": " -4 "}
]})";

TEST(TilesetCatalogue, OneKeptReaderLoadsTheFileWhenItFirstRuns) {
  Catalogue c(kTiles);
  ASSERT_TRUE(c.reader->loaded());
  EXPECT_EQ(ReadJsonTileset::INSTANCE(c.host->world()), c.reader);
  EXPECT_EQ(c.reader->object().name(), "ReadJsonTileset");
  EXPECT_TRUE(c.reader->object().persistent());
  EXPECT_TRUE(c.host->logged("Read Content : {\"tiles\""));
  // The stage catalogue is another reader of the same shape, not this one.
  EXPECT_NE(static_cast<numbox::JsonCatalogue*>(numbox::ReadJson::INSTANCE(c.host->world())),
            static_cast<numbox::JsonCatalogue*>(c.reader));
}

TEST(TilesetCatalogue, IntegersReadAsTextAndTheEntryIsItsPosition) {
  Catalogue c(kTiles);
  const ReadJsonTileset& r = *c.reader;
  EXPECT_EQ(*r.GetInt("tiles", 1, "opennum"), 12) << "the string \"12\"";
  EXPECT_EQ(*r.GetInt("tiles", 2, "opennum"), 12) << "the number 12";
  EXPECT_EQ(*r.GetInt("tiles", 4, "opennum"), -4) << "a sign and blanks";
  // Position 4 is tile 4 whatever its own "id" says.
  EXPECT_EQ(*r.GetText("tiles", 4, "name"), "fourth");
  // The first star unwraps the result, the second reaches the JSON value it refers to. write_json
  // keeps the quotes of a string, so text and number stay distinguishable.
  EXPECT_EQ(write_json(**r.GetId("tiles", 4)), "9");
  EXPECT_EQ(write_json(**r.GetTileName("tiles", 2)), "\"tx_tileset2\"");
  EXPECT_EQ(write_json(**r.GetBuyCost("tiles", 1)), "7");
  EXPECT_EQ(write_json(**r.GetName("tiles", 0)), "\"plain\"");
  EXPECT_EQ(write_json(**r.GetOpenNum("tiles", 1)), "\"12\"")
      << "the raw value, for the caller to convert";
  // The count is the number of rows, not the highest id plus one, which would be 10.
  EXPECT_EQ(r.Count("tiles"), 5);
}

TEST(TilesetCatalogue, LookupByNameTakesTheFirstMatchOrNone) {
  Catalogue c(kTiles);
  // Rows 1 and 2 are both called wood; getting id 1 back shows that the earlier row wins.
  const numbox::json::Value* wood = c.reader->GetItem("tiles", "wood");
  ASSERT_NE(wood, nullptr);
  const numbox::json::Value* id = numbox::json::member(*wood, "id");
  ASSERT_NE(id, nullptr);
  EXPECT_EQ(write_json(*id), "1");
  EXPECT_EQ(c.reader->GetItem("tiles", "Wood"), nullptr) << "case counts";
  EXPECT_EQ(c.reader->GetItem("tiles", "marble"), nullptr);
  EXPECT_EQ(c.reader->GetItem("map", "wood"), nullptr) << "no such sheet";
}

TEST(TilesetCatalogue, AFailedLookupGivesAnErrorThatSaysWhere) {
  Catalogue c(kTiles);
  struct Case {
    int id;
    const char* key;
    const char* says;
  } cases[] = {
      {3, "opennum", "DBtileset.json: tile 3: \"opennum\": not an integer"},
      {3, "txtilename", "DBtileset.json: tile 3: \"txtilename\": missing"},
      {5, "opennum", "DBtileset.json: tile 5: no such record (the sheet has 5)"},
      {-1, "opennum", "DBtileset.json: tile -1: no such record"},
  };
  for (const Case& k : cases) {
    // GetInt reports failure in its result, so the check that it failed has to stop the test
    // before error() is read. The message is searched for a fragment, which leaves room for
    // further text around it.
    const numbox::Result<int> read = c.reader->GetInt("tiles", k.id, k.key);
    ASSERT_FALSE(read) << k.says;
    EXPECT_NE(read.error().find(k.says), std::string::npos) << read.error();
  }
}

// The open level is the price too: one below 0 would pay the buyer (-2147483648 had no negative
// at all), and one past any wallet is refused as well.
TEST(TilesetCatalogue, AnOpenLevelOutsideItsRangeIsADataErrorThatSaysSo) {
  // Rows 0 and 1 sit on the two ends of the range, which are both allowed; row 4 is one past the
  // top. Row 5 holds its number as a string, so the range must apply after the text is converted.
  Catalogue c(R"({"tiles": [{"opennum": 0}, {"opennum": 1000000}, {"opennum": -100},
    {"opennum": -2147483648}, {"opennum": 1000001}, {"opennum": "-1"}]})");
  EXPECT_EQ(*c.reader->GetOpenLevel(0), 0);
  EXPECT_EQ(*c.reader->GetOpenLevel(1), 1000000);
  const struct {
    int id;
    const char* says;
  } cases[] = {
      {2, "DBtileset.json: tile 2: \"opennum\": -100 is outside 0 to 1000000"},
      {3, "\"opennum\": -2147483648 is outside 0 to 1000000"},
      {4, "\"opennum\": 1000001 is outside"},
      {5, "\"opennum\": -1 is outside"},
  };
  for (const auto& k : cases) {
    const numbox::Result<int> read = c.reader->GetOpenLevel(k.id);
    ASSERT_FALSE(read) << k.says;
    EXPECT_NE(read.error().find(k.says), std::string::npos) << read.error();
  }
}

TEST(TilesetCatalogue, ALookupBeforeTheFileIsReadFailsAndAReadReplacesTheWhole) {
  // The Catalogue fixture would already have run frames, so the world is built by hand here to
  // catch the reader before its first load.
  ScratchDir dir;
  std::ofstream(dir.file("DBtileset.json")) << kTiles;
  testing_support::TestWorldOptions o;
  o.data_dir = dir.path().string();
  o.register_game = false;
  testing_support::TestWorld host(o);
  ReadJsonTileset& r = *ReadJsonTileset::INSTANCE(host.world());
  EXPECT_FALSE(r.loaded());
  EXPECT_NE(r.GetInt("tiles", 0, "opennum").error().find("(not loaded yet)"), std::string::npos);
  host.run(0.1);
  ASSERT_EQ(r.Count("tiles"), 5);

  // Opening the stream truncates the old file. The new rows are checked only after more frames
  // have run, and the missing wood shows that the rows of the first read are not kept beside them.
  std::ofstream(dir.file("DBtileset.json")) << R"({"tiles": [{"name": "only", "opennum": 3}]})";
  r.ReadMapData();
  host.run(0.1);
  EXPECT_EQ(r.Count("tiles"), 1);
  EXPECT_EQ(*r.GetInt("tiles", 0, "opennum"), 3);
  EXPECT_EQ(r.GetItem("tiles", "wood"), nullptr);
}

TEST(TilesetCatalogue, AnUnreadableFileIsSaidOnceAndListsNothing) {
  for (const char* text : {"", "{\"tiles\": ["}) {
    Catalogue c(text);
    // loaded() means the read has finished, even when it gave no rows.
    EXPECT_TRUE(c.reader->loaded());
    EXPECT_EQ(c.reader->Count("tiles"), 0);
    EXPECT_TRUE(c.host->log().contains(platform::LogLevel::Error, "DBtileset.json: ")) << text;
  }
}

// What ships: a plain skin 0 open from the first stage, then skins that open further on, each
// priced by its open level, every one with an icon name and a texture name.
TEST(TilesetCatalogue, TheShippedSkins) {
  std::ifstream in(std::string(NUMBOX_DATA_DIR) + "/DBtileset.json");
  std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  Catalogue c(text);
  const ReadJsonTileset& r = *c.reader;
  const int n = r.Count("tiles");
  EXPECT_GE(n, 10);
  EXPECT_LE(n, 12);
  EXPECT_EQ(*r.GetInt("tiles", 0, "opennum"), 0);
  // Starting at -1 lets skin 0 pass with an open level of 0; from there each level must be
  // strictly higher than the last.
  int before = -1;
  for (int id = 0; id < n; ++id) {
    const int open = *r.GetInt("tiles", id, "opennum");
    EXPECT_GT(open, before) << id;
    EXPECT_LT(open, 200) << id;
    before = open;
    // Comparing addresses rather than contents proves the names unique: if skins 2 and 5 shared a
    // name, the lookup for 5 would return the row of 2.
    EXPECT_EQ(r.GetItem("tiles", *r.GetText("tiles", id, "name")),
              &(*numbox::json::member(r.subData, "tiles"))[static_cast<rapidjson::SizeType>(id)])
        << id;
    EXPECT_EQ(*r.GetText("tiles", id, "txtilename"), "tx_tileset" + std::to_string(id));
  }
}

}  // namespace
