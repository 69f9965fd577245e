// Draws a hand-built board and HUD offscreen through the real renderer and probes pixels.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "backends/gles/renderer.h"
#include "engine/mask_effect.h"
#include "engine/ui/layout.h"
#include "tests/gles/offscreen_gl.h"
#include "tests/gles/scene_fixture.h"
#include "tests/support/missing.h"
#include "tests/support/scratch_dir.h"
#include "tests/support/shot_png.h"
#include "tests/support/test_world.h"

namespace {

using engine::Color;

constexpr int kWidth = 270, kHeight = 480;

bool near(Color a, Color b, float tolerance) {
  return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance &&
         std::abs(a.b - b.b) <= tolerance;
}

std::string describe(Color c) {
  return "(" + std::to_string(c.r) + ", " + std::to_string(c.g) + ", " + std::to_string(c.b) + ")";
}

class OffscreenRender : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!gl.failure().empty()) NUMBOX_MISSING() << "no offscreen GLES 3: " << gl.failure();
    host.world().set_screen_size({kWidth, kHeight});
    ok = renderer.init(NUMBOX_ASSETS_DIR, host.log());
  }

  void draw(const char* shot_name) {
    renderer.draw(host.world(), kWidth, kHeight);
    gl.read();
    // For a look at what was drawn: NUMBOX_GLES_SHOTS=/some/dir.
    const std::string dir = testing_support::shot_folder("NUMBOX_GLES_SHOTS");
    if (!dir.empty()) {
      testing_support::write_png(dir + "/" + shot_name + ".png", kWidth, kHeight,
                                 [this](int x, int y) { return gl.at(x, y); });
    }
  }

  // The pixel where a box's top face is seen.
  Color box_top(const engine::GameObject& box) {
    const engine::Vec3 s =
        scene.board->world_to_screen(box.world_position() + engine::Vec3{0, 0.43f, 0});
    return gl.at(static_cast<int>(s.x), static_cast<int>(s.y));
  }

  gles_test::OffscreenGl& gl = gles_test::shared_offscreen_gl(kWidth, kHeight);
  testing_support::TestWorld host{[] {
    testing_support::TestWorldOptions o;
    o.register_game = false;
    return o;
  }()};
  gles_test::SceneFixture scene{host.world()};
  gles::Renderer renderer;
  bool ok = false;
};

TEST_F(OffscreenRender, BoxesShowInTheirColoursWhereTheBoardCameraPutsThem) {
  ASSERT_TRUE(ok) << "the generated assets load";
  draw("boxes");
  // Tops face the light: close to their colour, a little darker at most.
  struct Case {
    const engine::GameObject* box;
    Color color;
  };
  for (const Case& c :
       {Case{scene.centre_box, gles_test::kOrange}, Case{scene.right_box, gles_test::kBlue},
        Case{scene.upper_box, gles_test::kGreen}}) {
    const Color seen = box_top(*c.box);
    EXPECT_TRUE(near(seen, c.color, 0.1f)) << c.box->name() << " top is " << describe(seen);
  }
  // Growing x is screen-right, growing z is screen-up.
  const engine::Vec3 centre = scene.board->world_to_screen(scene.centre_box->world_position());
  EXPECT_GT(scene.board->world_to_screen(scene.right_box->world_position()).x, centre.x + 40);
  EXPECT_GT(scene.board->world_to_screen(scene.upper_box->world_position()).y, centre.y + 40);
  // The switched-off box leaves the background, which runs a little deeper towards the bottom.
  const Color hidden = box_top(*scene.hidden_box);
  EXPECT_TRUE(near(hidden, gles_test::kBackground, 0.12f)) << describe(hidden);
  EXPECT_GT(gl.at(kWidth / 2, kHeight - 2).b, gl.at(kWidth / 2, 1).b + 0.05f);
}

