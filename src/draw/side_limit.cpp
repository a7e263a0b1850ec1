// The value a function closes on beside a point, from its values at halving distances.
#include "draw/side_limit.h"

#include <algorithm>
#include <cmath>

#include "draw/derivative_zero.h"

namespace curvanta {

namespace {

// Values that agree to a quarter of a float's rounding are settled: no halving more changes
// a digit the report prints.
constexpr double kSettled = 1.0 / (1 << 26);
// A float's rounding, relative: a value that agrees with another to a few of these is the
// same value as far as single precision can tell.
constexpr double kFloatRounding = 1.0 / (1 << 24);
// Values at neighbouring floats that agree to this much of their size: f is regular there and
// its own value stands.
constexpr double kAgree = 1.0 / (1 << 20);
constexpr int kMaxHalvings = 64;
// Values that grew this many times from the first distance to the last without settling run
// off towards the point.
constexpr double kRunsOff = 16;

}  // namespace

SideLimit ApproachFromOneSide(const ValueFunction& f, float x, float limit, double reach) {
  SideLimit side;
  if (!std::isfinite(x) || !std::isfinite(limit) || x == limit || !(reach > 0)) return side;
  const float nearest = std::nextafter(x, limit);
  double distance = std::min(reach, std::fabs(double(limit) - double(x)));
  std::optional<double> previous, outermost, innermost;
  float previousPosition = limit, valuedPosition = limit;
  double remaining = 0;  // how far x lies beyond the settled value, in units of its change
  double firstChange = -1, smallest = -1, changeBefore = -1, lastChange = -1;
  double largest = 0, largestBefore = 0;  // the largest change so far, and up to the smallest
  bool agree = false;  // two values agreed to well below a float's rounding
  for (int k = 0; k <= kMaxHalvings; ++k, distance /= 2) {
    float position = PositionToward(x, distance, limit);
    const bool last = k == kMaxHalvings || position == x || position == nearest ||
                      std::fabs(double(position) - double(x)) <=
                          std::fabs(double(nearest) - double(x));
    if (last) position = nearest;
    if (position == previousPosition) {
      if (last) break;
      continue;
    }
    previousPosition = position;
    const std::optional<double> v = f(position);
    if (v) {
      if (previous) {
        const double change = std::fabs(*v - *previous);
        if (firstChange < 0) firstChange = change;
        largest = std::max(largest, change);
        if (smallest < 0 || change < smallest) {
          largestBefore = largest;
          smallest = change;
          changeBefore = lastChange;
          side.value = *v;
          remaining = (double(position) - double(x)) / (double(valuedPosition) - double(position));
        }
        lastChange = change;
        if (change <= kSettled * std::max(std::fabs(*v), std::fabs(*previous))) {
          agree = true;
          break;
        }
      } else {
        side.value = *v;
      }
      previous = v;
      valuedPosition = position;
      if (!outermost) outermost = v;
      innermost = v;
    }
    if (last) break;
  }
  // Changes that grew on the way in before they shrank: the walk ran through a pole.
  if (smallest < 0 || !(agree || smallest <= firstChange / 2)) {
    side.runsOff = outermost && innermost && std::fabs(*innermost) > kRunsOff * std::fabs(*outermost);
    return side;
  }
  if (largestBefore > 2 * firstChange) return side;
  // The changes still to come add up to at most smallest * r / (1 - r) where they keep
  // shrinking by the ratio r of the last two; the smallest change itself stands for the
  // scatter of the evaluation.
  double ratio = changeBefore > 0 ? smallest / changeBefore : 0.5;
  ratio = std::min(ratio, 0.9);
  side.settled = true;
  side.uncertainty = std::max(smallest / (1 - ratio), smallest * std::fabs(remaining)) + smallest;
  return side;
}

double BothSides::Uncertainty() const {
  return std::max(below.uncertainty, above.uncertainty) +
         std::fabs(below.value - above.value) / 2;
}

BothSides ApproachFromBothSides(const ValueFunction& f, float x, float lo, float hi,
                                double reach) {
  return {ApproachFromOneSide(f, x, lo, reach), ApproachFromOneSide(f, x, hi, reach)};
}

std::optional<ValueAtPoint> ValueClosedOn(const ValueFunction& f, float x, float lo, float hi,
                                          double reach) {
  const std::optional<double> at = f(x);
  const BothSides sides = ApproachFromBothSides(f, x, lo, hi, reach);
  if (!sides.Settled()) return std::nullopt;
  // A gap between the sides beyond what their uncertainties and a float's rounding allow: a
  // jump.
  const double gap = std::fabs(sides.below.value - sides.above.value);
  const double size = std::max(std::fabs(sides.below.value), std::fabs(sides.above.value));
  if (gap > sides.below.uncertainty + sides.above.uncertainty + 4 * kFloatRounding * size) {
    return std::nullopt;
  }
  const double value = sides.Value(), uncertainty = sides.Uncertainty();
  const double tolerance = uncertainty + 4 * kFloatRounding * std::fabs(value);
  if (at && std::fabs(*at - value) <= tolerance) return ValueAtPoint{*at, 0, false};
  return ValueAtPoint{value, uncertainty, true};
}

AtPosition ExamineAt(const ValueFunction& f, float x, float lo, float hi, double reach) {
  AtPosition out;
  if (!std::isfinite(x)) return out;
  const std::optional<double> at = f(x);
  const bool inside = x >= lo && x <= hi;
  if (!inside) {
    if (!at) return out;
    out.kind = AtPosition::Kind::Value;
    out.value = *at;
    return out;
  }
  // The values next to x, within [lo, hi]: at the neighbouring floats they must agree with
  // f(x), and 2^-10 of the reach away their mean must (the slope cancels there, so a regular
  // point passes and a hole, a jump or a run-off does not); at a limit, the one side within.
  const double near = std::ldexp(reach, -10);
  double spread = 0, size = at ? std::fabs(*at) : 0, sum = 0;
  bool agree = bool(at);
  int counted = 0;
  for (const float limit : {lo, hi}) {
    if (limit == x) continue;
    const std::optional<double> beside = f(std::nextafter(x, limit));
    const std::optional<double> farther = f(PositionToward(x, near, limit));
    if (!beside || !farther || !at) {
      agree = false;
      continue;
    }
    spread = std::max(spread, std::fabs(*beside - *at));
    size = std::max({size, std::fabs(*beside), std::fabs(*farther)});
    sum += *farther;
    ++counted;
  }
  const double meanOff =
      counted == 2 ? std::fabs(sum / 2 - *at) : counted == 1 ? std::fabs(sum - *at) : 0;
  if (agree && spread <= kAgree * size && meanOff <= kAgree * size) {
    out.kind = AtPosition::Kind::Value;
    out.value = *at;
    out.uncertainty = spread;
    return out;
  }
  const SideLimit below = ApproachFromOneSide(f, x, lo, reach);
  const SideLimit above = ApproachFromOneSide(f, x, hi, reach);
  if (below.runsOff || above.runsOff) {
    out.kind = AtPosition::Kind::RunsOff;
    return out;
  }
  // At a limit the one side within stands for both.
  const BothSides sides{x == lo ? above : below, x == hi ? below : above};
  if (!sides.Settled()) return out;
  const double gap = std::fabs(sides.below.value - sides.above.value);
  const double sidesSize = std::max(std::fabs(sides.below.value), std::fabs(sides.above.value));
  if (gap > sides.below.uncertainty + sides.above.uncertainty + 4 * kFloatRounding * sidesSize) {
    return out;
  }
  const double value = sides.Value(), uncertainty = sides.Uncertainty();
  out.kind = AtPosition::Kind::Value;
  if (at && std::fabs(*at - value) <= uncertainty + 4 * kFloatRounding * std::fabs(value)) {
    out.value = *at;
    out.uncertainty = uncertainty + spread;
  } else {
    out.value = value;
    out.uncertainty = uncertainty;
  }
  return out;
}

}  // namespace curvanta
