#include "backends/desktop/touch_input.h"

#include <algorithm>
#include <array>

namespace desktop {
namespace {

bool swipe_key(SDL_Scancode key, SwipeDir& dir) {
  switch (key) {
    case SDL_SCANCODE_UP:
    case SDL_SCANCODE_W:
      dir = SwipeDir::Up;
      return true;
    case SDL_SCANCODE_DOWN:
    case SDL_SCANCODE_S:
      dir = SwipeDir::Down;
      return true;
    case SDL_SCANCODE_LEFT:
    case SDL_SCANCODE_A:
      dir = SwipeDir::Left;
      return true;
    case SDL_SCANCODE_RIGHT:
    case SDL_SCANCODE_D:
      dir = SwipeDir::Right;
      return true;
    default:
      return false;
  }
}

}  // namespace

void TouchInput::set_geometry(int window_w, int window_h, int pixels_w, int pixels_h) {
  pixels_w_ = float(std::max(pixels_w, 1));
  pixels_h_ = float(std::max(pixels_h, 1));
  scale_x_ = pixels_w_ / float(std::max(window_w, 1));
  scale_y_ = pixels_h_ / float(std::max(window_h, 1));
}

engine::Vec2 TouchInput::to_pixels_from_points(int x, int y) const {
  return {(float(x) + 0.5f) * scale_x_, pixels_h_ - (float(y) + 0.5f) * scale_y_};
}

engine::Vec2 TouchInput::to_pixels_from_normalised(float x, float y) const {
  return {x * pixels_w_, (1.0f - y) * pixels_h_};
}

WindowAction TouchInput::handle(const SDL_Event& e) {
  switch (e.type) {
    case SDL_MOUSEBUTTONDOWN:
      // Touch screens also send mouse events; the finger events already carry them.
      if (e.button.which != SDL_TOUCH_MOUSEID && e.button.button == SDL_BUTTON_LEFT) {
        press(kMouse, to_pixels_from_points(e.button.x, e.button.y));
      }
      break;
    case SDL_MOUSEMOTION:
      if (e.motion.which != SDL_TOUCH_MOUSEID) {
        move(kMouse, to_pixels_from_points(e.motion.x, e.motion.y));
      }
      break;
    case SDL_MOUSEBUTTONUP:
      if (e.button.which != SDL_TOUCH_MOUSEID && e.button.button == SDL_BUTTON_LEFT) {
        lift(kMouse, to_pixels_from_points(e.button.x, e.button.y));
      }
      break;
    case SDL_FINGERDOWN:
      press(e.tfinger.fingerId, to_pixels_from_normalised(e.tfinger.x, e.tfinger.y));
      break;
    case SDL_FINGERMOTION:
      move(e.tfinger.fingerId, to_pixels_from_normalised(e.tfinger.x, e.tfinger.y));
      break;
    case SDL_FINGERUP:
      lift(e.tfinger.fingerId, to_pixels_from_normalised(e.tfinger.x, e.tfinger.y));
      break;
    case SDL_KEYDOWN: {
      if (e.key.repeat != 0) break;
      const SDL_Scancode key = e.key.keysym.scancode;
      SwipeDir dir;
      if (swipe_key(key, dir)) {
        queue_swipe(dir);
      } else if (key == SDL_SCANCODE_ESCAPE || key == SDL_SCANCODE_AC_BACK) {
        back_ = true;
      } else if (key == SDL_SCANCODE_F11) {
        return WindowAction::ToggleFullScreen;
      }
      break;
    }
    case SDL_WINDOWEVENT:
      if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) cancel_all();
      break;
    default:
      break;
  }
  return WindowAction::None;
}

TouchInput::Pointer* TouchInput::find(std::int64_t source) {
  for (Pointer& p : pointers_) {
    if (p.source == source && !p.lifted && !p.canceled) return &p;
  }
  return nullptr;
}

int TouchInput::free_finger() const {
  for (int finger = 0;; ++finger) {
    const bool used = std::any_of(pointers_.begin(), pointers_.end(),
                                  [&](const Pointer& p) { return p.finger == finger; });
    if (!used) return finger;
  }
}

