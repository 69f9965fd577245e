#pragma once
// Labels laid out in the game's real fonts, as the renderer lays them out: how far a text shrank
// to fit its box, its lines, and the size it reads at.
#include <gtest/gtest.h>

#include <string>

#include "backends/gles/font_atlas.h"
#include "backends/gles/glyph_maker.h"
#include "backends/gles/text_layout.h"
#include "engine/ui/label.h"

namespace window_shots {

// No text reads smaller than this many UI units after shrinking: 12 px on a 360 x 640 phone,
// where a UI unit is a third of a pixel.
inline constexpr float kSmallestText = 36;

class TextMeasure {
 public:
  TextMeasure() {
    std::string error;
    ok_ = gles::add_game_fonts(glyphs_, NUMBOX_ASSETS_DIR, error);
    EXPECT_TRUE(ok_) << error;
    atlas_.use(glyphs_);
  }
  bool ok() const { return ok_; }

  gles::TextLayout layout(const engine::Label& l) const {
    gles::TextStyle style;
    style.font_size = l.font_size();
    style.bold = l.bold();
    style.box = l.size();
    return gles::layout_text(atlas_, l.runs(), style);
  }
  // The size the label's text is drawn at, in UI units.
  float drawn_size(const engine::Label& l) const { return l.font_size() * layout(l).scale; }

 private:
  gles::GlyphMaker glyphs_;
  gles::FontAtlas atlas_;
  bool ok_ = false;
};

}  // namespace window_shots
