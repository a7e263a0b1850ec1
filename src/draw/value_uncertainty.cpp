// The uncertainty of printed values and the zero rule.
#include "draw/value_uncertainty.h"

#include <cmath>
#include <limits>

namespace curvanta {

double ZeroWithin(double value, double uncertainty) {
  // A value exactly at the uncertainty also gives 0; for example, value -0.003 with uncertainty
  // 0.005 gives 0.
  return std::fabs(value) <= uncertainty ? 0.0 : value;
}

double SpreadAround(const ValueFunction& f, float x, float lo, float hi) {
  const std::optional<double> at = f(x);
  if (!at) return 0;
  double spread = 0;
  for (const float limit : {lo, hi}) {
    // A bound equal to x has no float beside x on that side, and an infinite or NaN bound is
    // skipped.
    if (!(limit != x) || !std::isfinite(limit)) continue;
    const std::optional<double> beside = f(std::nextafter(x, limit));
    if (beside) spread = std::fmax(spread, std::fabs(*beside - *at));
  }
  return spread;
}

double FloatStep(float x) {
  const float away = std::nextafter(std::fabs(x), std::numeric_limits<float>::infinity());
  // Working on |x| gives negatives the same step; for example, x = 1.0f gives 2^-23.
  return double(away) - double(std::fabs(x));
}

}  // namespace curvanta
