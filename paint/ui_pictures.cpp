#include "paint/ui_pictures.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "base/pictures.h"

namespace paint {

namespace {

namespace names = numbox::pictures;

const Rgba kWhite = rgb(1, 1, 1);
float lerp(float a, float b, float t) {
  return a + (b - a) * t;
}
Rgba grey(float v, float a = 1) {
  return rgb(v, v, v, a);
}

std::array<P, 10> star_points(P c, float outer, float inner) {
  std::array<P, 10> v;
  for (int i = 0; i < 10; ++i) {
    const float r = i % 2 == 0 ? outer : inner;
    const float angle = -3.14159265f / 2 + static_cast<float>(i) * 3.14159265f / 5;
    v[static_cast<std::size_t>(i)] = {c.x + r * std::cos(angle), c.y + r * std::sin(angle)};
  }
  return v;
}

// A star with softly rounded points: fill inside an outline band.
Rgba star(P p, Rgba fill_colour, Rgba line_colour) {
  static const std::array<P, 10> pts = star_points({64, 68}, 54, 23);
  const float d = polygon(p, pts) - 5;  // rounding
  Rgba c = fill(line_colour, d);
  return over(fill(fill_colour, d + 7), c);
}

Rgba panel(P p) {
  const float d = rounded_rect(p, {14, 12}, {178, 176}, 60);
  const float shadow = rounded_rect(p, {14, 18}, {178, 182}, 60);
  const Rgba soft = grey(0.35f, 0.16f * std::clamp(1 - shadow / 12, 0.0f, 1.0f));
  return over(fill(kWhite, d), shadow < 0 ? grey(0.35f, 0.16f) : soft);
}

Rgba button(P p) {
  // A face over a deeper lip, so a tinted button reads as something to press. Its borders leave
  // a middle only a few pixels tall: stretched, never squeezed, so it stays as sharp as the
  // corners at any button height.
  const float lip = rounded_rect(p, {6, 10}, {154, 122}, 44);
  const float face = rounded_rect(p, {6, 6}, {154, 112}, 44);
  const float shade = lerp(1.0f, 0.93f, std::clamp((p.y - 6) / 106, 0.0f, 1.0f));
  const Rgba shadow = fill(grey(0.3f, 0.18f), rounded_rect(p, {6, 14}, {154, 126}, 44), 4);
  return over(fill(grey(shade), face), over(fill(grey(0.78f), lip), shadow));
}

Rgba round_button(P p) {
  const float face = circle(p, {64, 61}, 56);
  const float lip = circle(p, {64, 66}, 56);
  const float shade = lerp(1.0f, 0.93f, std::clamp((p.y - 5) / 112, 0.0f, 1.0f));
  return over(fill(grey(shade), face), fill(grey(0.78f), lip));
}

Rgba gem(P p) {
  static constexpr P crown[]{{18, 48}, {110, 48}, {90, 22}, {38, 22}};
  static constexpr P left[]{{18, 48}, {64, 48}, {64, 112}};
  static constexpr P right[]{{64, 48}, {110, 48}, {64, 112}};
  static constexpr P table[]{{46, 48}, {82, 48}, {74, 22}, {54, 22}};
  static constexpr P whole[]{{18, 48}, {38, 22}, {90, 22}, {110, 48}, {64, 112}};
  Rgba c = fill(hex(0xC2406A), polygon(p, whole) - 3);
  c = over(fill(hex(0xFF8FAB), polygon(p, crown)), c);
  c = over(fill(hex(0xFFB3C6), polygon(p, table)), c);
  c = over(fill(hex(0xF25F8A), polygon(p, left)), c);
  c = over(fill(hex(0xDB4B78), polygon(p, right)), c);
  return over(fill(rgb(1, 1, 1, 0.85f), capsule(p, {50, 30}, {58, 30}, 3)), c);
}

Rgba full_star(P p) {
  return star(p, kWhite, grey(0.86f));
}
Rgba empty_star(P p) {
  return star(p, hex(0xEADBC8), hex(0xD6BC9C));
}

// One stroke of the menu button: each stroke is its own sprite, and the two cross when open.
Rgba menu_stroke(P p) {
  return fill(kWhite, capsule(p, {12, 12}, {116, 12}, 9));
}

// Two upright bars.
Rgba pause_icon(P p) {
  const float d =
      std::min(rounded_rect(p, {34, 26}, {56, 102}, 6), rounded_rect(p, {72, 26}, {94, 102}, 6));
  return fill(kWhite, d);
}

// A play triangle against a bar: on to what comes next.
Rgba skip_icon(P p) {
  static constexpr P arrow[]{{30, 26}, {84, 64}, {30, 102}};
  return fill(kWhite, std::min(polygon(p, arrow) - 4, rounded_rect(p, {88, 26}, {104, 102}, 5)));
}

Rgba cross(P p) {
  const float d = std::min(capsule(p, {34, 34}, {94, 94}, 9), capsule(p, {94, 34}, {34, 94}, 9));
  return fill(kWhite, d);
}

float speaker(P p) {
  static constexpr P body[]{{20, 50}, {40, 50}, {66, 26}, {66, 102}, {40, 78}, {20, 78}};
  return polygon(p, body) - 3;
}

Rgba sound_on(P p) {
  float d = speaker(p);
  // Two arcs on the right of the speaker.
  for (float r : {22.0f, 40.0f}) {
    float a = ring(p, {66, 64}, r, 4.5f);
    const float dx = p.x - 66, dy = p.y - 64;
    if (dx < std::fabs(dy) * 0.9f) a = std::max(a, 4.0f);  // only the right-hand wedge
    d = std::min(d, a);
  }
  return fill(kWhite, d);
}

Rgba sound_off(P p) {
  const float x =
      std::min(capsule(p, {80, 48}, {110, 80}, 5.5f), capsule(p, {110, 48}, {80, 80}, 5.5f));
  return fill(kWhite, std::min(speaker(p), x));
}

float phone(P p) {
  const float outer = rounded_rect(p, {42, 20}, {86, 108}, 10);
  const float inner = rounded_rect(p, {50, 30}, {78, 92}, 3);
  return std::max(outer, -inner);
}

Rgba vibrate_on(P p) {
  float d = phone(p);
  for (float x : {28.0f, 100.0f}) d = std::min(d, capsule(p, {x, 48}, {x, 80}, 4.5f));
  for (float x : {14.0f, 114.0f}) d = std::min(d, capsule(p, {x, 56}, {x, 72}, 4.5f));
  return fill(kWhite, d);
}

Rgba vibrate_off(P p) {
  const float slash = capsule(p, {24, 108}, {104, 20}, 6);
  // A gap around the slash keeps it readable over the phone.
  const float gap = capsule(p, {24, 108}, {104, 20}, 12);
  return fill(kWhite, std::min(std::max(phone(p), -gap), slash));
}

// The letters of the text size icons, standing on `base` (y grows down) `h` tall, strokes `r`
// round: an "A" centred on x, and an "a" whose bowl is centred on x.
float letter_big_a(P p, float x, float base, float h, float r) {
  const float half = h * 0.42f, bar = base - h * 0.35f, top = base - h + r;
  const float legs = std::min(capsule(p, {x, top}, {x - half, base - r}, r),
                              capsule(p, {x, top}, {x + half, base - r}, r));
  // The notch under the apex filled to where it is a few pixels wide, so no sliver of it is
  // finer than a pixel.
  const float fill_to = top + h * 0.3f, spread = half * (fill_to - top) / (base - r - top);
  const P notch[]{{x - spread, fill_to}, {x, top}, {x + spread, fill_to}};
  const float bar_stroke = capsule(p, {x - half * 0.55f, bar}, {x + half * 0.55f, bar}, r * 0.85f);
  return std::min({legs, polygon(p, notch), bar_stroke});
}
float letter_small_a(P p, float x, float base, float h, float r) {
  const float bowl = h * 0.5f - r;
  const float stem = capsule(p, {x + bowl, base - h + r}, {x + bowl, base - r}, r);
  return std::min(ring(p, {x, base - bowl - r}, bowl, r), stem);
}

// "Aa": large while the larger text is on, the size of the rest while it is off.
Rgba text_large(P p) {
  return fill(kWhite,
              std::min(letter_big_a(p, 42, 106, 80, 7), letter_small_a(p, 102, 106, 48, 6)));
}
Rgba text_small(P p) {
  return fill(kWhite,
              std::min(letter_big_a(p, 48, 94, 54, 5.5f), letter_small_a(p, 90, 94, 32, 5)));
}

// A box speeding to the right, three trails behind it: motion as ever.
float moving_box(P p) {
  float d = rounded_rect(p, {60, 38}, {108, 86}, 10);
  d = std::min(d, capsule(p, {30, 48}, {48, 48}, 5));
  d = std::min(d, capsule(p, {16, 62}, {48, 62}, 5));
  d = std::min(d, capsule(p, {30, 76}, {48, 76}, 5));
  return d;
}
Rgba motion_full(P p) {
  return fill(kWhite, moving_box(p));
}
// Reduced motion: the same struck through, as sound and vibration are when off.
Rgba motion_still(P p) {
  const float slash = capsule(p, {24, 108}, {104, 20}, 6);
  const float gap = capsule(p, {24, 108}, {104, 20}, 12);
  return fill(kWhite, std::min(std::max(moving_box(p), -gap), slash));
}

// A doorway outline wide enough to hold the door's number: an arch on posts over a sill.
float arch(P p, float inset) {
  const float w = 50 - inset, top = 50 + inset * 0.5f;
  return std::min(rounded_rect(p, {64 - w, top}, {64 + w, 118 - inset}, 3),
                  circle(p, {64, top}, w));
}
Rgba door_icon(P p) {
  // A lit leaf in a deep frame, the number standing on the leaf. No knob: wherever it sat, it
  // read as a point or a digit beside the number.
  const float frame = std::max(arch(p, 0), -arch(p, 9));
  const float sill = rounded_rect(p, {6, 112}, {122, 124}, 5);
  const Rgba deep = hex(0x2E7D32);
  Rgba c = fill(hex(0x8FDA98), arch(p, 8));
  return over(fill(deep, std::min(frame, sill)), c);
}

// A face along the top of the player's box: two eyes and a small smile, clear of the number below.
Rgba player_icon(P p) {
  float d = std::min(circle(p, {38, 40}, 11), circle(p, {90, 40}, 11));
  float smile = ring(p, {64, 44}, 20, 5.5f);
  if (p.y < 54) smile = std::max(smile, 54 - p.y);
  d = std::min(d, smile);
  return fill(hex(0x3D3D3D), d);
}

// The keyboard's focus: a band of the panels' ink with a light edge inside it, so it reads on the
// warm background and against a button of any colour.
Rgba focus_ring(P p) {
  const float outer = rounded_rect(p, {4, 4}, {92, 92}, 42);
  const Rgba ink = fill(hex(0x3D3D3D), std::max(outer, -(outer + 7)));
  return over(ink, fill(rgb(1, 1, 1, 0.95f), std::max(outer + 7, -(outer + 11))));
}

Rgba white(P) {
  return kWhite;
}

}  // namespace

const std::vector<Drawing>& ui_pictures() {
  static const std::vector<Drawing> pictures{
      {names::kPanel, 192, 192, {72, 76, 72, 72}, of_point<panel>},
      {names::kButton, 160, 128, {56, 66, 56, 58}, of_point<button>},
      {names::kRoundButton, 128, 128, {0, 0, 0, 0}, of_point<round_button>},
      {names::kStar, 128, 128, {0, 0, 0, 0}, of_point<full_star>},
      {names::kStarEmpty, 128, 128, {0, 0, 0, 0}, of_point<empty_star>},
      {names::kGem, 128, 128, {0, 0, 0, 0}, of_point<gem>},
      {names::kMenuStroke, 128, 24, {0, 0, 0, 0}, of_point<menu_stroke>},
      {names::kPauseIcon, 128, 128, {0, 0, 0, 0}, of_point<pause_icon>},
      {names::kSkipIcon, 128, 128, {0, 0, 0, 0}, of_point<skip_icon>},
      {names::kCross, 128, 128, {0, 0, 0, 0}, of_point<cross>},
      {names::kSoundOn, 128, 128, {0, 0, 0, 0}, of_point<sound_on>},
      {names::kSoundOff, 128, 128, {0, 0, 0, 0}, of_point<sound_off>},
      {names::kVibrateOn, 128, 128, {0, 0, 0, 0}, of_point<vibrate_on>},
      {names::kVibrateOff, 128, 128, {0, 0, 0, 0}, of_point<vibrate_off>},
      {names::kTextLarge, 128, 128, {0, 0, 0, 0}, of_point<text_large>},
      {names::kTextSmall, 128, 128, {0, 0, 0, 0}, of_point<text_small>},
      {names::kMotionFull, 128, 128, {0, 0, 0, 0}, of_point<motion_full>},
      {names::kMotionStill, 128, 128, {0, 0, 0, 0}, of_point<motion_still>},
      {names::kDoorIcon, 128, 128, {0, 0, 0, 0}, of_point<door_icon>},
      {names::kPlayerIcon, 128, 128, {0, 0, 0, 0}, of_point<player_icon>},
      {names::kWhite, 16, 16, {0, 0, 0, 0}, of_point<white>},
      {names::kFocusRing, 96, 96, {46, 46, 46, 46}, of_point<focus_ring>},
  };
  return pictures;
}

}  // namespace paint
