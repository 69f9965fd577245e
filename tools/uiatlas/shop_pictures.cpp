/*
 * Lists the shop atlas's drawings, each with a name, size, stretch borders and a painter asked for
 * one point's colour. The frame and the lock combine distances, negative inside a shape, while the
 * skin icons reach their painter through an untyped pointer.
 */
#include "tools/uiatlas/shop_pictures.h"

#include <algorithm>
#include <cmath>

#include "base/pictures.h"
#include "tools/tileset/skins.h"

namespace uiatlas {

namespace {

using paint::capsule;
using paint::circle;
using paint::fill;
using paint::P;
using paint::Rgba;
using paint::rounded_rect;

const Rgba kWhite = paint::rgb(1, 1, 1);

// The shop's selection frame: a thick rounded outline, tinted by the screen.
Rgba frame(P p) {
  const float outer = rounded_rect(p, {4, 4}, {188, 188}, 60);
  const float inner = rounded_rect(p, {20, 20}, {172, 172}, 46);
  // Inside the outer shape and outside the inner one: the edges at 4 and 20 leave a band 16 thick.
  return fill(kWhite, std::max(outer, -inner));
}

Rgba lock(P p) {
  const float body = rounded_rect(p, {26, 56}, {102, 114}, 12);
  float shackle = std::fabs(circle(p, {64, 52}, 24)) - 8;
  if (p.y > 52) shackle = std::max(shackle, std::min(std::fabs(p.x - 40), std::fabs(p.x - 88)) - 8);
  // A huge distance drops out of the min below, leaving the body alone; it starts at 56, so it
  // already covers this cut.
  if (p.y > 62) shackle = 1e9f;
  const float hole = std::min(circle(p, {64, 80}, 8), capsule(p, {64, 82}, {64, 98}, 4));
  return fill(kWhite, std::min(std::max(body, -hole), shackle));
}

Rgba skin_icon(P p, const void* skin) {
  return tileset::paint_icon(*static_cast<const tileset::Skin*>(skin), p, 128);
}

}  // namespace

std::vector<paint::Drawing> shop_pictures() {
  namespace names = numbox::pictures;
  std::vector<paint::Drawing> out;
  // Borders keep the frame's corners as drawn when it stretches around an entry.
  out.push_back({names::kFrame, 192, 192, {72, 72, 72, 72}, paint::of_point<frame>});
  out.push_back({names::kLock, 128, 128, {0, 0, 0, 0}, paint::of_point<lock>});
  for (const tileset::Skin& s : tileset::all_skins()) {
    // The drawing keeps the skin's address, so the list must outlive it.
    out.push_back({s.name, 128, 128, {0, 0, 0, 0}, skin_icon, &s});
  }
  return out;
}

}  // namespace uiatlas
