/*
 * Collects drawing calls as a list of shapes and renders that list as SVG text or as a PNG file.
 * box(), line(), dot() and label() only append, giving the shared Shape fields a meaning that
 * depends on the kind. to_svg() and write_png() each walk the list in order, so later shapes cover
 * earlier ones, and both let y grow downwards. The PNG side paints through Canvas, where lines and
 * letters come down to discs and rectangles clipped to the pixel buffer.
 */
#include "tools/levels/picture.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#define STB_IMAGE_WRITE_STATIC
#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb/stb_easy_font.h>
#include <stb/stb_image_write.h>

namespace numbox::levels {

Colour colour(const char* hex) {
  unsigned r = 0, g = 0, b = 0;
  // The locals are wide because %2x stores a whole unsigned int; two hex digits cannot exceed 255,
  // so the narrowing below loses nothing.
  if (hex == nullptr || std::sscanf(hex, "#%2x%2x%2x", &r, &g, &b) != 3) return {};
  return {static_cast<std::uint8_t>(r), static_cast<std::uint8_t>(g), static_cast<std::uint8_t>(b)};
}

void Picture::box(double x, double y, double w, double h, Colour fill, double round,
                  double outline_width, Colour outline) {
  Shape s;
  s.kind = Shape::Kind::Box;
  // For a box x2 and y2 hold its size, not the opposite corner, so the PNG side adds them to x and
  // y.
  s.x = x, s.y = y, s.x2 = w, s.y2 = h, s.radius = round, s.stroke = outline_width;
  s.fill = fill, s.outline = outline;
  shapes.push_back(std::move(s));
}

void Picture::line(double x1, double y1, double x2, double y2, Colour c, double width,
                   bool dashed) {
  Shape s;
  s.kind = Shape::Kind::Line;
  // The colour goes into outline rather than fill, because that is the field both renderers read
  // for a line.
  s.x = x1, s.y = y1, s.x2 = x2, s.y2 = y2, s.stroke = width, s.outline = c, s.dashed = dashed;
  shapes.push_back(std::move(s));
}

void Picture::dot(double x, double y, double radius, Colour fill) {
  Shape s;
  s.kind = Shape::Kind::Dot;
  s.x = x, s.y = y, s.radius = radius, s.fill = fill;
  shapes.push_back(std::move(s));
}

void Picture::label(double x, double y, std::string text, int size, Anchor anchor, Colour c) {
  Shape s;
  s.kind = Shape::Kind::Label;
  s.x = x, s.y = y, s.text = std::move(text), s.size = size, s.anchor = anchor, s.fill = c;
  shapes.push_back(std::move(s));
}

namespace {

std::string num(double value) {
  char text[32];
  std::snprintf(text, sizeof text, "%.1f", value);
  return text;
}

std::string hex(Colour c) {
  // Room for exactly the #, six digits and the closing null.
  char text[8];
  std::snprintf(text, sizeof text, "#%02X%02X%02X", c.r, c.g, c.b);
  return text;
}

// Meant for text between tags: quotes pass through unchanged, so the result does not fit inside an
// attribute.
std::string escaped(const std::string& text) {
  std::string out;
  for (char c : text) {
    out += c == '<' ? "&lt;" : c == '>' ? "&gt;" : c == '&' ? "&amp;" : std::string(1, c);
  }
  return out;
}

// Indexed by the value of Anchor, so the order here must follow that enum.
constexpr const char* kAnchorNames[] = {"start", "middle", "end"};

// An RGB canvas with just the strokes the report needs.
class Canvas {
 public:
  Canvas(int width, int height, Colour background)
      : width_(std::max(1, width)), height_(std::max(1, height)) {
    // Three bytes a pixel, row by row from the top. The cast comes first so that the whole product
    // is worked out in size_t instead of int.
    pixels_.resize(static_cast<std::size_t>(width_) * height_ * 3);
    fill_rect(0, 0, width_, height_, background);
  }

