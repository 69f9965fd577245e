#pragma once
// The font files the build cuts from the system's font, for the tests and benches of glyphs.
#include <string>

#include "backends/gles/image_file.h"

namespace gles_test {

// The file's bytes; empty when it cannot be read (the font's own check then says so).
inline std::string font_file(const char* name) {
  std::string bytes;
  gles::read_text_file(std::string(NUMBOX_ASSETS_DIR) + "/" + name, bytes);
  return bytes;
}

}  // namespace gles_test
