/*
 * Maps a tween's progress to eased progress by picking one of tweeny's curves and running it from
 * 0 to 1. The caller can scale the result to its own range.
 */
#include "engine/ease.h"

#include <easing.h>

#include <algorithm>

namespace engine {

namespace {
// A template because the curves are objects of different types with no common base to pass them
// by.
template <class Curve>
float run(const Curve& curve, float t) {
  return curve.template run<float>(t, 0.0f, 1.0f);
}
}  // namespace

float ease(Ease curve, float t) {
  // Late or early times are held to the ends: 1.3 counts as 1 and -0.2 as 0. Only the input is
  // limited, not the result.
  t = std::clamp(t, 0.0f, 1.0f);
  if (t >= 1.0f) return 1.0f;  // every curve ends exactly at its target
  using E = tweeny::easing;
  switch (curve) {
    case Ease::Linear:
      return run(E::linear, t);
    case Ease::QuadIn:
      // In starts slowly and Out ends slowly: at t = 0.5 QuadIn gives 0.25 and QuadOut 0.75.
      return run(E::quadraticIn, t);
    case Ease::QuadOut:
      return run(E::quadraticOut, t);
    case Ease::QuadInOut:
      return run(E::quadraticInOut, t);
    case Ease::CubicIn:
      return run(E::cubicIn, t);
    case Ease::CubicOut:
      return run(E::cubicOut, t);
    case Ease::CubicInOut:
      return run(E::cubicInOut, t);
    case Ease::QuartIn:
      return run(E::quarticIn, t);
    case Ease::QuartOut:
      return run(E::quarticOut, t);
    case Ease::QuartInOut:
      return run(E::quarticInOut, t);
    case Ease::QuintIn:
      return run(E::quinticIn, t);
    case Ease::QuintOut:
      return run(E::quinticOut, t);
    case Ease::QuintInOut:
      return run(E::quinticInOut, t);
    case Ease::SineIn:
      return run(E::sinusoidalIn, t);
    case Ease::SineOut:
      return run(E::sinusoidalOut, t);
    case Ease::SineInOut:
      return run(E::sinusoidalInOut, t);
    case Ease::ExpoIn:
      return run(E::exponentialIn, t);
    case Ease::ExpoOut:
      return run(E::exponentialOut, t);
    case Ease::ExpoInOut:
      return run(E::exponentialInOut, t);
    case Ease::CircIn:
      return run(E::circularIn, t);
    case Ease::CircOut:
      return run(E::circularOut, t);
    case Ease::CircInOut:
      return run(E::circularInOut, t);
    // The Back and Elastic curves leave the range 0 to 1 on their way, so whatever takes the
    // result must bear values outside it.
    case Ease::BackIn:
      return run(E::backIn, t);
    case Ease::BackOut:
      return run(E::backOut, t);
    case Ease::BackInOut:
      return run(E::backInOut, t);
    case Ease::ElasticIn:
      return run(E::elasticIn, t);
    case Ease::ElasticOut:
      return run(E::elasticOut, t);
    case Ease::ElasticInOut:
      return run(E::elasticInOut, t);
    case Ease::BounceIn:
      return run(E::bounceIn, t);
    case Ease::BounceOut:
      return run(E::bounceOut, t);
    case Ease::BounceInOut:
      return run(E::bounceInOut, t);
  }
  // Reached only by a value that is no named curve; it then moves linearly.
  return t;
}

}  // namespace engine
