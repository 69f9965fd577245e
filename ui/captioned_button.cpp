#include "ui/captioned_button.h"

#include "engine/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "ui/localization_ui_label.h"
#include "ui/ui_factory.h"

namespace numbox::ui {

engine::Button& captioned_button(engine::World& world, engine::GameObject* parent, std::string name,
                                 std::string picture, engine::Vec2 size, engine::Vec2 offset,
                                 std::string text_key, engine::Color tint) {
  // The key stands as the caption until the label's first frame looks its text up.
  engine::Button& b =
      button(world, parent, std::move(name), std::move(picture), size, offset, text_key, tint);
  if (engine::GameObject* caption = b.object().find_child("Caption")) {
    if (auto* l = caption->get<engine::Label>()) localize(*l, std::move(text_key));
  }
  return b;
}

void caption_box(engine::Button& button, engine::Vec2 size) {
  if (engine::GameObject* caption = button.object().find_child("Caption")) {
    if (auto* l = caption->get<engine::Label>()) l->set_size(size);
  }
}

}  // namespace numbox::ui
