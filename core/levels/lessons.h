#pragma once
// Whether a candidate stage really teaches the idea its stage number stands for.
#include "core/levels/curve.h"
#include "core/levels/solver.h"

namespace numbox::levels {

bool teaches(Lesson lesson, const Stage& stage, const Solution& solution);

}  // namespace numbox::levels
