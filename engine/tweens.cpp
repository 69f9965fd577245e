/*
 * Runs tweens from a table of reusable slots, each addressed by an index and a generation. Playing
 * lays out the step times; each advance then adds the frame's time to a slot, applies the steps
 * that are due and collects the completions for the caller to run. Callbacks may play, kill or
 * restart tweens in the middle of this, so a callback is moved out of its slot before it runs, and
 * the slot's generation is checked afterwards.
 */
#include "engine/tweens.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/element.h"
#include "engine/free_slots.h"
#include "engine/game_object.h"
#include "engine/world.h"

namespace engine {

namespace {

// Brings an angle into -180 up to but not including 180. 270 becomes fmod(450, 360) = 90, then
// -90; -190 gives -10, which is lifted to 350 and ends as 170. The lift is needed because fmod
// keeps the sign of its input.
float wrap_degrees(float d) {
  d = std::fmod(d + 180.0f, 360.0f);
  if (d < 0) d += 360.0f;
  return d - 180.0f;
}

Vec3 lerp(Vec3 a, Vec3 b, float t) {
  return a + (b - a) * t;
}

Vec3 current_value(const GameObject& o, Tween::Property p) {
  switch (p) {
    case Tween::Property::Scale:
      return o.local_scale();
    case Tween::Property::Rotation:
      return o.local_rotation();
    case Tween::Property::Opacity: {
      const Element* w = o.get<Element>();
      // An object without a widget counts as opaque, and apply_step then has nothing to fade.
      return {w != nullptr ? w->alpha() : 1.0f, 0, 0};
    }
    default:
      return o.local_position();
  }
}

void apply_step(GameObject& o, Tween::Step& s, float fraction) {
  const float k = ease(s.ease, fraction);
  switch (s.property) {
    case Tween::Property::Scale:
      o.set_local_scale(lerp(s.from, s.to, k));
      break;
    case Tween::Property::Position:
      o.set_local_position(lerp(s.from, s.to, k));
      break;
    case Tween::Property::PositionX: {
      // Reads the place afresh and changes one axis, so joined steps on the other axes keep what
      // they wrote this frame.
      Vec3 p = o.local_position();
      p.x = s.from.x + (s.to.x - s.from.x) * k;
      o.set_local_position(p);
      break;
    }
    case Tween::Property::PositionY: {
      Vec3 p = o.local_position();
      p.y = s.from.y + (s.to.y - s.from.y) * k;
      o.set_local_position(p);
      break;
    }
    case Tween::Property::PositionZ: {
      Vec3 p = o.local_position();
      p.z = s.from.z + (s.to.z - s.from.z) * k;
      o.set_local_position(p);
      break;
    }
    case Tween::Property::Rotation: {
      Vec3 delta = s.to - s.from;
      if (s.rotate == RotateMode::Shortest) {
        delta = {wrap_degrees(delta.x), wrap_degrees(delta.y), wrap_degrees(delta.z)};
      }
      // The short way can end a whole turn off the value asked for: from 350 to 10 the difference
      // of -340 wraps to 20 and the sum reaches 370. The last frame therefore writes the target
      // itself. A full rotation keeps its unwrapped difference and ends there by itself.
      o.set_local_rotation(fraction >= 1 && s.rotate == RotateMode::Shortest ? s.to
                                                                             : s.from + delta * k);
      break;
    }
    case Tween::Property::Opacity:
      if (auto* w = o.get<Element>()) w->set_alpha(s.from.x + (s.to.x - s.from.x) * k);
      break;
    case Tween::Property::Jump: {
      // Straight along the way, arcs on y: each jump rises `power` and lands again.
      Vec3 p = lerp(s.from, s.to, k);
      // The phase runs from 0 to 1 within each jump, and 4 * phase * (1 - phase) peaks at 1
      // halfway. With two jumps, k = 0.25 gives phase 0.5 and the full height.
      const float phase = std::fmod(k * static_cast<float>(s.jumps), 1.0f);
      if (fraction < 1) p.y += s.jump_power * 4 * phase * (1 - phase);
      o.set_local_position(p);
      break;
    }
    case Tween::Property::Interval:
    case Tween::Property::Call:
      break;
  }
}

// What a step moves: its object's scale, place or rotation; none for a fade, a wait or a call.
enum class Channel { None, Scale, Place, Rotation };

Channel channel_of(Tween::Property p) {
  switch (p) {
    case Tween::Property::Scale:
      return Channel::Scale;
    case Tween::Property::Position:
    case Tween::Property::PositionX:
    case Tween::Property::PositionY:
    case Tween::Property::PositionZ:
    case Tween::Property::Jump:
      return Channel::Place;
    case Tween::Property::Rotation:
      return Channel::Rotation;
    default:
      return Channel::None;
  }
}

// Reduced motion: the object stands where the tween's steps from `first` on leave this channel.
void settle(GameObject& o, const std::vector<Tween::Step>& steps, std::size_t first) {
  const Tween::Step& s = steps[first];
  const Channel channel = channel_of(s.property);
  Vec3 v = channel == Channel::Scale      ? o.local_scale()
           : channel == Channel::Rotation ? o.local_rotation()
                                          : o.local_position();
  // Later steps overwrite earlier ones on the same axes. A move to x 5 followed by a move to y 3
  // puts the object at x 5, y 3 as soon as the first begins, with z as it was.
  for (std::size_t i = first; i < steps.size(); ++i) {
    const Tween::Step& later = steps[i];
    if (later.target != s.target || channel_of(later.property) != channel) continue;
    switch (later.property) {
      case Tween::Property::PositionX:
        v.x = later.to.x;
        break;
      case Tween::Property::PositionY:
        v.y = later.to.y;
        break;
      case Tween::Property::PositionZ:
        v.z = later.to.z;
        break;
      default:
        v = later.to;
    }
  }
  if (channel == Channel::Scale) {
    o.set_local_scale(v);
  } else if (channel == Channel::Rotation) {
    o.set_local_rotation(v);
  } else {
    o.set_local_position(v);
  }
}

}  // namespace

TweenId Tweens::play(Tween tween) {
  // Lay out the timeline once: a step starts where the previous ones end, or with the previous
  // one when joined.
  float end = 0, previous_start = 0;
  for (Tween::Step& s : tween.steps_) {
    const float start = s.joined ? previous_start : end;
    previous_start = start;
    end = std::max(end, start + s.duration);
    // The delay is added only here, not to the running end, so it shifts each step once.
    s.start = tween.delay_ + start;
    s.begun = s.finished = false;
  }
  const std::uint32_t index = take_slot(slots_, free_);
  Slot& slot = slots_[index];
  slot.tween = std::move(tween);
  slot.live = true;
  slot.started = slot.complete = false;
  slot.elapsed = 0;
  world_.mark_dirty();
  return {index, slot.generation};
}

Tweens::Slot* Tweens::find(TweenId id) {
  // Slots start at generation 1, so a default id, with generation 0, matches none.
  if (!id || id.index >= slots_.size()) return nullptr;
  Slot& s = slots_[id.index];
  return s.live && s.generation == id.generation ? &s : nullptr;
}
const Tweens::Slot* Tweens::find(TweenId id) const {
  return const_cast<Tweens*>(this)->find(id);
}

void Tweens::kill(TweenId id) {
  if (Slot* s = find(id)) {
    s->live = false;
    s->tween = Tween();
    // Ids handed out earlier stop matching from here on, even after another tween takes the slot.
    ++s->generation;
    free_.push_back(id.index);
  }
}

void Tweens::restart(TweenId id) {
  if (Slot* s = find(id)) {
    s->started = s->complete = false;
    s->elapsed = 0;
    // The start times stay as laid out. Clearing `begun` makes each step capture its start value
    // again, so the replay sets out from where the object stands now.
    for (auto& step : s->tween.steps_) step.begun = step.finished = false;
    world_.mark_dirty();
  }
}

bool Tweens::playing(TweenId id) const {
  const Slot* s = find(id);
  // A tween held back by its layer still counts as playing here, unlike in any_playing().
  return s != nullptr && !s->complete;
}

bool Tweens::any_playing() const {
  return std::any_of(slots_.begin(), slots_.end(),
                     [this](const Slot& s) { return s.live && !s.complete && !waiting(s); });
}

double Tweens::still_for(float speed) const {
  double still = std::numeric_limits<double>::infinity();
  for (const Slot& s : slots_) {
    if (!s.live || s.complete || waiting(s)) continue;
    if (!s.started) return 0;  // its start call is due
    const double rate = s.tween.unscaled_ ? 1.0 : double(speed);
    // Its end is a change too (a tween of a delay alone calls its completion then).
    double next = double(s.tween.duration()) - double(s.elapsed);
    for (const Tween::Step& step : s.tween.steps_) {
      // A step under way has its start behind the elapsed time, which makes this zero or less and
      // the answer 0. With a first step at 2, 0.5 elapsed and speed 0.5, the wait is 1.5 / 0.5 = 3
      // real seconds. At speed 0 a scaled tween with time left adds no limit.
      if (!step.finished) next = std::min(next, double(step.start) - double(s.elapsed));
    }
    if (next <= 1e-6) return 0;
    if (rate > 0) still = std::min(still, next / rate);
  }
  return still;
}

void Tweens::hold_layers(std::uint32_t mask) {
  if (mask == held_) return;
  held_ = mask;
  world_.mark_dirty();
}

bool Tweens::waiting(const Slot& slot) const {
  // The first step's object decides for the whole tween, and once started a tween is never held.
  if (held_ == 0 || slot.started || slot.tween.steps_.empty()) return false;
  const GameObject* target = world_.resolve(slot.tween.steps_.front().target);
  // The range check keeps the shift within the 32 bits of the mask.
  return target != nullptr && target->layer() >= 0 && target->layer() < 32 &&
         (held_ >> target->layer() & 1u) != 0;
}

int Tweens::count() const {
  return static_cast<int>(
      std::count_if(slots_.begin(), slots_.end(), [](const Slot& s) { return s.live; }));
}

bool Tweens::apply(Slot& slot, float elapsed) {
  const std::uint32_t generation = slot.generation;
  const bool still = world_.reduced_motion() && !slot.tween.essential_;
  for (std::size_t i = 0; i < slot.tween.steps_.size(); ++i) {
    Tween::Step& s = slot.tween.steps_[i];
    // The small tolerance lets a step begin on the frame that reaches its start despite rounding
    // in the summed time.
    if (elapsed + 1e-6f < s.start || s.finished) continue;
    GameObject* target = world_.resolve(s.target);
    if (target == nullptr && s.property != Tween::Property::Interval &&
        s.property != Tween::Property::Call) {
      return false;  // its object is gone: the whole tween goes
    }
    if (!s.begun) {
      s.begun = true;
      // Captured only now, after the steps before it have been applied, so a long frame that runs
      // through several steps still chains them correctly.
      if (target != nullptr) s.from = current_value(*target, s.property);
      if (s.property == Tween::Property::Call && s.call) {
        // Out of the step while it runs: the call may end this very tween.
        Callback<void()> fn = std::move(s.call);
        world_.guard("tween call", target, fn);
        // Ending the tween destroys its steps, so `s` must not be touched before this check. True
        // tells the caller that no object was missing; it looks at the slot itself.
        if (!slot.live || slot.generation != generation) return true;
        s.call = std::move(fn);
        // The call may have removed the object, so the earlier pointer cannot be used again.
        target = world_.resolve(s.target);
      }
    }
    // A step without duration is complete on the first frame it is due, which also avoids dividing
    // by zero.
    const float fraction = s.duration > 0 ? (elapsed - s.start) / s.duration : 1.0f;
    if (fraction + 1e-6f >= 1.0f) s.finished = true;
    if (target == nullptr) continue;
    if (still && channel_of(s.property) != Channel::None) {
      settle(*target, slot.tween.steps_, i);
    } else {
      apply_step(*target, s, s.finished ? 1.0f : fraction);
    }
  }
  return true;
}

void Tweens::advance(float scaled_dt, float unscaled_dt, std::vector<TweenCompletion>& completed) {
  // Slots may be added by callbacks; walk by index over the ones that exist now.
  const std::size_t n = slots_.size();
  for (std::size_t i = 0; i < n; ++i) {
    Slot& slot = slots_[i];
    if (!slot.live || slot.complete || waiting(slot)) continue;
    if (!slot.started) {
      slot.started = true;
      if (slot.tween.on_start_) {
        const std::uint32_t generation = slot.generation;
        Callback<void()> fn = std::move(slot.tween.on_start_);
        world_.guard("tween start", nullptr, fn);
        // Put back for a later restart, but only if the slot still holds the same tween.
        if (slot.live && slot.generation == generation) slot.tween.on_start_ = std::move(fn);
      }
    }
    Slot& s = slots_[i];  // the start callback may have grown the table
    s.elapsed += s.tween.unscaled_ ? unscaled_dt : scaled_dt;
    const TweenId id{static_cast<std::uint32_t>(i), s.generation};
    if (!apply(s, s.elapsed)) {
      // A tween that loses its object ends without its completion being called.
      kill(id);
      continue;
    }
    if (!s.live || s.generation != id.generation) continue;  // ended by one of its calls
    if (s.elapsed + 1e-6f >= s.tween.duration()) {
      s.complete = true;
      if (s.tween.on_complete_) {
        // Moved out before the kill below, which would destroy it. A tween that is not kept sends
        // an empty id, so give_back() finds no slot for it.
        completed.push_back({s.tween.keep_ ? id : TweenId{}, std::move(s.tween.on_complete_)});
      }
      if (!s.tween.keep_) kill(id);
    }
  }
}

void Tweens::give_back(TweenCompletion& done) {
  Slot* s = find(done.kept);
  // Nothing is returned if the kept tween was killed meanwhile or already has a completion.
  if (s != nullptr && !s->tween.on_complete_) s->tween.on_complete_ = std::move(done.call);
}

void Tweens::drop_orphans() {
  for (std::size_t i = 0; i < slots_.size(); ++i) {
    Slot& s = slots_[i];
    if (!s.live) continue;
    const bool orphan =
        std::any_of(s.tween.steps_.begin(), s.tween.steps_.end(), [this](const Tween::Step& st) {
          // Stricter than apply(): a missing object ends the tween even if only a wait, a call or
          // a finished step names it. Steps with no object at all are passed over.
          return st.target && world_.resolve(st.target) == nullptr;
        });
    if (orphan) kill({static_cast<std::uint32_t>(i), s.generation});
  }
}

}  // namespace engine
