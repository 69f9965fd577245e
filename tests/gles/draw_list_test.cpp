// The draw list built from a World: passes per camera, what is skipped, alpha, order, and the
// shapes of pictures.
#include "backends/gles/draw_list.h"

#include <gtest/gtest.h>

#include "engine/camera.h"
#include "engine/game_object.h"
#include "engine/mesh.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/layout.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/sprite.h"
#include "engine/world.h"
#include "tests/gles/tiny_font.h"
#include "tests/support/test_world.h"

namespace {

using engine::Color;
using engine::GameObject;

// The tests count passes, quads and meshes exactly, so the world starts with register_game off and
// each test adds what it wants counted.
testing_support::TestWorldOptions bare() {
  testing_support::TestWorldOptions o;
  o.register_game = false;
  return o;
}

// Every test gets a fresh fixture. build() reads the world and the atlases anew on each call, so a
// test can build, change something and build again to see just that difference.
class DrawListTest : public ::testing::Test {
 protected:
  DrawListTest() {
    world().set_screen_size({1080, 1920});
    // Borders run left, bottom, right, top: 30, 20, 30, 40. The panel fills the left half of a
    // 200x100 atlas, so its u ends at 100 / 200 = 0.5.
    pictures.add("panel", {0, 0, 100, 100, {30, 20, 30, 40}}, 200, 100);
    // No borders, so it draws as a single quad. Its place is u 100/200 to 150/200 and v 0 to
    // 50/100, with v counted from the top row down.
    pictures.add("star", {100, 0, 50, 50}, 200, 100);
    // The atlases are held by pointer to this fixture's members: a page added to pictures later is
    // seen by the next build(), and a test may set either pointer to null.
    atlases.font = &font;
    atlases.pictures = &pictures;
  }
  engine::World& world() { return host.world(); }

  // The mask has one bit per layer: 1u << 0 sees the boxes, 1u << engine::kUiLayer the sprites. A
  // pass's index in the list follows from depth, not from the order of these calls.
  engine::Camera& camera(const char* name, unsigned mask, int depth) {
    GameObject& o = world().create(name);
    auto& c = o.add<engine::Camera>();
    c.culling_mask = mask;
    c.depth = depth;
    c.orthographic_size = engine::kUiHeight * 0.5f;
    return c;
  }
  // The layer is left at its default, which is the one a mask of 1u << 0 sees. The colour's alpha
  // is 1, so a box counts as solid until a test lowers an alpha or changes its shape.
  engine::MeshRenderer& box(const char* name, engine::Vec3 at, GameObject* parent = nullptr) {
    GameObject& o = world().create(name, parent);
    o.set_local_position(at);
    auto& m = o.add<engine::MeshRenderer>();
    m.set_color({1, 0.5f, 0.25f, 1});
    return m;
  }
  // The layer is set on each sprite, children included, so that the UI camera sees it. The 200x100
  // size is centred on the object: at the origin it spans x -100..100 and y -50..50.
  engine::Sprite& sprite(const char* name, const char* picture, GameObject* parent = nullptr) {
    GameObject& o = world().create(name, parent);
    o.set_layer(engine::kUiLayer);
    auto& s = o.add<engine::Sprite>();
    s.set_picture(picture);
    s.set_size({200, 100});
    return s;
  }
  // The list points back at the world's objects and cameras, so read it before removing any of
  // them.
  gles::DrawList build(int w = 1080, int h = 1920) {
    return gles::build_draw_list(world(), w, h, atlases);
  }

