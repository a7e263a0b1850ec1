// The sign of a derivative where bounds on its value fix it, on the real line: the first
// position beside a point where a sign is fixed, the zero between positions of fixed opposite
// signs refined in double, and the run of exact zeros about a point.
#pragma once

#include <functional>
#include <optional>

#include "expr/interval_evaluation.h"

namespace curvanta {

// A derivative's value at a position, nothing where its evaluation fails; and bounds on its
// exact value there, nothing where none can be had.
using DerivativeValue = std::function<std::optional<double>(double)>;
using DerivativeBounds = std::function<std::optional<Interval>(double)>;

// +1 or -1 where the bounds lie wholly above or below 0; 0 where they hold 0 or are missing:
// the value is then within its own rounding of 0 (an identity whose terms cancel, the
// neighbourhood of a hole) or cannot be bounded.
int FixedSign(const std::optional<Interval>& bounds);

// The first position from x towards `limit` where the bounds fix a sign, among those at
// distances first, 4 first, 16 first, ... and the limit itself; sign 0 where none does.
struct FixedSide {
  int sign = 0;
  double at = 0;
  double unfixedAt = 0;  // the position looked at before it, whose sign was not fixed (or x)
};
FixedSide FirstFixedSign(const DerivativeBounds& bounds, double x, double limit, double first);

// Where, between a position whose sign the bounds do not fix and one whose sign they do, the
// fixed signs begin: halved until the two are `resolution` apart or neighbouring doubles. The
// first position with a fixed sign, and how far before it they may begin.
struct SignEdge {
  double at = 0;
  double uncertainty = 0;
};
SignEdge EdgeOfFixedSign(const DerivativeBounds& bounds, double unfixed, double fixed,
                         double resolution);

// Positions lo < hi where the derivative's bounds fix opposite signs: a zero lies between.
struct SignBracket {
  double lo = 0, hi = 0;
  int signLo = 0, signHi = 0;
};

// Where the derivative's values change sign between lo and hi, refined in double by TOMS 748
// until their bracket is `resolution` or a few doubles wide: the narrowed bracket and its
// middle. The values near a zero are rounding, with no sign to trust there:
// bounds beside the estimate tell where the signs are fixed (FirstFixedSign). Where the values
// at lo and hi do not change sign, the bracket is the one given; `failed` where a value failed.
struct RefinedZero {
  double lo = 0, hi = 0;
  double estimate = 0;
  bool failed = false;
};
RefinedZero RefineZero(const DerivativeValue& g, double lo, double hi, double resolution);

// The position `distance` from x towards `limit`, never past the limit.
double PositionToward(double x, double distance, double limit);

}  // namespace curvanta
