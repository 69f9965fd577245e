/*
 * Flattens the scene into per-camera lists of meshes and quads that can be drawn in order.
 * build_draw_list sorts the cameras, has collect walk the object tree once, and for each camera
 * passes the enabled behaviours on the layers it sees to a PassBuilder, which appends to that
 * camera's pass. An object's quads are clipped right after they are added and sorted by depth at
 * the end, because clipping finds them by their place at the tail of the list. Pages still to load
 * and pictures still to paint are noted in the shared DrawList along the way.
 */
#include "backends/gles/draw_list.h"

#include <algorithm>
#include <optional>

#include "backends/gles/text_layout.h"
#include "base/sort.h"
#include "engine/camera.h"
#include "engine/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/sprite.h"
#include "engine/world.h"

namespace gles {

namespace {

using engine::Color;
using engine::Mat4;
using engine::Vec2;
using engine::Vec3;

constexpr float kPressedShade = 0.82f;

Color with_alpha(Color c, float alpha) {
  return {c.r, c.g, c.b, c.a * alpha};
}

void set_colors(UiQuad& q, Color c) {
  for (Color& k : q.colors) k = c;
}

// In world units, like the quad corners it is tested against.
struct ClipRect {
  Vec2 min, max;
};

struct Visit {
  engine::GameObject* object;
  std::optional<ClipRect> clip;  // the scroll views around it, intersected
};

// Pre-order over the active tree, so widgets of equal depth keep the order they were built in.
// Everything under a scroll view is clipped to its rectangle.
void collect(engine::GameObject* object, std::optional<ClipRect> clip, std::vector<Visit>& out) {
  // Returning here drops the whole subtree, so children of an inactive object need no check of
  // their own parents.
  if (!object->active_self() || object->removal_pending()) return;
  if (const auto* view = object->get<engine::ScrollView>(); view != nullptr && view->enabled()) {
    ClipRect r;
    view->world_rect(r.min, r.max);
    if (clip) {
      r.min = {std::max(r.min.x, clip->min.x), std::max(r.min.y, clip->min.y)};
      r.max = {std::min(r.max.x, clip->max.x), std::min(r.max.y, clip->max.y)};
    }
    // Set before the object itself is recorded, so widgets on the scroll view's own object are
    // clipped too, not just its children.
    clip = r;
  }
  out.push_back({object, clip});
  for (engine::GameObject* child : object->children()) collect(child, clip, out);
}

// Cuts an upright quad to the clip rectangle, its picture with it; false when nothing is left.
// A turned quad is kept whole unless it lies wholly outside.
bool clip_quad(UiQuad& q, const ClipRect& c) {
  // The bounds of all four corners, since a turned quad can have its extremes at any of them.
  float lo_x = q.corners[0].x, hi_x = q.corners[0].x, lo_y = q.corners[0].y, hi_y = q.corners[0].y;
  for (const Vec3& p : q.corners) {
    lo_x = std::min(lo_x, p.x);
    hi_x = std::max(hi_x, p.x);
    lo_y = std::min(lo_y, p.y);
    hi_y = std::max(hi_y, p.y);
  }
  // A quad that merely shares an edge with the clip rectangle shows no pixel inside it and counts
  // as outside.
  if (hi_x <= c.min.x || lo_x >= c.max.x || hi_y <= c.min.y || lo_y >= c.max.y) return false;
  // Exact comparison: the cut below moves corners along x and y alone, which would distort a quad
  // turned even slightly.
  const bool upright = q.corners[0].y == q.corners[1].y && q.corners[0].x == q.corners[3].x &&
                       q.corners[2].y == q.corners[3].y && q.corners[2].x == q.corners[1].x;
  if (!upright) return true;
  const float x0 = q.corners[0].x, x1 = q.corners[1].x, y0 = q.corners[0].y, y1 = q.corners[3].y;
  const Vec2 uv0 = q.uv_min, uv1 = q.uv_max;
  // Picture u follows x from the left corner; v runs down, so the bottom edge holds uv_max.y.
  auto u_at = [&](float x) { return uv0.x + (x - x0) / (x1 - x0) * (uv1.x - uv0.x); };
  auto v_at = [&](float y) { return uv1.y + (y - y0) / (y1 - y0) * (uv0.y - uv1.y); };
  // The new edges are found before any corner moves, and the picture is cut in the same
  // proportion. With x from 0 to 100, u from 0 to 1 and a clip starting at x = 25, the left edge
  // moves to 25 and its u to 0.25, so the picture is cropped rather than squeezed.
  const float nx0 = std::clamp(x0, c.min.x, c.max.x), nx1 = std::clamp(x1, c.min.x, c.max.x);
  const float ny0 = std::clamp(y0, c.min.y, c.max.y), ny1 = std::clamp(y1, c.min.y, c.max.y);
  q.uv_min = {u_at(nx0), v_at(ny1)};
  q.uv_max = {u_at(nx1), v_at(ny0)};
  q.corners[0].x = q.corners[3].x = nx0;
  q.corners[1].x = q.corners[2].x = nx1;
  q.corners[0].y = q.corners[1].y = ny0;
  q.corners[2].y = q.corners[3].y = ny1;
  return true;
}

// Appends one object's draws to one camera's pass. It holds references into the pass and the
// DrawList, so both must stay where they are while it lives.
class PassBuilder {
 public:
  PassBuilder(CameraPass& pass, const DrawAtlases& atlases, DrawList& list)
      : pass_(pass),
        atlases_(atlases),
        wanted_pages_(list.wanted_pages),
        unpainted_(list.unpainted) {}