  // Declared first because the constructor's body already works on the world, and so that it
  // outlives the members below.
  testing_support::TestWorld host{bare()};
  gles::FontAtlas font = gles_test::tiny_font();
  gles::PictureAtlas pictures;
  gles::DrawAtlases atlases;
};

// Folds neighbouring quads of one name into one entry, so a bordered picture's nine pieces count
// once. It compares names, not objects, which is why tests name their twins apart ("Icon", "Icon
// again"). A name that comes back after another is listed twice, so mixed-up drawing shows.
std::vector<std::string> names(const std::vector<gles::UiQuad>& quads) {
  std::vector<std::string> out;
  for (const auto& q : quads) {
    if (out.empty() || out.back() != q.object->name()) out.push_back(q.object->name());
  }
  return out;
}

// The page keeps its own mark up until a frame shows more than a background.
TEST_F(DrawListTest, AFrameOfCamerasAloneShowsNothing) {
  // The camera clears, so even a painted background must not count as showing something.
  camera("UI Camera", 1u << engine::kUiLayer, 1).clear_color = true;
  EXPECT_FALSE(build().shows_anything());
  sprite("Hidden", "star").object().set_active(false);
  EXPECT_FALSE(build().shows_anything());
  sprite("Star", "star");
  EXPECT_TRUE(build().shows_anything());
}

TEST_F(DrawListTest, CamerasDrawInRisingDepthAndEachSeesOnlyItsLayers) {
  // Made before the board's camera but with the greater depth, so a list in order of creation
  // would fail.
  engine::Camera& ui = camera("UI Camera", 1u << engine::kUiLayer, 1);
  engine::Camera& board = camera("Board", 1u << 0, 0);
  board.clear_color = true;
  board.background = {0.9f, 0.8f, 0.7f, 1};
  box("Box", {0, 0, 0});
  sprite("Star", "star");
  // Sees every layer at the highest depth: were its switched-off object ignored, there would be a
  // third pass drawing everything again.
  engine::Camera& off = camera("Off", ~0u, 5);
  off.object().set_active(false);

  const gles::DrawList list = build();
  // An assertion that stops the test, since the lines below index into both passes.
  ASSERT_EQ(list.passes.size(), 2u);
  EXPECT_EQ(list.passes[0].camera, &board);
  EXPECT_EQ(list.passes[1].camera, &ui);
  EXPECT_EQ(list.passes[0].meshes.size(), 1u);
  EXPECT_TRUE(list.passes[0].quads.empty());
  EXPECT_TRUE(list.passes[1].meshes.empty());
  EXPECT_EQ(list.passes[1].quads.size(), 1u);
  // The clearing camera gives the background, deeper towards the bottom.
  EXPECT_TRUE(list.passes[0].clears);
  EXPECT_FALSE(list.passes[1].clears);
  EXPECT_EQ(list.clear_color, board.background);
  EXPECT_EQ(list.passes[0].background_top, board.background);
  EXPECT_LT(list.passes[0].background_bottom.b, board.background.b);
}

// Each box but the first is left out for a reason of its own, so a single extra mesh in the list
// names the rule that broke.
TEST_F(DrawListTest, SwitchedOffObjectsTheirChildrenAndDisabledComponentsAreSkipped) {
  camera("Board", 1u << 0, 0);
  camera("UI", 1u << engine::kUiLayer, 1);
  box("Shown", {0, 0, 0});
  box("Off", {1, 0, 0}).object().set_active(false);
  // The child keeps its own switch on and goes only because its parent is off, so the builder has
  // to heed the whole chain of parents.
  engine::MeshRenderer& parent = box("Parent", {2, 0, 0});
  box("Child", {0, 0, 1}, &parent.object());
  parent.object().set_active(false);
  box("Disabled", {3, 0, 0}).set_enabled(false);
  // Active and enabled, but fully transparent: it is dropped rather than sorted among the
  // see-through meshes.
  box("Clear", {4, 0, 0}).alpha = 0;
  engine::Sprite& panel = sprite("Panel", "panel");
  sprite("Inside", "star", &panel.object());
  panel.object().set_active(false);
  world().remove(box("Removed", {5, 0, 0}).object());

  const gles::DrawList list = build();
  // The UI pass stays in the list though nothing is left to draw in it.
  ASSERT_EQ(list.passes.size(), 2u);
  ASSERT_EQ(list.passes[0].meshes.size(), 1u);
  EXPECT_EQ(list.passes[0].meshes[0].object->name(), "Shown");
  EXPECT_TRUE(list.passes[1].quads.empty());
}

TEST_F(DrawListTest, OpacityMultipliesDownTheWidgetTreeAndIntoMeshColours) {
  camera("Board", 1u << 0, 0);
  camera("UI", 1u << engine::kUiLayer, 1);
  engine::Sprite& panel = sprite("Panel", "star");
  panel.set_alpha(0.5f);
  engine::Sprite& star = sprite("Star", "star", &panel.object());
  star.set_alpha(0.5f);
  // The colour has an alpha of its own, multiplied in after the widget alphas: 0.5 (panel) * 0.5
  // (star) * 0.8 = 0.2.
  star.set_color({1, 0.8f, 0, 0.8f});
  engine::Label& label = star.object().add<engine::Label>();
  label.set_color({0.2f, 0.2f, 0.2f, 1});
  label.set_text("A");
  engine::MeshRenderer& m = box("Box", {0, 0, 0});
  m.alpha = 0.5f;
  m.set_color({1, 1, 1, 0.5f});

  const gles::DrawList list = build();
  const auto& quads = list.passes[1].quads;
  ASSERT_EQ(quads.size(), 3u);  // panel, star, the star's glyph
  EXPECT_FLOAT_EQ(quads[0].colors[0].a, 0.5f);
  EXPECT_FLOAT_EQ(quads[1].colors[0].a, 0.5f * 0.5f * 0.8f);
  // Green stays at 0.8 although the quad's alpha is 0.2: opacity goes into the alpha channel
  // alone, and the colours are not premultiplied.
  EXPECT_FLOAT_EQ(quads[1].colors[2].g, 0.8f);
  // A label beside a sprite on one object takes the alphas above the object, not the sprite's.
  EXPECT_EQ(quads[2].kind, gles::QuadKind::Glyph);
  // The panel's 0.5 times the label colour's 1. Taking the star's alpha as well would give 0.25.
  EXPECT_FLOAT_EQ(quads[2].colors[0].a, 0.5f);
  ASSERT_EQ(list.passes[0].meshes.size(), 1u);
  // The renderer's alpha 0.5 times the colour's alpha 0.5. Anything see-through must be marked
  // blended to be drawn after the solid meshes.
  EXPECT_FLOAT_EQ(list.passes[0].meshes[0].color.a, 0.25f);
  EXPECT_TRUE(list.passes[0].meshes[0].blended);
}

TEST_F(DrawListTest, WidgetsDrawByDepthAndEqualDepthsKeepTheOrderTheTreeWasBuiltIn) {
  camera("UI", 1u << engine::kUiLayer, 0);
  // Made first but drawn last, while "Under" is made last and drawn first: depth outranks the
  // tree. The others share the default depth, so a child follows its parent and comes before the
  // parent's next sibling.
  engine::Sprite& top = sprite("Top", "star");
  top.set_depth(9);
  engine::Sprite& a = sprite("A", "star");
  sprite("A child", "star", &a.object());
  sprite("B", "star");
  engine::Sprite& under = sprite("Under", "star");
  under.set_depth(-1);
  const gles::DrawList list = build();
  EXPECT_EQ(names(list.passes[0].quads),
            (std::vector<std::string>{"Under", "A", "A child", "B", "Top"}));
}

TEST_F(DrawListTest, SeeThroughMeshesComeAfterSolidOnesFarthestFirst) {
  engine::Camera& c = camera("Board", 1u << 0, 0);
  // With the camera at y 10, distances are 10 for Solid, 8 for Near glass, 12 for Far glass and 9
  // for Decal.
  c.object().set_local_rotation({90, 0, 0});  // looking down: higher y is nearer
  c.object().set_local_position({0, 10, 0});
  box("Solid", {0, 0, 0});
  box("Near glass", {0, 2, 0}).alpha = 0.5f;
  box("Far glass", {0, -2, 0}).alpha = 0.5f;
  engine::MeshRenderer& decal = box("Decal", {0, 1, 0});
  // Its colour is opaque, yet a Quad is sorted among the see-through meshes, here between the two
  // panes of glass.
  decal.shape = engine::MeshShape::Quad;
  const gles::DrawList list = build();
  std::vector<std::string> order;
  for (const auto& m : list.passes[0].meshes) order.push_back(m.object->name());
  // Solid leads although Far glass lies farther off. The rest go 12, 9, 8, so that each blends
  // over what is behind it.
  EXPECT_EQ(order, (std::vector<std::string>{"Solid", "Far glass", "Decal", "Near glass"}));
}

TEST_F(DrawListTest, FullScreenSpritesCoverTheWholeViewAtAnyAspect) {
  engine::Camera& c = camera("UI", 1u << engine::kUiLayer, 0);
  // The camera is moved off the origin while the sprite stays there with no size, so the quad can
  // only be right if it is worked out from the camera's view.
  c.object().set_local_position({30, -40, 0});
  engine::Sprite& fade = sprite("Fade", "white");
  fade.full_screen = true;
  fade.set_size({0, 0});
  for (auto [w, h] : {std::pair{1080, 1920}, std::pair{1920, 1080}, std::pair{500, 500}}) {
    SCOPED_TRACE(std::to_string(w) + "x" + std::to_string(h));
    const gles::DrawList list = build(w, h);
    ASSERT_EQ(list.passes[0].quads.size(), 1u);
    const gles::UiQuad& q = list.passes[0].quads[0];
    EXPECT_EQ(q.kind, gles::QuadKind::Solid);
    // The corners go through the pass's own matrices, view first and then projection, and must
    // land on the edges of clip space whatever the aspect.
    const engine::Mat4 vp = list.passes[0].projection * list.passes[0].view;
    // Corners run bottom-left, bottom-right, top-right, top-left, the order that the other tests
    // index by too.
    const engine::Vec3 expected[4] = {{-1, -1, 0}, {1, -1, 0}, {1, 1, 0}, {-1, 1, 0}};
    for (int k = 0; k < 4; ++k) {
      const engine::Vec3 ndc = vp.transform_point(q.corners[k]);
      EXPECT_NEAR(ndc.x, expected[k].x, 1e-4);
      EXPECT_NEAR(ndc.y, expected[k].y, 1e-4);
    }
  }
}

TEST_F(DrawListTest, PicturesWithBordersStretchOnlyTheirMiddle) {
  camera("UI", 1u << engine::kUiLayer, 0);
  engine::Sprite& panel = sprite("Panel", "panel");
  // Centred on x 100, the panel spans x -100..300 and y -150..150. Its borders cut it into three
  // columns by three rows, listed from the bottom-left to the top-right.
  panel.set_size({400, 300});
  panel.object().set_local_position({100, 0, 0});
  engine::Sprite& small = sprite("Small", "panel");
  small.set_size({30, 30});
  const gles::DrawList list = build();
  const auto& quads = list.passes[0].quads;
  // Nine pieces for the panel, then four for the small one, which therefore starts at index 9.
  ASSERT_EQ(quads.size(), 9u + 4u);
  // The bottom-left corner piece keeps the picture's border in UI units.
  const gles::UiQuad& corner = quads[0];
  EXPECT_FLOAT_EQ(corner.corners[0].x, 100 - 200);
  EXPECT_FLOAT_EQ(corner.corners[2].x, 100 - 200 + 30);
  EXPECT_FLOAT_EQ(corner.corners[2].y, -150 + 20);
  EXPECT_FLOAT_EQ(corner.uv_min.x, 0);
  EXPECT_FLOAT_EQ(corner.uv_max.x, 30.0f / 200);
  EXPECT_FLOAT_EQ(corner.uv_max.y, 1);
  // v grows downwards, so the bottom border of 20 rows starts at row 80 of 100 and ends at v 1.
  EXPECT_FLOAT_EQ(corner.uv_min.y, 80.0f / 100);
  // The top-right piece reaches the picture's top-right.
  EXPECT_FLOAT_EQ(quads[8].corners[2].x, 300);
  EXPECT_FLOAT_EQ(quads[8].corners[2].y, 150);
  EXPECT_FLOAT_EQ(quads[8].uv_min.y, 0);
  EXPECT_FLOAT_EQ(quads[8].uv_max.x, 0.5f);
  // Smaller than its corners: they shrink together (30 across for 60 of borders) and the
  // middle pieces vanish, leaving four.
  const gles::UiQuad& small_corner = quads[9];
  // The borders need 30 + 30 = 60 across but have 30, so they shrink by half and the left one
  // becomes 15 wide.
  EXPECT_FLOAT_EQ(small_corner.corners[2].x - small_corner.corners[0].x, 15);
  // No piece may be left with zero width or height, as the vanished middles would be.
  for (std::size_t i = 9; i < quads.size(); ++i) {
    EXPECT_GT(quads[i].corners[2].x, quads[i].corners[0].x);
    EXPECT_GT(quads[i].corners[2].y, quads[i].corners[0].y);
  }
}

TEST_F(DrawListTest, UnknownPicturesAreLeftOutButWithoutAnAtlasSpritesShowAsTheirRectangle) {
  camera("UI", 1u << engine::kUiLayer, 0);
  sprite("Typo", "no such picture");
  // "white" is not in the atlas either, yet it is drawn, as a plain rectangle; other unknown names
  // are dropped.
  engine::Sprite& plain = sprite("Plain", "white");
  plain.set_color({0.1f, 0.2f, 0.3f, 1});
  EXPECT_EQ(names(build().passes[0].quads), (std::vector<std::string>{"Plain"}));

  // The builder must accept null for both atlases. With no pictures to look names up in, it can no
  // longer tell a wrong name, so "Typo" shows as well.
  atlases.pictures = nullptr;
  atlases.font = nullptr;
  const gles::DrawList list = build();
  EXPECT_EQ(names(list.passes[0].quads), (std::vector<std::string>{"Typo", "Plain"}));
  for (const auto& q : list.passes[0].quads) EXPECT_EQ(q.kind, gles::QuadKind::Solid);
}

TEST_F(DrawListTest, PicturesOfALaterPageWaitForItAndThenDrawFromItsTexture) {
  std::string error;
  // Page 0 comes with its rectangles, while the later page gives only its names. The builder thus
  // knows which page "icon" and "mark" need before that page has arrived.
  ASSERT_TRUE(pictures.parse(R"({"width":200,"height":100,
      "pictures":{"star":{"rect":[100,0,50,50]}},"later":{"shop":["icon","mark"]}})",
                             error))
      << error;
  camera("UI", 1u << engine::kUiLayer, 0);
  camera("Board", 1u << 0, 1);
  sprite("Star", "star");
  sprite("Icon", "icon");
  sprite("Icon again", "icon");
  box("Marked", {0, 0, 0}).set_texture("mark", {0, 0}, {1, 1});
  gles::DrawList list = build();
  EXPECT_EQ(names(list.passes[0].quads), (std::vector<std::string>{"Star"}));
  EXPECT_TRUE(list.passes[1].meshes.empty()) << "no mesh in a picture it has not got";
  // Two sprites and a mesh ask for the same page, and it is listed once.
  EXPECT_EQ(list.wanted_pages, (std::vector<int>{1}));

  ASSERT_TRUE(pictures.add_page(1, R"({"width":64,"height":32,"pictures":{
      "icon":{"rect":[32,0,32,32]},"mark":{"rect":[0,0,32,32]}}})",
                                error))
      << error;
  // The world has not changed; the new page alone brings back the sprites and the mesh.
  list = build();
  EXPECT_TRUE(list.wanted_pages.empty());
  const auto& quads = list.passes[0].quads;
  ASSERT_EQ(names(quads), (std::vector<std::string>{"Star", "Icon", "Icon again"}));
  EXPECT_EQ(quads[0].picture_page, 0);
  EXPECT_EQ(quads[1].picture_page, 1);
  // Its place measured against its own page.
  EXPECT_FLOAT_EQ(quads[1].uv_min.x, 0.5f);
  // The icon covers columns 32 to 64 of a page 64 wide, so u runs 0.5 to 1. Divided by the first
  // page's width of 200 it would come out wrong.
  EXPECT_FLOAT_EQ(quads[1].uv_max.x, 1.0f);
  EXPECT_FLOAT_EQ(quads[1].uv_max.y, 1.0f);
  EXPECT_EQ(list.passes[1].meshes.size(), 1u);
}

