#pragma once
// Whether a candidate stage really teaches the idea its stage number stands for.
#include "core/rules/solver.h"
#include "tools/levels/curve.h"

namespace numbox::levels {

bool teaches(Lesson lesson, const Stage& stage, const Solution& solution);

}  // namespace numbox::levels
