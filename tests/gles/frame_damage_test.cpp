// Where one frame's draw list differs from the last's: the rectangles a kept frame draws again.
#include "backends/gles/frame_damage.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

using engine::Vec3;
using gles::CameraPass;
using gles::DrawList;
using gles::FrameDamage;
using gles::PixelRect;
using gles::UiQuad;

// One unit of clip space is 100 pixels across and 50 up, so a default square is about 10 by 5
// pixels.
constexpr int kWidth = 200, kHeight = 100;

// A square in clip space (the pass's matrices are the identity): centre and half its side.
UiQuad square(float x, float y, float half = 0.05f) {
  UiQuad q;
  q.corners[0] = {x - half, y - half, 0};
  q.corners[1] = {x + half, y - half, 0};
  q.corners[2] = {x + half, y + half, 0};
  q.corners[3] = {x - half, y + half, 0};
  return q;
}

// A row of ten squares across the middle, and a box on a pass of its own under them.
DrawList frame() {
  DrawList list;
  // This reference must not be used after the next emplace_back, which may move the passes in
  // memory.
  CameraPass& board = list.passes.emplace_back();
  board.clears = true;
  gles::MeshDraw box;
  box.size = {0.2f, 0.2f, 0.2f};
  board.meshes.push_back(box);
  CameraPass& ui = list.passes.emplace_back();
  // Centres run from -0.9 to 0.9, 20 pixels apart, which leaves gaps of about 10 pixels between
  // squares.
  for (int i = 0; i < 10; ++i) ui.quads.push_back(square(-0.9f + 0.2f * i, 0));
  return list;
}

// The pixels of a clip-space rectangle.
PixelRect pixels(float x0, float y0, float x1, float y1) {
  // Maps -1..1 onto 0..size. The low edges are cut down and the high ones rounded up, so pixels
  // touched in part are included: y -0.05..0.05 is 47.5..52.5 and becomes 47..53.
  auto px = [](float ndc, int size) { return (ndc * 0.5f + 0.5f) * size; };
  return {static_cast<int>(px(x0, kWidth)), static_cast<int>(px(y0, kHeight)),
          static_cast<int>(px(x1, kWidth) + 0.999f), static_cast<int>(px(y1, kHeight) + 0.999f)};
}

// One rectangle has to hold all of r; a change split between two rectangles does not count as
// covered.
bool covers(const FrameDamage& d, const PixelRect& r) {
  if (d.whole) return true;
  for (const PixelRect& a : d.rects) {
    if (a.x0 <= r.x0 && a.y0 <= r.y0 && a.x1 >= r.x1 && a.y1 >= r.y1) return true;
  }
  return false;
}

// Rectangles are summed one by one, so pixels in an overlap count twice.
long long area(const FrameDamage& d) {
  long long sum = 0;
  for (const PixelRect& r : d.rects) sum += r.area();
  return d.whole ? static_cast<long long>(kWidth) * kHeight : sum;
}

TEST(FrameDamage, NothingChangedDrawsNothing) {
  // The two frames are built separately, so draws must be compared by their contents and not by
  // where they lie in memory.
  const FrameDamage d = gles::frame_damage(frame(), frame(), kWidth, kHeight);
  EXPECT_FALSE(d.whole);
  EXPECT_TRUE(d.rects.empty());
}