// The painted first page and the shop's open page, whose names come only with its files.
TEST_F(DrawListTest, UnpaintedPicturesAreNamedOnceAndUnknownSpritesWaitForTheOpenPage) {
  gles::Picture star{100, 0, 50, 50};
  star.unpainted = true;
  // Takes the place of the fixture's "star" under the same name, now marked unpainted.
  pictures.add("star", star, 200, 100);
  // An open page gives no names in advance, so any sprite name not found elsewhere may turn out to
  // be on it.
  pictures.add_open_page("shop");
  camera("UI", 1u << engine::kUiLayer, 0);
  camera("Board", 1u << 0, 1);
  sprite("Star", "star");
  sprite("Star again", "star");
  sprite("Icon", "icon");
  box("Starred", {0, 0, 0}).set_texture("star", {0, 0}, {1, 1});
  box("Skinned", {1, 0, 0}).set_texture("Textures/skin", {0, 0}, {1, 1});
  gles::DrawList list = build();
  // Drawn where they lie: the renderer paints them before the frame.
  EXPECT_EQ(names(list.passes[0].quads), (std::vector<std::string>{"Star", "Star again"}));
  // Two sprites and a box use the star, but it has to be painted only once.
  EXPECT_EQ(list.unpainted, (std::vector<std::string>{"star"}));
  EXPECT_EQ(list.wanted_pages, (std::vector<int>{1})) << "the sprite's icon may be the shop's";
  EXPECT_EQ(list.passes[1].meshes.size(), 2u) << "a mesh's file texture waits for no page";

  // Clears the mark, so the next build no longer lists the star.
  pictures.painted("star");
  std::string error;
  ASSERT_TRUE(pictures.add_page(1, R"({"width":64,"height":32,"pictures":{
      "icon":{"rect":[32,0,32,32]},"star":{"rect":[0,0,32,32]}}})",
                                error))
      << error;
  list = build();
  EXPECT_TRUE(list.unpainted.empty());
  EXPECT_TRUE(list.wanted_pages.empty());
  const auto& quads = list.passes[0].quads;
  ASSERT_EQ(names(quads), (std::vector<std::string>{"Star", "Star again", "Icon"}));
  EXPECT_EQ(quads[0].picture_page, 0) << "the first page keeps its own";
  EXPECT_EQ(quads[2].picture_page, 1);
  // Once it came, a name it lacks waits for nothing.
  sprite("Typo", "no such picture");
  // With the page's names known, the missing picture is simply left out, and asking for the page
  // again would achieve nothing.
  EXPECT_TRUE(build().wanted_pages.empty());
}

