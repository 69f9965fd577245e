// Picture files that cannot be read or decoded fail with their name in the reason.
#include "backends/gles/image_file.h"

#include <gtest/gtest.h>

#include <cstdio>

#include "tests/support/scratch_dir.h"

namespace {

TEST(ImageFile, AMissingOrBrokenFileFailsAndNamesItself) {
  ScratchDir dir;
  const std::string broken = dir.file("broken.png");
  {
    std::FILE* f = std::fopen(broken.c_str(), "wb");
    std::fputs("not a picture", f);
    std::fclose(f);
  }
  for (const std::string& path : {broken, dir.file("missing.png")}) {
    gles::Image image;
    std::string error;
    EXPECT_FALSE(gles::load_rgba_premultiplied(path, image, error));
    EXPECT_NE(error.find(path.substr(path.rfind('/') + 1)), std::string::npos) << error;
  }
}

}  // namespace
