/*
 * Paints the tile skins procedurally: a skin is a function from a cell kind and a point to a
 * colour, so nothing is loaded from disk. A typical skin picks a base colour with of, varies its
 * brightness by a pattern, and hands it to with_mark, which lays the kind's mark and the shaded
 * rim on top. paint_texture and paint_icon map a point of the whole image to one of four cells and
 * to that cell's own coordinates before calling the skin. Randomness comes from hash with fixed
 * seeds, so repeated runs draw the same picture.
 */
#include "skins.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace tileset {

namespace {

using paint::capsule;
using paint::circle;
using paint::fill;
using paint::hex;
using paint::over;
using paint::rgb;
using paint::rounded_rect;

constexpr float kC = kCell;

// Packed as 0xRRGGBB. The skins fill it by position, so the field order must stay player, door,
// plus, minus.
struct Colours {
  unsigned player, door, plus, minus;
};

unsigned of(const Colours& c, Kind k) {
  switch (k) {
    case Kind::Player:
      return c.player;
    case Kind::Door:
      return c.door;
    case Kind::Plus:
      return c.plus;
    case Kind::Minus:
      return c.minus;
  }
  return c.player;
}

// Straight colour, scaled towards black (k < 1) or white (k > 1).
Rgba shade(unsigned colour, float k, float a = 1) {
  // For a channel at 0.2, k = 0.55 gives 0.11, and k = 1.45 goes 45 % of the way to white, 0.2 +
  // 0.8 * 0.45 = 0.56. From k = 2 on the result is white.
  float r = static_cast<float>((colour >> 16) & 0xFF) / 255.0f;
  float g = static_cast<float>((colour >> 8) & 0xFF) / 255.0f;
  float b = static_cast<float>(colour & 0xFF) / 255.0f;
  if (k <= 1) {
    r *= k, g *= k, b *= k;
  } else {
    const float t = std::min(k - 1, 1.0f);
    r += (1 - r) * t, g += (1 - g) * t, b += (1 - b) * t;
  }
  return rgb(std::clamp(r, 0.0f, 1.0f), std::clamp(g, 0.0f, 1.0f), std::clamp(b, 0.0f, 1.0f), a);
}

// Unsigned arithmetic wraps by definition, so negative coordinates are fine too. The low 24 bits
// fit a float exactly, and dividing by their maximum gives 0 to 1, both ends included.
float hash(int x, int y, int seed) {
  std::uint32_t h = static_cast<std::uint32_t>(x) * 374761393u +
                    static_cast<std::uint32_t>(y) * 668265263u +
                    static_cast<std::uint32_t>(seed) * 2246822519u;
  h = (h ^ (h >> 13)) * 1274126177u;
  return static_cast<float>((h ^ (h >> 16)) & 0xFFFFFF) / static_cast<float>(0xFFFFFF);
}

// Smooth value noise, 0..1, features about `scale` pixels.
float noise(P p, float scale, int seed) {
  const float x = p.x / scale, y = p.y / scale;
  // floor, not a bare cast, so that points left of or above 0 fall in the right lattice square and
  // fx, fy stay within 0 to 1.
  const int ix = static_cast<int>(std::floor(x)), iy = static_cast<int>(std::floor(y));
  const float fx = x - static_cast<float>(ix), fy = y - static_cast<float>(iy);
  // Smoothstep flattens the blend at the lattice points, which hides the grid: fx = 0.25 becomes
  // 0.15625, while 0.5 stays 0.5.
  const float sx = fx * fx * (3 - 2 * fx), sy = fy * fy * (3 - 2 * fy);
  const float a = hash(ix, iy, seed), b = hash(ix + 1, iy, seed);
  const float c = hash(ix, iy + 1, seed), d = hash(ix + 1, iy + 1, seed);
  return (a + (b - a) * sx) + ((c + (d - c) * sx) - (a + (b - a) * sx)) * sy;
}

bool dark_under_number(Kind k) {
  return k != Kind::Player;
}

// The mark of each kind, as a signed distance: crosses or bars in the four corners, a doorway
// arch around the middle, a rim inside the player's edge.
float mark(Kind k, P p, float weight = 1) {
  // t is half the stroke's thickness. The smaller of two distances is the union of their shapes,
  // so the loops below gather all four corners into one.
  const float t = 3.6f * weight, arm = 9.5f;
  const P corners[4] = {{22, 22}, {kC - 22, 22}, {22, kC - 22}, {kC - 22, kC - 22}};
  float d = 1e9f;
  switch (k) {
    case Kind::Plus:
      for (const P& c : corners) {
        d = std::min(d, capsule(p, {c.x - arm, c.y}, {c.x + arm, c.y}, t));
        d = std::min(d, capsule(p, {c.x, c.y - arm}, {c.x, c.y + arm}, t));
      }
      return d;
    case Kind::Minus:
      for (const P& c : corners) d = std::min(d, capsule(p, {c.x - arm, c.y}, {c.x + arm, c.y}, t));
      return d;
    case Kind::Door: {
      // An arch: two posts and a half ring over them, open at the bottom edge.
      const float r = 40, cx = kC * 0.5f, cy = 58;
      // The absolute distance to the circle less t leaves a ring. Its lower half is then pushed
      // out of reach, and the posts carry on from the same height.
      float arch = std::fabs(circle(p, {cx, cy}, r)) - t;
      if (p.y > cy) arch = 1e9f;
      const float posts = std::min(capsule(p, {cx - r, cy}, {cx - r, kC - 14}, t),
                                   capsule(p, {cx + r, cy}, {cx + r, kC - 14}, t));
      return std::min(arch, posts);
    }
    case Kind::Player:
      return std::fabs(rounded_rect(p, {15, 15}, {kC - 15, kC - 15}, 26)) - t * 0.8f;
  }
  return d;
}

// A soft edge so the cube's rounded sides read: a darker band at the rim, a light top-left lip.
Rgba bevel(P p, Rgba base) {
  // The sign is turned so that edge grows inwards. The dark band fades from 0.35 at the rim to
  // nothing 10 pixels in; the lip peaks 6 pixels in, ends 3 pixels to either side, and its last
  // factor is 0 wherever x + y reaches kC.
  const float edge = -rounded_rect(p, {0, 0}, {kC, kC}, 22);  // pixels inside the rim
  const float dark = std::clamp(1 - edge / 10, 0.0f, 1.0f) * 0.35f;
  const float lip = std::clamp(1 - std::fabs(edge - 6) / 3, 0.0f, 1.0f) *
                    std::clamp((kC - p.x - p.y) / kC, 0.0f, 1.0f) * 0.25f;
  Rgba c = over(rgb(0, 0, 0, dark), base);
  return over(rgb(1, 1, 1, lip), c);
}

// The bevel goes on last, so the mark is shaded along with the cell beneath it.
Rgba with_mark(Kind k, P p, Rgba base, Rgba ink, float weight = 1) {
  return bevel(p, over(fill(ink, mark(k, p, weight)), base));
}

// The ink of a mark: lighter than a deep cell, deeper than a light one.
Rgba ink_for(Kind k, unsigned colour) {
  return dark_under_number(k) ? shade(colour, 1.45f) : shade(colour, 0.55f);
}

// --- the skins ----------------------------------------------------------------------------

Rgba plain(Kind k, P p) {
  const Colours c{0xFFD23F, 0x6BCB77, 0xFF9F68, 0x5DA9E9};
  return with_mark(k, p, hex(of(c, k)), ink_for(k, of(c, k)));
}

// The one textured skin whose numbers keep the palette's dark colours: light oak and weathered
// grey under them, with marks cut darker.
Rgba wood(Kind k, P p) {
  const Colours c{0xE8C99A, 0x5B3A22, 0xD9A066, 0x98A7AE};
  const unsigned base = of(c, k);
  // The inner sine bends the lines and the noise varies their strength between half and full.
  // Brightness moves by at most 6 % either way.
  const float grain = std::sin(p.y * 0.42f + 2.4f * std::sin(p.x * 0.045f + p.y * 0.01f)) *
                      (0.5f + 0.5f * noise(p, 20, 11));
  const float seam = std::min(std::fabs(p.y - 43), std::fabs(p.y - 86));
  float k2 = 1 + grain * 0.06f;
  if (seam < 1.2f) k2 *= 0.75f;
  // ink_for goes by kind and would lighten the marks on plus and minus, which are light in this
  // skin; so it serves the door alone.
  const Rgba ink = k == Kind::Door ? ink_for(k, base) : shade(base, 0.6f);
  return with_mark(k, p, shade(base, k2), ink);
}

Rgba stone(Kind k, P p) {
  const Colours c{0xD9D4C7, 0x3F5A3A, 0x8F4A37, 0x3E5370};
  const unsigned base = of(c, k);
  // Cobbles: the two nearest of jittered points in a grid; mortar where they are about equal.
  const float cell = 32;
  float d1 = 1e9f, d2 = 1e9f;
  int best = 0;
  const int gx = static_cast<int>(p.x / cell), gy = static_cast<int>(p.y / cell);
  // The nearest point may belong to a neighbouring square, so all nine are searched. Looking in
  // the own square alone would cut cobbles off at the grid lines.
  for (int y = gy - 1; y <= gy + 1; ++y) {
    for (int x = gx - 1; x <= gx + 1; ++x) {
      const P q{(static_cast<float>(x) + 0.2f + 0.6f * hash(x, y, 3)) * cell,
                (static_cast<float>(y) + 0.2f + 0.6f * hash(x, y, 4)) * cell};
      const float d = std::hypot(p.x - q.x, p.y - q.y);
      if (d < d1) {
        // The old nearest must move to d2 before d1 is overwritten. best identifies the cobble, so
        // the whole of it gets one tint below.
        d2 = d1, d1 = d, best = x * 31 + y;
      } else if (d < d2) {
        d2 = d;
      }
    }
  }
  float k2 = 0.94f + 0.12f * hash(best, 7, 5) + 0.04f * (noise(p, 5, 9) - 0.5f);
  if (d2 - d1 < 2.5f) k2 *= 0.72f;
  return with_mark(k, p, shade(base, k2), ink_for(k, base));
}

Rgba candy(Kind k, P p) {
  const Colours c{0xFFE9A8, 0x2C8A66, 0xD23F66, 0x4A4FB0};
  const unsigned base = of(c, k);
  // Slanted stripes, 12 units of x + y each. Adding 256 keeps the sum positive, as fmod would
  // return a negative rest for the points paint_icon asks for just outside a cell. At x + y = 100,
  // 356 leaves 20, a darker stripe.
  const float band = std::fmod(p.x + p.y + 256, 24.0f);
  const float k2 = band < 12 ? 1.0f : (dark_under_number(k) ? 0.88f : 0.94f);
  Rgba col = shade(base, k2);
  // A glossy streak across the top.
  const float gloss = std::clamp(1 - std::fabs(p.y - 20 - p.x * 0.15f) / 6, 0.0f, 1.0f) * 0.35f;
  col = over(rgb(1, 1, 1, gloss), col);
  return with_mark(k, p, col, rgb(1, 1, 1, 0.9f));
}

Rgba paper(Kind k, P p) {
  const Colours c{0xF5EEDC, 0x35604A, 0xA8443A, 0x2F5C8A};
  const unsigned base = of(c, k);
  float k2 = 1 + 0.05f * (noise(p, 3, 21) - 0.5f) + 0.04f * (noise(p, 16, 22) - 0.5f);
  // A fold from corner to corner, lit on one side.
  const float fold = (p.x - p.y) / 1.41f;
  // fold is the distance from the diagonal, positive towards the top right. The crease is dark
  // within 1 pixel, and the strip from 1 to 4 beyond it is lit.
  if (std::fabs(fold) < 1.0f) k2 *= 0.9f;
  if (fold > 1 && fold < 4) k2 *= 1.04f;
  return with_mark(k, p, shade(base, k2), ink_for(k, base), 0.8f);
}

Rgba neon(Kind k, P p) {
  const Colours glow{0xFFF27A, 0x4CFF8F, 0xFF4FB4, 0x3FE0FF};
  const unsigned g = of(glow, k);
  if (k == Kind::Player) {
    // A lit panel: the dark number reads on it.
    return with_mark(k, p, shade(g, 1.1f), shade(0x5A4E00, 1.0f));
  }
  Rgba col = hex(0x1B1630);
  // Layers from the bottom up: a halo fading over 9 pixels around the rim line, the line itself, a
  // halo of 8 pixels around the mark, then the mark. with_mark has no place for the halo, so bevel
  // is called directly.
  const float rim = std::fabs(rounded_rect(p, {14, 14}, {kC - 14, kC - 14}, 24));
  col = over(shade(g, 1.0f, std::clamp(1 - rim / 9, 0.0f, 1.0f) * 0.5f), col);
  col = over(fill(shade(g, 1.0f), rim - 1.6f), col);
  const float m = mark(k, p);
  col = over(shade(g, 1.0f, std::clamp(1 - m / 8, 0.0f, 1.0f) * 0.45f), col);
  return bevel(p, over(fill(shade(g, 1.3f), m), col));
}

Rgba pixel(Kind k, P p) {
  const Colours c{0xF2E6A0, 0x2D7A3A, 0xB8482A, 0x2A58A0};
  const unsigned base = of(c, k);
  // q is the centre of the 8 pixel block around p: 9 gives 12. Everything below is worked out at
  // q, so a block has one flat colour. The mark is thickened because its normal 7.2 pixel bars
  // could slip between centres 8 apart.
  const P q{std::floor(p.x / 8) * 8 + 4, std::floor(p.y / 8) * 8 + 4};
  const int ix = static_cast<int>(q.x / 8), iy = static_cast<int>(q.y / 8);
  float k2 = (ix + iy) % 2 == 0 ? 1.0f : 0.93f;
  k2 += 0.05f * (hash(ix, iy, 31) - 0.5f);
  Rgba col = shade(base, k2);
  // Marks and rim in whole blocks too.
  if (mark(k, q, 1.4f) < 0) col = ink_for(k, base);
  // Takes the blocks whose centre is less than 8 pixels inside the edge, a rim one block wide. It
  // comes after the mark and so covers it where they meet.
  if (rounded_rect(q, {0, 0}, {kC, kC}, 8) > -8) col = shade(base, 0.7f);
  return col;
}

Rgba night(Kind k, P p) {
  const Colours c{0xEDE7C8, 0x1F4D4A, 0x6E3275, 0x1E2F5C};
  const unsigned base = of(c, k);
  Rgba col = shade(base, 1.0f - 0.12f * (p.y / kC));
  if (k == Kind::Player) {
    // The moon: a few soft craters.
    for (int i = 0; i < 5; ++i) {
      // Hashing the index keeps the craters in place from pixel to pixel; centres fall between 20
      // and 108, radii between 5 and 11.
      const P at{20 + 88 * hash(i, 1, 41), 20 + 88 * hash(i, 2, 41)};
      const float r = 5 + 6 * hash(i, 3, 41);
      col = over(fill(shade(base, 0.9f), circle(p, at, r), 2), col);
    }
  } else {
    // Small stars, kept out of the middle where the number sits.
    const int gx = static_cast<int>(p.x / 16), gy = static_cast<int>(p.y / 16);
    // One possible star at the centre of each 16 pixel square. With a radius of 1.3 it stays well
    // inside, so neighbouring squares need no search, unlike in stone.
    const P s{(static_cast<float>(gx) + 0.5f) * 16, (static_cast<float>(gy) + 0.5f) * 16};
    const float mid = std::hypot(s.x - kC / 2, s.y - kC / 2);
    if (hash(gx, gy, 43) > 0.7f && mid > 36) {
      col = over(fill(rgb(1, 1, 0.9f, 0.8f), circle(p, s, 1.3f), 1), col);
    }
  }
  return with_mark(k, p, col, ink_for(k, base));
}

Rgba ocean(Kind k, P p) {
  const Colours c{0xF1DFB0, 0x0F5A63, 0xC9573F, 0x1F4E8C};
  const unsigned base = of(c, k);
  const float wave = std::sin(p.x * 0.12f + std::sin(p.y * 0.05f) * 2) * 4;
  // wave shifts the lines by up to 4 pixels either way; 256 keeps the sum positive for fmod. A
  // line repeats every 22 pixels and is 2.2 thick.
  const float band = std::fmod(p.y + wave + 256, 22.0f);
  float k2 = 1.0f;
  if (k == Kind::Player) {
    k2 += 0.05f * (noise(p, 4, 51) - 0.5f);  // sand
  } else if (band < 2.2f) {
    k2 = 1.18f;  // a foam line
  }
  return with_mark(k, p, shade(base, k2), ink_for(k, base));
}

Rgba leaf(Kind k, P p) {
  const Colours c{0xDDEDB8, 0x2E5A2A, 0xB4592A, 0x2F6A66};
  const unsigned base = of(c, k);
  // A midrib from corner to corner and side veins off it.
  const float along = (p.x + p.y) / 1.41f, across = (p.x - p.y) / 1.41f;
  float k2 = 1.0f + 0.04f * (noise(p, 10, 61) - 0.5f);
  if (std::fabs(across) < 1.5f) k2 *= dark_under_number(k) ? 1.15f : 0.9f;
  // The absolute value of across mirrors the veins about the midrib. The result is 0 on a vein:
  // along 45, across 10 gives 45 - 8 + 512 = 549, which leaves 9 after division by 18.
  const float vein = std::fabs(std::fmod(along - std::fabs(across) * 0.8f + 512, 18.0f) - 9);
  if (vein < 0.9f && std::fabs(across) < 60) k2 *= dark_under_number(k) ? 1.08f : 0.95f;
  return with_mark(k, p, shade(base, k2), ink_for(k, base));
}

Rgba gold(Kind k, P p) {
  const Colours c{0xF3DE9A, 0x5A4320, 0x8E2235, 0x243E86};
  const unsigned base = of(c, k);
  // Brightest where x + y is 70 and gone 40 away from it; at 90 sheen is 0.5 and k2 comes to 1.0.
  const float sheen = std::clamp(1 - std::fabs((p.x + p.y) - 70) / 40, 0.0f, 1.0f);
  float k2 = 0.92f + 0.16f * sheen;
  // An engraved border line.
  if (std::fabs(rounded_rect(p, {9, 9}, {kC - 9, kC - 9}, 18)) < 1.2f) k2 *= 0.8f;
  const Rgba ink = k == Kind::Player ? shade(0x8A6A1E, 1.0f) : shade(0xF3DE9A, 1.0f);
  return with_mark(k, p, shade(base, k2), ink);
}

}  // namespace