TEST_F(OffscreenRender, MaterialPicturesLieOnTheBoardTheRightWayUp) {
  ASSERT_TRUE(ok);
  draw("door_mark");
  // Points of the 128-pixel door picture: its deep sill runs along the bottom, wider than the
  // arch; turned upside down the same place would be clear, beside the arch's round top.
  const float size = 1.2f;
  auto seen = [&](float px, float py) {
    const engine::Vec3 local{(px / 128 - 0.5f) * size, 0, (0.5f - py / 128) * size};
    const engine::Vec3 s = scene.board->world_to_screen(scene.door_mark->world_position() + local);
    return gl.at(static_cast<int>(s.x), static_cast<int>(s.y));
  };
  const Color sill = seen(12, 118), leaf = seen(50, 90), mirrored_sill = seen(12, 128 - 118);
  const Color deep{0.18f, 0.49f, 0.2f, 1}, light{0.56f, 0.855f, 0.596f, 1};
  EXPECT_TRUE(near(sill, deep, 0.1f)) << describe(sill);
  EXPECT_TRUE(near(leaf, light, 0.1f)) << describe(leaf);
  EXPECT_TRUE(near(mirrored_sill, gles_test::kBackground, 0.12f)) << describe(mirrored_sill);
  // Outside the door the picture is clear: the background shows through.
  EXPECT_TRUE(near(seen(8, 8), gles_test::kBackground, 0.12f)) << describe(seen(8, 8));
}

// Pictures are painted a few rows a frame behind the first: one first drawn after a frame, a
// few or many (before that painting began, while it goes on, after it painted everything) looks
// as it does drawn at once.
TEST_F(OffscreenRender, APicturePaintedBehindTheFramesLooksAsOnePaintedWhenFirstDrawn) {
  ASSERT_TRUE(ok);
  auto door = [&] {
    std::vector<Color> seen;
    for (int y = 0; y < kHeight; y += 3) {
      for (int x = 0; x < kWidth; x += 3) seen.push_back(gl.at(x, y));
    }
    return seen;
  };
  draw("door_at_once");
  const std::vector<Color> at_once = door();
  for (int frames : {1, 3, 200}) {
    SCOPED_TRACE(frames);
    gles::Renderer later;
    ASSERT_TRUE(later.init(NUMBOX_ASSETS_DIR, host.log()));
    scene.door_mark->set_active(false);
    for (int f = 0; f < frames; ++f) later.draw(host.world(), kWidth, kHeight);
    scene.door_mark->set_active(true);
    later.draw(host.world(), kWidth, kHeight);
    gl.read();
    const std::vector<Color> seen = door();
    int differ = 0;
    for (std::size_t i = 0; i < seen.size(); ++i) differ += !near(seen[i], at_once[i], 0.002f);
    EXPECT_EQ(differ, 0);
  }
}

TEST_F(OffscreenRender, PicturesAndLabelsDrawOverTheBoardWithTheirMarkupColours) {
  ASSERT_TRUE(ok);
  draw("hud");
  // The picture: UI units map to pixels by 480/1920 here.
  const float k = static_cast<float>(kHeight) / 1920.0f;
  const int px = static_cast<int>(kWidth / 2 - 400 * k),
            py = static_cast<int>(kHeight / 2 + 800 * k);
  EXPECT_TRUE(near(gl.at(px, py), {0.9f, 0.1f, 0.1f, 1}, 0.04f)) << describe(gl.at(px, py));

  // The label's box holds ink pixels and markup-red pixels, and little else but background.
  int ink = 0, red = 0;
  const int x0 = static_cast<int>(kWidth / 2 + 0 * k), x1 = static_cast<int>(kWidth / 2 + 500 * k);
  const int y0 = static_cast<int>(kHeight / 2 - 850 * k),
            y1 = static_cast<int>(kHeight / 2 - 550 * k);
  for (int y = y0; y < y1; ++y) {
    for (int x = x0; x < x1; ++x) {
      const Color c = gl.at(x, y);
      if (near(c, {0.239f, 0.239f, 0.239f, 1}, 0.08f)) ++ink;
      if (near(c, {0.922f, 0.196f, 0.196f, 1}, 0.08f)) ++red;
    }
  }
  EXPECT_GT(ink, 200) << "glyph pixels of \"88\"";
  EXPECT_GT(red, 80) << "glyph pixels of the red \"7\"";
  // Strokes, not the glyphs' whole boxes (as a texture of no glyphs would draw them).
  EXPECT_LT(ink + red, (x1 - x0) * (y1 - y0) / 3);
}

