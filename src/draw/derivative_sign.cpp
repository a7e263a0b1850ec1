// Fixed signs of a derivative, the zero between them by TOMS 748, and runs of exact zeros.
#include "draw/derivative_sign.h"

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

FixedSide FirstFixedSign(const DerivativeBounds& bounds, double x, double limit, double first) {
  FixedSide side;
  if (!std::isfinite(x) || !std::isfinite(limit) || x == limit || !(first > 0)) return side;
  const double span = std::fabs(limit - x);
  double previous = x;
  side.unfixedAt = x;
  for (double distance = first;; distance *= 2) {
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

}  // namespace

RefinedZero RefineZero(const DerivativeValue& g, const DerivativeBounds& bounds,
                       const SignBracket& bracket, double resolution) {
  RefinedZero out;
  out.bracket = bracket;
  out.estimate = (bracket.lo + bracket.hi) / 2;
  auto value = [&g](double x) {
    const std::optional<double> v = g(x);
    if (!v) throw FailedValue{};
    return *v;
  };
  auto narrowEnough = [resolution](double a, double b) {
    return std::fabs(b - a) <= resolution || std::nextafter(a, b) == b;
  };
  double lo = bracket.lo, hi = bracket.hi;
  try {
    const double atLo = value(lo), atHi = value(hi);
    if (atLo == 0 || atHi == 0 || (atLo > 0) == (atHi > 0)) {
      // The values do not follow the bounds' signs at the ends: no refinement to follow them.
      out.unfixed = atLo == 0 ? lo : hi;
      return out;
    }
    std::uintmax_t steps = kMostSteps;
    const std::pair<double, double> narrowed = boost::math::tools::toms748_solve(
        value, lo, hi, atLo, atHi, narrowEnough, steps);
    lo = narrowed.first;
    hi = narrowed.second;
  } catch (const FailedValue&) {
    out.failed = true;
    return out;
  } catch (const std::exception&) {
    // TOMS 748 gives up on values it cannot bracket (a derivative that is noise throughout):
    // its last position is as good a place to look beside as any.
    out.unfixed = out.estimate;
    return out;
  }
  const std::optional<double> atLo = g(lo), atHi = g(hi);
  out.estimate = atLo && atHi && std::fabs(*atHi) < std::fabs(*atLo) ? hi : lo;
  if (lo == hi) {  // an exact zero of the values
    out.estimate = lo;
    out.unfixed = lo;
    return out;
  }
  const int signLo = FixedSign(bounds(lo)), signHi = FixedSign(bounds(hi));
  if (signLo == bracket.signLo && signHi == bracket.signHi) {
    out.bracket = SignBracket{lo, hi, signLo, signHi};
    return out;
  }
  out.unfixed = signLo == bracket.signLo ? hi : lo;
  return out;
}

}  // namespace curvanta
