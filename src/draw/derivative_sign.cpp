// Fixed signs of a derivative, the zero between them by TOMS 748, and runs of exact zeros.
#include "draw/derivative_sign.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <limits>

#include <boost/math/tools/toms748_solve.hpp>

namespace curvanta {

int FixedSign(const std::optional<Interval>& bounds) {
  if (!bounds) return 0;
  if (bounds->lo > 0) return 1;
  if (bounds->hi < 0) return -1;
  return 0;
}

double PositionToward(double x, double distance, double limit) {
  const bool up = limit > x;
  const double position = up ? x + distance : x - distance;
  return (up ? position > limit : position < limit) ? limit : position;
}

namespace {
// How much farther each position of the walk beside a point lies than the one before.
constexpr double kWalkGrowth = 4;
}  // namespace

FixedSide FirstFixedSign(const DerivativeBounds& bounds, double x, double limit, double first) {
  FixedSide side;
  if (!std::isfinite(x) || !std::isfinite(limit) || x == limit || !(first > 0)) return side;
  const double span = std::fabs(limit - x);
  double previous = x;
  side.unfixedAt = x;
  for (double distance = first;; distance *= kWalkGrowth) {
    const bool last = distance >= span;
    const double position = last ? limit : PositionToward(x, distance, limit);
    if (position != previous) {
      previous = position;
      const int sign = FixedSign(bounds(position));
      if (sign != 0) {
        side.sign = sign;
        side.at = position;
        return side;
      }
      side.unfixedAt = position;
    }
    if (last) return side;
  }
}

SignEdge EdgeOfFixedSign(const DerivativeBounds& bounds, double unfixed, double fixed,
                         double resolution) {
  while (std::fabs(fixed - unfixed) > resolution && std::nextafter(unfixed, fixed) != fixed) {
    const double middle = unfixed + (fixed - unfixed) / 2;
    (FixedSign(bounds(middle)) != 0 ? fixed : unfixed) = middle;
  }
  return SignEdge{fixed, std::fabs(fixed - unfixed)};
}

namespace {

// The derivative failed at a position TOMS 748 asked for.
struct FailedValue {};

// How many steps TOMS 748 may take: it narrows at least as fast as bisection every few steps,
// and a double bracket halves to neighbouring doubles in at most about 2100 halvings from the
// widest range to the smallest subnormal, but the resolution stops it far sooner.
constexpr std::uintmax_t kMostSteps = 400;
// How many doubles wide a bracket may end.
constexpr double kDoublesWide = 4;

}  // namespace

RefinedZero RefineZero(const DerivativeValue& g, double lo, double hi, double resolution) {
  RefinedZero out{lo, hi, lo + (hi - lo) / 2, false};
  auto value = [&g](double x) {
    const std::optional<double> v = g(x);
    if (!v) throw FailedValue{};
    return *v;
  };
  // A few doubles wide: the values there are all rounding, and interpolation on them stalls.
  auto narrowEnough = [resolution](double a, double b) {
    const double size = std::max(std::fabs(a), std::fabs(b));
    return std::fabs(b - a) <= std::max(resolution, kDoublesWide * size * DBL_EPSILON);
  };
  try {
    const double atLo = value(lo), atHi = value(hi);
    if (atLo == 0 || atHi == 0 || (atLo > 0) == (atHi > 0)) {
      // Values that do not change sign between the ends give nothing to follow.
      if (atLo == 0 || atHi == 0) out.estimate = atLo == 0 ? lo : hi;
      return out;
    }
    std::uintmax_t steps = kMostSteps;
    const std::pair<double, double> narrowed =
        boost::math::tools::toms748_solve(value, lo, hi, atLo, atHi, narrowEnough, steps);
    out.lo = narrowed.first;
    out.hi = narrowed.second;
    out.estimate = out.lo + (out.hi - out.lo) / 2;
  } catch (const FailedValue&) {
    out.failed = true;
  } catch (const std::exception&) {
    // TOMS 748 gives up on values it cannot bracket; the middle is as good a place as any.
  }
  return out;
}

}  // namespace curvanta