// Small text keeps every stroke wherever it falls between pixels: a stroke thinner than a pixel
// once dropped out where it lay evenly across two (a "b" read "o", a "t" two dots). A row of
// 11 px "l"s (each at its own place between pixels) starts at each quarter of a pixel; every
// stem keeps its ink.
TEST_F(OffscreenRender, SmallTextKeepsItsStrokesAtEveryPlaceBetweenPixels) {
  ASSERT_TRUE(ok);
  engine::GameObject& text = scene.label->object();
  scene.label->set_bold(false);
  scene.label->set_font_size(44);  // 11 px lines here
  scene.label->set_text("l l l l l l l l");
  const engine::Vec3 at = text.local_position();
  // The label's box in pixels, and what lies behind it.
  const float k = static_cast<float>(kHeight) / 1920.0f;
  const int x0 = static_cast<int>(kWidth / 2 + 0 * k), x1 = static_cast<int>(kWidth / 2 + 500 * k);
  const int y0 = static_cast<int>(kHeight / 2 - 850 * k),
            y1 = static_cast<int>(kHeight / 2 - 550 * k);
  text.set_active(false);
  draw("small_text_behind");
  std::vector<Color> behind;
  for (int y = y0; y < y1; ++y) {
    for (int x = x0; x < x1; ++x) behind.push_back(gl.at(x, y));
  }
  text.set_active(true);
  for (int quarter = 0; quarter < 4; ++quarter) {
    // A quarter of a pixel to the right each time (a UI unit is a quarter pixel here).
    text.set_local_position(at + engine::Vec3{static_cast<float>(quarter), 0, 0});
    draw("small_text");
    // Each column's ink, then the stems: runs of inked columns.
    std::vector<float> column(static_cast<std::size_t>(x1 - x0), 0.0f);
    for (int y = y0; y < y1; ++y) {
      for (int x = x0; x < x1; ++x) {
        const Color c = gl.at(x, y);
        const Color b = behind[static_cast<std::size_t>((y - y0) * (x1 - x0) + (x - x0))];
        column[static_cast<std::size_t>(x - x0)] +=
            (std::abs(c.r - b.r) + std::abs(c.g - b.g) + std::abs(c.b - b.b)) / 3;
      }
    }
    std::vector<float> stems;
    bool in_stem = false;
    for (float ink : column) {
      if (ink > 0.05f) {
        if (!in_stem) stems.push_back(0);
        stems.back() += ink;
      }
      in_stem = ink > 0.05f;
    }
    ASSERT_EQ(stems.size(), 8u) << "stems apart at quarter " << quarter;
    const auto [least, most] = std::minmax_element(stems.begin(), stems.end());
    EXPECT_GT(*least, 0.75f * *most) << "a stem's ink at quarter " << quarter;
  }
}

// The glyphs' and the pictures' textures come with the first text and picture drawn: shown first
// some frames after the start, they look as ones shown from the first frame.
TEST_F(OffscreenRender, TextAndPicturesFirstShownInALaterFrameLookAsOnesShownFromTheStart) {
  ASSERT_TRUE(ok);
  auto frame = [this] {
    gl.read();
    std::vector<Color> pixels;
    for (int y = 0; y < kHeight; ++y) {
      for (int x = 0; x < kWidth; ++x) pixels.push_back(gl.at(x, y));
    }
    return pixels;
  };
  draw("label_from_start");
  const std::vector<Color> from_start = frame();

  gles::Renderer later;
  ASSERT_TRUE(later.init(NUMBOX_ASSETS_DIR, host.log()));
  const std::vector<engine::GameObject*> later_ones = {&scene.label->object(),
                                                       &scene.picture->object(), scene.door_mark};
  for (engine::GameObject* o : later_ones) o->set_active(false);
  for (int i = 0; i < 2; ++i) later.draw(host.world(), kWidth, kHeight);
  for (engine::GameObject* o : later_ones) o->set_active(true);
  later.draw(host.world(), kWidth, kHeight);
  const std::vector<Color> shown_later = frame();
  int different = 0;
  for (std::size_t i = 0; i < from_start.size(); ++i) {
    different += !near(from_start[i], shown_later[i], 0.01f);
  }
  EXPECT_EQ(different, 0);
}

