// The zero of a derivative's values, held against zeros known in closed form: it lands within
// a few doubles however the function approaches it; and the walk to the first position whose
// bounds fix a sign, with the edge where fixed signs begin.
#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <functional>
#include <optional>

#include "draw/derivative_sign.h"

using namespace curvanta;

namespace {

using Exact = std::function<double(double)>;

// The function's value, nothing where it is no finite number.
DerivativeValue ValueOf(Exact f, int* calls = nullptr) {
  return [f, calls](double x) -> std::optional<double> {
    if (calls) ++*calls;
    const double v = f(x);
    if (!std::isfinite(v)) return std::nullopt;
    return v;
  };
}

TEST(RefineZero, LandsWithinTheResolutionOfTheTrueZero) {
  struct Case {
    const char* name;
    Exact g;
    double lo, hi, zero;
  };
  const Case cases[] = {
      {"3x^2-3 at -1", [](double x) { return 3 * x * x - 3; }, -1.3, -0.7, -1},
      {"cos at pi/2", [](double x) { return std::cos(x); }, 1, 2, M_PI / 2},
      {"e^x-2 at ln 2", [](double x) { return std::exp(x) - 2; }, 0, 1, std::log(2.0)},
      {"a triple zero, where interpolation alone stalls",
       [](double x) { return (x - 0.3) * (x - 0.3) * (x - 0.3); }, 0, 1, 0.3},
      {"a steep step", [](double x) { return std::atan(1e4 * (x - 0.5)); }, 0, 1, 0.5},
      {"a zero far smaller than the bracket", [](double x) { return x - 1e-9; }, -0.4, 0.3, 1e-9},
      {"far from 0", [](double x) { return std::sin(4 * x); }, -1002.2, -1001.9, -1276 * M_PI / 4},
  };
  for (const Case& c : cases) {
    int calls = 0;
    const double tolerance = 4 * DBL_EPSILON * std::fabs(c.zero) + 1e-300;
    const RefinedZero r = RefineZero(ValueOf(c.g, &calls), c.lo, c.hi, 1e-300);
    ASSERT_FALSE(r.failed) << c.name;
    EXPECT_LE(r.lo, c.zero + tolerance) << c.name;
    EXPECT_GE(r.hi, c.zero - tolerance) << c.name;
    EXPECT_LE(r.hi - r.lo, tolerance) << c.name;
    EXPECT_TRUE(r.estimate >= r.lo && r.estimate <= r.hi) << c.name;
    EXPECT_LE(calls, 200) << c.name;
  }
}

// A sign change without a zero (a derivative across a pole): the bracket closes on the jump,
// to a few doubles; a value that fails inside fails the search.
TEST(RefineZero, AJumpEndsAFewDoublesWideAndAFailureFails) {
  for (const double high : {1.0, 1e30}) {
    const Exact jump = [high](double x) { return x < 0.3 ? -1.0 : high; };
    const RefinedZero r = RefineZero(ValueOf(jump), -1000, 1000, 0);
    EXPECT_LT(r.lo, 0.3);
    EXPECT_GE(r.hi, 0.3);
    EXPECT_LE(r.hi - r.lo, 4 * 0.3 * DBL_EPSILON);
  }
  const Exact failing = [](double x) { return x > 0.6 && x < 0.8 ? NAN : x - 0.7; };
  EXPECT_TRUE(RefineZero(ValueOf(failing), 0, 1, 0).failed);
}

// The first fixed sign beside a point, at doubling distances, the limit last; the edge where
// fixed signs begin, halved down to the resolution.
TEST(FirstFixedSign, DoublesOutToTheFirstFixedSignAndFindsItsEdge) {
  // Bounds hold 0 within 0.01 of 0.5 (a hole's noise), fix the sign outside.
  const DerivativeBounds bounds = [](double x) -> std::optional<Interval> {
    if (std::fabs(x - 0.5) <= 0.01) return Interval{-1, 1};
    return Interval{x - 0.5, x - 0.5};
  };
  const FixedSide above = FirstFixedSign(bounds, 0.5, 1, 1e-6);
  EXPECT_EQ(above.sign, 1);
  EXPECT_GT(above.at - 0.5, 0.01);
  EXPECT_LE(above.at - 0.5, 0.04 + 1e-12);
  EXPECT_LE(above.unfixedAt - 0.5, 0.01);
  const FixedSide below = FirstFixedSign(bounds, 0.5, 0, 1e-6);
  EXPECT_EQ(below.sign, -1);
  // A limit nearer than the first fixed position: the limit's sign; none at all: 0.
  EXPECT_EQ(FirstFixedSign(bounds, 0.5, 0.505, 1e-6).sign, 0);
  EXPECT_EQ(FirstFixedSign(bounds, 0.5, 0.515, 1e-6).at, 0.515);
  const SignEdge edge = EdgeOfFixedSign(bounds, above.unfixedAt, above.at, 1e-12);
  EXPECT_NEAR(edge.at, 0.51, 1e-12);
  EXPECT_LE(edge.uncertainty, 1e-12);
}

}  // namespace
