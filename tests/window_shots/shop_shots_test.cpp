// The shop and boards in several skins through the real renderer: an open skin's icon shows in
// colour and a locked one darkened, each skin gives the boxes a look of its own and the numbers
// read on it; with NUMBOX_WINDOW_SHOTS_SHOTS=/some/dir the pictures are written too.
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#ifdef NUMBOX_WINDOW_SHOTS_RENDERER
#include "backends/gles/image_file.h"
#include "backends/gles/renderer.h"
#include "engine/camera.h"
#include "engine/mesh.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
#include "tests/gles/offscreen_gl.h"
#include "tests/shop/shop_world.h"
#include "tests/support/contrast.h"
#include "tests/support/missing.h"
#include "tests/support/shot_png.h"
#include "tests/window_shots/world_shot.h"
#include "ui/large_text.h"

namespace {

float brightness(engine::Color c) {
  return (c.r + c.g + c.b) / 3;
}

// The drawn pixel under an icon, in its upper-left tile (clear of the lock over its middle).
engine::Color under(gles_test::OffscreenGl& gl, engine::World& world, engine::GameObject& o) {
  const engine::Vec3 p = world.camera_for_layer(o.layer())->world_to_screen(
      o.world_position() + engine::Vec3{-75, 75, 0});
  return gl.at(static_cast<int>(p.x), static_cast<int>(p.y));
}

TEST(ShopShots, OpenIconsInColourLockedOnesDimmedButSeen) {
  const std::string dir = testing_support::shot_folder("NUMBOX_WINDOW_SHOTS_SHOTS");
  gles_test::OffscreenGl& gl = gles_test::shared_offscreen_gl(1920, 1920);
  if (!gl.failure().empty()) NUMBOX_MISSING() << "no offscreen GLES 3: " << gl.failure();
  // With the larger text at the phones' and the desktop's sizes.
  const struct {
    engine::Vec2 size;
    bool large;
  } looks[] = {{{540, 960}, false},
               {{1080, 1920}, false},
               {{360, 640}, true},
               {{390, 844}, true},
               {{1920, 1080}, true}};
  for (const auto& [size, large] : looks) {
    for (const char* language : {"ko", "en"}) {
      testing_support::TestWorldOptions o;
      o.language = language;
      // Stage 25, a skin bought and in use, another chosen: every state on show.
      shop_tests::ShopWorld s(
          25, 40,
          [large = large](testing_support::TestWorld& w) {
            w.saved().set(numbox::keys::kHaveItem(1), 1);
            w.saved().set(numbox::keys::kSelectTileID, 1);
            if (large) {
              w.saved().set(numbox::keys::kLargeText, numbox::keys::kSettingOn);
              numbox::apply_large_text(w.world(), true);
            }
          },
          o);
      ASSERT_TRUE(s.ready);
      s.w.world().set_screen_size(size);
      ASSERT_TRUE(s.tap_item(2));
      s.w.run(2.0);  // the fade is over
      window_shots::WorldShot shot(gl, s.w.log());
      ASSERT_TRUE(shot.ok());
      const int w = static_cast<int>(size.x), h = static_cast<int>(size.y);
      shot.take(s.w.world(), w, h);
      const float open = brightness(under(gl, s.w.world(), s.item(2).m_sprIcon->object()));
      s.controller()->m_scrollView->scroll_to(580);  // the row of a locked skin in view
      shot.take(s.w.world(), w, h);
      const float locked = brightness(under(gl, s.w.world(), s.item(4).m_sprIcon->object()));
      EXPECT_GT(open, 0.45f) << language << " " << w;
      // A preview of the skin, dimmed: not the black square it was.
      EXPECT_LT(locked, open * 0.8f) << language << " " << w;
      EXPECT_GT(locked, 0.3f) << language << " " << w;
      if (!dir.empty()) {
        s.controller()->m_scrollView->scroll_to(0);
        shot.take(s.w.world(), w, h);
        shot.write(dir + (large ? "/large_shop_" : "/shop_") + language);
      }
    }
  }
}

// Every pixel of a frame read back, to hold one against another.
std::vector<engine::Color> frame_of(gles_test::OffscreenGl& gl, int w, int h) {
  std::vector<engine::Color> out;
  gl.read();
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) out.push_back(gl.at(x, y));
  }
  return out;
}

