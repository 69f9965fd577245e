#include "backends/gles/glyph_field.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <utility>

#include "base/sort.h"
namespace gles {
namespace {

// Curves become lines no farther than this from them, pixels: a fiftieth of a pixel moves a
// field value by a third of a step at the game's spread.
constexpr float kFlatness = 0.02f;

int pieces_for(float bend) {
  // A piece of 1/n of a curve whose second derivative is at most `bend` strays from its chord by
  // at most bend / (8 n^2).
  const float n = std::ceil(std::sqrt(bend / (8 * kFlatness)));
  return std::clamp(static_cast<int>(n), 1, 64);
}

}  // namespace

void Outline::move_to(float x, float y) {
  starts_.push_back(static_cast<int>(points_.size()));
  points_.push_back({x, y});
}

void Outline::line_to(float x, float y) {
  if (starts_.empty()) move_to(x, y);
  points_.push_back({x, y});
}

void Outline::quad_to(float cx, float cy, float x, float y) {
  if (starts_.empty()) move_to(cx, cy);
  const Point p = points_.back();
  const int n = pieces_for(2 * std::hypot(p.x - 2 * cx + x, p.y - 2 * cy + y));
  for (int i = 1; i <= n; ++i) {
    const float t = static_cast<float>(i) / n, u = 1 - t;
    points_.push_back(
        {u * u * p.x + 2 * u * t * cx + t * t * x, u * u * p.y + 2 * u * t * cy + t * t * y});
  }
}

void distance_field(const Outline& outline, int w, int h, unsigned char on_edge, float per_pixel,
                    unsigned char* out) {
  if (w <= 0 || h <= 0) return;
  const auto& points = outline.points();
  const auto& starts = outline.starts();
  struct Edge {
    Outline::Point a, b;
  };
  std::vector<Edge> edges;
  edges.reserve(points.size());
  for (std::size_t c = 0; c < starts.size(); ++c) {
    const int first = starts[c];
    const int end = c + 1 < starts.size() ? starts[c + 1] : static_cast<int>(points.size());
    for (int i = first; i < end; ++i) {
      const Outline::Point a = points[i], b = points[i + 1 < end ? i + 1 : first];
      if (a.x != b.x || a.y != b.y) edges.push_back({a, b});
    }
  }

  // Farther than `reach` from the outline every value is clamped anyway.
  const float reach = std::max<float>(on_edge, 255 - on_edge) / per_pixel;
  std::vector<float> nearest(static_cast<std::size_t>(w) * h, reach * reach);
  for (const Edge& e : edges) {
    const float dx = e.b.x - e.a.x, dy = e.b.y - e.a.y;
    const float inv = 1 / (dx * dx + dy * dy);
    const int y0 = std::max(0, static_cast<int>(std::floor(std::min(e.a.y, e.b.y) - reach - 0.5f)));
    const int y1 = std::min(h - 1, static_cast<int>(std::ceil(std::max(e.a.y, e.b.y) + reach)));
    for (int y = y0; y <= y1; ++y) {
      const float sy = static_cast<float>(y) + 0.5f;
      // The part of the edge within reach of this row, widened by the reach.
      float lo = 0, hi = 1;
      if (dy != 0) {
        lo = (sy - reach - e.a.y) / dy;
        hi = (sy + reach - e.a.y) / dy;
        if (lo > hi) std::swap(lo, hi);
        lo = std::max(lo, 0.0f);
        hi = std::min(hi, 1.0f);
        if (lo > hi) continue;
      }
      const float xa = e.a.x + lo * dx, xb = e.a.x + hi * dx;
      const int x0 = std::max(0, static_cast<int>(std::floor(std::min(xa, xb) - reach - 0.5f)));
      const int x1 = std::min(w - 1, static_cast<int>(std::ceil(std::max(xa, xb) + reach)));
      const float py = sy - e.a.y;
      float* row = nearest.data() + static_cast<std::size_t>(y) * w;
      // Plain comparisons: the page's build would call the standard ones for every pixel.
      for (int x = x0; x <= x1; ++x) {
        const float px = static_cast<float>(x) + 0.5f - e.a.x;
        float t = (px * dx + py * dy) * inv;
        t = t < 0 ? 0 : t > 1 ? 1 : t;
        const float ex = px - t * dx, ey = py - t * dy;
        const float d = ex * ex + ey * ey;
        if (d < row[x]) row[x] = d;
      }
    }
  }

  // Inside by the non-zero rule: crossings of each row's centre line, left to right.
  std::vector<std::pair<float, int>> crossings;
  for (int y = 0; y < h; ++y) {
    const float sy = static_cast<float>(y) + 0.5f;
    crossings.clear();
    for (const Edge& e : edges) {
      const bool down = e.b.y > e.a.y;
      const float top = down ? e.a.y : e.b.y, bottom = down ? e.b.y : e.a.y;
      if (sy < top || sy >= bottom) continue;
      const float x = e.a.x + (sy - e.a.y) * (e.b.x - e.a.x) / (e.b.y - e.a.y);
      crossings.emplace_back(x, down ? 1 : -1);
    }
    engine::sort(crossings.begin(), crossings.end(), std::less<>());
    std::size_t next = 0;
    int winding = 0;
    const float* row = nearest.data() + static_cast<std::size_t>(y) * w;
    unsigned char* to = out + static_cast<std::size_t>(y) * w;
    for (int x = 0; x < w; ++x) {
      const float sx = static_cast<float>(x) + 0.5f;
      while (next < crossings.size() && crossings[next].first < sx) {
        winding += crossings[next++].second;
      }
      const float d = std::sqrt(row[x]);
      const float value = static_cast<float>(on_edge) + (winding != 0 ? d : -d) * per_pixel;
      to[x] = static_cast<unsigned char>(value < 0 ? 0 : value > 255 ? 255 : value);
    }
  }
}

}  // namespace gles
