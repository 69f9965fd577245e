#include "backends/gles/font_atlas.h"

#include <nlohmann/json.hpp>

namespace gles {

const Glyph* FontFace::find(char32_t cp) const {
  const auto it = glyphs.find(cp);
  return it == glyphs.end() ? nullptr : &it->second;
}

const FontFace& FontAtlas::face(bool bold) const {
  return bold && !bold_.glyphs.empty() ? bold_ : regular_;
}

void FontAtlas::set_face(bool bold, FontFace face, int width, int height) {
  (bold ? bold_ : regular_) = std::move(face);
  width_ = width;
  height_ = height;
}

namespace {

bool read_face(const nlohmann::json& j, FontFace& face, std::string& error) {
  if (!j.is_object() || !j.contains("ascent") || !j.contains("descent") || !j.contains("glyphs") ||
      !j["glyphs"].is_array()) {
    error = "a face lacks ascent, descent or glyphs";
    return false;
  }
  face.ascent = j["ascent"].get<float>();
  face.descent = j["descent"].get<float>();
  if (face.line_height() <= 0) {
    error = "a face has no line height";
    return false;
  }
  for (const auto& g : j["glyphs"]) {
    if (!g.is_array() || g.size() != 8) {
      error = "a glyph entry is not 8 numbers";
      return false;
    }
    Glyph glyph{g[1].get<float>(), g[2].get<float>(), g[3].get<float>(), g[4].get<float>(),
                g[5].get<float>(), g[6].get<float>(), g[7].get<float>()};
    face.glyphs[static_cast<char32_t>(g[0].get<std::uint32_t>())] = glyph;
  }
  return true;
}

}  // namespace

bool FontAtlas::parse(const std::string& json_text, std::string& error) {
  const nlohmann::json j = nlohmann::json::parse(json_text, nullptr, false);
  if (j.is_discarded() || !j.is_object()) {
    error = "not JSON";
    return false;
  }
  try {
    if (!j.contains("width") || !j.contains("height") || !j.contains("faces")) {
      error = "no width, height or faces";
      return false;
    }
    FontFace regular, bold;
    const auto& faces = j["faces"];
    if (!faces.contains("regular") || !read_face(faces["regular"], regular, error)) {
      if (error.empty()) error = "no regular face";
      return false;
    }
    if (faces.contains("bold") && !read_face(faces["bold"], bold, error)) return false;
    width_ = j["width"].get<int>();
    height_ = j["height"].get<int>();
    if (width_ <= 0 || height_ <= 0) {
      error = "empty atlas size";
      return false;
    }
    regular_ = std::move(regular);
    bold_ = std::move(bold);
    return true;
  } catch (const nlohmann::json::exception& e) {
    // A value of the wrong type: the description is damaged.
    error = e.what();
    return false;
  }
}

}  // namespace gles
