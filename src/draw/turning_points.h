// Maxima, minima and inflection points on the real line: where a derivative's sign, fixed by
// bounds on its value, changes between two of the drawing's samples, refined in double, with
// the function's value there and the digits its bounds fix.
#pragma once

#include <vector>

#include "draw/plane_analysis.h"
#include "draw/report_builder.h"

namespace curvanta {

struct TurningPoint {
  int before = 0, after = 0;  // the derivative's fixed signs below and above the point
  ReportedNumber x, y;
  // False where the derivative certainly changes sign but the function's values beside the
  // point neither settle on one value nor break (run off, jump): y is then not set.
  bool decided = true;
};

// The points where `derivative` (the curve's first or second derivative, evaluated with the
// second variable at 0) changes sign, in ascending order, each listed once. `samples` are the
// drawing's samples of that derivative: only where a segment between them crosses the axis
// (from axisMin to axisMax) and their float values change sign (across a run of zeros, where
// they underflowed) is a change looked for; there the signs are taken from
// bounds on the derivative's exact value, at the nearest samples whose bounds fix one, and the
// zero between is refined in double. Where the derivative is within its own rounding of 0
// about the zero (a hole, an identity's cancelling terms), the point is known only to the
// stretch between the nearest positions whose signs are fixed; where it is exactly 0 on a run
// (a flat bottom), the run's middle stands for it. The function must close on one value there
// (a pole or a jump is no turning point); its value is bounded over the point's stretch, or
// taken from what its sides close on (a removable hole). Nothing is evaluated outside the
// samples' range. Crossings that meet in one bracket (a zero on a sample, crossed from both
// segments beside it) give one point. Once the functions' work runs out, only the points
// examined whole are given.
std::vector<TurningPoint> FindTurningPoints(PlaneAnalysisFunctions& functions, PlaneFn derivative,
                                            const std::vector<PlanePoint>& samples,
                                            float axisMin, float axisMax);

}  // namespace curvanta
