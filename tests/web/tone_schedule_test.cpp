// The page plays the same tone table: its gain automation, computed as Web Audio computes it,
// follows the desktop's envelope for every partial of every cue.
#include "backends/web/tone_schedule.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "backends/tones/tone_table.h"

namespace {

// The page's gain automation as Web Audio computes it: set, linear ramps and exponential
// approaches toward a target, each from the value the last event left.
float web_gain(const std::vector<web::GainEvent>& events, float t) {
  float value = 0, since = 0;
  const web::GainEvent* target = nullptr;
  for (std::size_t i = 0; i < events.size(); ++i) {
    const web::GainEvent& e = events[i];
    if (e.time > t) {
      if (e.kind == web::GainEvent::LinearRamp) {
        const float base =
            target != nullptr
                ? target->value + (value - target->value) *
                                      std::exp(-(since - target->time) / target->time_constant)
                : value;
        return base + (e.value - base) * (t - since) / (e.time - since);
      }
      break;
    }
    if (target != nullptr) {
      value = target->value +
              (value - target->value) * std::exp(-(e.time - since) / target->time_constant);
      target = nullptr;
    }
    value = e.kind == web::GainEvent::Target ? value : e.value;
    if (e.kind == web::GainEvent::Target) target = &e;
    since = e.time;
  }
  if (target != nullptr) {
    return target->value + (value - target->value) * std::exp(-(t - since) / target->time_constant);
  }
  return value;
}

TEST(PageTones, ThePageSchedulesTheDesktopsEnvelopeForEveryPartial) {
  for (int i = 0; i < platform::kSoundCount; ++i) {
    for (const tones::Partial& p : tones::partials(static_cast<platform::Sound>(i))) {
      SCOPED_TRACE(i);
      const std::vector<web::GainEvent> events = web::gain_schedule(p);
      for (float t = 0; t < p.length; t += p.length / 64) {
        EXPECT_NEAR(web_gain(events, t), tones::envelope(p, t), p.level * 0.02f) << t;
      }
    }
  }
}

}  // namespace
