// Where a bracket on the real line is split when it is halved: at its shortest number, so that
// a point at 0, 1 or 0.5 is met exactly rather than approached.
#pragma once

namespace curvanta {

// The double with the fewest significant bits in [lo, hi] (lo < hi): 0 where they have
// different signs; otherwise the bits both share, plus one.
double SimplestBetween(double lo, double hi);

// Where [lo, hi] is split: the simplest double of its middle half, so that the bracket shrinks
// by at least a quarter; between neighbouring doubles, a number outside (lo, hi).
double SplitPoint(double lo, double hi);

}  // namespace curvanta