int differing(const std::vector<engine::Color>& a, const std::vector<engine::Color>& b) {
  int n = 0;
  for (std::size_t i = 0; i < a.size() && i < b.size(); ++i) {
    n += std::abs(a[i].r - b[i].r) + std::abs(a[i].g - b[i].g) + std::abs(a[i].b - b[i].b) >
         3.0f / 255;
  }
  return n;
}

// As the page has it: the shop's atlas is not there when the shop first shows. Its two files are
// asked for once; until they arrive nothing stands in for its pictures (the rest of the shop is
// drawn as with those pictures switched off); the frame after they arrive is the one a window
// that read them from the disk draws.
TEST(ShopShots, TheShopsPicturesShowOnceItsAtlasArrives) {
  gles_test::OffscreenGl& gl = gles_test::shared_offscreen_gl(1920, 1920);
  if (!gl.failure().empty()) NUMBOX_MISSING() << "no offscreen GLES 3: " << gl.failure();
  constexpr int w = 540, h = 960;
  shop_tests::ShopWorld s(25, 40, [](testing_support::TestWorld& t) {
    t.saved().set(numbox::keys::kHaveItem(1), 1);
    t.saved().set(numbox::keys::kSelectTileID, 1);
  });
  ASSERT_TRUE(s.ready);
  s.w.world().set_screen_size({w, h});
  s.w.run(2.0);

  const std::string json = NUMBOX_ASSETS_DIR "/shop_atlas.json",
                    png = NUMBOX_ASSETS_DIR "/shop_atlas.png";
  std::set<std::string> on_the_way = {json, png};
  gles::set_file_reader([&on_the_way](const std::string& path, std::string& out) {
    if (on_the_way.count(path) != 0) return false;
    std::ifstream in(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    out = bytes.str();
    return static_cast<bool>(in);
  });
  std::vector<std::string> asked;
  gles::Renderer page;
  ASSERT_TRUE(page.init(NUMBOX_ASSETS_DIR, s.w.log()));
  page.fetch_later_files_with([&asked](const std::string& path) { asked.push_back(path); });
  page.draw(s.w.world(), w, h);
  const std::vector<engine::Color> waiting = frame_of(gl, w, h);
  page.draw(s.w.world(), w, h);
  EXPECT_EQ(asked, (std::vector<std::string>{json, png}));

  std::vector<engine::Sprite*> shop_pictures;
  for (std::size_t i = 0; i < s.controller()->m_lItems.size(); ++i) {
    numbox::ShopItemScript& item = s.item(static_cast<int>(i));
    shop_pictures.push_back(item.m_sprIcon);
    shop_pictures.push_back(item.m_sprFrame);
    shop_pictures.push_back(item.DeemBtn->find_child("Lock")->get<engine::Sprite>());
  }
  for (engine::Sprite* p : shop_pictures) p->set_enabled(false);
  page.draw(s.w.world(), w, h);
  EXPECT_EQ(differing(waiting, frame_of(gl, w, h)), 0);
  for (engine::Sprite* p : shop_pictures) p->set_enabled(true);

  on_the_way.clear();
  page.draw(s.w.world(), w, h);
  const std::vector<engine::Color> arrived = frame_of(gl, w, h);
  EXPECT_EQ(asked.size(), 2u);
  EXPECT_GT(brightness(under(gl, s.w.world(), s.item(1).m_sprIcon->object())), 0.45f);
  gles::set_file_reader(nullptr);

  gles::Renderer window;
  ASSERT_TRUE(window.init(NUMBOX_ASSETS_DIR, s.w.log()));
  window.draw(s.w.world(), w, h);
  const std::vector<engine::Color> from_disk = frame_of(gl, w, h);
  EXPECT_EQ(differing(arrived, from_disk), 0);
  EXPECT_GT(differing(waiting, from_disk), 11 * 1000) << "every icon shows";
  EXPECT_FALSE(s.w.log().contains(platform::LogLevel::Error, "Renderer"));
}

TEST(ShopShots, EachSkinDressesTheBoardItsOwnWayUnderNumbersThatRead) {
  const std::string dir = testing_support::shot_folder("NUMBOX_WINDOW_SHOTS_SHOTS");
  gles_test::OffscreenGl& gl = gles_test::shared_offscreen_gl(1920, 1920);
  if (!gl.failure().empty()) NUMBOX_MISSING() << "no offscreen GLES 3: " << gl.failure();
  std::vector<engine::Color> plus_looks;
  for (int skin : {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10}) {
    testing_support::TestWorldOptions o;
    o.assets_dir = NUMBOX_ASSETS_DIR;
    testing_support::TestWorld w(o);
    ASSERT_TRUE(around::stage_ready(w));
    w.saved().set(numbox::keys::kSelectTileID, skin);
    w.saved().set(numbox::keys::kCurStage, 21);
    w.saved().set(numbox::keys::kTutoLevel, 1);
    ASSERT_TRUE(around::leave_for_next_stage(w, [&] { w.world().load_scene("ProtoType"); }));
    w.world().set_screen_size({540, 960});
    w.run(2.0);
    window_shots::WorldShot shot(gl, w.log());
    ASSERT_TRUE(shot.ok());
    shot.take(w.world(), 540, 960);
    engine::GameObject* plus = nullptr;
    for (engine::GameObject* b : w.world().find_with_tag("Plus")) {
      if (b->get<engine::MeshRenderer>() != nullptr) plus = b;
    }
    ASSERT_NE(plus, nullptr);
    // Beside the middle, where the number does not sit.
    engine::Vec3 p =
        w.world()
            .camera_for_layer(plus->layer())
            ->world_to_screen(plus->world_position() + engine::Vec3{0.3f, 0.16f, 0.28f});
    plus_looks.push_back(gl.at(static_cast<int>(p.x), static_cast<int>(p.y)));
    // The drawn face just above and below a Plus or Minus number (clear of the corner marks),
    // against the colour the skin gives that number: 3 : 1 at least, the measure for large text.
    for (const char* tag : {"Plus", "Minus"}) {
      // Each number is a label of its own, bearing its box's tag.
      const engine::Label* number = nullptr;
      for (engine::GameObject* l : w.world().find_with_tag(tag)) {
        if (number == nullptr) number = l->get<engine::Label>();
      }
      ASSERT_NE(number, nullptr) << tag;
      for (engine::GameObject* b : w.world().find_with_tag(tag)) {
        if (b->get<engine::MeshRenderer>() == nullptr) continue;
        engine::Color face{0, 0, 0, 1};
        for (const float side : {-0.22f, 0.22f}) {
          const engine::Vec3 q =
              w.world()
                  .camera_for_layer(b->layer())
                  ->world_to_screen(b->world_position() + engine::Vec3{0, 0.16f, side});
          const engine::Color c = gl.at(static_cast<int>(q.x), static_cast<int>(q.y));
          face.r += c.r / 2, face.g += c.g / 2, face.b += c.b / 2;
        }
        EXPECT_GE(testing_support::contrast(face, number->color()), 3.0f)
            << "skin " << skin << ", a " << tag << " number";
      }
    }
    if (!dir.empty()) shot.write(dir + "/board_skin" + std::to_string(skin));
  }
  for (std::size_t i = 1; i < plus_looks.size(); ++i) {
    EXPECT_NE(plus_looks[i], plus_looks[0]) << "skin " << i << " looks like the plain one";
  }
}

}  // namespace

#endif