  void mesh(const engine::MeshRenderer& m) {
    // Pages and painting are asked for before the alpha test further down, so a mesh faded to
    // nothing still gets its texture ready. Sprites differ: a transparent one returns before
    // asking.
    if (waits_for_page(m.material().texture, false)) return;
    note_unpainted(m.material().texture);
    const engine::GameObject& o = m.object();
    MeshDraw d;
    d.object = &o;
    d.model = o.world_matrix();
    d.shape = m.shape;
    d.size = m.size;
    const engine::Material& mat = m.material();
    d.color = with_alpha(mat.color, m.alpha);
    d.texture = mat.texture;
    d.texture_offset = mat.texture_offset;
    d.texture_scale = mat.texture_scale;
    // View space looks down its negative z, so the sign is turned to make farther objects larger.
    // The distance is that of the object's origin, not of its nearest face.
    d.view_depth = -pass_.view.transform_point(o.world_position()).z;
    // Quad meshes count as blended even at full alpha. The threshold leaves room for rounding: an
    // alpha of 0.9995 is still opaque.
    d.blended = d.color.a < 0.999f || m.shape == engine::MeshShape::Quad;
    if (d.color.a <= 0) return;
    pass_.meshes.push_back(std::move(d));
  }

  void sprite(const engine::Sprite& s) {
    const float alpha = s.effective_alpha();
    Color tint = with_alpha(s.color(), alpha);
    if (tint.a <= 0) return;
    // Only a button on the sprite's own object darkens it; a button on a parent has no effect.
    // Alpha stays as it was.
    if (const auto* b = s.object().get<engine::Button>(); b != nullptr && b->pressed()) {
      tint = {tint.r * kPressedShade, tint.g * kPressedShade, tint.b * kPressedShade, tint.a};
    }
    if (waits_for_page(s.picture(), true)) return;
    const Picture* pic =
        atlases_.pictures != nullptr ? atlases_.pictures->find(s.picture()) : nullptr;
    note_unpainted(s.picture());
    // Taken before the test for a missing picture, so a full-screen sprite without one is still
    // drawn as a solid colour.
    if (s.full_screen) {
      full_screen(s, tint, pic);
      return;
    }
    const Mat4 m = s.object().world_matrix();
    const Vec2 size = s.size();
    if (pic == nullptr) {
      // Without its picture a sprite still shows as its rectangle, so fades and dimmers work.
      if (!s.picture().empty() && s.picture() != "white" && atlases_.pictures != nullptr &&
          !atlases_.pictures->empty()) {
        return;
      }
      UiQuad q = quad(s, m, {-size.x * 0.5f, -size.y * 0.5f}, {size.x * 0.5f, size.y * 0.5f});
      q.kind = QuadKind::Solid;
      set_colors(q, tint);
      pass_.quads.push_back(q);
      return;
    }
    const float aw = static_cast<float>(atlases_.pictures->width(pic->page));
    const float ah = static_cast<float>(atlases_.pictures->height(pic->page));
    if (!pic->sliced()) {
      UiQuad q = quad(s, m, {-size.x * 0.5f, -size.y * 0.5f}, {size.x * 0.5f, size.y * 0.5f});
      q.kind = QuadKind::Picture;
      q.picture_page = pic->page;
      // Atlas pixels become 0 to 1 texture coordinates, each page divided by its own size.
      q.uv_min = {pic->x / aw, pic->y / ah};
      q.uv_max = {(pic->x + pic->w) / aw, (pic->y + pic->h) / ah};
      set_colors(q, tint);
      pass_.quads.push_back(q);
      return;
    }
    // Nine pieces: fixed corners (shrunk together when the widget is smaller than them).
    float l = pic->border[0], b = pic->border[1], r = pic->border[2], t = pic->border[3];
    // One factor for both axes keeps the corners in proportion. Borders of 20 + 20 on a widget 20
    // wide give 0.5, so each border is drawn 10 wide. A pair of borders summing to zero sets no
    // limit and is not divided by.
    const float fit =
        std::min({1.0f, l + r > 0 ? size.x / (l + r) : 1.0f, b + t > 0 ? size.y / (b + t) : 1.0f});
    // Cut lines from left to right around the widget's centre: a width of 100 with borders of 20
    // gives -50, -30, 30, 50.
    const float xs[4] = {-size.x * 0.5f, -size.x * 0.5f + l * fit, size.x * 0.5f - r * fit,
                         size.x * 0.5f};
    const float ys[4] = {-size.y * 0.5f, -size.y * 0.5f + b * fit, size.y * 0.5f - t * fit,
                         size.y * 0.5f};
    const float us[4] = {pic->x / aw, (pic->x + l) / aw, (pic->x + pic->w - r) / aw,
                         (pic->x + pic->w) / aw};
    // Listed from the bottom up to match ys, so the values fall as the row rises: v runs down in
    // the atlas while y runs up in the world.
    const float vs[4] = {(pic->y + pic->h) / ah, (pic->y + pic->h - b) / ah, (pic->y + t) / ah,
                         pic->y / ah};
    for (int row = 0; row < 3; ++row) {
      for (int col = 0; col < 3; ++col) {
        // Strips without any extent are left out: a missing border, or the middle once the corners
        // have been shrunk to meet.
        if (xs[col + 1] <= xs[col] || ys[row + 1] <= ys[row]) continue;
        UiQuad q = quad(s, m, {xs[col], ys[row]}, {xs[col + 1], ys[row + 1]});
        q.kind = QuadKind::Picture;
        q.picture_page = pic->page;
        // The upper edge of a row is the next entry of vs, and uv_min is the top-left, hence row +
        // 1 here and row in uv_max.
        q.uv_min = {us[col], vs[row + 1]};
        q.uv_max = {us[col + 1], vs[row]};
        set_colors(q, tint);
        pass_.quads.push_back(q);
      }
    }
  }