  // The right and bottom edges are left out, so boxes from 0 to 20 and from 20 to 40 meet without
  // a gap or an overlap. A rectangle wholly off the canvas clamps to nothing.
  void fill_rect(double x0, double y0, double x1, double y1, Colour c) {
    const int ax = clamp_x(std::lround(x0)), bx = clamp_x(std::lround(x1));
    const int ay = clamp_y(std::lround(y0)), by = clamp_y(std::lround(y1));
    for (int y = ay; y < by; ++y) {
      for (int x = ax; x < bx; ++x) put(x, y, c);
    }
  }

  void fill_disc(double cx, double cy, double r, Colour c) {
    const int ay = clamp_y(std::lround(cy - r)), by = clamp_y(std::lround(cy + r) + 1);
    const int ax = clamp_x(std::lround(cx - r)), bx = clamp_x(std::lround(cx + r) + 1);
    for (int y = ay; y < by; ++y) {
      for (int x = ax; x < bx; ++x) {
        // Distance is taken from the pixel's middle: with cx = 5 and r = 3, pixel 2 is 2.5 away
        // across and can be painted, while pixel 1 is 3.5 away and cannot.
        const double dx = x + 0.5 - cx, dy = y + 0.5 - cy;
        if (dx * dx + dy * dy <= r * r) put(x, y, c);
      }
    }
  }

  void stroke(double x1, double y1, double x2, double y2, double width, Colour c, bool dashed) {
    const double length = std::hypot(x2 - x1, y2 - y1);
    // About one disc for each pixel of length leaves no holes. The minimum of one step keeps the
    // division below valid when both ends are the same point.
    const int steps = std::max(1, static_cast<int>(std::ceil(length)));
    for (int i = 0; i <= steps; ++i) {
      // Steps 0 to 3 are drawn, 4 to 7 skipped, and so on, to match the "4 4" dashes of the SVG.
      if (dashed && (i / 4) % 2 == 1) continue;
      const double t = static_cast<double>(i) / steps;
      fill_disc(x1 + (x2 - x1) * t, y1 + (y2 - y1) * t, std::max(0.5, width / 2), c);
    }
  }

  // stb_easy_font draws letters about 7 units tall from the top-left corner, as quads.
  void text(double x, double baseline, const std::string& body, int size, Anchor anchor, Colour c) {
    std::string copy = body;
    // Size 10 draws the font at its own scale. Size 16 gives 1.6, so letters are about 11 pixels
    // tall, and top is raised by that much to stand them on the baseline.
    const double scale = size / 10.0;
    const double w = stb_easy_font_width(copy.data()) * scale;
    const double left = anchor == Anchor::Start ? x : anchor == Anchor::Middle ? x - w / 2 : x - w;
    const double top = baseline - 7 * scale;
    // Shared by every call and overwritten each time, so two threads must not draw text at once.
    static char buffer[64 * 1024];
    const int quads = stb_easy_font_print(0, 0, copy.data(), nullptr, buffer, sizeof buffer);
    struct Vertex {
      float x, y, z;
      unsigned char rgba[4];
    };
    // Vertex has to match the 16 bytes stb writes for each corner: three floats and four colour
    // bytes.
    const auto* v = reinterpret_cast<const Vertex*>(buffer);
    // Four vertices make one quad. Corners 0 and 2 lie opposite each other, which is enough to
    // fill an upright rectangle.
    for (int q = 0; q < quads; ++q, v += 4) {
      fill_rect(left + v[0].x * scale, top + v[0].y * scale, left + v[2].x * scale,
                top + v[2].y * scale, c);
    }
  }

  bool write(const std::string& path) const {
    return stbi_write_png(path.c_str(), width_, height_, 3, pixels_.data(), width_ * 3) != 0;
  }

