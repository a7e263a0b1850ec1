// The value a function closes on beside a point, from its values at halving distances.
#include "draw/side_limit.h"

#include <algorithm>
#include <cmath>

namespace curvanta {

namespace {

// Values that agree to a quarter of a float's rounding are settled: no halving more changes
// a digit the report prints.
constexpr double kSettled = 1.0 / (1 << 26);
// A float's rounding, relative: a value that agrees with another to a few of these is the
// same value as far as single precision can tell.
constexpr double kFloatRounding = 1.0 / (1 << 24);
constexpr int kMaxHalvings = 64;

}  // namespace

SideLimit ApproachFromOneSide(const ValueFunction& f, float x, float limit, double reach) {
  SideLimit side;
  if (!std::isfinite(x) || !std::isfinite(limit) || x == limit || !(reach > 0)) return side;
  const double direction = limit > x ? 1.0 : -1.0;
  const float nearest = std::nextafter(x, limit);
  double distance = std::min(reach, std::fabs(double(limit) - double(x)));
  std::optional<double> previous;
  float previousPosition = limit;
  double firstChange = -1, smallest = -1, changeBefore = -1, lastChange = -1;
  for (int k = 0; k <= kMaxHalvings; ++k, distance /= 2) {
    float position = static_cast<float>(double(x) + direction * distance);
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
        if (smallest < 0 || change < smallest) {
          smallest = change;
          changeBefore = lastChange;
          side.value = *v;
        }
        lastChange = change;
        if (change <= kSettled * std::max(std::fabs(*v), std::fabs(*previous))) break;
      } else {
        side.value = *v;
      }
      previous = v;
    }
    if (last) break;
  }
  if (smallest < 0 || !(smallest <= firstChange / 2 || smallest == 0)) return side;
  // The changes still to come add up to at most smallest * r / (1 - r) where they keep
  // shrinking by the ratio r of the last two; the smallest change itself stands for the
  // scatter of the evaluation.
  double ratio = changeBefore > 0 ? smallest / changeBefore : 0.5;
  ratio = std::min(ratio, 0.9);
  side.settled = true;
  side.uncertainty = smallest / (1 - ratio);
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
  const double value = sides.Value(), uncertainty = sides.Uncertainty();
  const double tolerance = uncertainty + 4 * kFloatRounding * std::fabs(value);
  if (at && std::fabs(*at - value) <= tolerance) return ValueAtPoint{*at, 0, false};
  return ValueAtPoint{value, uncertainty, true};
}

}  // namespace curvanta
