// The value a function closes on beside a point, held against limits known in closed form:
// the uncertainty it gives holds the true limit, and is small enough for the digits printed;
// poles run off, jumps break, and values that never settle are said to.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <optional>
#include <string>

#include "draw/side_limit.h"

using namespace curvanta;

namespace {

// A formula evaluated in double as the engine would: nothing where it is no finite number, and
// at the point itself (0/0) the value the engine's division by 0.00001 gives, which is not the
// limit.
ValueFunction Formula(std::function<double(double)> f, double hole, double atTheHole = 0) {
  return [f, hole, atTheHole](double x) -> std::optional<double> {
    if (x == hole) return atTheHole;
    const double v = f(x);
    if (!std::isfinite(v)) return std::nullopt;
    return v;
  };
}

struct Hole {
  const char* name;
  std::function<double(double)> f;
  double at, limit;
};

// Removable holes, some whose terms cancel to noise near the point (1-cos, the second
// derivative of sin(2x)/x): each side's value lies within its uncertainty of the limit, and
// that is below a millionth of it.
TEST(SideLimit, HolesCloseOnTheirLimitsWithinTheirUncertainty) {
  const Hole holes[] = {
      {"sin(x)/x", [](double x) { return std::sin(x) / x; }, 0, 1},
      {"sin(2x)/x", [](double x) { return std::sin(2 * x) / x; }, 0, 2},
      {"(1-cos(x))/x^2", [](double x) { return (1 - std::cos(x)) / (x * x); }, 0, 0.5},
      {"(exp(x)-1)/x", [](double x) { return (std::exp(x) - 1) / x; }, 0, 1},
      {"(sqr(1+x)-1)/x", [](double x) { return (std::sqrt(1 + x) - 1) / x; }, 0, 0.5},
      {"(x^2-9)/(x-3)", [](double x) { return (x * x - 9) / (x - 3); }, 3, 6},
      {"(1-cos(x-2))/(x-2)^2, away from 0",
       [](double x) { return (1 - std::cos(x - 2)) / ((x - 2) * (x - 2)); }, 2, 0.5},
      {"second derivative of sin(2x)/x",
       [](double x) {
         return (-4 * x * x * std::sin(2 * x) - 4 * x * std::cos(2 * x) + 2 * std::sin(2 * x)) /
                (x * x * x);
       },
       0, -8.0 / 3},
  };
  for (const Hole& h : holes) {
    SCOPED_TRACE(h.name);
    const ValueFunction f = Formula(h.f, h.at);
    for (const double limit : {h.at - 1, h.at + 1}) {
      const SideLimit side = ApproachFromOneSide(f, h.at, limit, 0.03);
      ASSERT_TRUE(side.settled) << limit;
      EXPECT_FALSE(side.runsOff);
      EXPECT_LE(std::fabs(side.value - h.limit), side.uncertainty) << side.value;
      EXPECT_LE(side.uncertainty, 1e-7 * std::fabs(h.limit)) << side.value;
    }
    const std::optional<ValueAtPoint> closed = ValueClosedOn(f, h.at, h.at - 1, h.at + 1, 0.03);
    ASSERT_TRUE(closed);
    EXPECT_TRUE(closed->fromTheSides);
    EXPECT_LE(std::fabs(closed->value - h.limit), closed->uncertainty);
  }
}

// A limit approached like a root of the distance, which no parabola in the distance follows:
// the values still close on it, and the changes still to come (which shrink by 1/sqrt(2) a
// halving, to the last double before the point) are counted in the uncertainty. Where the
// changes are so small that the walk settles far from the point (a slower root, times 1e-13),
// what is still to come is most of the distance to the limit; a fourth root still lies 1e-4 of
// its factor away at the last double, and its extrapolations close on it by 0.84 a halving.
TEST(SideLimit, ASlowApproachCountsTheChangesStillToCome) {
  const struct {
    double c, power, most;  // 2 + c (x - 1)^power, and the most its uncertainty may be
  } cases[] = {{0.001, 0.5, 1e-8},    {-0.003, 0.5, 1e-8},    {0.0002, 0.5, 1e-8},  {1e-13, 0.5, 1e-12},
               {1e-13, 0.25, 1e-12},  {-2e-13, 0.25, 1e-12},  {0.001, 0.25, 2e-7}, {1e-6, 0.25, 2e-10}};
  for (const auto& k : cases) {
    const ValueFunction f = Formula([k](double x) { return 2 + k.c * std::pow(x - 1, k.power); }, 1, 5);
    const SideLimit side = ApproachFromOneSide(f, 1, 2, 1);
    ASSERT_TRUE(side.settled) << k.c << " " << k.power;
    EXPECT_LE(std::fabs(side.value - 2), side.uncertainty) << k.c << " " << k.power << " " << side.value;
    EXPECT_LE(side.uncertainty, k.most) << k.c << " " << k.power;
  }
}

// A pole runs off (and the value at the point is no limit); a jump breaks with both sides
// settled; values that never settle (2 + sin(1/x)) neither settle nor break.
TEST(SideLimit, PolesJumpsAndValuesThatNeverSettle) {
  const ValueFunction pole = Formula([](double x) { return 1 / (x * x); }, 0);
  EXPECT_TRUE(ApproachFromOneSide(pole, 0, 1, 0.03).runsOff);
  bool breaks = false;
  EXPECT_FALSE(ValueClosedOn(pole, 0, -1, 1, 0.03, 0, &breaks));
  EXPECT_TRUE(breaks);

  const ValueFunction jump = Formula([](double x) { return x * x + (x > 0 ? 1 : -1); }, 0);
  const BothSides sides = ApproachFromBothSides(jump, 0, -1, 1, 0.03);
  EXPECT_TRUE(sides.Settled());
  EXPECT_NEAR(sides.below.value, -1, 1e-12);
  EXPECT_NEAR(sides.above.value, 1, 1e-12);
  breaks = false;
  EXPECT_FALSE(ValueClosedOn(jump, 0, -1, 1, 0.03, 0, &breaks));
  EXPECT_TRUE(breaks);

  const ValueFunction wild = Formula([](double x) { return 2 + std::sin(1 / x); }, 0);
  breaks = true;
  EXPECT_FALSE(ValueClosedOn(wild, 0, -1, 1, 0.03, 0, &breaks));
  EXPECT_FALSE(breaks);
}

// The walk goes no nearer the point than `closest`: values inside are never asked for.
TEST(SideLimit, TheWalkStopsAtTheClosestDistanceGiven) {
  double nearest = 1;
  const ValueFunction f = [&nearest](double x) -> std::optional<double> {
    nearest = std::fmin(nearest, std::fabs(x - 0.25));
    return std::cos(x);
  };
  const SideLimit side = ApproachFromOneSide(f, 0.25, 1, 0.1, 1e-4);
  EXPECT_TRUE(side.settled);
  EXPECT_GE(nearest, 1e-4);
  EXPECT_LE(std::fabs(side.value - std::cos(0.25)), side.uncertainty);
}

}  // namespace
