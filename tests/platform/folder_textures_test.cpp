// Texture resources in a folder: a texture asked for that is missing, or a folder in its place,
// is said once on the log; one that is there, or a name climbing out, says nothing.
#include "backends/native/folder_textures.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "backends/native/captured_log.h"
#include "tests/support/scratch_dir.h"

namespace {

TEST(FolderTextures, AMissingTextureOrAFolderInItsPlaceIsSaidOnce) {
  ScratchDir dir;
  std::filesystem::create_directories(dir.path() / "Textures" / "tx_tileset2.png");
  std::ofstream(dir.file("Textures/tx_tileset1.png")) << "a picture";
  headless::CapturedLog log;
  const headless::FolderTextures textures(dir.path(), &log);
  const struct {
    const char* path;
    bool here;
    const char* says;  // nullptr: nothing
  } cases[] = {
      {"Textures/tx_tileset1", true, nullptr},
      {"Textures/tx_tileset2", false, "\"Textures/tx_tileset2\" is a folder"},
      {"Textures/tx_tileset3", false, "\"Textures/tx_tileset3\" is missing (no file "},
      {"../outside", false, nullptr},
  };
  for (const auto& c : cases) {
    log.clear();
    for (int twice = 0; twice < 2; ++twice) EXPECT_EQ(textures.exists(c.path), c.here) << c.path;
    if (c.says == nullptr) {
      EXPECT_TRUE(log.lines().empty()) << c.path;
    } else {
      ASSERT_EQ(log.lines().size(), 1u) << c.path;
      EXPECT_EQ(log.lines()[0].level, platform::LogLevel::Warning);
      EXPECT_NE(log.lines()[0].text.find(c.says), std::string::npos) << log.lines()[0].text;
      EXPECT_NE(log.lines()[0].text.find("drawn in its colours"), std::string::npos);
    }
  }
}

}  // namespace