 private:
  // The width itself is allowed because callers use the result as a bound that is not painted.
  int clamp_x(long v) const { return static_cast<int>(std::clamp<long>(v, 0, width_)); }
  int clamp_y(long v) const { return static_cast<int>(std::clamp<long>(v, 0, height_)); }
  // There is no range check here, so callers must pass clamped coordinates or the write lands
  // outside pixels_.
  void put(int x, int y, Colour c) {
    auto* p = &pixels_[(static_cast<std::size_t>(y) * width_ + x) * 3];
    p[0] = c.r, p[1] = c.g, p[2] = c.b;
  }
  int width_, height_;
  std::vector<std::uint8_t> pixels_;
};

}  // namespace

std::string to_svg(const Picture& picture) {
  std::string svg = "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" +
                    std::to_string(picture.width) + "\" height=\"" +
                    std::to_string(picture.height) + "\" font-family=\"sans-serif\">\n";
  svg += "<rect width=\"100%\" height=\"100%\" fill=\"" + hex(picture.background) + "\"/>\n";
  for (const Shape& s : picture.shapes) {
    switch (s.kind) {
      case Shape::Kind::Box:
        svg += "<rect x=\"" + num(s.x) + "\" y=\"" + num(s.y) + "\" width=\"" + num(s.x2) +
               "\" height=\"" + num(s.y2) + "\" rx=\"" + num(s.radius) + "\" fill=\"" +
               hex(s.fill) + "\"";
        if (s.stroke > 0)
          svg += " stroke=\"" + hex(s.outline) + "\" stroke-width=\"" + num(s.stroke) + "\"";
        svg += "/>\n";
        break;
      case Shape::Kind::Line:
        svg += "<line x1=\"" + num(s.x) + "\" y1=\"" + num(s.y) + "\" x2=\"" + num(s.x2) +
               "\" y2=\"" + num(s.y2) + "\" stroke=\"" + hex(s.outline) + "\" stroke-width=\"" +
               num(s.stroke) + "\" stroke-linecap=\"round\"" +
               (s.dashed ? " stroke-dasharray=\"4 4\"" : "") + "/>\n";
        break;
      case Shape::Kind::Dot:
        svg += "<circle cx=\"" + num(s.x) + "\" cy=\"" + num(s.y) + "\" r=\"" + num(s.radius) +
               "\" fill=\"" + hex(s.fill) + "\"/>\n";
        break;
      case Shape::Kind::Label:
        svg += "<text x=\"" + num(s.x) + "\" y=\"" + num(s.y) + "\" font-size=\"" +
               std::to_string(s.size) + "\" text-anchor=\"" +
               kAnchorNames[static_cast<int>(s.anchor)] + "\" fill=\"" + hex(s.fill) + "\">" +
               escaped(s.text) + "</text>\n";
        break;
    }
  }
  return svg + "</svg>\n";
}

bool write_png(const Picture& picture, const std::string& path, std::string& error) {
  Canvas canvas(picture.width, picture.height, picture.background);
  for (const Shape& s : picture.shapes) {
    switch (s.kind) {
      case Shape::Kind::Box:
        if (s.stroke > 0) {
          // The outline lies inside the box: the whole area is painted in the outline colour, then
          // a smaller fill goes on top. A box 20 wide with a stroke of 1 keeps a middle 18 wide.
          // Corners stay square, as radius is not used here.
          canvas.fill_rect(s.x, s.y, s.x + s.x2, s.y + s.y2, s.outline);
          canvas.fill_rect(s.x + s.stroke, s.y + s.stroke, s.x + s.x2 - s.stroke,
                           s.y + s.y2 - s.stroke, s.fill);
        } else {
          canvas.fill_rect(s.x, s.y, s.x + s.x2, s.y + s.y2, s.fill);
        }
        break;
      case Shape::Kind::Line:
        canvas.stroke(s.x, s.y, s.x2, s.y2, s.stroke, s.outline, s.dashed);
        break;
      case Shape::Kind::Dot:
        canvas.fill_disc(s.x, s.y, s.radius, s.fill);
        break;
      case Shape::Kind::Label:
        canvas.text(s.x, s.y, s.text, s.size, s.anchor, s.fill);
        break;
    }
  }
  if (!canvas.write(path)) {
    error = "cannot write " + path;
    return false;
  }
  return true;
}

}  // namespace numbox::levels
