// Pictures decoded ahead on another thread are the ones a later load would have read.
#include "backends/gles/image_file.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <thread>

#include "tests/support/scratch_dir.h"

namespace {

TEST(ImageFile, APictureDecodedAheadIsTakenOnceAndTheSameAsTheFile) {
  const std::string atlas = NUMBOX_ASSETS_DIR "/ui_atlas.png";
  ScratchDir dir;
  const std::string copy = dir.file("copy.png");
  std::filesystem::copy_file(atlas, copy);
  gles::Image from_file;
  std::string error;
  ASSERT_TRUE(gles::load_rgba_premultiplied(copy, from_file, error)) << error;

  std::thread([&] { gles::decode_ahead(copy); }).join();
  // What was decoded ahead serves the next load, not the file, which is gone by now.
  std::filesystem::remove(copy);
  gles::Image ahead;
  ASSERT_TRUE(gles::load_rgba_premultiplied(copy, ahead, error)) << error;
  EXPECT_EQ(ahead.width, from_file.width);
  EXPECT_EQ(ahead.height, from_file.height);
  EXPECT_EQ(ahead.channels, 4);
  EXPECT_TRUE(ahead.pixels == from_file.pixels);
  // Taken once: the next load reads the file again, and says that it is missing.
  gles::Image again;
  EXPECT_FALSE(gles::load_rgba_premultiplied(copy, again, error));
  EXPECT_NE(error.find("copy.png"), std::string::npos) << error;
}

TEST(ImageFile, AFileThatCannotBeDecodedAheadIsLeftToTheLoadToReport) {
  ScratchDir dir;
  const std::string broken = dir.file("broken.png");
  {
    std::FILE* f = std::fopen(broken.c_str(), "wb");
    std::fputs("not a picture", f);
    std::fclose(f);
  }
  gles::decode_ahead(broken);
  gles::decode_ahead(dir.file("missing.png"));
  gles::Image image;
  std::string error;
  EXPECT_FALSE(gles::load_rgba_premultiplied(broken, image, error));
  EXPECT_NE(error.find("broken.png"), std::string::npos) << error;
  EXPECT_FALSE(gles::load_rgba_premultiplied(dir.file("missing.png"), image, error));
  EXPECT_NE(error.find("missing.png"), std::string::npos) << error;
}

}  // namespace
