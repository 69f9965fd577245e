#include "engine/ui/focus.h"

#include <algorithm>
#include <cmath>

#include "base/sort.h"
#include "engine/camera.h"
#include "engine/game_object.h"
#include "engine/ui/sprite.h"
#include "engine/world.h"

namespace engine {

namespace {

// Over every screen's widgets, whatever depths they stack to.
constexpr int kRingDepth = 1 << 24;

struct Placed {
  Button* button;
  Vec2 centre;  // screen pixels, y up
  float half_height;
  int row = 0;
};

Placed place(Button& b) {
  Vec2 lo, hi;
  b.world_rect(lo, hi);
  const Camera* camera = b.world().camera_for_layer(b.object().layer());
  if (camera != nullptr) {
    const Vec3 a = camera->world_to_screen({lo.x, lo.y, 0});
    const Vec3 c = camera->world_to_screen({hi.x, hi.y, 0});
    lo = {a.x, a.y};
    hi = {c.x, c.y};
  }
  return {&b, {(lo.x + hi.x) * 0.5f, (lo.y + hi.y) * 0.5f}, std::abs(hi.y - lo.y) * 0.5f};
}

// The open window on top that keeps the focus, or null.
const GameObject* trap_on_top(World& world) {
  const GameObject* top = nullptr;
  int top_depth = 0;
  for (FocusTrap* t : world.find_all<FocusTrap>()) {
    if (!t->active_and_enabled()) continue;
    const Widget* w = t->object().get<Widget>();
    const int depth = w != nullptr ? w->depth() : 0;
    if (top == nullptr || depth >= top_depth) {
      top = &t->object();
      top_depth = depth;
    }
  }
  return top;
}

bool under(const GameObject& o, const GameObject* root) {
  for (const GameObject* p = &o; p != nullptr; p = p->parent()) {
    if (p == root) return true;
  }
  return false;
}

// Rows from the top: a button whose centre lies within the first of a row's height joins it.
std::vector<Placed> in_rows(World& world) {
  const GameObject* trap = trap_on_top(world);
  std::vector<Placed> placed;
  for (Button* b : world.find_all<Button>()) {
    if (b->reachable() && (trap == nullptr || under(b->object(), trap)))
      placed.push_back(place(*b));
  }
  engine::sort(placed.begin(), placed.end(),
               [](const Placed& a, const Placed& b) { return a.centre.y > b.centre.y; });
  int row = -1;
  float row_top = 0, row_reach = 0;
  for (Placed& p : placed) {
    if (row < 0 || row_top - p.centre.y > row_reach) {
      ++row;
      row_top = p.centre.y;
      row_reach = std::max(p.half_height, 1.0f);
    }
    p.row = row;
  }
  engine::sort(placed.begin(), placed.end(), [](const Placed& a, const Placed& b) {
    return a.row != b.row ? a.row < b.row : a.centre.x < b.centre.x;
  });
  return placed;
}

bool holds(const std::vector<ObjectId>& ids, ObjectId id) {
  return std::find(ids.begin(), ids.end(), id) != ids.end();
}

Button* button_of(const World& world, ObjectId id) {
  GameObject* o = world.resolve(id);
  return o != nullptr ? o->get<Button>() : nullptr;
}

}  // namespace

std::vector<Button*> Focus::order(World& world) {
  std::vector<Button*> out;
  for (const Placed& p : in_rows(world)) out.push_back(p.button);
  return out;
}

Button* Focus::focused() const {
  Button* b = button_of(world(), focused_);
  return b != nullptr && b->reachable() ? b : nullptr;
}

bool Focus::ring_shown() const {
  return keyboard_ && focused() != nullptr;
}

void Focus::focus(Button* button) {
  focused_ = button != nullptr ? button->object().id() : ObjectId{};
}

void Focus::awake() {
  GameObject& ring = world().create("FocusRing", &object());
  ring_ = &ring.add<Sprite>();
  ring_->set_depth(kRingDepth);
  ring_->set_color({1, 1, 1, 1});
  ring.set_active(false);
}

void Focus::take_arrivals(const std::vector<Button*>& order) {
  std::vector<ObjectId> now;
  for (Button* b : order) now.push_back(b->object().id());
  // The first in order of those arriving together: a window's lead stands above its others.
  for (Button* b : order) {
    const ObjectId id = b->object().id();
    if (!b->focus_on_arrival || holds(reachable_before_, id)) continue;
    if (id != focused_ && focused() != nullptr) given_back_.push_back(focused_);
    focused_ = id;
    break;
  }
  if (focused() == nullptr && focused_ != ObjectId{}) {
    // Gone (its window closed): back to the one it was taken from, if that is still there.
    focused_ = {};
    while (!given_back_.empty() && focused_ == ObjectId{}) {
      const ObjectId back = given_back_.back();
      given_back_.pop_back();
      if (holds(now, back)) focused_ = back;
    }
  }
  reachable_before_ = std::move(now);
}

void Focus::step(const std::vector<Button*>& order, Key key) {
  if (order.empty()) return;
  const auto at = std::find(order.begin(), order.end(), focused());
  const int n = int(order.size());
  const int i = at == order.end() ? -1 : int(at - order.begin());
  switch (key) {
    case Key::Tab:
    case Key::Right:
      focus(order[std::size_t(i < 0 ? 0 : (i + 1) % n)]);
      break;
    case Key::BackTab:
    case Key::Left:
      focus(order[std::size_t(i < 0 ? n - 1 : (i + n - 1) % n)]);
      break;
    case Key::Up:
    case Key::Down: {
      if (i < 0) {
        focus(order.front());
        break;
      }
      // The nearest across in the row above or below; past the last row, round to the other end.
      const std::vector<Placed> rows = in_rows(world());
      const Placed& from = rows[std::size_t(i)];
      const int last = rows.back().row;
      int target = from.row + (key == Key::Down ? 1 : -1);
      if (target < 0) target = last;
      if (target > last) target = 0;
      const Placed* best = nullptr;
      for (const Placed& p : rows) {
        if (p.row != target) continue;
        if (best == nullptr ||
            std::abs(p.centre.x - from.centre.x) < std::abs(best->centre.x - from.centre.x)) {
          best = &p;
        }
      }
      if (best != nullptr) focus(best->button);
      break;
    }
    case Key::Enter:
    case Key::Space:
      if (Button* b = focused()) {
        b->click();
      } else {
        focus(order.front());
      }
      break;
  }
}

void Focus::update(float) {
  Input& input = world().input();
  if (input.pointer_began) keyboard_ = false;
  std::vector<Button*> now = order(world());
  take_arrivals(now);
  for (const std::string& name : input.presses) {
    for (Button* b : now) {
      if (b->object().name() != name) continue;
      focus(b);
      b->click();
      break;
    }
  }
  for (std::size_t k = 0; k < input.keys.size(); ++k) {
    keyboard_ = true;
    step(now, input.keys[k]);
    // A press may have opened or closed something: the next key goes by what is there now.
    if (input.keys[k] == Key::Enter || input.keys[k] == Key::Space) now = order(world());
  }
  input.arrows_move = board_takes_arrows && board_takes_arrows();
}

void Focus::late_update(float) {
  place_ring();
}

void Focus::place_ring() {
  if (ring_ == nullptr) return;
  GameObject& ring = ring_->object();
  Button* b = ring_shown() ? focused() : nullptr;
  if (b == nullptr || ring_picture.empty()) {
    if (ring.active_self()) ring.set_active(false);
    return;
  }
  ring_->set_picture(ring_picture);
  if (ring.layer() != b->object().layer()) ring.set_layer(b->object().layer());
  Vec2 lo, hi;
  b->world_rect(lo, hi);
  const Vec3 centre{(lo.x + hi.x) * 0.5f, (lo.y + hi.y) * 0.5f, b->object().world_position().z};
  if (ring.world_position() != centre) ring.set_world_position(centre);
  const Vec2 size{hi.x - lo.x + 2 * ring_margin, hi.y - lo.y + 2 * ring_margin};
  if (ring_->size() != size) ring_->set_size(size);
  // The window's fade carries the ring with it.
  const float alpha = b->effective_alpha();
  if (ring_->alpha() != alpha) ring_->set_alpha(alpha);
  if (!ring.active_self()) ring.set_active(true);
}

}  // namespace engine