void TouchInput::press(std::int64_t source, engine::Vec2 at) {
  if (find(source) != nullptr) return;
  Pointer p;
  p.source = source;
  p.finger = free_finger();
  p.position = at;
  p.delivered = at;
  pointers_.push_back(p);
}

void TouchInput::move(std::int64_t source, engine::Vec2 to) {
  if (Pointer* p = find(source)) p->position = to;
}

void TouchInput::lift(std::int64_t source, engine::Vec2 at) {
  if (Pointer* p = find(source)) {
    p->position = at;
    p->lifted = true;
  }
}

void TouchInput::cancel_all() {
  for (Pointer& p : pointers_) p.canceled = true;
  key_path_.clear();
}

engine::Vec2 TouchInput::swipe_start(engine::Vec2 travel) const {
  const engine::Vec2 centre{pixels_w_ * 0.5f, pixels_h_ * 0.5f};
  if (!blocked_) return centre;
  const std::array<engine::Vec2, 7> offsets{
      {{0, 0}, {0, -0.15f}, {0, 0.15f}, {-0.15f, 0}, {0.15f, 0}, {0, -0.3f}, {0, 0.3f}}};
  for (const engine::Vec2& o : offsets) {
    const engine::Vec2 start{centre.x + o.x * pixels_w_, centre.y + o.y * pixels_h_};
    if (!blocked_(start) && !blocked_(start + travel)) return start;
  }
  return centre;
}

void TouchInput::start_key_swipe() {
  const SwipeDir dir = swipes_.front();
  swipes_.pop_front();
  // Far enough past any swipe threshold at every window size, short enough to stay on screen.
  const float length = std::max(48.0f, 0.06f * std::min(pixels_w_, pixels_h_));
  engine::Vec2 travel{};
  switch (dir) {
    case SwipeDir::Up:
      travel = {0, length};
      break;
    case SwipeDir::Down:
      travel = {0, -length};
      break;
    case SwipeDir::Left:
      travel = {-length, 0};
      break;
    case SwipeDir::Right:
      travel = {length, 0};
      break;
  }
  const engine::Vec2 start = swipe_start(travel);
  press(kKeys, start);
  // The whole way in one move: a drag that goes on walks on once a step is over, and on a slow
  // frame rate the step can be over before a drag in several moves is.
  key_path_.push_back(start + travel);
}

void TouchInput::fill(engine::Input& input) {
  input.touches.clear();
  input.back_pressed = back_;
  back_ = false;

  if (pointers_.empty() && !swipes_.empty()) start_key_swipe();
  if (Pointer* keys = find(kKeys); keys != nullptr && keys->began_delivered) {
    if (!key_path_.empty()) {
      keys->position = key_path_.front();
      key_path_.pop_front();
    } else {
      keys->lifted = true;
    }
  }

  std::vector<Pointer> kept;
  for (Pointer& p : pointers_) {
    engine::Touch t;
    t.finger = p.finger;
    if (p.canceled) {
      // A finger the game never saw needs no farewell.
      if (p.began_delivered)
        input.touches.push_back({p.finger, engine::TouchPhase::Canceled, p.delivered, {}});
      continue;
    }
    if (!p.began_delivered) {
      t.phase = engine::TouchPhase::Began;
      t.position = p.delivered;
      p.began_delivered = true;
    } else if (p.position != p.delivered) {
      t.phase = engine::TouchPhase::Moved;
      t.position = p.position;
      t.delta = p.position - p.delivered;
      p.delivered = p.position;
    } else if (p.lifted) {
      input.touches.push_back({p.finger, engine::TouchPhase::Ended, p.delivered, {}});
      continue;
    } else {
      t.phase = engine::TouchPhase::Stationary;
      t.position = p.delivered;
    }
    input.touches.push_back(t);
    kept.push_back(p);
  }
  pointers_.swap(kept);
  std::sort(input.touches.begin(), input.touches.end(),
            [](const engine::Touch& a, const engine::Touch& b) { return a.finger < b.finger; });
}

bool TouchInput::busy() const {
  if (back_ || !swipes_.empty() || !key_path_.empty()) return true;
  return std::any_of(pointers_.begin(), pointers_.end(), [](const Pointer& p) {
    return p.source == kKeys || !p.began_delivered || p.position != p.delivered || p.lifted ||
           p.canceled;
  });
}

}  // namespace desktop
