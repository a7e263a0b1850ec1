// Numerical integration of one-variable expressions, used for the arc lengths of plane curves,
// and the evaluation of an integrand at one abscissa.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "expr/curve_points.h"
#include "expr/hidden_features.h"

namespace curvanta {

// Integrand kinds: which variable the integrand's x binds.
namespace IntegrandKind {
inline constexpr int32_t X = 1;  // Cartesian curve y = f(x)
inline constexpr int32_t A = 2;  // polar curve r = f(a)
inline constexpr int32_t U = 3;  // parametric curve in u
}  // namespace IntegrandKind

// The integrand's value at x: converted and evaluated in radians and in double with X = x
// (kind 1), A = x (kind 2) or U = x (kind 3), every other variable 0. Gives the failed value 0
// when the conversion fails (after its syntax box), the kind is none of these, the evaluation
// returns False (after its box) or raises an arithmetic fault (no message); *failed, when
// given, then becomes true and is left alone otherwise.
double EvalAt(const std::string& sExpression, double x, int32_t kind, bool* failed = nullptr);

// The tolerance at which an arc length is right to the seven significant digits the result
// box prints: the error estimate of the integral is at most this part of it.
inline constexpr double kSevenDigitTolerance = 1.25e-8;

// The integral of the integrand from a to b (signed when b < a), taken by IntegrateAdaptively
// (adaptive 15-point Kronrod panels on the engine's double values at the rule's own nodes, split
// where the integrand jumps or grows without bound, ends of infinite slope from a fitted power
// law) to the relative tolerance eps. The integrand is converted once; the ends themselves are
// never evaluated. *anyFailed, when given, tells whether a value failed as in EvalAt (the
// integration stops at the first one, so its box is shown once); *settled whether the integral
// was established to eps (finite, and the error estimate within it). The result is 0 when a
// value failed; when the integral is not settled it is the last estimate, which means nothing.
double IntegrateExpression(double a, double b, double eps, const std::string& sExpression,
                           int32_t kind, bool* anyFailed = nullptr, bool* settled = nullptr);

// The curve an arc length measures: its point at a parameter value, the parameters of its
// drawn samples, and bounds on it (either box may be missing).
struct MeasuredCurve {
  CurveAt at;
  std::vector<double> samples;
  CurveBounds bounds;
};

// The arc length of a curve from a to b: the integral of its integrand as IntegrateExpression
// takes it, never below the polyline through the curve's own points, at its samples (those
// strictly inside the range) and at a and b where they can be evaluated. Where the integral
// over a stretch between points falls below the polyline over it, the curve hides a feature
// between the integration's nodes (a steep step): the stretch is split at its middle point, or,
// between neighbouring points, at a new point halfway, and each part integrated on its own.
// Where that does not bring the integral up to the polyline, the length is not settled.
// An integral over the whole range that is not settled is the result, unsettled: nothing is
// split at the points then. Where the curve's box of points is given, features narrower than the
// points (a spike every value evaluated misses) are looked for over the whole range after its
// first integral (FindHiddenFeatures): the points found that lengthen the polyline by more than eps of it plus
// what that integral exceeds it by (less could never lift it above the integral) join the
// curve's points.
// *anyFailed and *settled as for IntegrateExpression. Where `spend` is given, each integrand
// value first asks it for the work it costs (the integrand program's length in instructions);
// once it refuses, the integration stops there, unsettled, with no value failed and nothing
// shown.
using SpendWork = std::function<bool(uint64_t work)>;
double IntegrateArcLength(double a, double b, double eps, const std::string& sIntegrand,
                          int32_t kind, const MeasuredCurve& curve, bool* anyFailed = nullptr,
                          bool* settled = nullptr, const SpendWork& spend = {});

}  // namespace curvanta
