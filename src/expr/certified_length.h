// The arc length of a curve certified in ball arithmetic: the range is split about the points
// where the curve's speed has no bounds (holes, corners, cusps, vertical tangents, ends where
// the curve has no value), the stretches between are integrated by the certified integrator, and
// the small pieces on either side of those points are bounded between their chord and the sum
// of their coordinates' changes where both coordinates are monotone there (but for the last
// few doubles before the point, taken to be), or the speed's bounds over them where one turns.
// A pole makes the length infinite, a jump leaves it undefined. Where the speed itself has a
// removable hole (its two sides' expansions agree), the stretch about it is integrated from
// those expansions, their remainder bounded by the speed's size on a circle about the hole
// (the speed is taken to be holomorphic inside it but for the hole).
#pragma once

#include <functional>
#include <optional>
#include <utility>

#include "expr/ball.h"
#include "expr/certified_integral.h"
#include "expr/one_sided_series.h"

namespace curvanta {

struct LengthCurve {
  // Whether the speed has bounds (and is above 0) over a real ball of the parameter, at `prec`
  // bits.
  std::function<bool(const Ball& at, slong prec)> speedBounded;
  // The speed at a complex ball of the parameter, where it is holomorphic there.
  ComplexIntegrand speed;
  // A ball holding the speed at every parameter of a real ball, at `prec` bits; nothing where
  // it has no bounds there.
  std::function<std::optional<Ball>(const Ball& at, slong prec)> speedOver;
  // Balls holding the curve's point (x, y) for every parameter of a real ball; nothing where
  // the curve has no bounds there.
  std::function<std::optional<std::pair<Ball, Ball>>(const Ball& at, slong prec)> point;
  // The curve's point at one parameter: its value there, or the one point both sides close on
  // (a hole); nothing where it has neither.
  std::function<std::optional<std::pair<Ball, Ball>>(double at)> pointAt;
  // Whether the curve runs off to infinity on a side of one parameter (a pole): the length is
  // then infinite.
  std::function<bool(double at)> runsOff;
  // Whether the curve's sides of one parameter close on different points (a jump): the length
  // is then not defined.
  std::function<bool(double at)> jumpsAt;
  // The signs of dx and dy along the parameter over a real ball (0 where not decided).
  std::function<std::pair<int, int>(const Ball& at)> directionSigns;
  // The speed's expansion on one side of a parameter (OneSidedSeries in the parameter's
  // offset s), with `terms` terms at `prec` bits; nothing where it cannot be had.
  std::function<std::optional<OneSidedSeries>(double at, int side, int terms, slong prec)> speedSeries;
  // Whether the curve's work ran out.
  std::function<bool()> outOfWork;
};

struct CertifiedLength {
  enum class Outcome {
    Certified,   // `value` holds the length and fixes its seven digits
    Infinite,    // the curve runs off to infinity at a point of the range
    Jumps,       // the curve jumps at a point of the range: the length is not defined
    NotSettled,  // it could not be bounded that closely within the limits
    OutOfWork,
  };
  Outcome outcome = Outcome::NotSettled;
  Ball value;
};

// The length from parameter a to b (negative where b < a).
CertifiedLength MeasureCertified(const LengthCurve& curve, double a, double b);

}  // namespace curvanta
