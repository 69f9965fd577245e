/*
 * Fills a world with a fixed scene whose positions and colours the render tests probe by number.
 * Board objects are seen by one camera and UI objects by another, split by layer through the
 * culling masks. The world is borrowed, and the pointers kept here refer to objects it created.
 */
#include "tests/gles/scene_fixture.h"

#include <cmath>

#include "engine/ui/layout.h"

namespace gles_test {

// Half of the 0.86 edge is the 0.43 that the render test adds to reach a box's top face.
engine::GameObject& add_box(engine::World& world, const char* name, engine::Vec3 at,
                            engine::Color color) {
  engine::GameObject& box = world.create(name);
  box.set_local_position(at);
  auto& mesh = box.add<engine::MeshRenderer>();
  mesh.size = {0.86f, 0.86f, 0.86f};
  mesh.set_color(color);
  return box;
}

SceneFixture::SceneFixture(engine::World& w) : world(w) {
  engine::GameObject& holder = world.create("CamPos");
  holder.set_local_position({1, 0, 1});
  engine::GameObject& eye = world.create("Main Camera", &holder);
  const float tilt = 72;
  eye.set_local_rotation({tilt, 0, 0});
  const float r = tilt * engine::kDegToRad;
  // Backs the camera 20 units off along its own line of sight, about 19.02 up and 6.18 towards
  // smaller z, so the holder's point (1, 0, 1) falls mid-screen.
  eye.set_local_position({0, 20.0f * std::sin(r), -20.0f * std::cos(r)});
  board = &eye.add<engine::Camera>();
  board->orthographic_size = 3;
  board->culling_mask = 1u << 0;
  board->clear_color = true;
  board->background = kBackground;

  centre_box = &add_box(world, "Centre", {1, 0, 1}, kOrange);
  right_box = &add_box(world, "Right", {2.5f, 0, 1}, kBlue);
  upper_box = &add_box(world, "Upper", {1, 0, 2.5f}, kGreen);
  hidden_box = &add_box(world, "Hidden", {2.5f, 0, 2.5f}, kBlue);
  // Its place, right of and above the centre box, must show plain background.
  hidden_box->set_active(false);

  door_mark = &world.create("DoorMark");
  door_mark->set_local_position({-0.1f, 0, -0.6f});
  auto& mark = door_mark->add<engine::MeshRenderer>();
  mark.shape = engine::MeshShape::Quad;
  mark.size = {1.2f, 0, 1.2f};
  mark.set_color({1, 1, 1, 1});
  mark.set_texture("icon_door", {0, 0}, {1, 1});

  engine::GameObject& ui_eye = world.create("UI Camera");
  ui_eye.set_layer(engine::kUiLayer);
  ui = &ui_eye.add<engine::Camera>();
  ui->orthographic_size = engine::kUiHeight * 0.5f;
  ui->culling_mask = 1u << engine::kUiLayer;
  ui->depth = 1;

  engine::GameObject& pic = world.create("Picture");
  pic.set_layer(engine::kUiLayer);
  // On a 270x480 frame a UI unit is a quarter pixel, so the centre lands at pixel (35, 440).
  pic.set_local_position({-400, 800, 0});
  picture = &pic.add<engine::Sprite>();
  picture->set_picture("white");
  picture->set_size({160, 160});
  picture->set_color({0.9f, 0.1f, 0.1f, 1});

  engine::GameObject& text = world.create("Label");
  text.set_layer(engine::kUiLayer);
  // With the size below, the box spans x 0 to 500 and y -850 to -550, the area the render test
  // scans for ink and red.
  text.set_local_position({250, -700, 0});
  label = &text.add<engine::Label>();
  label->set_size({500, 300});
  label->set_font_size(260);
  label->set_bold(true);
  label->set_color({0.239f, 0.239f, 0.239f, 1});
  label->set_text("88[EB3232]7[-]");

  engine::GameObject& f = world.create("Fade");
  f.set_layer(engine::kUiLayer);
  fade = &f.add<engine::Sprite>();
  fade->set_picture("white");
  fade->full_screen = true;
  fade->set_depth(100);
  fade->set_color({0.2f, 0.3f, 0.4f, 1});
  f.set_active(false);
}

}  // namespace gles_test
