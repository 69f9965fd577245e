/*
 * Builds the quit window on request and works as a toggle, with the window's presence under the
 * parent as its only state. The buttons call a behaviour that sits on the window itself, so
 * staying removes that window and quitting goes to the platform's device.
 */
#include "ui/quit_question.h"

#include "base/pictures.h"
#include "core/game_settings.h"
#include "engine/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/world.h"
#include "platform/device.h"
#include "ui/captioned_button.h"
#include "ui/localization_ui_label.h"
#include "ui/text_keys.h"
#include "ui/ui_factory.h"

namespace numbox {

namespace {

// Both the window's name and the key it is looked up by: if the two differed, a second call would
// stack another window instead of closing the first.
constexpr const char* kQuestion = "QuitQuestion";
constexpr int kDepth = 2000;  // over the title's controls
constexpr engine::Vec2 kPanel{820, 420};
constexpr engine::Vec2 kButton{330, 140};

class QuitQuestion : public engine::Behaviour {
 public:
  ENGINE_KIND(QuitQuestion, engine::Behaviour);
  void Stay() { world().remove(object()); }
  void Quit() {
    // The device is fetched again at the press, not kept from when the window was built, so it
    // needs its own null check.
    if (platform::Device* device = world().platform().device) device->quit();
  }
};

}  // namespace

void ask_to_quit(engine::World& world, engine::GameObject& parent) {
  // This comes before the device check, so an open question can be closed whatever the device
  // reports.
  if (engine::GameObject* open = parent.find_child(kQuestion)) {
    world.remove(*open);
    return;
  }
  const platform::Device* device = world.platform().device;
  if (device == nullptr || !device->can_quit()) return;
  const Palette& p = settings(world).palette;
  engine::GameObject& win = ui::window(world, &parent, kQuestion);
  auto& question = win.add<QuitQuestion>();
  ui::picture(world, &win, "Panel", pictures::kPanel, kPanel, {0, 0});
  engine::Label& ask = ui::label(world, &win, "QuitAsk", "", 60, {0, 80}, {740, 0});
  localize(ask, text::kQuitAsk).set_bold(true);
  engine::Button& stay = ui::captioned_button(world, &win, "StayBtn", pictures::kButton, kButton,
                                              {-190, -90}, text::kStay, p.ColorDoor);
  stay.bind(question, &QuitQuestion::Stay);
  stay.focus_on_arrival = true;  // a second press of Enter keeps the player in
  ui::captioned_button(world, &win, "QuitBtn", pictures::kButton, kButton, {190, -90}, text::kQuit,
                       p.ColorPlus)
      .bind(question, &QuitQuestion::Quit);
  ui::stack(win, kDepth);
}

}  // namespace numbox