// Built on the first call and kept until the program ends, so the pointers find_skin returns stay
// valid. The names are the keys that the catalogue's entries are matched against.
const std::vector<Skin>& all_skins() {
  static const std::vector<Skin> skins{
      {"shop_plain", plain}, {"shop_wood", wood}, {"shop_stone", stone}, {"shop_candy", candy},
      {"shop_paper", paper}, {"shop_neon", neon}, {"shop_pixel", pixel}, {"shop_night", night},
      {"shop_ocean", ocean}, {"shop_leaf", leaf}, {"shop_gold", gold},
  };
  return skins;
}

// The match is exact, including case, and an unknown name gives null, which the caller must test.
const Skin* find_skin(const std::string& name) {
  for (const Skin& s : all_skins()) {
    if (name == s.name) return &s;
  }
  return nullptr;
}

// Top row player and plus, bottom row minus and door. A point exactly on a middle line belongs to
// the right or lower cell.
Rgba paint_texture(const Skin& skin, P p) {
  const bool right = p.x >= kC, lower = p.y >= kC;
  const Kind kind =
      !lower ? (right ? Kind::Plus : Kind::Player) : (right ? Kind::Door : Kind::Minus);
  return skin.paint(kind, {right ? p.x - kC : p.x, lower ? p.y - kC : p.y});
}

Rgba paint_icon(const Skin& skin, P p, float size) {
  const float half = size * 0.5f, gap = size * 0.04f;
  const bool right = p.x >= half, lower = p.y >= half;
  const Kind kind =
      !lower ? (right ? Kind::Plus : Kind::Player) : (right ? Kind::Door : Kind::Minus);
  const P local{right ? p.x - half : p.x, lower ? p.y - half : p.y};
  // For size 100, half is 50, gap 4 and tile 42. A local x of 25 becomes (25 - 4) / 42 = 0.5 of
  // kC, the middle, so skins drawn for full cells work at any icon size.
  const float tile = half - 2 * gap;
  const float d = rounded_rect(local, {gap, gap}, {gap + tile, gap + tile}, tile * 0.18f);
  const P cell{(local.x - gap) / tile * kC, (local.y - gap) / tile * kC};
  const Rgba c = skin.paint(kind, cell);
  // In the gaps the cell coordinates lie outside 0 to kC; the skin is still asked for a colour,
  // and the tile's distance d cuts it away.
  return fill({c.r, c.g, c.b, c.a}, d);
}

}  // namespace tileset
