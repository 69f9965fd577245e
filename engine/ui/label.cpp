#include "engine/ui/label.h"

#include <algorithm>

#include "engine/world.h"

namespace engine {

namespace {
// A line and the room about it, in line heights: what a box holds per line of its text.
constexpr float kLineRoom = 1.25f;
}  // namespace

void Label::set_text(std::string text) {
  if (text == text_) return;
  text_ = std::move(text);
  runs_ = parse_markup(text_);
  lines_ = 1 + static_cast<int>(std::count(text_.begin(), text_.end(), '\n'));
  changed();
}

// Joined from the runs, so the colour tags are already gone.
std::string Label::plain_text() const {
  std::string out;
  for (const TextRun& r : runs_) out += r.text;
  return out;
}

float Label::scale() const {
  return follows_text_scale ? world().text_scale() : 1.0f;
}

float Label::growth() const {
  const float s = scale();
  if (s <= 1) return 0;
  // The text's lines at its own size fit the box as the layout made it; only what the scale
  // adds beyond that needs room.
  const float lines = kLineRoom * static_cast<float>(lines_) * font_size_;
  return std::max(0.0f, lines * s - std::max(Widget::size().y, lines));
}

Vec2 Label::size() const {
  const Vec2 box = Widget::size();
  return {box.x, box.y + growth()};
}

void Label::set_font_size(float size) {
  if (size == font_size_) return;
  font_size_ = size;
  changed();
}
void Label::set_bold(bool bold) {
  if (bold == bold_) return;
  bold_ = bold;
  changed();
}
void Label::set_align(TextAlign align) {
  if (align == align_) return;
  align_ = align;
  changed();
}

}  // namespace engine
