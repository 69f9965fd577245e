/*
 * Turns a drawing into pixels by asking its paint function for a colour at sample points and
 * averaging. The shape functions return a distance to an edge, coverage maps that to a share from
 * 0 to 1, fill scales a colour by the share, and over lays one such colour on another. Colours
 * stay premultiplied all the way, so scaling and adding them is valid, and only render divides
 * alpha out again at the end.
 */
#include "paint.h"

#include <algorithm>
#include <cmath>

namespace uiatlas {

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

// Measures to a box shrunk by the radius, then takes the radius off, which rounds the corners. For
// a box from (14, 12) to (178, 176) with radius 60, hx is 82 - 60 = 22; at the centre qx and qy
// are -22, so the result is -22 - 60 = -82, the true depth.
float rounded_rect(P p, P min, P max, float radius) {
  const float cx = (min.x + max.x) * 0.5f, cy = (min.y + max.y) * 0.5f;
  const float hx = (max.x - min.x) * 0.5f - radius, hy = (max.y - min.y) * 0.5f - radius;
  const float qx = std::fabs(p.x - cx) - hx, qy = std::fabs(p.y - cy) - hy;
  const float ox = std::max(qx, 0.0f), oy = std::max(qy, 0.0f);
  return std::sqrt(ox * ox + oy * oy) + std::min(std::max(qx, qy), 0.0f) - radius;
}

float circle(P p, P c, float r) {
  return std::hypot(p.x - c.x, p.y - c.y) - r;
}

float capsule(P p, P a, P b, float r) {
  const float px = p.x - a.x, py = p.y - a.y, bx = b.x - a.x, by = b.y - a.y;
  const float len2 = bx * bx + by * by;
  // The clamp keeps the nearest point between a and b, which gives the round ends. When a equals b
  // the segment has no length, so h is 0 and the shape is a circle about a.
  const float h = len2 > 0 ? std::clamp((px * bx + py * by) / len2, 0.0f, 1.0f) : 0.0f;
  return std::hypot(px - bx * h, py - by * h) - r;
}

float polygon(P p, const std::vector<P>& v) {
  float d = 1e30f;
  bool inside = false;
  // j trails i by one and starts at the last point, which closes the outline. With no points the
  // loop is skipped and 1e30 comes back, far outside.
  for (std::size_t i = 0, j = v.size() - 1; i < v.size(); j = i++) {
    d = std::min(d, capsule(p, v[j], v[i], 0));
    // Counts the edges crossed by a ray going right from p; an odd count means inside. Comparing
    // the two ends first also rules out level edges, whose height would be a zero divisor.
    if ((v[i].y > p.y) != (v[j].y > p.y) &&
        p.x < (v[j].x - v[i].x) * (p.y - v[i].y) / (v[j].y - v[i].y) + v[i].x) {
      inside = !inside;
    }
  }
  return inside ? -d : d;
}

float ring(P p, P c, float r, float half_width) {
  return std::fabs(circle(p, c, r)) - half_width;
}

float coverage(float distance, float soft) {
  // With soft at 1, distances of -0.5, 0 and 0.5 give 1, 0.5 and 0. The lower bound on soft
  // prevents a division by zero.
  return std::clamp(0.5f - distance / std::max(soft, 1e-3f), 0.0f, 1.0f);
}

Rgba fill(Rgba c, float distance, float soft) {
  const float k = coverage(distance, soft);
  return {c.r * k, c.g * k, c.b * k, c.a * k};
}

std::vector<unsigned char> render(const Drawing& d) {
  constexpr int kSamples = 4;
  std::vector<unsigned char> out(static_cast<std::size_t>(d.width) * d.height * 4);
  for (int y = 0; y < d.height; ++y) {
    for (int x = 0; x < d.width; ++x) {
      Rgba sum;
      for (int sy = 0; sy < kSamples; ++sy) {
        for (int sx = 0; sx < kSamples; ++sx) {
          const Rgba c = d.paint({static_cast<float>(x) + (sx + 0.5f) / kSamples,
                                  static_cast<float>(y) + (sy + 0.5f) / kSamples});
          sum = {sum.r + c.r, sum.g + c.g, sum.b + c.b, sum.a + c.a};
        }
      }
      const float n = kSamples * kSamples;
      const float a = sum.a / n;
      unsigned char* px = &out[(static_cast<std::size_t>(y) * d.width + x) * 4];
      // Stored straight; transparent pixels keep the colour of what is near so filtering at
      // the edges never darkens.
      const float inv = a > 1e-4f ? 1.0f / sum.a : 0.0f;
      // Both sums cover the same samples, so the sample count cancels out. Eight opaque red
      // samples and eight clear ones give r = 8 / 8 = 1 and a = 8 / 16 = 0.5, stored as 255 and
      // 128. A pixel with almost no alpha becomes white.
      const float r = a > 1e-4f ? sum.r * inv : 1.0f, g = a > 1e-4f ? sum.g * inv : 1.0f,
                  b = a > 1e-4f ? sum.b * inv : 1.0f;
      px[0] = static_cast<unsigned char>(std::lround(std::clamp(r, 0.0f, 1.0f) * 255));
      px[1] = static_cast<unsigned char>(std::lround(std::clamp(g, 0.0f, 1.0f) * 255));
      px[2] = static_cast<unsigned char>(std::lround(std::clamp(b, 0.0f, 1.0f) * 255));
      px[3] = static_cast<unsigned char>(std::lround(std::clamp(a, 0.0f, 1.0f) * 255));
    }
  }
  return out;
}

}  // namespace uiatlas
