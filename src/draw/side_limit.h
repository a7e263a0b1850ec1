// The value a function closes on from one side of a point, taken from its values at halving
// distances, with how far that value may be off: the value of a removable hole (sin(x)/x at
// 0), where the function's own value at the point is not it.
#pragma once

#include <functional>
#include <optional>

namespace curvanta {

// A function of one position as the analysis evaluates its texts, in the engine's double
// precision: nothing where the evaluation fails.
using ValueFunction = std::function<std::optional<double>(double)>;

struct SideLimit {
  bool settled = false;    // the values settle towards the point
  bool runsOff = false;    // they grow without bound towards it (a pole, a vertical tangent's slope)
  double value = 0;        // the value they settle on
  double uncertainty = 0;  // how far that value may lie from the limit
};

// f at the distances reach, reach/2, reach/4, ... from x towards `limit` (never beyond it),
// down to the neighbouring double, 2^-64 of the first distance, or `closest` where that is
// given (the values nearer are known to be noise). Where f is continuous on that side the
// values converge: each change is no larger than the one before, until the values agree to far
// below the digits the report prints (the walk stops there) or the rounding of f's own
// evaluation takes over and the changes grow again (near a hole, where f divides two vanishing
// terms). The values settle where the converging run agreed or its last change is at most half
// the first; the value is the run's last, or where the evaluation's scatter stopped it short,
// its extrapolation to the point (a parabola through three values in a row). They run off
// where they do not settle and the last is 16 times the first in size (a pole, a vertical
// tangent's slope). Failed values are walked past.
SideLimit ApproachFromOneSide(const ValueFunction& f, double x, double limit, double reach,
                              double closest = 0);

// What a function closes on at x from both sides of it: each side's settled value, and their
// mean where both settle.
struct BothSides {
  SideLimit below, above;
  bool Settled() const { return below.settled && above.settled; }
  double Value() const { return (below.value + above.value) / 2; }
  // How far the mean may lie from the limit: the larger side's uncertainty.
  double Uncertainty() const;
};
BothSides ApproachFromBothSides(const ValueFunction& f, double x, double lo, double hi,
                                double reach, double closest = 0);

// The value to report for f at x: f(x) where it agrees with what both sides close on (to
// their uncertainty); the sides' value where f fails at x or differs from it (a removable
// hole). Nothing where f is not continuous at x: where either side does not settle (a pole,
// where the values run off ever faster or run through it, a logarithm's end, where they run
// off as fast) or the sides settle on values further apart than their uncertainties allow (a
// jump). A corner (|x| at 0) and a vertical tangent (x^(1/3) at 0)
// are continuous.
struct ValueAtPoint {
  double value = 0;
  double uncertainty = 0;  // how far from the limit the value may be: the sides' uncertainty
  bool fromTheSides = false;
};
// *breaks, when given, tells where there is no value whether f breaks at x (the sides settle on
// different values, or run off), as against values that do not settle at all.
std::optional<ValueAtPoint> ValueClosedOn(const ValueFunction& f, double x, double lo, double hi,
                                          double reach, double closest = 0,
                                          bool* breaks = nullptr);

// What f is at a position the user chose (a tangent's, a normal's, a circle's) where no bounds
// on its value can be had there: its own value where the values next to it agree with it (at
// the neighbouring doubles; 2^-10 of `reach` away, their mean); otherwise the value the sides
// close on (a hole: sin(2*x)/x at 0), or that it runs off there (the slope of sqr(x-1) at 1,
// whose own value the division by 0.00001 makes finite), or nothing (a jump, a pole, or no value). Nothing is evaluated outside [lo, hi]
// (the sampled range); at either limit only the side within counts, and a position outside
// takes its own value.
struct AtPosition {
  enum class Kind { Value, RunsOff, None };
  Kind kind = Kind::None;
  double value = 0;
  double uncertainty = 0;  // of the sides' value, and of f's spread next to x
};
AtPosition ExamineAt(const ValueFunction& f, double x, double lo, double hi, double reach);

}  // namespace curvanta
