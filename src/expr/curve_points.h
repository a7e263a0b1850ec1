// Points of a plane curve at parameter values, and boxes the curve keeps to over parameter
// intervals: how the arc length reaches the curve it measures.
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
using CurveAt = std::function<std::optional<CurvePoint>(float)>;

// A box in the plane that holds every point of the curve over a parameter interval.
struct CurveBox {
  Interval x, y;
};
// The box of the curve over the parameters from `from` to `to` (from < to), nothing where no
// bound can be had.
using CurveBoxOver = std::function<std::optional<CurveBox>(float from, float to)>;

}  // namespace curvanta
