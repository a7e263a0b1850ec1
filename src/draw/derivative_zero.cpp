// The zero of a derivative between two samples: false position with guaranteed halving.
#include "draw/derivative_zero.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>

namespace curvanta {

namespace {

// Floats in their order as whole numbers: neighbouring floats have neighbouring keys, and
// -0 and +0 share the key 0. Halving the keys' distance halves the count of floats between.
int64_t OrderKey(float x) {
  const int32_t bits = std::bit_cast<int32_t>(x);
  return bits < 0 ? -int64_t(bits & INT32_MAX) : int64_t(bits);
}

float FromOrderKey(int64_t key) {
  const uint32_t magnitude = uint32_t(key < 0 ? -key : key);
  return std::bit_cast<float>(key < 0 ? magnitude | 0x80000000u : magnitude);
}

// The float halfway (by count) between two floats with at least one float between them.
float MiddleFloat(float lo, float hi) {
  const int64_t a = OrderKey(lo), b = OrderKey(hi);
  return FromOrderKey(a + (b - a) / 2);
}

// Each step costs one evaluation; halving every third step needs at most 3 x 32 of them.
constexpr int kMaxSteps = 100;

}  // namespace

float PositionToward(float x, double distance, float limit) {
  const bool up = limit > x;
  const float position = static_cast<float>(double(x) + (up ? distance : -distance));
  return (up ? position > limit : position < limit) ? limit : position;
}

std::optional<float> ZeroBetween(const PositionFunction& g, float a, float b) {
  if (!std::isfinite(a) || !std::isfinite(b) || a == b) return std::nullopt;
  float lo = std::min(a, b), hi = std::max(a, b);
  const std::optional<float> atLo = g(lo), atHi = g(hi);
  if (!atLo || !atHi) return std::nullopt;
  float gLo = *atLo, gHi = *atHi;
  if (gLo == 0) return lo;
  if (gHi == 0) return hi;
  if ((gLo > 0) == (gHi > 0)) return std::nullopt;

  // The values the false position divides by; an end kept twice running has its value
  // halved so that the next guess moves towards it.
  double weightLo = gLo, weightHi = gHi;
  int keptLast = 0;  // -1 the low end was kept last, +1 the high end
  for (int step = 0; step < kMaxSteps && OrderKey(hi) - OrderKey(lo) > 1; ++step) {
    float x = MiddleFloat(lo, hi);
    if (step % 3 != 2) {
      const float guess = static_cast<float>(
          (double(lo) * weightHi - double(hi) * weightLo) / (weightHi - weightLo));
      if (guess > lo && guess < hi) x = guess;
    }
    const std::optional<float> at = g(x);
    if (!at) return std::nullopt;
    if (*at == 0) return x;
    if ((*at > 0) == (gLo > 0)) {
      lo = x;
      gLo = *at;
      weightLo = *at;
      if (keptLast == +1) weightHi /= 2;
      keptLast = +1;
    } else {
      hi = x;
      gHi = *at;
      weightHi = *at;
      if (keptLast == -1) weightLo /= 2;
      keptLast = -1;
    }
  }
  return std::fabs(gHi) < std::fabs(gLo) ? hi : lo;
}

namespace {

// The walk from x towards `limit` over the floats 1, 2, 4, ... places away (in floats' order;
// the limit itself last): the farthest key distance where g was zero and the first where it
// was not (or failed), with that value; `reachedLimit` where g was zero all the way.
struct OutwardWalk {
  int64_t zero = 0, nonZero = 0;
  std::optional<float> value;
  bool reachedLimit = false;
};

OutwardWalk WalkOutward(const PositionFunction& g, int64_t from, int64_t end) {
  OutwardWalk walk;
  const int64_t direction = end > from ? 1 : -1, span = (end - from) * direction;
  for (int64_t step = 1;; step *= 2) {
    const int64_t distance = step >= span ? span : step;
    walk.value = g(FromOrderKey(from + direction * distance));
    if (!walk.value || *walk.value != 0) {
      walk.nonZero = distance;
      return walk;
    }
    walk.zero = distance;
    if (distance == span) {
      walk.reachedLimit = true;
      return walk;
    }
  }
}

}  // namespace

namespace {

// g at `position` and at the three floats next to it towards x, where they share a sign and lie
// on a smooth run; nothing where they do not (noise), or fail, or are zero.
// How much of the size of the function a derivative belongs to its change must reach to count.
constexpr double kVisible = 1.0 / (1 << 30);
// The walk starts at the neighbouring float, or this many halvings below the reach where that
// is nearer x (near 0 the floats are far denser than any derivative's noise).
constexpr int kHalvingsBelowReach = 40;
// The change of the function over the outer half of the distance, in units of the derivative
// times that half: 0.75 where the derivative grows like the distance, 0.18 like its tenth
// power, 1.76 where it runs off like a vertical tangent's second derivative.
constexpr double kLeastShare = 1.0 / 8, kMostShare = 4;

std::optional<double> ValueAboveNoise(const UnroundedFunction& g, const UnroundedFunction& lower,
                                      float x, int64_t position, int64_t towardsX,
                                      double distance, double scale) {
  double v[4];
  for (int i = 0; i < 4; ++i) {
    const std::optional<double> value = g(FromOrderKey(position + towardsX * i));
    if (!value || *value == 0) return std::nullopt;
    v[i] = *value;
    if (i == 0 && !(std::fabs(v[0]) * distance > kVisible * scale)) return std::nullopt;
    if ((v[i] > 0) != (v[0] > 0)) return std::nullopt;
  }
  const double bend =
      std::max(std::fabs(v[0] - 2 * v[1] + v[2]), std::fabs(v[1] - 2 * v[2] + v[3]));
  if (bend > std::fabs(v[0]) / 16) return std::nullopt;
  // The function g belongs to must change over the outer half of the distance as a derivative
  // of this size, growing or shrinking like a power towards x, makes it change: an evaluation
  // that breaks down near x (1-cos(x) rounding to 0 beside a hole) gives smooth values that do
  // not.
  const float at = FromOrderKey(position);
  const float middle = static_cast<float>((double(x) + double(at)) / 2);
  const std::optional<double> outer = lower(at), inner = lower(middle);
  if (!outer || !inner || middle == at) return std::nullopt;
  const double ratio = (*outer - *inner) / (v[0] * (double(at) - double(middle)));
  if (!(ratio >= kLeastShare && ratio <= kMostShare)) return std::nullopt;
  return v[0];
}

}  // namespace

SideSign SignBeside(const UnroundedFunction& g, const UnroundedFunction& lower, float x,
                    float limit, double reach, double scale) {
  SideSign side;
  if (!std::isfinite(x) || !std::isfinite(limit) || x == limit) return side;
  const int64_t towardsX = limit > x ? -1 : 1;
  const double span = std::fabs(double(limit) - double(x));
  // The distances from x of the farthest value so far that was noise, zero, failed or of the
  // other sign, and of the last value that counted.
  double farthestDoubt = 0, previousCounted = 0;
  int sign = 0;
  float previous = x;
  const double first = std::max(std::fabs(double(std::nextafter(x, limit)) - double(x)),
                                std::ldexp(reach, -kHalvingsBelowReach));
  for (double step = first;; step *= 2) {
    const bool outermost = step >= span;
    const float position = outermost ? limit : PositionToward(x, step, limit);
    const double distance = std::fabs(double(position) - double(x));
    if (distance > reach && sign != 0) break;
    // A step short of the limit may already round to it: the next one ends the walk there.
    if (position == previous) {
      if (outermost) break;
      continue;
    }
    previous = position;
    // The three floats next to the position lie between it and x, never beyond x.
    const bool roomy = std::llabs(OrderKey(position) - OrderKey(x)) >= 4;
    const std::optional<double> value =
        roomy ? ValueAboveNoise(g, lower, x, OrderKey(position), towardsX, distance, scale) : std::nullopt;
    if (value) {
      const int now = *value > 0 ? 1 : -1;
      // A value that counts with the other sign nearer x (where an evaluation that breaks
      // down near a hole gives smooth values, or g runs through a pole): the farther decides,
      // and the zero may lie anywhere that near x.
      if (sign != 0 && now != sign) side.unsettled = farthestDoubt = previousCounted;
      sign = now;
      side.decidedBy = position;
      previousCounted = distance;
      side.unsettled = farthestDoubt;
    } else {
      farthestDoubt = distance;
    }
    if (outermost) break;
  }
  side.sign = sign;
  return side;
}

namespace {

// The last float from x towards `limit` where g is still zero (g being zero at x).
float EndOfZeroRun(const PositionFunction& g, float x, float limit) {
  const int64_t from = OrderKey(x), end = OrderKey(limit);
  if (from == end) return x;
  const int64_t direction = end > from ? 1 : -1;
  const OutwardWalk walk = WalkOutward(g, from, end);
  if (walk.reachedLimit) return limit;
  int64_t zero = walk.zero, nonZero = walk.nonZero;  // key distances from x
  while (nonZero - zero > 1) {
    const int64_t middle = zero + (nonZero - zero) / 2;
    const std::optional<float> v = g(FromOrderKey(from + direction * middle));
    if (v && *v == 0) {
      zero = middle;
    } else {
      nonZero = middle;
    }
  }
  return FromOrderKey(from + direction * zero);
}

}  // namespace

float MiddleOfZeroRun(const PositionFunction& g, float x, float lo, float hi) {
  if (!std::isfinite(x) || !(x >= lo) || !(x <= hi)) return x;
  const std::optional<float> at = g(x);
  if (!at || *at != 0) return x;
  const float first = EndOfZeroRun(g, x, lo), last = EndOfZeroRun(g, x, hi);
  return static_cast<float>((double(first) + double(last)) / 2);
}

}  // namespace curvanta