TEST_F(DrawListTest, APressedButtonDarkensItsPicture) {
  camera("UI", 1u << engine::kUiLayer, 0);
  engine::Sprite& face = sprite("Button", "star");
  auto& button = face.object().add<engine::Button>();
  // Copied by value, because the list is a temporary that is gone at the end of the statement.
  const Color up = build().passes[0].quads[0].colors[0];
  button.press();
  const Color down = build().passes[0].quads[0].colors[0];
  EXPECT_LT(down.r, up.r);
  // Pressing changes the colour only; a changed alpha would let the background through.
  EXPECT_FLOAT_EQ(down.a, up.a);
}

}  // namespace

namespace {

TEST_F(DrawListTest, ScrollViewsClipWhatTheyHoldPicturesAndTextAlike) {
  camera("UI", 1u << engine::kUiLayer, 0);
  GameObject& view_object = world().create("List");
  view_object.set_layer(engine::kUiLayer);
  auto& view = view_object.add<engine::ScrollView>();
  view.set_size({400, 200});  // x -200..200, y -100..100
  GameObject& content = world().create("Content", &view_object);
  content.set_layer(engine::kUiLayer);

  engine::Sprite& half_out = sprite("Half out", "star", &content);  // 200x100 picture
  half_out.object().set_local_position({0, 100, 0});                // y 50..150: top half cut
  // Spans y 350..450, wholly above the view's top edge at 100, so it gives no quad at all. The
  // sprite of the same height outside the view's tree is kept.
  sprite("Gone", "star", &content).object().set_local_position({0, 400, 0});
  engine::Sprite& inside = sprite("Inside", "star", &content);
  inside.object().set_local_position({0, -40, 0});
  sprite("Outside the view", "star").object().set_local_position({0, 400, 0});

  const gles::DrawList list = build();
  ASSERT_EQ(names(list.passes[0].quads),
            (std::vector<std::string>{"Half out", "Inside", "Outside the view"}));
  const gles::UiQuad& cut = list.passes[0].quads[0];
  EXPECT_FLOAT_EQ(cut.corners[0].y, 50);
  EXPECT_FLOAT_EQ(cut.corners[3].y, 100);
  EXPECT_FLOAT_EQ(cut.corners[0].x, -100);
  // The star picture (rows 0..50 of a 100-row atlas) keeps its lower half only.
  EXPECT_FLOAT_EQ(cut.uv_max.y, 0.5f);
  // The cut falls halfway up the picture, so the uv must be cut with the corners: v from 0..0.5 to
  // 0.25..0.5. Moving the corners alone would squeeze the whole star into half its height.
  EXPECT_FLOAT_EQ(cut.uv_min.y, 0.25f);
  EXPECT_FLOAT_EQ(cut.uv_min.x, 0.5f);
  EXPECT_FLOAT_EQ(cut.uv_max.x, 0.75f);
  const gles::UiQuad& whole = list.passes[0].quads[1];
  // y -40 with half a height of 50 gives -90..10, inside the view, so neither corners nor uv
  // change.
  EXPECT_FLOAT_EQ(whole.corners[0].y, -90);
  EXPECT_FLOAT_EQ(whole.corners[3].y, 10);
  EXPECT_FLOAT_EQ(whole.uv_min.y, 0);

  // Text scrolled half out loses the glyphs beyond the edge.
  engine::Label& text = content.add<engine::Label>();
  text.set_size({400, 40});
  text.set_font_size(40);
  text.set_text("ABAB");
  // The text's box is 40 high and now spans y 75..115, across the view's top edge at 100.
  content.set_local_position({0, 95, 0});
  int glyphs = 0;
  const gles::DrawList scrolled = build();
  for (const auto& q : scrolled.passes[0].quads) {
    if (q.kind != gles::QuadKind::Glyph) continue;
    ++glyphs;
    EXPECT_LE(q.corners[2].y, 100);
  }
  // All four letters are still drawn, none of them reaching above the edge.
  EXPECT_EQ(glyphs, 4);
}

}  // namespace
