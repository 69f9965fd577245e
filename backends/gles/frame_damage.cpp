/*
 * Works out which parts of the screen differ between two draw lists, so that the rest can be left
 * as it is. frame_damage first compares what affects the whole image and gives up on parts if that
 * changed. Otherwise unpaired matches the draws of each pass in order, and DamageBuilder projects
 * each unmatched one through Bounds to a pixel rectangle. The rectangles are merged until they
 * stand apart and are few enough, and finish turns them into a whole redraw when they cover too
 * much.
 */
#include "backends/gles/frame_damage.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <limits>

namespace gles {

namespace {

using engine::Mat4;
using engine::Vec3;

// Drawn the same: the object a draw came from and its place in the sort do not show.
bool same_draw(const MeshDraw& a, const MeshDraw& b) {
  return a.model.m == b.model.m && a.shape == b.shape && a.size == b.size && a.color == b.color &&
         a.blended == b.blended && a.texture_offset == b.texture_offset &&
         a.texture_scale == b.texture_scale && a.texture == b.texture;
}

bool same_draw(const UiQuad& a, const UiQuad& b) {
  return a.kind == b.kind && a.picture_page == b.picture_page && a.uv_min == b.uv_min &&
         a.uv_max == b.uv_max && std::equal(a.corners, a.corners + 4, b.corners) &&
         std::equal(a.colors, a.colors + 4, b.colors);
}

bool same_mask(const std::optional<engine::MaskMaterial>& a,
               const std::optional<engine::MaskMaterial>& b) {
  if (a.has_value() != b.has_value()) return false;
  // Both are present or both absent by now, so testing one is enough.
  return !a || (a->edge == b->edge && a->strength == b->strength && a->inner == b->inner);
}

// Whether two passes see the world alike. Background colours count only when the pass paints them,
// and a moved camera makes the frames differ even if no object changed.
bool same_frame(const CameraPass& a, const CameraPass& b) {
  if (a.view.m != b.view.m || a.projection.m != b.projection.m || a.clears != b.clears) {
    return false;
  }
  return !a.clears ||
         (a.background_top == b.background_top && a.background_bottom == b.background_bottom);
}

// The pixels a set of points covers once projected, with a pixel to spare for rounding.
class Bounds {
 public:
  Bounds(const Mat4& to_clip, int width, int height)
      : to_clip_(to_clip), width_(width), height_(height) {}

  void add(Vec3 p) {
    const auto& m = to_clip_.m;
    // The matrix is indexed column first, so this is its fourth row; an orthographic camera gives
    // 1.
    const float w = m[0][3] * p.x + m[1][3] * p.y + m[2][3] * p.z + m[3][3];
    // Behind the eye of a camera with perspective: no place on the screen to bound it by.
    if (!(w > 1e-6f)) {
      unbounded_ = true;
      return;
    }
    const float x = (m[0][0] * p.x + m[1][0] * p.y + m[2][0] * p.z + m[3][0]) / w;
    const float y = (m[0][1] * p.x + m[1][1] * p.y + m[2][1] * p.z + m[3][1]) / w;
    lo_x_ = std::min(lo_x_, x);
    hi_x_ = std::max(hi_x_, x);
    lo_y_ = std::min(lo_y_, y);
    hi_y_ = std::max(hi_y_, y);
  }

  // The sum is infinite or NaN as soon as a bound is. That includes the case of no points at all,
  // where the starting infinities are still in place.
  bool unbounded() const { return unbounded_ || !std::isfinite(lo_x_ + hi_x_ + lo_y_ + hi_y_); }

  PixelRect pixels() const {
    auto to_pixel = [](float ndc, int size, float spare) {
      // From -1..1 to pixels, then widened. At a size of 100, -0.5 to 0.5 is 25 to 75 and becomes
      // 24 to 77: one spare pixel below, and above it one to take in pixel 75 and one to spare.
      const float p = std::floor((ndc * 0.5f + 0.5f) * static_cast<float>(size)) + spare;
      // Clamped while still a float, since converting a value outside int's range is undefined.
      return static_cast<int>(std::clamp(p, 0.0f, static_cast<float>(size)));
    };
    return {to_pixel(lo_x_, width_, -1), to_pixel(lo_y_, height_, -1), to_pixel(hi_x_, width_, 2),
            to_pixel(hi_y_, height_, 2)};
  }

