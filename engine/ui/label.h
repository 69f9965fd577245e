#pragma once
// A text label with the inline colour markup parsed into coloured runs. Its text is drawn at its
// own size times the world's text scale, and its box grows as far as its lines outgrow it (the
// width is the layout's: a text wider than it shrinks, or the layout widens it).
#include <string>
#include <vector>

#include "engine/ui/markup.h"
#include "engine/ui/widget.h"

namespace engine {

enum class TextAlign { Left, Center, Right };

class Label : public Widget {
 public:
  ENGINE_KIND(Label, Widget);

  const std::string& text() const { return text_; }
  void set_text(std::string text);
  const std::vector<TextRun>& runs() const { return runs_; }
  std::string plain_text() const;

  // The line height drawn, UI units: the label's own size times the text scale where it follows
  // it.
  float font_size() const { return font_size_ * scale(); }
  void set_font_size(float size);  // the label's own size
  // The box, taller by growth().
  Vec2 size() const override;
  // How much taller than its own box the scaled text makes it: what a layout makes room for.
  float growth() const;
  // Text that is not read as words (the board's numbers) keeps its size.
  bool follows_text_scale = true;
  bool bold() const { return bold_; }
  void set_bold(bool bold);
  TextAlign align() const { return align_; }
  void set_align(TextAlign align);
  // Text wider than the widget shrinks to fit it.
  bool shrink_to_fit = true;

 private:
  float scale() const;

  std::string text_;
  std::vector<TextRun> runs_;
  int lines_ = 1;
  float font_size_ = 48;
  bool bold_ = false;
  TextAlign align_ = TextAlign::Center;
};

}  // namespace engine
