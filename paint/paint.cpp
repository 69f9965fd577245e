#include "paint/paint.h"

#include <algorithm>
#include <cmath>

namespace paint {

namespace {

// What hypotf computes for these sizes (its sum in double), without its call.
float length(float x, float y) {
  const double dx = x, dy = y;
  return static_cast<float>(std::sqrt(dx * dx + dy * dy));
}

}  // namespace

Rgba rgb(float r, float g, float b, float a) {
  return {r * a, g * a, b * a, a};
}

Rgba hex(unsigned c, float a) {
  return rgb(static_cast<float>((c >> 16) & 0xFF) / 255.0f,
             static_cast<float>((c >> 8) & 0xFF) / 255.0f, static_cast<float>(c & 0xFF) / 255.0f,
             a);
}

Rgba over(Rgba t, Rgba b) {
  const float k = 1 - t.a;
  return {t.r + b.r * k, t.g + b.g * k, t.b + b.b * k, t.a + b.a * k};
}

float rounded_rect(P p, P min, P max, float radius) {
  const float cx = (min.x + max.x) * 0.5f, cy = (min.y + max.y) * 0.5f;
  const float hx = (max.x - min.x) * 0.5f - radius, hy = (max.y - min.y) * 0.5f - radius;
  const float qx = std::fabs(p.x - cx) - hx, qy = std::fabs(p.y - cy) - hy;
  const float ox = std::max(qx, 0.0f), oy = std::max(qy, 0.0f);
  return std::sqrt(ox * ox + oy * oy) + std::min(std::max(qx, qy), 0.0f) - radius;
}

float circle(P p, P c, float r) {
  return length(p.x - c.x, p.y - c.y) - r;
}

namespace {

// The square of the distance from p to the segment a-b, in double as length() sums it.
double segment_square(P p, P a, P b) {
  const float px = p.x - a.x, py = p.y - a.y, bx = b.x - a.x, by = b.y - a.y;
  const float len2 = bx * bx + by * by;
  const float h = len2 > 0 ? std::clamp((px * bx + py * by) / len2, 0.0f, 1.0f) : 0.0f;
  const double dx = px - bx * h, dy = py - by * h;
  return dx * dx + dy * dy;
}

}  // namespace

float capsule(P p, P a, P b, float r) {
  return static_cast<float>(std::sqrt(segment_square(p, a, b))) - r;
}

float polygon(P p, std::span<const P> v) {
  // One root for the nearest edge: the rounded root never decreases, so it is the least of theirs.
  double square = 1e60;
  bool inside = false;
  for (std::size_t i = 0, j = v.size() - 1; i < v.size(); j = i++) {
    square = std::min(square, segment_square(p, v[j], v[i]));
    if ((v[i].y > p.y) != (v[j].y > p.y) &&
        p.x < (v[j].x - v[i].x) * (p.y - v[i].y) / (v[j].y - v[i].y) + v[i].x) {
      inside = !inside;
    }
  }
  const float d = static_cast<float>(std::sqrt(square));
  return inside ? -d : d;
}

float ring(P p, P c, float r, float half_width) {
  return std::fabs(circle(p, c, r)) - half_width;
}

float coverage(float distance, float soft) {
  return std::clamp(0.5f - distance / std::max(soft, 1e-3f), 0.0f, 1.0f);
}

Rgba fill(Rgba c, float distance, float soft) {
  const float k = coverage(distance, soft);
  return {c.r * k, c.g * k, c.b * k, c.a * k};
}

namespace {

constexpr int kSamples = 4;

// Outer samples this close lie on a shade, not across an edge (an edge's soft band is a pixel
// wide, so its samples differ by a quarter at least).
constexpr float kAgree = 1.0f / 255;

bool agree(Rgba a, Rgba b) {
  return std::fabs(a.r - b.r) <= kAgree && std::fabs(a.g - b.g) <= kAgree &&
         std::fabs(a.b - b.b) <= kAgree && std::fabs(a.a - b.a) <= kAgree;
}

Rgba sample(const Drawing& d, int x, int y, int sx, int sy) {
  return d.paint({static_cast<float>(x) + (sx + 0.5f) / kSamples,
                  static_cast<float>(y) + (sy + 0.5f) / kSamples},
                 d.with);
}

// 0..1 to 0..255, halves up (what lround gives there, without its call).
unsigned char byte_of(float v) {
  const float x = std::clamp(v, 0.0f, 1.0f) * 255;
  return static_cast<unsigned char>(static_cast<double>(x) + 0.5);
}

}  // namespace

void render(const Drawing& d, unsigned char* out, int stride, int first, int end) {
  constexpr int kLast = kSamples - 1;
  if (end < 0 || end > d.height) end = d.height;
  for (int y = std::max(first, 0); y < end; ++y) {
    for (int x = 0; x < d.width; ++x) {
      // Where the outer samples agree the pixel lies inside or outside every edge: the inner
      // ones are not painted. On a shade the four corners' mean is the mean of all sixteen.
      const Rgba c[4] = {sample(d, x, y, 0, 0), sample(d, x, y, kLast, 0),
                         sample(d, x, y, 0, kLast), sample(d, x, y, kLast, kLast)};
      const bool flat = agree(c[0], c[1]) && agree(c[0], c[2]) && agree(c[0], c[3]);
      Rgba sum;
      if (flat) {
        constexpr float k = kSamples * kSamples / 4.0f;
        sum = {(c[0].r + c[1].r + c[2].r + c[3].r) * k, (c[0].g + c[1].g + c[2].g + c[3].g) * k,
               (c[0].b + c[1].b + c[2].b + c[3].b) * k, (c[0].a + c[1].a + c[2].a + c[3].a) * k};
      } else {
        for (int sy = 0; sy < kSamples; ++sy) {
          for (int sx = 0; sx < kSamples; ++sx) {
            const Rgba s = sample(d, x, y, sx, sy);
            sum = {sum.r + s.r, sum.g + s.g, sum.b + s.b, sum.a + s.a};
          }
        }
      }
      const float n = kSamples * kSamples;
      const float a = sum.a / n;
      unsigned char* px = out + static_cast<std::ptrdiff_t>(y) * stride + x * 4;
      // Stored straight; transparent pixels keep the colour of what is near so filtering at
      // the edges never darkens.
      const float inv = a > 1e-4f ? 1.0f / sum.a : 0.0f;
      const float r = a > 1e-4f ? sum.r * inv : 1.0f, g = a > 1e-4f ? sum.g * inv : 1.0f,
                  b = a > 1e-4f ? sum.b * inv : 1.0f;
      px[0] = byte_of(r);
      px[1] = byte_of(g);
      px[2] = byte_of(b);
      px[3] = byte_of(a);
    }
  }
}

std::vector<unsigned char> render(const Drawing& d) {
  std::vector<unsigned char> out(static_cast<std::size_t>(d.width) * d.height * 4);
  render(d, out.data(), d.width * 4);
  return out;
}

}  // namespace paint
