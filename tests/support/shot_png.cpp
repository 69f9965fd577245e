/*
 * Samples a caller's pixel function into packed 8-bit RGB rows, flipping them from bottom-up to
 * top-down, and saves them with stb_image_write.
 */
#include "tests/support/shot_png.h"

#include <algorithm>
#include <cstdlib>
#include <vector>

#define STB_IMAGE_WRITE_STATIC
#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb_image_write.h>

namespace testing_support {

std::string shot_folder(const char* variable) {
  const char* dir = std::getenv(variable);
  return dir != nullptr ? dir : "";
}

bool write_png(const std::string& path, int width, int height,
               const std::function<engine::Color(int x, int y)>& at) {
  if (width <= 0 || height <= 0) return false;
  const auto byte = [](float v) {
    // Clamping keeps the cast in range, and the added half rounds to nearest: 0.5 gives 127.5 +
    // 0.5 = 128.
    return static_cast<unsigned char>(std::clamp(v, 0.0f, 1.0f) * 255 + 0.5f);
  };
  std::vector<unsigned char> rows(static_cast<std::size_t>(width) * height * 3);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      // PNG rows run top-down.
      const engine::Color c = at(x, height - 1 - y);
      // Three bytes per pixel: in a picture 4 wide, x 1 of row 2 starts at (2 * 4 + 1) * 3 = 27.
      unsigned char* p = &rows[(static_cast<std::size_t>(y) * width + x) * 3];
      p[0] = byte(c.r);
      p[1] = byte(c.g);
      p[2] = byte(c.b);
    }
  }
  return stbi_write_png(path.c_str(), width, height, 3, rows.data(), width * 3) != 0;
}

}  // namespace testing_support