  void label(const engine::Label& l) {
    if (atlases_.font == nullptr || atlases_.font->empty()) return;
    const float alpha = l.effective_alpha();
    // Tested before the layout, so a label faded out costs no text layout.
    if (alpha <= 0) return;
    TextStyle style;
    style.font_size = l.font_size();
    style.bold = l.bold();
    style.align = l.align();
    style.shrink_to_fit = l.shrink_to_fit;
    style.box = l.size();
    style.color = l.color();
    const TextLayout layout = layout_text(*atlases_.font, l.runs(), style);
    const Mat4 m = l.object().world_matrix();
    for (const GlyphQuad& g : layout.quads) {
      UiQuad q = quad(l, m, g.min, g.max);
      q.kind = QuadKind::Glyph;
      q.uv_min = g.uv_min;
      q.uv_max = g.uv_max;
      // The label's fade is multiplied in per glyph after the layout, because each glyph quad
      // carries a colour of its own.
      set_colors(q, with_alpha(g.color, alpha));
      pass_.quads.push_back(q);
    }
  }

 private:
  // Turns a rectangle in the widget's own plane into world corners, anticlockwise from the
  // bottom-left. clip_quad and the texture coordinates depend on this corner order.
  UiQuad quad(const engine::Widget& w, const Mat4& m, Vec2 lo, Vec2 hi) const {
    UiQuad q;
    q.object = &w.object();
    q.depth = w.depth();
    q.corners[0] = m.transform_point({lo.x, lo.y, 0});
    q.corners[1] = m.transform_point({hi.x, lo.y, 0});
    q.corners[2] = m.transform_point({hi.x, hi.y, 0});
    q.corners[3] = m.transform_point({lo.x, hi.y, 0});
    return q;
  }

