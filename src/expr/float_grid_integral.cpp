// The trapezoid rule on every float, on every other one and on every fourth, combined by
// Richardson's rule into Simpson-like sums whose difference estimates the error.
#include "expr/float_grid_integral.h"

#include <cfloat>
#include <cmath>
#include <optional>
#include <vector>

namespace curvanta {

namespace {

// The trapezoid rule through every `stride`-th of the points, the rest after the last of
// them on every point.
double Trapezoid(const std::vector<double>& x, const std::vector<double>& g, size_t stride) {
  double sum = 0;
  size_t k = 0;
  for (; k + stride < x.size(); k += stride) sum += (x[k + stride] - x[k]) * (g[k] + g[k + stride]) / 2;
  for (; k + 1 < x.size(); ++k) sum += (x[k + 1] - x[k]) * (g[k] + g[k + 1]) / 2;
  return sum;
}

}  // namespace

FloatGridIntegral IntegrateOverEveryFloat(const FloatIntegrand& f, float a, float b,
                                          int32_t mostFloats) {
  FloatGridIntegral result;
  if (!(a < b) || !std::isfinite(a) || !std::isfinite(b)) {
    result.notTaken = true;
    return result;
  }
  // Count the floats inside first: nothing is evaluated over a range too long to take.
  int32_t count = 0;
  for (float x = std::nextafter(a, b); x < b; x = std::nextafter(x, b)) {
    if (++count > mostFloats) {
      result.notTaken = true;
      return result;
    }
  }
  if (count < 8) {
    result.notTaken = true;  // too few to estimate the error with
    return result;
  }
  std::vector<double> x, g;
  x.reserve(size_t(count));
  g.reserve(size_t(count));
  for (float t = std::nextafter(a, b); t < b; t = std::nextafter(t, b)) {
    const std::optional<double> value = f(t);
    if (!value || !std::isfinite(*value)) {
      result.anyValueFailed = true;
      return result;
    }
    x.push_back(t);
    g.push_back(*value);
  }
  const double t1 = Trapezoid(x, g, 1), t2 = Trapezoid(x, g, 2), t4 = Trapezoid(x, g, 4);
  const double fine = t1 + (t1 - t2) / 3, coarse = t2 + (t2 - t4) / 3;
  // The steps from a and b to the first and last float inside: the integrand there
  // extrapolated along a line through the two floats beside, off by about its curvature.
  const size_t n = x.size();
  const double stepA = x[0] - double(a), stepB = double(b) - x[n - 1];
  const double atA = g[0] - (g[1] - g[0]) * stepA / (x[1] - x[0]);
  const double atB = g[n - 1] + (g[n - 1] - g[n - 2]) * stepB / (x[n - 1] - x[n - 2]);
  result.value = fine + stepA * (atA + g[0]) / 2 + stepB * (atB + g[n - 1]) / 2;
  // The sums' own rounding: a unit in the last place per term at most.
  result.error = std::fabs(fine - coarse) + stepA * std::fabs(g[0] - 2 * g[1] + g[2]) +
                 stepB * std::fabs(g[n - 1] - 2 * g[n - 2] + g[n - 3]) +
                 double(n) * DBL_EPSILON * std::fabs(result.value);
  return result;
}

}  // namespace curvanta
