#pragma once
// A PNG of what has been drawn into the current framebuffer.
#include <cstdint>
#include <string>
#include <vector>

namespace desktop {

// GL reads rows bottom-up, a PNG stores them top-down; also makes every pixel opaque.
void to_top_down_opaque(std::vector<std::uint8_t>& rgba, int width, int height);

// Reads `width` x `height` pixels of the framebuffer and writes them to `file`; false with the
// reason when that fails.
bool write_screenshot(const std::string& file, int width, int height, std::string& error);

}  // namespace desktop
