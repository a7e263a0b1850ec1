// How far a value the analysis prints may be off, and the rule that a coordinate within that
// of 0 prints as 0: the report shows only digits the computation can stand behind.
#pragma once

#include "draw/side_limit.h"

namespace curvanta {

// 0 where |value| is within `uncertainty`; the value otherwise.
double ZeroWithin(double value, double uncertainty);

// How much f changes from x to the floats next to it (within [lo, hi]): the spread of the
// function over the floats around the point, where a single float's step is all that the
// abscissa is known to. 0 where f fails at x.
double SpreadAround(const ValueFunction& f, float x, float lo, float hi);

// The distance from x to the next float away from 0: how far an abscissa that is a float
// may lie from the exact one it stands for.
double FloatStep(float x);

}  // namespace curvanta