 private:
  Mat4 to_clip_;
  int width_, height_;
  // The other three bounds are derived from lo_x_, so it must stay declared first. The first point
  // added replaces all four.
  float lo_x_ = std::numeric_limits<float>::infinity(), hi_x_ = -lo_x_, lo_y_ = lo_x_,
        hi_y_ = -lo_x_;
  bool unbounded_ = false;
};

// The smallest rectangle holding both, which may include pixels that neither had.
PixelRect joined(const PixelRect& a, const PixelRect& b) {
  return {std::min(a.x0, b.x0), std::min(a.y0, b.y0), std::max(a.x1, b.x1), std::max(a.y1, b.y1)};
}

// A shared edge counts as touching: 0 to 10 and 10 to 20 are joined.
bool touch(const PixelRect& a, const PixelRect& b) {
  return a.x0 <= b.x1 && b.x0 <= a.x1 && a.y0 <= b.y1 && b.y0 <= a.y1;
}

// Collects damage until finish, which moves the result out and so must be the last call. Once
// `whole` is set, further draws are ignored.
class DamageBuilder {
 public:
  DamageBuilder(int width, int height) : width_(width), height_(height) {}

  void add(const Mat4& to_clip, const MeshDraw& d) {
    Bounds b(to_clip * d.model, width_, height_);
    const Vec3 h = d.size * 0.5f;
    // The three bits of the number pick the signs: corner 5 is +x, -y, +z. The box is in the
    // mesh's own space, which is why the model matrix is part of the projection.
    for (int corner = 0; corner < 8; ++corner) {
      b.add({corner & 1 ? h.x : -h.x, corner & 2 ? h.y : -h.y, corner & 4 ? h.z : -h.z});
    }
    add(b);
  }

  void add(const Mat4& to_clip, const UiQuad& q) {
    Bounds b(to_clip, width_, height_);
    for (const Vec3& p : q.corners) b.add(p);
    add(b);
  }

  void whole() { damage_.whole = true; }

  FrameDamage finish() {
    long long area = 0;
    // The rectangles never overlap, as add_rect keeps them apart, so their areas simply add up.
    for (const PixelRect& r : damage_.rects) area += r.area();
    // Most of the screen: one frame drawn whole costs less than its parts drawn one by one.
    if (area * 4 > static_cast<long long>(width_) * height_ * 3) damage_.whole = true;
    if (damage_.whole) damage_.rects.clear();
    return std::move(damage_);
  }

 private:
  void add(const Bounds& b) {
    if (damage_.whole) return;
    if (b.unbounded()) {
      damage_.whole = true;
      return;
    }
    const PixelRect r = b.pixels();
    if (r.empty()) return;
    add_rect(r);
    std::vector<PixelRect>& rects = damage_.rects;
    // Each turn takes out two rectangles and puts back one, so the loop ends.
    while (rects.size() > kMostDamageRects) {
      // The two whose join adds the fewest pixels become one.
      std::size_t best_a = 0, best_b = 1;
      long long best = std::numeric_limits<long long>::max();
      for (std::size_t a = 0; a < rects.size(); ++a) {
        for (std::size_t c = a + 1; c < rects.size(); ++c) {
          // Two 10 x 10 squares with a gap of 10 between them join to 30 x 10, adding 100 pixels.
          const long long added =
              joined(rects[a], rects[c]).area() - rects[a].area() - rects[c].area();
          if (added < best) {
            best = added;
            best_a = a;
            best_b = c;
          }
        }
      }
      const PixelRect merged = joined(rects[best_a], rects[best_b]);
      // best_b is the larger index and goes first; erasing best_a before it would shift it.
      rects.erase(rects.begin() + static_cast<std::ptrdiff_t>(best_b));
      rects.erase(rects.begin() + static_cast<std::ptrdiff_t>(best_a));
      add_rect(merged);
    }
  }

