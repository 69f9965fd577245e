// Picture files that cannot be read or decoded fail with their name in the reason; a reader of
// pictures decoded elsewhere (the page's) stands in for the decoder.
#include "backends/gles/image_file.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <string>

#include "tests/support/scratch_dir.h"
#include "tests/support/shot_png.h"

namespace {

TEST(ImageFile, AMissingOrBrokenFileFailsAndNamesItself) {
  ScratchDir dir;
  const std::string broken = dir.file("broken.png");
  {
    std::FILE* f = std::fopen(broken.c_str(), "wb");
    std::fputs("not a picture", f);
    std::fclose(f);
  }
  const struct {
    std::string path;
    gles::ImageLoad load;
  } cases[] = {{broken, gles::ImageLoad::Damaged},
               {dir.file("missing.png"), gles::ImageLoad::Missing}};
  for (const auto& c : cases) {
    gles::Image image;
    std::string error;
    EXPECT_EQ(gles::load_rgba_premultiplied(c.path, image, error), c.load) << c.path;
    EXPECT_NE(error.find(c.path.substr(c.path.rfind('/') + 1)), std::string::npos) << error;
  }
}

// A PNG that claims W x H: its header alone (the decoder reads the size before any pixel).
std::string png_claiming(std::uint32_t w, std::uint32_t h) {
  std::string png("\x89PNG\r\n\x1a\n", 8);
  auto be32 = [&png](std::uint32_t v) {
    for (int shift = 24; shift >= 0; shift -= 8) png.push_back(static_cast<char>(v >> shift));
  };
  be32(13);
  png += "IHDR";
  be32(w);
  be32(h);
  png += std::string("\x08\x06\x00\x00\x00", 5);
  be32(0);  // the check sum, which the header read does not ask for
  return png;
}

TEST(ImageFile, APicturePastTheSizeLimitIsRefusedBeforeItIsDecoded) {
  ScratchDir dir;
  const struct { std::uint32_t w, h; } cases[] = {{16384, 16384}, {4097, 1}, {1, 5000}};
  for (const auto& c : cases) {
    const std::string path = dir.file("huge.png");
    {
      std::FILE* f = std::fopen(path.c_str(), "wb");
      const std::string bytes = png_claiming(c.w, c.h);
      std::fwrite(bytes.data(), 1, bytes.size(), f);
      std::fclose(f);
    }
    gles::Image image;
    std::string error;
    EXPECT_EQ(gles::load_rgba_premultiplied(path, image, error), gles::ImageLoad::Damaged);
    EXPECT_NE(error.find("huge.png: " + std::to_string(c.w) + " x " + std::to_string(c.h) +
                         " pixels, past the 4096"),
              std::string::npos)
        << error;
    EXPECT_TRUE(image.pixels.empty());
  }
}

TEST(ImageFile, AnImageReaderStandsInForTheDecoderAndItsPicturesArePremultiplied) {
  ScratchDir dir;
  // On the disk too: with a reader set, the file is not what is read.
  const std::string path = dir.file("two.png");
  ASSERT_TRUE(testing_support::write_png(path, 1, 1, [](int, int) {
    return engine::Color{1, 1, 1, 1};
  }));
  std::vector<std::string> asked;
  gles::set_image_reader(
      [&asked, &path](const std::string& p, gles::Image& out, std::string& error) {
        asked.push_back(p);
        if (p != path) {
          error = p + ": not a picture";
          return gles::ImageLoad::Damaged;
        }
        out.width = 2;
        out.height = 1;
        out.channels = 4;
        out.pixels = {200, 100, 50, 128, 10, 20, 30, 0};
        return gles::ImageLoad::Loaded;
      });
  gles::Image image;
  std::string error;
  EXPECT_EQ(gles::load_rgba_premultiplied(path, image, error), gles::ImageLoad::Loaded);
  EXPECT_EQ(image.width, 2);
  EXPECT_EQ(image.pixels, (std::vector<unsigned char>{100, 50, 25, 128, 0, 0, 0, 0}));
  EXPECT_EQ(gles::load_rgba_premultiplied(dir.file("other.png"), image, error),
            gles::ImageLoad::Damaged);
  EXPECT_EQ(error, dir.file("other.png") + ": not a picture");
  EXPECT_EQ(asked, (std::vector<std::string>{path, dir.file("other.png")}));
  gles::set_image_reader(nullptr);
  EXPECT_EQ(gles::load_rgba_premultiplied(path, image, error), gles::ImageLoad::Loaded);
  EXPECT_EQ(image.width, 1) << "the decoder again";
}

}  // namespace
