// The look of the boxes in the chosen skin: fill colour or skin texture, the texture cell of each
// kind, the number colours, and the random texture shift.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/mesh.h"
#include "engine/ui/label.h"
#include "shop/box_palette.h"
#include "shop/text_color_setting.h"
#include "shop/vorn_shader_color_set.h"
#include "shop/vornuvoffset.h"
#include "tests/shop/shop_world.h"

namespace {

using numbox::keys::kSelectTileID;

// The shipped game with a texture resource for skin 2 only, on the stage screen in `skin`.
struct Dressed {
  explicit Dressed(int skin) : w(options()) {
    ready = around::stage_ready(w);
    if (!ready) return;
    w.saved().set(kSelectTileID, skin);
    w.saved().set(numbox::keys::kCurStage, 7);  // a board with every kind (a Minus box too)
    ready = around::leave_for_next_stage(w, [&] { w.world().load_scene("ProtoType"); });
    w.run(0.5);  // the number labels come 0.1 s after their boxes
  }
  testing_support::TestWorldOptions options() {
    std::filesystem::create_directories(assets.path() / "Textures");
    std::ofstream(assets.file("Textures/tx_tileset2.png")) << "a picture";
    testing_support::TestWorldOptions o;
    o.assets_dir = assets.path().string();
    return o;
  }
  // The box of `tag` on the board (not its number label).
  const engine::Material& material(const std::string& tag) {
    for (engine::GameObject* o : w.world().find_with_tag(tag)) {
      if (auto* m = o->get<engine::MeshRenderer>()) return m->material();
    }
    ADD_FAILURE() << "no " << tag << " box";
    static engine::Material none;
    return none;
  }
  engine::Color number(const std::string& tag) {
    for (engine::GameObject* o : w.world().find_with_tag(tag)) {
      if (o->get<numbox::TextColorSetting>() == nullptr) continue;
      if (auto* l = o->get_in_children<engine::Label>()) return l->color();
    }
    ADD_FAILURE() << "no " << tag << " number";
    return {};
  }
  ScratchDir assets;
  testing_support::TestWorld w;
  bool ready = false;
};

const engine::Vec2 kCells[4] = {{0, 0.5f}, {0.5f, 0}, {0.5f, 0.5f}, {0, 0}};
const char* const kTags[4] = {"Player", "Door", "Plus", "Minus"};

TEST(Theming, EveryKindTakesItsCellAndItsColourOrTheSkinTexture) {
  struct Case {
    int skin;
    const char* texture;  // empty: none
    bool palette_fill;
  } cases[] = {
      {0, "", true},
      {2, "Textures/tx_tileset2", false},
      {3, "", false},  // no such texture resource: the material's own white shows
  };
  for (const Case& c : cases) {
    Dressed d(c.skin);
    ASSERT_TRUE(d.ready) << c.skin;
    const numbox::Palette p = numbox::box_palette(d.w.world());
    const engine::Color fills[4] = {p.ColorPlayer, p.ColorDoor, p.ColorPlus, p.ColorMinus};
    for (int k = 0; k < 4; ++k) {
      const engine::Material& m = d.material(kTags[k]);
      EXPECT_EQ(m.texture, c.texture) << c.skin << " " << kTags[k];
      EXPECT_EQ(m.texture_offset, kCells[k]) << c.skin << " " << kTags[k];
      EXPECT_EQ(m.texture_scale, (engine::Vec2{0.5f, 0.5f})) << "a quarter of the texture";
      const engine::Color fill = c.palette_fill ? fills[k] : engine::Color{1, 1, 1, 1};
      EXPECT_EQ(m.color, fill) << c.skin << " " << kTags[k];
    }
  }
}

// The page fetches a skin's texture when a board first asks for it: the boxes take it the frame
// it is there.
TEST(Theming, ASkinTextureThatComesLateGoesOnTheBoxesWhenItArrives) {
  Dressed d(3);
  ASSERT_TRUE(d.ready);
  EXPECT_EQ(d.material("Plus").texture, "");
  std::ofstream(d.assets.file("Textures/tx_tileset3.png")) << "a picture";
  d.w.run(0.1);
  for (int k = 0; k < 4; ++k) {
    EXPECT_EQ(d.material(kTags[k]).texture, "Textures/tx_tileset3") << kTags[k];
    EXPECT_EQ(d.material(kTags[k]).texture_offset, kCells[k]) << kTags[k];
  }
}

TEST(Theming, LaterSkinsWritePlusAndMinusNumbersInTheFloorColour) {
  for (int skin : {0, 1, 2}) {
    Dressed d(skin);
    ASSERT_TRUE(d.ready) << skin;
    const numbox::Palette p = numbox::box_palette(d.w.world());
    const bool basic = skin <= 1;
    EXPECT_EQ(d.number("Player"), p.TextColorPlayer) << skin;
    EXPECT_EQ(d.number("Door"), p.TextColorDoor) << skin;
    EXPECT_EQ(d.number("Plus"), basic ? p.TextColorPlus : p.ColorFloor) << skin;
    EXPECT_EQ(d.number("Minus"), basic ? p.TextColorMinus : p.ColorFloor) << skin;
  }
}

// A box made by hand on the stage screen, with the tag and skin given.
struct Piece {
  Piece(Dressed& d, const std::string& tag) {
    engine::GameObject& o = d.w.world().create("Piece");
    o.set_tag(tag);
    mesh = &o.add<engine::MeshRenderer>();
    mesh->set_texture("before", {0.2f, 0.3f}, {0.5f, 0.5f});
    o.add<numbox::VornShaderColorSet>().cubeRender = mesh;
    d.w.run(1.0 / 60);
  }
  engine::MeshRenderer* mesh = nullptr;
};

TEST(Theming, AFloorOrAnUnknownKindKeepsItsOffset) {
  {
    Dressed plain(0);
    ASSERT_TRUE(plain.ready);
    const Piece floor(plain, "Floor"), odd(plain, "Wall");
    EXPECT_EQ(floor.mesh->material().color, numbox::box_palette(plain.w.world()).ColorFloor);
    EXPECT_EQ(odd.mesh->material().color, (engine::Color{253, 188, 134, 1})) << "the fallback";
    for (const Piece* piece : {&floor, &odd}) {
      EXPECT_EQ(piece->mesh->material().texture, "");
      EXPECT_EQ(piece->mesh->material().texture_offset, (engine::Vec2{0.2f, 0.3f}));
    }
  }
  Dressed stone(2);  // a game of its own, with its own single instances
  ASSERT_TRUE(stone.ready);
  const Piece textured(stone, "Floor");
  EXPECT_EQ(textured.mesh->material().texture, "Textures/tx_tileset2");
  EXPECT_EQ(textured.mesh->material().texture_offset, (engine::Vec2{0.2f, 0.3f}));
}

TEST(Theming, TheTextureShiftIsDrawnWithinItsBounds) {
  Dressed d(0);
  ASSERT_TRUE(d.ready);
  auto shift = [&](int x1, int x2, int y1, int y2) {
    engine::GameObject& o = d.w.world().create("Shifted");
    auto& mesh = o.add<engine::MeshRenderer>();
    auto& v = o.add<numbox::Vornuvoffset>();
    v.x1 = x1, v.x2 = x2, v.y1 = y1, v.y2 = y2;
    d.w.run(1.0 / 60);
    EXPECT_EQ(mesh.material().texture_offset, (engine::Vec2{v.x, v.y}));
    return engine::Vec2{v.x, v.y};
  };
  EXPECT_EQ(shift(25, 25, 25, 25), (engine::Vec2{0.25f, 0.25f}));
  bool low = false, high = false;
  for (int i = 0; i < 60; ++i) {
    const engine::Vec2 s = shift(10, 13, 0, 0);
    EXPECT_TRUE(s.x > 0.099f && s.x < 0.121f) << s.x << ": 13 itself is never drawn";
    low |= s.x < 0.101f;
    high |= s.x > 0.119f;
  }
  EXPECT_TRUE(low && high);
}

}  // namespace
