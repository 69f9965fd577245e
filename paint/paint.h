#pragma once
// A tiny vector painter for the UI's pictures: shapes as signed distances (negative inside),
// filled with coverage from the distance, composed "over" in premultiplied colour.
#include <span>
#include <vector>

namespace paint {

struct P {
  float x = 0, y = 0;
};

struct Rgba {
  float r = 0, g = 0, b = 0, a = 0;  // premultiplied
};

Rgba rgb(float r, float g, float b, float a = 1);  // straight colour in, premultiplied out
Rgba hex(unsigned rgb, float a = 1);
Rgba over(Rgba top, Rgba bottom);

// Signed distances, pixels.
float rounded_rect(P p, P min, P max, float radius);
float circle(P p, P centre, float radius);
float capsule(P p, P a, P b, float radius);
float polygon(P p, std::span<const P> points);  // any simple polygon
float ring(P p, P centre, float radius, float half_width);

// Coverage of a distance at one pixel, with a soft band of `soft` pixels.
float coverage(float distance, float soft = 1.0f);
Rgba fill(Rgba colour, float distance, float soft = 1.0f);

// A picture: its size, fixed border (left, bottom, right, top) and its paint at a point, given
// `with` (what the paint needs besides the point, or null).
struct Drawing {
  const char* name;
  int width, height;
  int border[4];
  Rgba (*paint)(P p, const void* with);
  const void* with = nullptr;
};

// A paint of the point alone as a Drawing's.
template <Rgba (*Paint)(P)>
Rgba of_point(P p, const void*) {
  return Paint(p);
}

// Straight RGBA bytes of a drawing, each pixel the mean of 4x4 samples, into `out` (its top row;
// rows `stride` bytes apart): rows `first` to `end` of it, or all.
void render(const Drawing& d, unsigned char* out, int stride, int first = 0, int end = -1);
std::vector<unsigned char> render(const Drawing& d);

}  // namespace paint
