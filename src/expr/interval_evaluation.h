// Enclosures of a compiled program's values over a box of variable values, by interval
// arithmetic on its operations: bounds that hold every value the engine's evaluation gives there.
#pragma once

#include <array>
#include <optional>

#include "expr/expression_parser.h"
#include "expr/function_table.h"

namespace curvanta {

// The closed interval [lo, hi] of doubles, lo <= hi.
struct Interval {
  double lo = 0, hi = 0;
  bool Holds(double v) const { return lo <= v && v <= hi; }
};

// The ranges of the eight variables, in the order U V X Y A R B T.
using VariableBox = std::array<Interval, 8>;

// The box in which every variable has its one value in `vars`.
VariableBox PointBox(const VarValues& vars);
VariableBox PointBox(const PreciseVarValues& vars);

// An interval holding every value the engine's evaluation of the program in double
// (PostfixProgram::EvaluateQuietlyUnrounded) gives for variable values in the box,
// in degrees or radians as `degree` says. Nothing where no such bound can be given: an empty
// program, random numbers, a raising token, a value that may overflow or leave a function's
// domain, a divisor that may be 0 (whatever the zero-divisor rule then does), a pole, or an
// operand too large to find the turns of a periodic function. Every bound is widened outward
// by a few units in the last place, so that the rounding of the engine's functions stays
// inside.
std::optional<Interval> EncloseValues(const PostfixProgram& program, bool degree,
                                      const VariableBox& box);

// The enclosure of one of the 30 functions over x, as EncloseValues takes it.
std::optional<Interval> EncloseFunction(Function f, Interval x, bool degree);

// Enclosures of std::sin and std::cos (radians) and of the double sum, difference, product
// and quotient over intervals, for numbers combined from program values outside the engine
// (polar curves, slopes, curvature circles): each holds the exact result and the rounded
// one. A quotient has none where the divisor holds 0.
Interval EncloseSine(Interval x);
Interval EncloseCosine(Interval x);
std::optional<Interval> EncloseSum(Interval a, Interval b);
std::optional<Interval> EncloseDifference(Interval a, Interval b);
std::optional<Interval> EncloseProduct(Interval a, Interval b);
std::optional<Interval> EncloseQuotient(Interval a, Interval b);

}  // namespace curvanta
