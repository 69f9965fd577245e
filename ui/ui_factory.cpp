/*
 * Builds UI objects in code and hands back references to the parts a screen goes on to configure.
 * The makers rest on node, which creates the object on the UI layer, and screen_camera draws that
 * layer alone. button combines picture and label, and resize_button later finds the same pieces by
 * component and by child name. Draw depths are not set while building: stack assigns them in one
 * walk over a finished tree, so objects added afterwards need another call.
 */
#include "ui/ui_factory.h"

#include <algorithm>

#include "base/pictures.h"
#include "engine/camera.h"
#include "engine/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/focus.h"
#include "engine/ui/grid.h"
#include "engine/ui/label.h"
#include "engine/ui/layout.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/sprite.h"
#include "engine/world.h"
#include "ui/window_entrance.h"

namespace numbox::ui {

engine::GameObject& node(engine::World& world, engine::GameObject* parent, std::string name,
                         engine::Vec2 offset, const engine::Vec2* anchor) {
  engine::GameObject& o = world.create(std::move(name), parent);
  o.set_layer(engine::kUiLayer);
  o.set_local_position({offset.x, offset.y, 0});
  // Without an anchor the offset is a plain position under the parent; with one, the same offset
  // is also given to the anchor component.
  if (anchor != nullptr) o.add<engine::UiAnchor>(*anchor, offset);
  return o;
}

engine::GameObject& anchored(engine::World& world, engine::GameObject* parent, std::string name,
                             engine::Vec2 anchor, engine::Vec2 offset) {
  return node(world, parent, std::move(name), offset, &anchor);
}

ScrollGrid scroll_grid(engine::World& world, engine::GameObject& list, engine::Vec2 view_size,
                       engine::Vec2 cell, int columns) {
  auto& view = list.add<engine::ScrollView>();
  view.set_size(view_size);
  engine::GameObject& content = node(world, &list, "Content");
  view.content = content.id();
  // Half the view less half a cell puts the first row's centre just under the top edge: a view 800
  // high with cells 200 high gives y = 400 - 100 = 300.
  engine::GameObject& cells =
      node(world, &content, "Grid", {0, view_size.y * 0.5f - cell.y * 0.5f});
  auto& grid = cells.add<engine::Grid>();
  grid.columns = columns;
  grid.cell = cell;
  return {view, cells, grid};
}

engine::Camera& screen_camera(engine::World& world, int depth, bool clears) {
  engine::GameObject& eye = world.create("UI Camera");
  eye.set_layer(engine::kUiLayer);
  auto& camera = eye.add<engine::Camera>();
  // The orthographic size is half the visible height, hence half the reference height.
  camera.orthographic_size = engine::kUiHeight * 0.5f;
  camera.culling_mask = 1u << engine::kUiLayer;
  camera.depth = depth;
  camera.clear_color = clears;
  // A phone taller than 9:16 shows more height, as the anchors of the controls expect.
  eye.add<engine::UiCameraFit>();
  return camera;
}

engine::Label& label(engine::World& world, engine::GameObject* parent, std::string name,
                     std::string text, float font_size, engine::Vec2 offset, engine::Vec2 size) {
  engine::GameObject& o = node(world, parent, std::move(name), offset);
  auto& l = o.add<engine::Label>();
  l.set_font_size(font_size);
  // A height of zero or less asks for one line's room: font size 40 gives 50.
  l.set_size({size.x, size.y > 0 ? size.y : font_size * 1.25f});
  l.set_color(kInk);
  l.set_text(std::move(text));
  return l;
}

engine::Sprite& picture(engine::World& world, engine::GameObject* parent, std::string name,
                        std::string picture, engine::Vec2 size, engine::Vec2 offset,
                        engine::Color tint) {
  engine::GameObject& o = node(world, parent, std::move(name), offset);
  auto& s = o.add<engine::Sprite>();
  s.set_picture(std::move(picture));
  s.set_size(size);
  s.set_color(tint);
  return s;
}

engine::GameObject& window(engine::World& world, engine::GameObject* parent, std::string name,
                           Dimmed dimmed) {
  engine::GameObject& root = node(world, parent, std::move(name));
  root.add<engine::Widget>().set_color({0, 0, 0, 0});
  root.add<WindowEntrance>();
  root.add<engine::FocusTrap>();
  if (dimmed == Dimmed::Yes) {
    picture(world, &root, "Dim", pictures::kWhite, {0, 0}, {0, 0}, kDim).full_screen = true;
  }
  return root;
}

engine::Vec2 caption_box(engine::Vec2 button) {
  // The margin comes from the height: a 300 by 100 face leaves 300 - 36 = 264. The floor of half
  // the width takes over on tall, narrow faces: 120 by 200 would leave 48, so 60 is used.
  return {std::max(button.x * 0.5f, button.x - button.y * 0.36f), button.y};
}

engine::Button& button(engine::World& world, engine::GameObject* parent, std::string name,
                       std::string picture, engine::Vec2 size, engine::Vec2 offset,
                       std::string caption, engine::Color tint) {
  engine::Sprite& face =
      ui::picture(world, parent, std::move(name), std::move(picture), size, offset, tint);
  auto& b = face.object().add<engine::Button>();
  b.set_size(size);
  // The press area is a widget of its own on the same object as the sprite; it is made transparent
  // so that only the picture shows.
  b.set_color({0, 0, 0, 0});
  if (!caption.empty()) {
    // The child's name and the 0.42 share of the height are repeated in resize_button; change them
    // in both places, or a resized button loses its caption or its proportions.
    engine::Label& text = label(world, &face.object(), "Caption", std::move(caption),
                                size.y * 0.42f, {0, 0}, caption_box(size));
    text.set_bold(true);
    text.set_color(kCaptionInk);
  }
  return b;
}

// Each piece is looked up and skipped when absent, so a button made without a caption resizes too.
void resize_button(engine::GameObject& button, engine::Vec2 size) {
  if (auto* face = button.get<engine::Sprite>()) face->set_size(size);
  if (auto* press = button.get<engine::Button>()) press->set_size(size);
  if (engine::GameObject* caption = button.find_child("Caption")) {
    if (auto* l = caption->get<engine::Label>()) {
      l->set_size(caption_box(size));
      l->set_font_size(size.y * 0.42f);
    }
  }
}

// Widgets on one object share a depth, and an object without widgets still uses one up. From base
// 10, a root whose first child has a child of its own gets 10, 11 and 12, the second child 13, and
// 14 is returned for the next tree.
int stack(engine::GameObject& root, int base) {
  for (const auto& b : root.behaviours()) {
    if (auto* w = engine::kind_cast<engine::Widget>(b.get())) w->set_depth(base);
  }
  ++base;
  for (engine::GameObject* child : root.children()) base = stack(*child, base);
  return base;
}

}  // namespace numbox::ui
