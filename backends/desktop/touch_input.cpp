/*
 * Turns SDL events into presses, moves, lifts and keys on a queue, with the mouse as one more
 * finger under the id kMouse. Positions leave here in drawable pixels with y running up from the
 * bottom, so set_geometry has to run before events are handled and again when the window's size
 * changes. Only a full-screen toggle goes back to the caller, as handle's result.
 */
#include "backends/desktop/touch_input.h"

#include <algorithm>

namespace desktop {
namespace {

// The arrows and WASD by where they sit, whatever the layout: moves on a board, focus keys
// elsewhere (the game says which).
bool focus_key(const SDL_Keysym& key, engine::Key& out) {
  switch (key.scancode) {
    case SDL_SCANCODE_UP:
    case SDL_SCANCODE_W:
      out = engine::Key::Up;
      return true;
    case SDL_SCANCODE_DOWN:
    case SDL_SCANCODE_S:
      out = engine::Key::Down;
      return true;
    case SDL_SCANCODE_LEFT:
    case SDL_SCANCODE_A:
      out = engine::Key::Left;
      return true;
    case SDL_SCANCODE_RIGHT:
    case SDL_SCANCODE_D:
      out = engine::Key::Right;
      return true;
    case SDL_SCANCODE_TAB:
      out = (key.mod & KMOD_SHIFT) != 0 ? engine::Key::BackTab : engine::Key::Tab;
      return true;
    case SDL_SCANCODE_RETURN:
    case SDL_SCANCODE_KP_ENTER:
      out = engine::Key::Enter;
      return true;
    case SDL_SCANCODE_SPACE:
      out = engine::Key::Space;
      return true;
    default:
      return false;
  }
}

}  // namespace

void TouchInput::set_geometry(int window_w, int window_h, int pixels_w, int pixels_h) {
  // At least 1 throughout, so a zero size cannot cause a division by zero. 1080 pixels over 540
  // points give a scale of 2.
  pixels_w_ = float(std::max(pixels_w, 1));
  pixels_h_ = float(std::max(pixels_h, 1));
  scale_x_ = pixels_w_ / float(std::max(window_w, 1));
  scale_y_ = pixels_h_ / float(std::max(window_h, 1));
  queue_.set_screen({pixels_w_, pixels_h_});
}

engine::Vec2 TouchInput::to_pixels_from_points(int x, int y) const {
  // The half aims at the middle of the point. With scale 2 and a height of 1920 pixels, (10, 0)
  // becomes (21, 1919).
  return {(float(x) + 0.5f) * scale_x_, pixels_h_ - (float(y) + 0.5f) * scale_y_};
}

engine::Vec2 TouchInput::to_pixels_from_normalised(float x, float y) const {
  // SDL gives fingers as 0 to 1 from the top left, so y = 0 lands on the top edge, at pixels_h_.
  return {x * pixels_w_, (1.0f - y) * pixels_h_};
}

WindowAction TouchInput::handle(const SDL_Event& e) {
  switch (e.type) {
    case SDL_MOUSEBUTTONDOWN:
      // Touch screens also send mouse events; the finger events already carry them.
      if (e.button.which != SDL_TOUCH_MOUSEID && e.button.button == SDL_BUTTON_LEFT) {
        queue_.press(kMouse, to_pixels_from_points(e.button.x, e.button.y));
      }
      break;
    case SDL_MOUSEWHEEL:
      if (e.wheel.which != SDL_TOUCH_MOUSEID) {
        const float notches = float(e.wheel.y);
        // A flipped wheel reports reversed signs, which are turned back here. The event is placed
        // where the pointer last moved.
        queue_.wheel(e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -notches : notches, pointer_at_);
      }
      break;
    case SDL_MOUSEMOTION:
      // Kept for the wheel, even when the motion comes from a touch.
      pointer_at_ = to_pixels_from_points(e.motion.x, e.motion.y);
      if (e.motion.which != SDL_TOUCH_MOUSEID) {
        // Sent with no button held too, so the queue also gets moves without a press.
        queue_.move(kMouse, to_pixels_from_points(e.motion.x, e.motion.y));
      }
      break;
    case SDL_MOUSEBUTTONUP:
      if (e.button.which != SDL_TOUCH_MOUSEID && e.button.button == SDL_BUTTON_LEFT) {
        queue_.lift(kMouse, to_pixels_from_points(e.button.x, e.button.y));
      }
      break;
    case SDL_FINGERDOWN:
      queue_.press(e.tfinger.fingerId, to_pixels_from_normalised(e.tfinger.x, e.tfinger.y));
      break;
    case SDL_FINGERMOTION:
      queue_.move(e.tfinger.fingerId, to_pixels_from_normalised(e.tfinger.x, e.tfinger.y));
      break;
    case SDL_FINGERUP:
      queue_.lift(e.tfinger.fingerId, to_pixels_from_normalised(e.tfinger.x, e.tfinger.y));
      break;
    case SDL_KEYDOWN: {
      // A held key counts once.
      if (e.key.repeat != 0) break;
      const SDL_Scancode key = e.key.keysym.scancode;
      engine::Key focus;
      if (focus_key(e.key.keysym, focus)) {
        queue_.key(focus);
      } else if (key == SDL_SCANCODE_ESCAPE || key == SDL_SCANCODE_AC_BACK) {
        queue_.back();
      } else if (key == SDL_SCANCODE_F11) {
        return WindowAction::ToggleFullScreen;
      } else if (key == SDL_SCANCODE_F) {
        queue_.letter('F');
      }
      break;
    }
    case SDL_WINDOWEVENT:
      // After focus is lost the matching lift may not arrive here, so presses under way are
      // cancelled now.
      if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) queue_.cancel_all();
      break;
    default:
      break;
  }
  return WindowAction::None;
}

}  // namespace desktop
