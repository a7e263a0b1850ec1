// Adaptive Kronrod integration of a double integrand to a relative tolerance, split where
// it jumps or grows without bound, with ends of infinite slope taken from a power law: the arc
// lengths of plane curves.
#pragma once

#include "expr/kronrod_panel.h"

namespace curvanta {

struct AdaptiveIntegral {
  double value = 0;             // the integral from a to b (signed when b < a)
  bool anyValueFailed = false;  // a value failed; the integration stopped there
  bool settled = false;         // the value is within the tolerance: finite, every error small enough
};

// The range (after the power-law pieces at its ends, see ExamineEnd) is cut into 32 equal
// panels; the panel with the largest error is halved until the errors add up to no more than
// `tolerance` times the integral, at most 2000 panels. A panel that would have to be halved
// below 1024 doubles holds a jump or a point of unbounded growth: the piece is split there, the
// panel becoming a step between two pieces that end at its sides, and each piece is integrated
// again (at most 24 such steps). The step is filled from its sides (see AcrossTheStep), and what
// that fill may be off by is counted. The integral is not settled when the panels run out, the
// steps do, an end grows too fast to be integrated, or the value is not finite: a pole in the
// range, or a curve that wiggles beyond what the panels resolve.
AdaptiveIntegral IntegrateAdaptively(const Integrand& f, double a, double b, double tolerance);

}  // namespace curvanta
