/*
 * Builds two kinds of button on the shared button factory and ties each caption to a text key
 * through localize, so callers pass keys and not finished words. One reuses the caption the
 * factory makes, the other adds its own icon and word as children of the disc.
 */
#include "ui/captioned_button.h"

#include "base/pictures.h"
#include "engine/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "ui/localization_ui_label.h"
#include "ui/ui_factory.h"

namespace numbox::ui {

engine::Button& captioned_button(engine::World& world, engine::GameObject* parent, std::string name,
                                 std::string picture, engine::Vec2 size, engine::Vec2 offset,
                                 std::string text_key, engine::Color tint) {
  // A space makes the caption; its text comes from the key as it wakes.
  engine::Button& b =
      button(world, parent, std::move(name), std::move(picture), size, offset, " ", tint);
  if (engine::GameObject* caption = b.object().find_child("Caption")) {
    if (auto* l = caption->get<engine::Label>()) localize(*l, std::move(text_key));
  }
  return b;
}

engine::Button& icon_button(engine::World& world, engine::GameObject* parent, std::string name,
                            float diameter, engine::Color disc, std::string icon,
                            engine::Color icon_tint, std::string text_key) {
  engine::Button& b = button(world, parent, std::move(name), pictures::kRoundButton,
                             {diameter, diameter}, {0, 0}, {}, disc);
  const float art = diameter * 0.56f;
  picture(world, &b.object(), "Icon", std::move(icon), {art, art}, {0, diameter * 0.02f},
          icon_tint);
  // The word hangs below the disc's edge: for a diameter of 200 its centre is at -100 - 26.4 =
  // -126.4 and its box is 230 wide, a little wider than the disc.
  engine::Label& word = label(world, &b.object(), "Caption", "", kIconWordSize,
                              {0, -diameter * 0.5f - kIconWordSize * 0.6f}, {diameter * 1.15f, 0});
  word.set_bold(true);
  localize(word, std::move(text_key));
  return b;
}

}  // namespace numbox::ui
