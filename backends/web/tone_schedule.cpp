/*
 * Lays out one partial's volume envelope as gain events: attack, optional decay, then release to
 * zero.
 */
#include "backends/web/tone_schedule.h"

namespace web {

std::vector<GainEvent> gain_schedule(const tones::Partial& p) {
  std::vector<GainEvent> events = {{GainEvent::Set, 0, 0, 0},
                                   {GainEvent::LinearRamp, p.attack, p.level, 0}};
  if (p.decay > 0) events.push_back({GainEvent::Target, p.attack, 0, 1.0f / p.decay});
  // Pins the level here, so the final ramp starts from it.
  events.push_back({GainEvent::Set, tones::release_start(p), tones::release_level(p), 0});
  events.push_back({GainEvent::LinearRamp, p.length, 0, 0});
  return events;
}

}  // namespace web
