#pragma once
// The game clock: scaled game time, unscaled time, and the fixed physics step.
namespace engine {

struct Clock {
  double time = 0;           // game time, scaled by speed
  double unscaled_time = 0;  // wall time of the run
  float delta = 0;           // scaled length of the current frame
  float unscaled_delta = 0;
  float speed = 1;  // the game clock's speed factor
  float fixed_delta = 0.02f;
  double fixed_time = 0;  // game time consumed by physics steps
  long long frame = 0;

  // Comparisons of due times tolerate the rounding of summed frame lengths.
  static constexpr double kEpsilon = 1e-6;
  bool reached(double due) const { return time + kEpsilon >= due; }
  bool reached_unscaled(double due) const { return unscaled_time + kEpsilon >= due; }
};

}  // namespace engine
