#include "engine/ui/focus.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <string_view>

#include "base/sort.h"
#include "engine/camera.h"
#include "engine/game_object.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/sprite.h"
#include "engine/world.h"

namespace engine {

namespace {

// Over every screen's widgets, whatever depths they stack to.
constexpr int kRingDepth = 1 << 24;

struct Placed {
  Button* button;  // null for a scroll view standing for its buttons
  Vec2 centre;     // screen pixels, y up
  float half_height;
  int row = 0;
  const ScrollView* view = nullptr;
};

// Screen pixels, y up.
void on_screen(const World& world, const GameObject& o, Vec2& lo, Vec2& hi) {
  const Camera* camera = world.camera_for_layer(o.layer());
  if (camera == nullptr) return;
  const Vec3 a = camera->world_to_screen({lo.x, lo.y, 0});
  const Vec3 c = camera->world_to_screen({hi.x, hi.y, 0});
  lo = {a.x, a.y};
  hi = {c.x, c.y};
}

Placed place(const Widget& w) {
  Vec2 lo, hi;
  w.world_rect(lo, hi);
  on_screen(w.world(), w.object(), lo, hi);
  return {nullptr, {(lo.x + hi.x) * 0.5f, (lo.y + hi.y) * 0.5f}, std::abs(hi.y - lo.y) * 0.5f};
}

// The scroll view a button moves in, or null.
ScrollView* view_of(const Button& b) {
  for (GameObject* o = b.object().parent(); o != nullptr; o = o->parent()) {
    if (ScrollView* view = o->get<ScrollView>(); view != nullptr && view->enabled()) return view;
  }
  return nullptr;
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

// Whether a button under `o` (a cover of b's own) lies over b at `point`.
bool lies_over(const GameObject& o, const Button& b, Vec3 point) {
  for (const GameObject* child : o.children()) {
    const Button* over = child->get<Button>();
    if (over != nullptr && over->active_and_enabled() && over->interactable &&
        over->effective_alpha() > 0 && over->depth() > b.depth() && over->covers(point))
      return true;
    if (lies_over(*child, b, point)) return true;
  }
  return false;
}

// Out of its view's sight, and pressable once scrolled in: on, and not under a button of its own
// (a locked entry's cover).
bool scrolled_out(const Button& b, const ScrollView& view) {
  if (!b.active_and_enabled() || !b.interactable || b.effective_alpha() <= 0) return false;
  const Vec3 centre = b.object().world_position();
  return !view.covers(centre) && !lies_over(b.object(), b, centre);
}

// Whether nothing from outside the view (a window) lies over it.
bool view_open(const ScrollView& view) {
  const Camera* camera = view.world().camera_for_layer(view.object().layer());
  if (camera == nullptr) return true;
  const Vec3 at = camera->world_to_screen(view.object().world_position());
  const Element* top = view.world().pressable_at({at.x, at.y});
  return top == nullptr || under(top->object(), &view.object()) ||
         top->touch_depth() <= view.depth();
}

// Rows from the top (a button whose centre lies within the first of a row's height joins it),
// left to right in a row; each row numbered from `first`.
void into_rows(std::vector<Placed>& placed, int first) {
  engine::sort(placed.begin(), placed.end(),
               [](const Placed& a, const Placed& b) { return a.centre.y > b.centre.y; });
  int row = first - 1;
  float row_top = 0, row_reach = 0;
  for (Placed& p : placed) {
    if (row < first || row_top - p.centre.y > row_reach) {
      ++row;
      row_top = p.centre.y;
      row_reach = std::max(p.half_height, 1.0f);
    }
    p.row = row;
  }
  engine::sort(placed.begin(), placed.end(), [](const Placed& a, const Placed& b) {
    return a.row != b.row ? a.row < b.row : a.centre.x < b.centre.x;
  });
}

// The focus order: the screen's rows, a scroll view's buttons in rows of their own where the
// view's middle stands, wherever they are scrolled to.
std::vector<Placed> in_rows(World& world) {
  const GameObject* trap = trap_on_top(world);
  struct InView {
    const ScrollView* view;
    bool open;  // asked once a view
    std::vector<Placed> placed;
  };
  std::vector<InView> views;
  std::vector<Placed> screen;
  for (Button* b : world.find_all<Button>()) {
    if (!b->takes_focus || (trap != nullptr && !under(b->object(), trap))) continue;
    const ScrollView* view = view_of(*b);
    const bool reachable = b->reachable();
    if (!reachable && (view == nullptr || !scrolled_out(*b, *view))) continue;
    Placed p = place(*b);
    p.button = b;
    if (view == nullptr) {
      screen.push_back(p);
      continue;
    }
    auto at =
        std::find_if(views.begin(), views.end(), [&](const InView& v) { return v.view == view; });
    if (at == views.end()) {
      Placed stand_in = place(*view);
      stand_in.half_height = 1;  // it joins no row of those beside it
      stand_in.view = view;
      screen.push_back(stand_in);
      at = views.insert(views.end(), {view, view_open(*view), {}});
    }
    if (reachable || at->open) at->placed.push_back(p);
  }
  into_rows(screen, 0);
  std::vector<Placed> out;
  int row = -1, screen_row = -1;
  for (const Placed& p : screen) {
    if (p.view == nullptr) {
      if (p.row != screen_row || out.empty() || out.back().view != nullptr) ++row;
      screen_row = p.row;
      out.push_back(p);
      out.back().row = row;
      continue;
    }
    auto at =
        std::find_if(views.begin(), views.end(), [&](const InView& v) { return v.view == p.view; });
    if (at->placed.empty()) continue;
    into_rows(at->placed, row + 1);
    for (Placed& q : at->placed) {
      q.view = p.view;
      out.push_back(q);
    }
    row = out.back().row;
    screen_row = -1;
  }
  return out;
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

bool Focus::within_reach(const Button& b) {
  if (!b.takes_focus) return false;
  if (b.reachable()) return true;
  const ScrollView* view = view_of(b);
  return view != nullptr && scrolled_out(b, *view) && view_open(*view);
}

std::vector<std::string> Focus::press_names(const std::vector<Button*>& order) {
  std::vector<std::string> names;
  std::map<std::string_view, int> alike;
  for (const Button* b : order) {
    const std::string& name = b->object().name();
    const int k = alike[name]++;
    names.push_back(k == 0 ? name : name + "#" + std::to_string(k));
  }
  return names;
}

Button* Focus::focused() const {
  Button* b = button_of(world(), focused_);
  return b != nullptr && within_reach(*b) ? b : nullptr;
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
    // The one it takes the focus from may lie under the window already.
    if (id != focused_ && button_of(world(), focused_) != nullptr) given_back_.push_back(focused_);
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

void Focus::follow_trap(World& world) {
  const GameObject* top = trap_on_top(world);
  const ObjectId id = top != nullptr ? top->id() : ObjectId{};
  if (id == trap_) return;
  const GameObject* gone = world.resolve(trap_);
  trap_ = id;
  const FocusTrap* trap = gone != nullptr ? gone->get<FocusTrap>() : nullptr;
  const Button* at = button_of(world, focused_);
  if (trap == nullptr || at == nullptr || !under(at->object(), gone)) return;
  if (Button* back = button_of(world, trap->returns_to); back != nullptr && within_reach(*back))
    focus(back);
}

void Focus::update(float) {
  Input& input = world().input();
  if (input.pointer_began) keyboard_ = false;
  follow_trap(world());
  std::vector<Button*> now = order(world());
  take_arrivals(now);
  if (!input.presses.empty()) {
    const std::vector<std::string> names = press_names(now);
    for (const std::string& name : input.presses) {
      const auto named = std::find(names.begin(), names.end(), name);
      if (named == names.end()) continue;
      Button* b = now[std::size_t(named - names.begin())];
      focus(b);
      b->click();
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
  bring_into_view();
  place_ring();
}

void Focus::bring_into_view() {
  if (focused_ == shown_) return;
  shown_ = focused_;
  Button* b = focused();
  ScrollView* view = b != nullptr ? view_of(*b) : nullptr;
  if (view == nullptr) return;
  Vec2 lo, hi;
  b->world_rect(lo, hi);
  // The ring in sight too, where the content reaches that far.
  const float m = ring_margin * b->object().world_scale().y;
  view->scroll_into_view({lo.x, lo.y - m}, {hi.x, hi.y + m});
}

void Focus::place_ring() {
  if (ring_ == nullptr) return;
  GameObject& ring = ring_->object();
  Button* b = ring_shown() ? focused() : nullptr;
  // Not round one scrolled out of sight by hand: the ring would stand over what lies there.
  if (b != nullptr && !b->reachable()) b = nullptr;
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
