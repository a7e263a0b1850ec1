// Where a derivative that changes sign between two neighbouring samples is zero, found on the
// derivative itself as finely as float positions allow.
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

}  // namespace curvanta
