#pragma once
// Penner's ease curves, computed by the tweeny library's easing functions.
namespace engine {

enum class Ease {
  Linear,
  QuadIn,
  QuadOut,
  QuadInOut,
  CubicIn,
  CubicOut,
  CubicInOut,
  QuartIn,
  QuartOut,
  QuartInOut,
  QuintIn,
  QuintOut,
  QuintInOut,
  SineIn,
  SineOut,
  SineInOut,
  ExpoIn,
  ExpoOut,
  ExpoInOut,
  CircIn,
  CircOut,
  CircInOut,
  BackIn,
  BackOut,
  BackInOut,
  ElasticIn,
  ElasticOut,
  ElasticInOut,
  BounceIn,
  BounceOut,
  BounceInOut,
};

// Eased fraction of the way at fraction t of the duration (t clamped to 0..1).
float ease(Ease curve, float t);

}  // namespace engine