TEST_F(OffscreenRender, FullScreenFadeCoversEverythingAndBlendsAsItsAlphaFalls) {
  ASSERT_TRUE(ok);
  scene.fade->object().set_active(true);
  draw("fade_full");
  const Color fade{0.2f, 0.3f, 0.4f, 1};
  for (auto [x, y] :
       {std::pair{0, 0}, std::pair{kWidth - 1, kHeight - 1}, std::pair{kWidth / 2, kHeight / 2}}) {
    EXPECT_TRUE(near(gl.at(x, y), fade, 0.02f)) << x << "," << y << " " << describe(gl.at(x, y));
  }
  scene.fade->set_alpha(0.5f);
  draw("fade_half");
  const Color seen = box_top(*scene.centre_box);
  const Color half{(fade.r + gles_test::kOrange.r) / 2, (fade.g + gles_test::kOrange.g) / 2,
                   (fade.b + gles_test::kOrange.b) / 2, 1};
  EXPECT_TRUE(near(seen, half, 0.08f)) << describe(seen);
  scene.fade->set_alpha(0);
  draw("fade_done");
  EXPECT_TRUE(near(box_top(*scene.centre_box), gles_test::kOrange, 0.1f));
}

TEST_F(OffscreenRender, MissingFontsAreReportedAndTheBoardAndPicturesStillDraw) {
  ScratchDir dir;
  gles::Renderer bare;
  EXPECT_FALSE(bare.init(dir.path().string(), host.log()));
  EXPECT_TRUE(host.log().contains(platform::LogLevel::Error,
                                  "no font at " + dir.file("font_base_regular.ttf")));

  bare.draw(host.world(), kWidth, kHeight);
  gl.read();
  EXPECT_TRUE(near(box_top(*scene.centre_box), gles_test::kOrange, 0.1f));
  // The pictures are painted, not read: the picture shows; the label is left out.
  const float k = static_cast<float>(kHeight) / 1920.0f;
  EXPECT_TRUE(
      near(gl.at(static_cast<int>(kWidth / 2 - 400 * k), static_cast<int>(kHeight / 2 + 800 * k)),
           {0.9f, 0.1f, 0.1f, 1}, 0.04f));
}

TEST_F(OffscreenRender, ADamagedLaterAtlasIsReportedOnceAndOnlyItsPicturesAreLeftOut) {
  ScratchDir dir;
  for (const char* name : {"font_base_regular.ttf", "font_base_bold.ttf", "shop_atlas.png"}) {
    std::filesystem::copy_file(std::filesystem::path(NUMBOX_ASSETS_DIR) / name, dir.file(name));
  }
  std::ofstream(dir.file("shop_atlas.json")) << R"({"width":1024,"pictures":)";
  gles::Renderer renderer_of_dir;
  ASSERT_TRUE(renderer_of_dir.init(dir.path().string(), host.log()));
  // A lock where the red picture is: the red stays in sight, nothing covers it.
  engine::GameObject& lock = host.world().create("Lock", &scene.picture->object());
  lock.set_layer(engine::kUiLayer);
  auto& lock_picture = lock.add<engine::Sprite>();
  lock_picture.set_picture("icon_lock");
  lock_picture.set_size({160, 160});
  lock_picture.set_depth(5);
  for (int frame = 0; frame < 3; ++frame) renderer_of_dir.draw(host.world(), kWidth, kHeight);
  gl.read();
  int reports = 0;
  for (const auto& line : host.log().lines()) {
    reports += line.text.find("shop_atlas") != std::string::npos;
  }
  EXPECT_EQ(reports, 1);
  EXPECT_TRUE(host.log().contains(platform::LogLevel::Error,
                                  "picture atlas " + dir.file("shop_atlas.json") + " is damaged"));
  const float k = static_cast<float>(kHeight) / 1920.0f;
  EXPECT_TRUE(
      near(gl.at(static_cast<int>(kWidth / 2 - 400 * k), static_cast<int>(kHeight / 2 + 800 * k)),
           {0.9f, 0.1f, 0.1f, 1}, 0.04f));
  EXPECT_TRUE(near(box_top(*scene.centre_box), gles_test::kOrange, 0.1f));
}

