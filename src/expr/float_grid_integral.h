// The integral of an integrand over a short range from its value at every float inside: for
// features narrower than the panels the floats there allow the Kronrod rule.
#pragma once

#include <cstdint>

#include "expr/kronrod_panel.h"

namespace curvanta {

struct FloatGridIntegral {
  double value = 0;
  double error = 0;             // an estimate of how far the value may be off
  bool anyValueFailed = false;  // a value failed; the sum stopped there
  bool notTaken = false;       // more floats inside than it may take, or fewer than 8: no sum
};

// The integral from a to b (a < b) from the values at every float strictly between them: the
// trapezoid rule on every float, every other and every fourth, combined by Richardson's rule
// (the trapezoid's error falls as the square of the step); the error is estimated as the
// difference of the two combinations, plus the sums' rounding. The steps from a and b to their neighbours take the
// integrand extrapolated from the floats beside, so the ends themselves are never evaluated.
// At most `mostFloats` values are taken, and at least 8 floats must lie inside.
FloatGridIntegral IntegrateOverEveryFloat(const FloatIntegrand& f, float a, float b,
                                          int32_t mostFloats);

}  // namespace curvanta
