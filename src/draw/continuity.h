// Whether a function closes on one value at a point from both sides: an extremum or an
// inflection point lies only where the curve itself is continuous, never at a pole or a jump.
#pragma once

#include "draw/derivative_zero.h"

namespace curvanta {

// Takes f on each side of x at three distances: the neighbouring float, `reach` (or the
// distance to the limit of [lo, hi] where that is less) and the geometric mean of the two.
// f closes on one value there when, on each side, it changes less between the near and the
// middle point than three quarters of its change between the middle and the far point (a
// pole runs off ever faster, a logarithm as fast), and the gap between the two near values
// is no more than three quarters of those near changes (a jump stays as it is). Differences
// within the rounding of the values count as none. A corner (|x| at 0) and a vertical tangent
// (x^(1/3) at 0) close on one value. False where f fails at any of the six points, or x lies
// at (or beyond) either limit.
bool ClosesOnOneValue(const PositionFunction& f, float x, float lo, float hi, double reach);

}  // namespace curvanta
