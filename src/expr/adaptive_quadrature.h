// Adaptive Gauss-Kronrod integration of an integrand evaluated at float abscissae, to a
// relative tolerance, split where it jumps or grows without bound, with ends of infinite slope
// taken from a power law: the arc lengths of plane curves.
#pragma once

#include <cstdint>

#include "expr/kronrod_panel.h"

namespace curvanta {

struct AdaptiveIntegral {
  double value = 0;             // the integral from a to b (signed when b < a)
  bool anyValueFailed = false;  // a value failed; the integration stopped there
  bool settled = false;         // the value is within the tolerance: finite, every error small enough
};

// The range (after the power-law pieces at its ends, see ExamineEnd) is cut into 32 equal
// panels; the panel with the largest error is halved until the errors add up to no more
// than `tolerance` times the integral, at most 2000 panels. Where the panel to halve has no
// floats left to halve it with, the integrand jumps or grows without bound there: the range
// is split at the two neighbouring floats across which it changes most, and each piece is
// integrated again with that point as its end (at most 24 such points). The integral is not
// settled when the panels run out, the points do, an end grows too fast to be integrated, or
// the value is not finite: a pole in the range, or a curve that wiggles beyond what the panels
// resolve.
AdaptiveIntegral IntegrateAdaptively(const FloatIntegrand& f, float a, float b, double tolerance);

}  // namespace curvanta