  void full_screen(const engine::Sprite& s, Color tint, const Picture* pic) {
    // Exactly the camera's view, whatever the aspect: the corners of clip space mapped back.
    const Mat4 inv = (pass_.projection * pass_.view).inverse();
    UiQuad q;
    q.object = &s.object();
    q.depth = s.depth();
    q.corners[0] = inv.transform_point({-1, -1, 0});
    q.corners[1] = inv.transform_point({1, -1, 0});
    q.corners[2] = inv.transform_point({1, 1, 0});
    q.corners[3] = inv.transform_point({-1, 1, 0});
    q.kind = QuadKind::Solid;
    if (pic != nullptr && s.picture() != "white") {
      const float aw = static_cast<float>(atlases_.pictures->width(pic->page));
      const float ah = static_cast<float>(atlases_.pictures->height(pic->page));
      q.kind = QuadKind::Picture;
      q.picture_page = pic->page;
      q.uv_min = {pic->x / aw, pic->y / ah};
      q.uv_max = {(pic->x + pic->w) / aw, (pic->y + pic->h) / ah};
    }
    set_colors(q, tint);
    pass_.quads.push_back(q);
  }

  // Adds the name once per frame, however many draws or cameras use the picture. Names the atlas
  // does not know are ignored.
  void note_unpainted(const std::string& name) {
    const Picture* pic = atlases_.pictures != nullptr ? atlases_.pictures->find(name) : nullptr;
    if (pic != nullptr && pic->unpainted &&
        std::find(unpainted_.begin(), unpainted_.end(), name) == unpainted_.end()) {
      unpainted_.push_back(name);
    }
  }

  // A picture of a later page not loaded yet: nothing is drawn for it, and its page is asked for.
  // A sprite's picture no page names may be on the open page (the shop's); meshes wear the first
  // page's pictures or files of their own.
  bool waits_for_page(const std::string& picture, bool sprite) {
    if (atlases_.pictures == nullptr || picture.empty()) return false;
    // A negative page means there is nothing to wait for.
    int page = atlases_.pictures->waiting_page(picture);
    // A sprite's unknown picture waits for the open page if there is one; with none it goes on to
    // the handling of missing pictures in sprite().
    if (page < 0 && sprite && atlases_.pictures->find(picture) == nullptr) {
      page = atlases_.pictures->open_page();
    }
    if (page < 0) return false;
    if (std::find(wanted_pages_.begin(), wanted_pages_.end(), page) == wanted_pages_.end()) {
      wanted_pages_.push_back(page);
    }
    return true;
  }

