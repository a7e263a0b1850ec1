// The sign of a derivative just below and just above a position, decided in ball arithmetic:
// from bounds on its value there where they fix one, otherwise from its expansions on either
// side (a hole, a pole, a zero of the derivative itself at the position).
#pragma once

#include <cmath>

#include "draw/plane_analysis.h"

namespace curvanta {

struct SignsBeside {
  int below = 0, above = 0;  // +1 or -1; 0 where no sign is decided
  // The derivative has neither a value nor expansions at the position (outside its domain).
  bool broken = false;
  // The derivative is exactly 0 at the position itself.
  bool zeroHere = false;
  // The derivative's value there (its ball's middle), where a ball decided the signs; NaN
  // where expansions did. It places the next point a bracket is split at, and decides nothing.
  double value = std::nan("");

  // The same sign on both sides.
  static SignsBeside Same(int sign) {
    SignsBeside s;
    s.below = s.above = sign;
    return s;
  }
};

class DerivativeSigns {
 public:
  DerivativeSigns(PlaneAnalysisFunctions& f, PlaneFn derivative) : f_(f), fn_(derivative) {}

  // The signs at a sample of the drawing: its bounds in double, then its ball at the first
  // precision; the expansions only where the derivative has no value there. A value whose
  // ball still holds 0 has no sign (rounding noise of a derivative that is 0 there).
  SignsBeside AtSample(double p);
  // The signs at a point inside a bracket: its ball up to the last precision, then the
  // expansions on each side.
  SignsBeside AtPoint(double p);

 private:
  // The signs from the expansions on each side; broken where neither side has one.
  SignsBeside FromExpansions(double p);

  PlaneAnalysisFunctions& f_;
  PlaneFn fn_;
};

}  // namespace curvanta
