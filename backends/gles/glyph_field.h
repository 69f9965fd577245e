#pragma once
// A glyph's signed distance field from its outline. Each edge touches only the pixels it can
// reach within the field's spread, and the inside is found row by row, so a glyph costs about
// its outline's length times the spread instead of every pixel times every edge.
#include <vector>

namespace gles {

// Closed contours in the field's pixels (x right, y down), curves flattened into lines.
class Outline {
 public:
  void move_to(float x, float y);
  void line_to(float x, float y);
  void quad_to(float cx, float cy, float x, float y);
  // Starts of contours in points(); each closes back onto its first point.
  const std::vector<int>& starts() const { return starts_; }
  struct Point {
    float x, y;
  };
  const std::vector<Point>& points() const { return points_; }

 private:
  std::vector<Point> points_;
  std::vector<int> starts_;
};

// Fills `out` (w x h bytes, rows top down) with `on_edge` on the outline, `per_pixel` more for
// each pixel inside (non-zero winding) and less outside, clamped to 0..255; sampled at pixel
// centres.
void distance_field(const Outline& outline, int w, int h, unsigned char on_edge, float per_pixel,
                    unsigned char* out);

}  // namespace gles
