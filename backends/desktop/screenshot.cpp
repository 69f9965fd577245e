/*
 * Reads the framebuffer back as RGBA, puts its rows in PNG order and writes them with
 * stb_image_write, whose implementation the macro below compiles into this file.
 */
#include "backends/desktop/screenshot.h"

#include <GLES3/gl3.h>

#include <algorithm>

#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb/stb_image_write.h>

namespace desktop {

void to_top_down_opaque(std::vector<std::uint8_t>& rgba, int width, int height) {
  const std::size_t row = std::size_t(width) * 4;
  // Half the rows are enough: with height 5, rows 0 and 1 trade places with 4 and 3, and row 2
  // stays.
  for (int y = 0; y < height / 2; ++y) {
    auto top = rgba.begin() + std::ptrdiff_t(std::size_t(y) * row);
    auto bottom = rgba.begin() + std::ptrdiff_t(std::size_t(height - 1 - y) * row);
    std::swap_ranges(top, top + std::ptrdiff_t(row), bottom);
  }
  for (std::size_t i = 3; i < rgba.size(); i += 4) rgba[i] = 255;
}

bool write_screenshot(const std::string& file, int width, int height, std::string& error) {
  if (width <= 0 || height <= 0) {
    error = "the window has no pixels";
    return false;
  }
  std::vector<std::uint8_t> rgba(std::size_t(width) * std::size_t(height) * 4);
  // No padding between rows, which matches the width * 4 stride given to the PNG writer.
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, rgba.data());
  if (const GLenum e = glGetError(); e != GL_NO_ERROR) {
    error = "reading the pixels failed (GL error " + std::to_string(e) + ")";
    return false;
  }
  to_top_down_opaque(rgba, width, height);
  if (stbi_write_png(file.c_str(), width, height, 4, rgba.data(), width * 4) == 0) {
    error = "cannot write " + file;
    return false;
  }
  return true;
}

}  // namespace desktop
