#pragma once
// Writes what the offscreen context drew in its lower-left `width` x `height` corner as a PNG.
#include <stb_image_write.h>

#include <string>
#include <vector>

#include "tests/gles/offscreen_gl.h"

namespace window_shots {

inline void write_png(gles_test::OffscreenGl& gl, int width, int height, const std::string& path) {
  std::vector<unsigned char> rows(static_cast<std::size_t>(width) * height * 4);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      const engine::Color c = gl.at(x, height - 1 - y);
      unsigned char* p = &rows[(static_cast<std::size_t>(y) * width + x) * 4];
      p[0] = static_cast<unsigned char>(c.r * 255);
      p[1] = static_cast<unsigned char>(c.g * 255);
      p[2] = static_cast<unsigned char>(c.b * 255);
      p[3] = 255;
    }
  }
  stbi_write_png(path.c_str(), width, height, 4, rows.data(), width * 4);
}

}  // namespace window_shots