  // Joined with every rectangle it touches, until it stands apart.
  void add_rect(PixelRect r) {
    std::vector<PixelRect>& rects = damage_.rects;
    for (std::size_t i = 0; i < rects.size();) {
      if (touch(rects[i], r)) {
        r = joined(rects[i], r);
        rects.erase(rects.begin() + static_cast<std::ptrdiff_t>(i));
        // Starts over because the grown rectangle may reach one already passed. With (0,0)-(4,4)
        // and (2,10)-(20,14) stored, (18,2)-(25,12) touches just the second, but their join
        // (2,2)-(25,14) touches the first too.
        i = 0;
      } else {
        ++i;
      }
    }
    rects.push_back(r);
  }

  int width_, height_;
  FrameDamage damage_;
};

// Pairs the draws the two frames share, keeping their order, and hands the rest to `changed`.
// Any such pairing leaves a pixel that no unpaired draw covers with the same draws as before; a
// short look ahead finds the pairing across a draw added or taken away.
template <class Draw, class Changed>
void unpaired(const std::vector<Draw>& last, const std::vector<Draw>& next, Changed changed) {
  // Bounds the search at each mismatch, so two very different lists do not cost the product of
  // their lengths.
  constexpr std::size_t kLookAhead = 32;
  std::size_t i = 0, j = 0;
  while (i < last.size() && j < next.size()) {
    if (same_draw(last[i], next[j])) {
      ++i;
      ++j;
      continue;
    }
    // Finds the nearest match past the mismatch. From A B C to A X B C, B meets X, the next
    // frame's B is one further on, and X alone is reported. From A B to B A, A is reported from
    // both frames, since its place in the order changed.
    std::size_t gone = 0, added = 0;
    for (std::size_t k = 1; k <= kLookAhead; ++k) {
      if (i + k < last.size() && same_draw(last[i + k], next[j])) {
        gone = k;
        break;
      }
      if (j + k < next.size() && same_draw(last[i], next[j + k])) {
        added = k;
        break;
      }
      if (i + k >= last.size() && j + k >= next.size()) break;
    }
    // No match nearby: one draw was replaced by another. Both are reported, the old one so that
    // its former place is redrawn too.
    if (gone == 0 && added == 0) gone = added = 1;
    for (std::size_t k = 0; k < gone; ++k) changed(last[i + k]);
    for (std::size_t k = 0; k < added; ++k) changed(next[j + k]);
    i += gone;
    j += added;
  }
  // Whatever is left in either list has no partner.
  for (; i < last.size(); ++i) changed(last[i]);
  for (; j < next.size(); ++j) changed(next[j]);
}

}  // namespace

FrameDamage frame_damage(const DrawList& last, const DrawList& next, int width, int height) {
  DamageBuilder damage(width, height);
  // A different number of passes leaves nothing to pair, while the clear colour and the mask act
  // on the image as a whole.
  if (last.passes.size() != next.passes.size() || !(last.clear_color == next.clear_color) ||
      !same_mask(last.mask, next.mask)) {
    damage.whole();
    return damage.finish();
  }
  for (std::size_t p = 0; p < next.passes.size(); ++p) {
    const CameraPass& a = last.passes[p];
    const CameraPass& b = next.passes[p];
    if (!same_frame(a, b)) {
      damage.whole();
      return damage.finish();
    }
    // Serves the draws of both frames, as same_frame has just found their matrices equal.
    const Mat4 to_clip = b.projection * b.view;
    unpaired(a.meshes, b.meshes, [&](const MeshDraw& d) { damage.add(to_clip, d); });
    unpaired(a.quads, b.quads, [&](const UiQuad& q) { damage.add(to_clip, q); });
  }
  return damage.finish();
}

}  // namespace gles
