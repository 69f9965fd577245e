// The pictures tests write for a look: read back as the renderer reads a PNG, the top row of the
// file is the top of the frame (GL gives rows bottom-up), colours as drawn.
#include "tests/support/shot_png.h"

#include <gtest/gtest.h>

#include <string>

#include "backends/gles/image_file.h"
#include "tests/support/scratch_dir.h"

namespace {

TEST(ShotPng, TheFileShowsTheFrameUprightAndFailsLoudly) {
  ScratchDir dir;
  constexpr int kWidth = 3, kHeight = 2;
  // Red grows to the right, green upwards.
  const auto at = [](int x, int y) {
    return engine::Color{x / 2.0f, static_cast<float>(y), 0.2f, 1};
  };
  const std::string path = dir.file("frame.png");
  ASSERT_TRUE(testing_support::write_png(path, kWidth, kHeight, at));
  gles::Image image;
  std::string error;
  ASSERT_EQ(gles::load_rgba_premultiplied(path, image, error), gles::ImageLoad::Loaded) << error;
  ASSERT_EQ(image.width, kWidth);
  ASSERT_EQ(image.height, kHeight);
  for (int row = 0; row < kHeight; ++row) {
    for (int x = 0; x < kWidth; ++x) {
      const unsigned char* p = &image.pixels[(static_cast<std::size_t>(row) * kWidth + x) * 4];
      const engine::Color c = at(x, kHeight - 1 - row);
      EXPECT_NEAR(p[0], c.r * 255, 1) << x << "," << row;
      EXPECT_NEAR(p[1], c.g * 255, 1) << x << "," << row;
      EXPECT_NEAR(p[2], c.b * 255, 1) << x << "," << row;
      EXPECT_EQ(p[3], 255);
    }
  }
  EXPECT_FALSE(testing_support::write_png(dir.file("no/such/folder/frame.png"), 2, 2, at));
  EXPECT_FALSE(testing_support::write_png(dir.file("empty.png"), 0, 2, at));
}

}  // namespace
