// Points of a plane curve at parameter values, and boxes the curve and its velocity keep to over
// parameter intervals: how the arc length reaches the curve it measures.
#pragma once

#include <functional>
#include <optional>

#include "expr/interval_evaluation.h"

namespace curvanta {

// A point of a curve in the plane.
struct CurvePoint {
  double x = 0, y = 0;
};
// The point of the curve at a parameter value, nothing where it cannot be evaluated.
using CurveAt = std::function<std::optional<CurvePoint>(double)>;

// A box in the plane.
struct CurveBox {
  Interval x, y;
};
// A box over the parameters from `from` to `to` (from < to), nothing where no bound can be had:
// of the curve's points, or of its velocity (the derivatives of x and y by the parameter).
using CurveBoxOver = std::function<std::optional<CurveBox>(double from, double to)>;

}  // namespace curvanta
