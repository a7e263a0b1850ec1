// The continuity test of a function at a point, from its values at three distances a side.
#include "draw/continuity.h"

#include <algorithm>
#include <cmath>

namespace curvanta {

namespace {

// How much faster the change towards x must shrink, side by side and across.
constexpr double kShrink = 0.75;
// The rounding of a float value, relative (half its last place), and how many of those a
// difference may hold and still count as none.
constexpr double kFloatRounding = 1.0 / (1 << 24);
constexpr double kRoundings = 16;

struct Side {
  double nearValue = 0, middleValue = 0, farValue = 0;
  bool roomy = false;  // far enough from the limit for the middle point to lie between
};

}  // namespace

bool ClosesOnOneValue(const PositionFunction& f, float x, float lo, float hi, double reach) {
  if (!std::isfinite(x) || !(x > lo) || !(x < hi) || !(reach > 0)) return false;
  Side sides[2];
  double largest = 0;
  for (int s = 0; s < 2; ++s) {
    const float limit = s == 0 ? lo : hi;
    const float nearPoint = std::nextafter(x, limit);
    const double nearDistance = std::fabs(double(nearPoint) - double(x));
    const double farDistance = std::min(reach, std::fabs(double(limit) - double(x)));
    const double direction = s == 0 ? -1.0 : 1.0;
    const float farPoint = static_cast<float>(double(x) + direction * farDistance);
    const float middlePoint =
        static_cast<float>(double(x) + direction * std::sqrt(nearDistance * farDistance));
    Side& side = sides[s];
    side.roomy = middlePoint != nearPoint && middlePoint != farPoint && farPoint != nearPoint;
    const std::optional<float> nearValue = f(nearPoint);
    const std::optional<float> middleValue = f(middlePoint);
    const std::optional<float> farValue = f(farPoint);
    if (!nearValue || !middleValue || !farValue) return false;
    side.nearValue = *nearValue;
    side.middleValue = *middleValue;
    side.farValue = *farValue;
    largest = std::max({largest, std::fabs(side.nearValue), std::fabs(side.middleValue),
                        std::fabs(side.farValue)});
  }
  const double rounding = kRoundings * kFloatRounding * largest;
  double nearChange = 0;
  for (const Side& side : sides) {
    const double inner = std::fabs(side.nearValue - side.middleValue);
    const double outer = std::fabs(side.middleValue - side.farValue);
    if (side.roomy && inner > kShrink * outer + rounding) return false;
    nearChange = std::max(nearChange, inner);
  }
  const double gap = std::fabs(sides[0].nearValue - sides[1].nearValue);
  return gap <= kShrink * nearChange + rounding;
}

}  // namespace curvanta
