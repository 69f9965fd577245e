#include "engine/ui/label.h"

#include "engine/world.h"

namespace engine {

void Label::set_text(std::string text) {
  if (text == text_) return;
  text_ = std::move(text);
  runs_ = parse_markup(text_);
  changed();
}

std::string Label::plain_text() const {
  std::string out;
  for (const TextRun& r : runs_) out += r.text;
  return out;
}

float Label::scale() const {
  return follows_text_scale ? world().text_scale() : 1.0f;
}

Vec2 Label::size() const {
  const Vec2 box = Widget::size();
  return {box.x, box.y * scale()};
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