  CameraPass& pass_;
  const DrawAtlases& atlases_;
  std::vector<int>& wanted_pages_;
  std::vector<std::string>& unpainted_;
};

// orthographic_size is half the height of the view; the width follows from the aspect. A size of 5
// at an aspect of 0.5625 shows 10 units by 5.625.
Mat4 projection_for(const engine::Camera& c, float aspect) {
  const float half_h = c.orthographic_size, half_w = c.orthographic_size * aspect;
  return Mat4::orthographic(-half_w, half_w, -half_h, half_h, c.near_clip, c.far_clip);
}

}  // namespace

// Blue is lowered most and red least: (1, 0.957, 0.902) becomes about (0.992, 0.890, 0.785). Alpha
// is kept.
Color background_bottom(Color top) {
  return {top.r * 0.992f, top.g * 0.930f, top.b * 0.870f, top.a};
}

DrawList build_draw_list(const engine::World& world, int width, int height,
                         const DrawAtlases& atlases) {
  DrawList list;
  // A height of zero would divide by zero, so the view is then taken as square.
  const float aspect = height > 0 ? static_cast<float>(width) / static_cast<float>(height) : 1.0f;

  std::vector<const engine::Camera*> cameras;
  for (const engine::Camera* c : world.cameras()) {
    if (c->active_and_enabled() && !c->object().removal_pending()) cameras.push_back(c);
  }
  // Stable, so cameras of equal depth keep the order the world lists them in.
  engine::stable_sort(
      cameras.begin(), cameras.end(),
      [](const engine::Camera* a, const engine::Camera* b) { return a->depth < b->depth; });
  bool cleared = false;
  // The lowest clearing camera decides; with none, the DrawList's default colour stands.
  for (const engine::Camera* c : cameras) {
    if (c->clear_color && !cleared) {
      list.clear_color = c->background;
      cleared = true;
    }
  }

  // Gathered once for all cameras, since activity and clipping do not depend on which camera
  // looks.
  std::vector<Visit> objects;
  for (engine::GameObject* root : world.roots()) collect(root, std::nullopt, objects);

  bool background_drawn = false;
  for (const engine::Camera* c : cameras) {
    const auto* mask = c->object().get<engine::MaskEffect>();
    // Each later camera overwrites the mask, so the one of greatest depth with an enabled effect
    // wins.
    if (mask != nullptr && mask->enabled()) list.mask = mask->mat;
    // This reference holds only until the next emplace_back, which may move the passes; it is not
    // used beyond this turn of the loop.
    CameraPass& pass = list.passes.emplace_back();
    pass.camera = c;
    pass.view = c->view_matrix();
    pass.projection = projection_for(*c, aspect);
    // Just the first clearing camera paints a background; a second one would cover what earlier
    // passes drew.
    if (c->clear_color && !background_drawn) {
      pass.clears = true;
      pass.background_top = c->background;
      pass.background_bottom = background_bottom(c->background);
      background_drawn = true;
    }
    PassBuilder builder(pass, atlases, list);
    for (const Visit& visit : objects) {
      engine::GameObject* o = visit.object;
      if (!c->sees_layer(o->layer())) continue;
      // An index rather than an iterator, because adding quads may move the vector's storage.
      const std::size_t first_quad = pass.quads.size();
      for (const auto& b : o->behaviours()) {
        if (!b->enabled()) continue;
        if (const auto* m = engine::kind_cast<const engine::MeshRenderer>(b.get()))
          builder.mesh(*m);
        else if (const auto* s = engine::kind_cast<const engine::Sprite>(b.get()))
          builder.sprite(*s);
        else if (const auto* l = engine::kind_cast<const engine::Label>(b.get()))
          builder.label(*l);
      }
      if (visit.clip) {
        // Closes the gaps in place: `kept` trails `it`, so surviving quads move forward in their
        // old order and the leftover tail is erased. Meshes are not clipped.
        auto kept = pass.quads.begin() + static_cast<std::ptrdiff_t>(first_quad);
        for (auto it = kept; it != pass.quads.end(); ++it) {
          if (clip_quad(*it, *visit.clip)) *kept++ = *it;
        }
        pass.quads.erase(kept, pass.quads.end());
      }
    }
    // Solid shapes before blended ones, each far to near: solid ones too, since their outlines
    // blend over what lies behind them.
    engine::stable_sort(pass.meshes.begin(), pass.meshes.end(),
                        [](const MeshDraw& a, const MeshDraw& b) {
                          // When the two differ, a goes first exactly when b is the blended one.
                          if (a.blended != b.blended) return b.blended;
                          return a.view_depth > b.view_depth;
                        });
    // Stability matters here: widgets of equal depth stay in tree order, and the glyphs or nine
    // pieces of one widget stay in the order they were added.
    engine::stable_sort(pass.quads.begin(), pass.quads.end(),
                        [](const UiQuad& a, const UiQuad& b) { return a.depth < b.depth; });
  }
  return list;
}

}  // namespace gles
