#pragma once
// Pictures a test writes for a person to look at (the renderer's offscreen frames): one writer
// for every test that takes them.
#include <functional>
#include <string>

#include "engine/math.h"

namespace testing_support {

// Where the pictures go: the folder the environment variable `variable` names, or empty when
// it names none (then no picture is written).
std::string shot_folder(const char* variable);

// Writes a `width` x `height` PNG at `path`; `at(x, y)` is the pixel at x from the left and y
// from the bottom, as GL reads a frame back. False when the file could not be written.
bool write_png(const std::string& path, int width, int height,
               const std::function<engine::Color(int x, int y)>& at);

}  // namespace testing_support
