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

// The float `distance` from x towards `limit`, never past the limit (x + distance rounds to
// 0 where the limit is 2.5E-39 and x is 0.02).
float PositionToward(float x, double distance, float limit);

// A function of one position in the engine's double precision: nothing where it fails.
using UnroundedFunction = std::function<std::optional<double>(float)>;

// The sign of g beside x towards `limit` (below x or above it), as far as it stands above the
// rounding of g's own evaluation. A derivative that is zero in exact arithmetic gives rounding
// noise of either sign, which is no sign: a value counts only where it moves the function g is
// the derivative of, over its distance from x, by more than 2^-30 of `scale` (the size of that
// function about x), and where g at it and at the three floats next to it (towards x) share its
// sign and lie on a smooth run (second differences within a sixteenth of the value), which
// noise does not, and where `lower` (the function g is the derivative of) changes over the
// outer half of the distance by between an eighth and four times g times that half. g is taken at doubling distances from x, from the neighbouring float (or
// 2^-40 of the reach where that is farther) up to `reach`; the farthest value that counts
// decides.
// Where none within reach counts (near a hole the values scatter that far), the walk goes on
// beyond it, never past the limit, to the first that does. Failed and zero values are walked
// past.
struct SideSign {
  int sign = 0;  // +1 or -1; 0 where no value up to the limit counts, or x is the limit
  // How far from x, short of the deciding value, g was noise, zero, failed or of the other
  // sign: the zero may lie anywhere that near x (a pole of the function there is for the
  // test of the value the sides close on to see).
  double unsettled = 0;
  float decidedBy = 0;  // where the value that gave the sign was taken
};
SideSign SignBeside(const UnroundedFunction& g, const UnroundedFunction& lower, float x,
                    float limit, double reach, double scale);

// Where g is zero at x itself and at floats around it (a derivative underflows to zero about
// its zero: 6x^5 near 0), the middle of that run of zeros within [lo, hi]: each end found by
// doubling the step out to a value that is not zero, then halving in floats' order back to
// the last zero. x itself where g is not zero there or fails.
float MiddleOfZeroRun(const PositionFunction& g, float x, float lo, float hi);

}  // namespace curvanta
