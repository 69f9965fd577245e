#pragma once
// The inline colour markup of labels: "[RRGGBB]" switches the colour, "[-]" switches back.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math.h"

namespace engine {

struct TextRun {
  std::string text;
  std::optional<Color> color;  // none: the label's own colour
  friend bool operator==(const TextRun&, const TextRun&) = default;
};

// Brackets that are not markup stay as text; runs of the same colour are merged.
std::vector<TextRun> parse_markup(std::string_view text);

// The text without its markup.
std::string strip_markup(std::string_view text);

}  // namespace engine
