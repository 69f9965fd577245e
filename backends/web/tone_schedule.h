#pragma once
// A partial of the tone table as the page's Web Audio plays it: the gain's automation events,
// which reproduce the desktop's envelope (a test holds the two together).
#include <vector>

#include "backends/tones/tone_table.h"

namespace web {

struct GainEvent {
  enum Kind { Set = 0, LinearRamp = 1, Target = 2 };
  Kind kind;
  float time;           // seconds after the partial starts
  float value;          //
  float time_constant;  // for Target: the exponential's time constant
};

std::vector<GainEvent> gain_schedule(const tones::Partial& p);

}  // namespace web