// A window that keeps its pixels between frames gets each frame drawn only where it changed:
// through every kind of change the frame is, pixel for pixel, the one drawn whole, and a pixel
// far from the change is not drawn again.
TEST_F(OffscreenRender, AFrameDrawnOnlyWhereItChangedIsTheFrameDrawnWhole) {
  ASSERT_TRUE(ok);
  gles::Renderer whole;
  ASSERT_TRUE(whole.init(NUMBOX_ASSETS_DIR, host.log()));
  renderer.set_frames_kept(true);
  scene.ui->object().add<engine::MaskEffect>();
  engine::GameObject& centre = *scene.centre_box;
  struct Step {
    const char* what;
    std::function<void()> change;
    bool far_stays = true;  // the top right corner, far from every change, is not drawn again
  };
  const Step steps[] = {
      {"nothing", [] {}},
      {"a box moves half a cell",
       [&] {
         centre.set_local_position({1.5f, 0, 1});
       }},
      {"it turns and shrinks",
       [&] {
         centre.set_local_rotation({0, 30, 0});
         centre.set_local_scale({0.7f, 0.7f, 0.7f});
       }},
      {"a box goes, another comes",
       [&] {
         scene.right_box->set_active(false);
         scene.hidden_box->set_active(true);
       }},
      {"the label's number changes", [&] { scene.label->set_text("12"); }},
      {"the picture fades", [&] { scene.picture->set_alpha(0.4f); }},
      {"the fade comes in",
       [&] {
         scene.fade->object().set_active(true);
         scene.fade->set_alpha(0.5f);
       },
       false},
      {"a box moves under the fade",
       [&] {
         centre.set_local_position({0.5f, 0, 1});
       }},
      {"the camera moves",
       [&] {
         scene.board->object().set_local_position({0, 1, 0});
       },
       false},
  };
  std::vector<Color> kept(static_cast<std::size_t>(kWidth) * kHeight);
  renderer.draw(host.world(), kWidth, kHeight);
  const int far_x = kWidth - 2, far_y = kHeight - 2;
  const Color marker{0, 1, 1, 1};
  for (const Step& step : steps) {
    SCOPED_TRACE(step.what);
    step.change();
    // A mark where nothing changes: a pixel drawn again loses it.
    glEnable(GL_SCISSOR_TEST);
    glScissor(far_x, far_y, 1, 1);
    glClearColor(marker.r, marker.g, marker.b, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    glDisable(GL_SCISSOR_TEST);
    renderer.draw(host.world(), kWidth, kHeight);
    gl.read();
    EXPECT_EQ(near(gl.at(far_x, far_y), marker, 0.01f), step.far_stays);
    for (int y = 0; y < kHeight; ++y) {
      for (int x = 0; x < kWidth; ++x) kept[static_cast<std::size_t>(y * kWidth + x)] = gl.at(x, y);
    }
    // The mark is not part of the frame.
    kept[static_cast<std::size_t>(far_y * kWidth + far_x)] = Color{};
    whole.draw(host.world(), kWidth, kHeight);
    gl.read();
    int different = 0;
    for (int y = 0; y < kHeight; ++y) {
      for (int x = 0; x < kWidth; ++x) {
        if (x == far_x && y == far_y) continue;
        const Color a = kept[static_cast<std::size_t>(y * kWidth + x)], b = gl.at(x, y);
        different += a.r != b.r || a.g != b.g || a.b != b.b;
      }
    }
    EXPECT_EQ(different, 0);
  }
}

}  // namespace
