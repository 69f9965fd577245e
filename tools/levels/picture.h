#pragma once
// A flat picture of boxes, lines, dots and labels, written either as SVG text or as a PNG, so
// the report draws each chart once.
#include <cstdint>
#include <string>
#include <vector>

namespace numbox::levels {

struct Colour {
  std::uint8_t r = 0, g = 0, b = 0;
};
// "#RRGGBB"; anything else reads as black.
Colour colour(const char* hex);

enum class Anchor { Start, Middle, End };

struct Shape {
  enum class Kind { Box, Line, Dot, Label } kind = Kind::Box;
  double x = 0, y = 0;    // a box's or label's corner/baseline, a line's start, a dot's centre
  double x2 = 0, y2 = 0;  // a box's width and height, or a line's end
  double radius = 0;      // a dot's radius, a box's corner rounding
  double stroke = 0;      // line width; a box's outline width (0: none)
  Colour fill, outline;
  bool dashed = false;
  std::string text;  // a label's text (plain ASCII; the PNG font has no other letters)
  int size = 12;     // a label's height in pixels
  Anchor anchor = Anchor::Start;
};

struct Picture {
  int width = 0, height = 0;
  Colour background;
  std::vector<Shape> shapes;

  void box(double x, double y, double w, double h, Colour fill, double round = 0,
           double outline_width = 0, Colour outline = {});
  void line(double x1, double y1, double x2, double y2, Colour colour, double width,
            bool dashed = false);
  void dot(double x, double y, double radius, Colour fill);
  void label(double x, double y, std::string text, int size, Anchor anchor, Colour colour);
};

std::string to_svg(const Picture& picture);

// False, with a reason, when the file cannot be written.
bool write_png(const Picture& picture, const std::string& path, std::string& error);

}  // namespace numbox::levels
