/*
 * Splits text into coloured runs in one pass, with a stack of the colours still open.
 */
#include "engine/ui/markup.h"

namespace engine {

std::vector<TextRun> parse_markup(std::string_view text) {
  std::vector<TextRun> runs;
  std::vector<Color> stack;
  std::string current;
  // Ends the run in the colour on top of the stack, so it has to be called before the stack
  // changes.
  auto flush = [&] {
    if (current.empty()) return;
    std::optional<Color> color;
    if (!stack.empty()) color = stack.back();
    if (!runs.empty() && runs.back().color == color) {
      runs.back().text += current;
    } else {
      runs.push_back({current, color});
    }
    current.clear();
  };
  for (std::size_t i = 0; i < text.size();) {
    if (text[i] == '[') {
      const std::size_t close = text.find(']', i + 1);
      if (close != std::string_view::npos) {
        const std::string_view inner = text.substr(i + 1, close - i - 1);
        Color c;
        if (inner == "-") {
          flush();
          // A surplus "[-]" is still dropped from the text and leaves the stack empty.
          if (!stack.empty()) stack.pop_back();
          i = close + 1;
          continue;
        }
        if (parse_hex_color(inner.data(), static_cast<int>(inner.size()), c)) {
          flush();
          stack.push_back(c);
          i = close + 1;
          continue;
        }
      }
    }
    // Reached by plain characters and by a "[" that opens no tag; only that one character is
    // taken, so a later "[" can still open one.
    current += text[i++];
  }
  flush();
  return runs;
}

std::string strip_markup(std::string_view text) {
  std::string out;
  for (const TextRun& r : parse_markup(text)) out += r.text;
  return out;
}

}  // namespace engine