TEST(FrameDamage, ADrawThatChangedIsDrawnAgainWhereItWasAndWhereItIsNow) {
  struct Case {
    const char* what;
    std::function<void(DrawList&)> change;
    PixelRect before, after;  // where the changed draw lay in each frame (clip space in pixels)
  };
  // The square at index 2, centred on -0.9 + 2 * 0.2 = -0.5, which most of the cases change.
  const PixelRect third = pixels(-0.55f, -0.05f, -0.45f, 0.05f);
  const Case cases[] = {
      {"a square moves up", [](DrawList& l) { l.passes[1].quads[2] = square(-0.5f, 0.5f); }, third,
       pixels(-0.55f, 0.45f, -0.45f, 0.55f)},
      {"a square changes colour",
       [](DrawList& l) {
         for (auto& c : l.passes[1].quads[2].colors) c = {1, 0, 0, 1};
       },
       third, third},
      {"a square is taken out of the middle",
       [](DrawList& l) { l.passes[1].quads.erase(l.passes[1].quads.begin() + 2); }, third, third},
      {"a square is put into the middle",
       [](DrawList& l) {
         // The new square lies below the row and had no place in the earlier frame, so both
         // rectangles of this case are the same.
         l.passes[1].quads.insert(l.passes[1].quads.begin() + 2, square(-0.5f, -0.6f));
       },
       pixels(-0.55f, -0.65f, -0.45f, -0.55f), pixels(-0.55f, -0.65f, -0.45f, -0.55f)},
      {"the box moves right", [](DrawList& l) { l.passes[0].meshes[0].model.m[3][0] = 0.5f; },
       pixels(-0.1f, -0.1f, 0.1f, 0.1f), pixels(0.4f, -0.1f, 0.6f, 0.1f)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    DrawList next = frame();
    c.change(next);
    const FrameDamage d = gles::frame_damage(frame(), next, kWidth, kHeight);
    // covers() accepts any rectangle when the whole frame is drawn, so without this stop the
    // checks below would prove nothing.
    ASSERT_FALSE(d.whole);
    EXPECT_TRUE(covers(d, c.before));
    EXPECT_TRUE(covers(d, c.after));
    // The squares that stayed are paired across the one taken or put in, not drawn again.
    const PixelRect changed = {std::min(c.before.x0, c.after.x0), std::min(c.before.y0, c.after.y0),
                               std::max(c.before.x1, c.after.x1),
                               std::max(c.before.y1, c.after.y1)};
    // Allows 6 pixels of slack each way, about 16 * 12 = 192 for the square taken out. Pairing
    // draws by index would redraw that square and the seven after it, at least 8 * 50 = 400
    // pixels.
    EXPECT_LE(area(d), (changed.x1 - changed.x0 + 6) * (changed.y1 - changed.y0 + 6));
  }
}

TEST(FrameDamage, AChangeOfWhatEveryPixelSeesDrawsTheWholeFrame) {
  // Even a camera shift of 0.01, one pixel here, moves everything in its pass. The last case adds
  // a square of 180 by 90 pixels, 81% of the frame.
  const std::pair<const char*, std::function<void(DrawList&)>> cases[] = {
      {"a camera moves", [](DrawList& l) { l.passes[1].view.m[3][0] = 0.01f; }},
      {"a camera's background", [](DrawList& l) { l.passes[0].background_top.r = 0.5f; }},
      {"a camera more", [](DrawList& l) { l.passes.emplace_back(); }},
      {"the vignette comes", [](DrawList& l) { l.mask = engine::MaskMaterial{}; }},
      {"the clear colour", [](DrawList& l) { l.clear_color.g = 0; }},
      {"most of the screen", [](DrawList& l) { l.passes[1].quads.push_back(square(0, 0, 0.9f)); }},
  };
  for (const auto& [what, change] : cases) {
    SCOPED_TRACE(what);
    DrawList next = frame();
    change(next);
    EXPECT_TRUE(gles::frame_damage(frame(), next, kWidth, kHeight).whole);
  }
}

TEST(FrameDamage, ChangesApartStayApartInAFewRectanglesThatHoldThemAll) {
  DrawList next = frame();
  std::vector<PixelRect> changed;
  // Notes the place from the original row, so it may be called only for squares that have not been
  // moved.
  auto recolour = [&](int i) {
    for (auto& c : next.passes[1].quads[static_cast<std::size_t>(i)].colors) c = {0, 0, 1, 1};
    const float x = -0.9f + 0.2f * static_cast<float>(i);
    changed.push_back(pixels(x - 0.05f, -0.05f, x + 0.05f, 0.05f));
  };
  // Four squares far apart: a rectangle each.
  for (int i : {0, 3, 6, 9}) recolour(i);
  FrameDamage d = gles::frame_damage(frame(), next, kWidth, kHeight);
  ASSERT_FALSE(d.whole);
  EXPECT_EQ(d.rects.size(), 4u);
  // One more, and two moved away: no more rectangles than a frame draws, holding every change.
  recolour(4);
  // A moved square changes two places, the one it left and the one it reaches. With the five
  // recoloured squares that makes nine separate changes to fit into the allowed rectangles.
  next.passes[1].quads[1] = square(-0.7f, 0.8f);
  next.passes[1].quads[7] = square(0.5f, -0.8f);
  changed.push_back(pixels(-0.75f, 0.75f, -0.65f, 0.85f));
  changed.push_back(pixels(0.45f, -0.85f, 0.55f, -0.75f));
  // Compared with the untouched frame again, so the first four changes still count and stay in the
  // list.
  d = gles::frame_damage(frame(), next, kWidth, kHeight);
  ASSERT_FALSE(d.whole);
  EXPECT_LE(d.rects.size(), gles::kMostDamageRects);
  for (const PixelRect& r : changed) {
    EXPECT_TRUE(covers(d, r)) << "the change at " << r.x0 << ", " << r.y0;
  }
  for (std::size_t a = 0; a < d.rects.size(); ++a) {
    for (std::size_t b = a + 1; b < d.rects.size(); ++b) {
      const PixelRect &p = d.rects[a], &q = d.rects[b];
      // The comparisons are strict, so rectangles that merely share an edge fail too.
      EXPECT_TRUE(p.x1 < q.x0 || q.x1 < p.x0 || p.y1 < q.y0 || q.y1 < p.y0)
          << "rectangles " << a << " and " << b << " overlap: pixels drawn twice for nothing";
    }
  }
}

}  // namespace
