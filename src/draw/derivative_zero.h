// Where a derivative that changes sign between two neighbouring samples is zero, found on the
// derivative itself as finely as float positions allow, and its signs on either side.
#pragma once

#include <functional>
#include <optional>

namespace curvanta {

// A function of one position as the analysis evaluates its texts: nothing where the
// evaluation fails.
using PositionFunction = std::function<std::optional<float>(float)>;

// The position between a and b (in either order) where g is zero. g must be zero at one end
// or have strictly opposite signs at the two: the bracket is then narrowed (false position,
// every third step halved among the floats between its ends) until its ends are neighbouring
// floats, and the end where |g| is smaller is taken; a position where g is exactly zero is
// taken at once, the smaller end when g is zero at both. Nothing when g fails at a position
// it is asked for, has the same strict sign at both ends, or the ends are equal or not finite.
std::optional<float> ZeroBetween(const PositionFunction& g, float a, float b);

// The sign of g just beside x, towards `limit` (below x or above it): g at the floats one,
// two, four, ... places from x (in floats' order) up to the limit, the first value that is not
// zero deciding: +1 or -1. 0 where g is zero all the way, fails on the way, or x is the
// limit. At most about 34 evaluations, where g underflows to zero near x (x^5 at 0).
int SignBeside(const PositionFunction& g, float x, float limit);

// Where g is zero at x itself and at floats around it (a derivative underflows to zero about
// its zero: 6x^5 near 0), the middle of that run of zeros within [lo, hi]: each end found by
// doubling the step out to a value that is not zero, then halving in floats' order back to
// the last zero. x itself where g is not zero there or fails.
float MiddleOfZeroRun(const PositionFunction& g, float x, float lo, float hi);

}  // namespace curvanta
