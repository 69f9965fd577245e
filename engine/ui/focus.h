#pragma once
// The keyboard's focus over the buttons a player can press now. They are in reading order (rows
// from the top, left to right in a row); Tab and Shift-Tab step through them, the arrows too
// where no board takes them (left and right along the order, up and down to the nearest in the
// row above or below), Enter and Space press the focused one. A button that comes within reach
// marked `focus_on_arrival` (a window's first choice) takes the focus, and hands it back to the
// one it took it from when it goes. The ring shows while the keyboard is in use and hides at the
// first touch; the focus itself stays, so a key goes on from where it was. An open window that
// carries a FocusTrap keeps the focus among its buttons. A scroll view's buttons are in the order
// where the view stands, those scrolled out of sight too, and the view scrolls to the one the
// focus moves to.
#include <string>
#include <vector>

#include "base/callback.h"
#include "engine/handle.h"
#include "engine/ui/button.h"

namespace engine {

class Sprite;

// On a window's root: while it is open the focus stays among its own buttons, as a touch cannot
// reach those its dimmer covers. The one drawn on top holds the focus when several are open.
class FocusTrap : public Behaviour {
 public:
  ENGINE_KIND(FocusTrap, Behaviour);
  // Where the focus goes when the trap lets it go while it is on one of the trap's buttons that
  // stays (a menu folding away); none leaves it there. A window's buttons go with it, and the
  // focus back to where it was taken from.
  ObjectId returns_to{};
};

class Focus : public Behaviour {
 public:
  ENGINE_KIND(Focus, Behaviour);

  // The picture drawn round the focused button (sliced, so it fits any button).
  std::string ring_picture;
  // How far the ring stands out from the button's edges, UI units.
  float ring_margin = 14;
  // Whether the arrows are moves on a board now rather than focus keys.
  Callback<bool()> board_takes_arrows;

  // The buttons a player can press now, and those scrolled out of sight in a view that can
  // bring them in, in focus order.
  static std::vector<Button*> order(World& world);
  // Whether the keys can reach it: within reach of a touch, or scrolled out of its view with
  // nothing over the view where it would come in.
  static bool within_reach(const Button& button);
  // The names a press by name (a screen reader's) gives the buttons of `order`: each its object's,
  // with "#k" after it for the k-th past the first of several so named (a shop's locked entries).
  static std::vector<std::string> press_names(const std::vector<Button*>& order);

  Button* focused() const;
  bool ring_shown() const;
  // Puts the focus on `button` (or nowhere), as a key would.
  void focus(Button* button);

  void awake() override;
  void update(float dt) override;
  void late_update(float dt) override;

 private:
  void step(const std::vector<Button*>& order, Key key);
  void take_arrivals(const std::vector<Button*>& order);
  void follow_trap(World& world);
  void bring_into_view();
  void place_ring();

  ObjectId focused_{};
  // The one last scrolled into view: a view scrolled by hand is left alone until the focus moves.
  ObjectId shown_{};
  // The trap holding the focus at the last update.
  ObjectId trap_{};
  // Those a window's button took the focus from, the latest last.
  std::vector<ObjectId> given_back_;
  std::vector<ObjectId> reachable_before_;
  bool keyboard_ = false;
  Sprite* ring_ = nullptr;
};

}  // namespace engine
