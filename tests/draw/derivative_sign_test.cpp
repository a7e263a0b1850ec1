// Signs of a derivative fixed by bounds on its value, held against zeros known in closed form:
// the zero between fixed opposite signs lands within the resolution asked for, however the
// function approaches it; a stretch where the bounds fix no sign is reported, not crossed.
#include <gtest/gtest.h>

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

// Bounds as a rounding of a few units in the last place leaves them, or as wide as `noise`
// about 0 where |f| is below it (cancelling terms).
DerivativeBounds BoundsOf(Exact f, double noise = 0) {
  return [f, noise](double x) -> std::optional<Interval> {
    const double v = f(x);
    if (!std::isfinite(v)) return std::nullopt;
    const double margin = std::fabs(v) * 0x1p-50 + noise;
    return Interval{v - margin, v + margin};
  };
}

SignBracket Bracket(const Exact& f, double lo, double hi) {
  return SignBracket{lo, hi, f(lo) > 0 ? 1 : -1, f(hi) > 0 ? 1 : -1};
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
    const double zero = c.zero;
    int calls = 0;
    const RefinedZero r = RefineZero(ValueOf(c.g, &calls), BoundsOf(c.g), Bracket(c.g, c.lo, c.hi),
                                     1e-15 * std::fabs(zero) + 1e-300);
    ASSERT_FALSE(r.failed) << c.name;
    if (r.unfixed) {  // an exact zero of the values, whose bounds then hold 0
      EXPECT_EQ(c.g(*r.unfixed), 0) << c.name;
      EXPECT_LE(std::fabs(*r.unfixed - zero), 4e-16 * std::fabs(zero) + 1e-300) << c.name;
      continue;
    }
    const double tolerance = 4e-16 * std::fabs(zero) + 1e-300;
    EXPECT_LE(r.bracket.lo, zero + tolerance) << c.name;
    EXPECT_GE(r.bracket.hi, zero - tolerance) << c.name;
    EXPECT_LE(r.bracket.hi - r.bracket.lo, 4e-15 * std::fabs(zero) + 1e-300) << c.name;
    EXPECT_TRUE(r.estimate >= r.bracket.lo && r.estimate <= r.bracket.hi) << c.name;
    EXPECT_LE(calls, 200) << c.name;
  }
}

// A sign change without a zero (a derivative across a pole): the bracket closes on the jump.
TEST(RefineZero, AJumpEndsOnNeighbouringDoubles) {
  for (const double high : {1.0, 1e30}) {
    const Exact jump = [high](double x) { return x < 0.3 ? -1.0 : high; };
    const RefinedZero r = RefineZero(ValueOf(jump), BoundsOf(jump), Bracket(jump, -1000, 1000), 0);
    ASSERT_FALSE(r.unfixed);
    EXPECT_LT(r.bracket.lo, 0.3);
    EXPECT_GE(r.bracket.hi, 0.3);
    EXPECT_EQ(std::nextafter(r.bracket.lo, 1.0), r.bracket.hi);
  }
}

// Where the zero lies in a stretch whose bounds hold 0, the position TOMS 748 reached inside it
// is given; an exact zero of the values too; a failed value fails the search.
TEST(RefineZero, AStretchWithoutFixedSignsIsReported) {
  const Exact cancelling = [](double x) { return x + 1e-10 * std::sin(1e12 * x); };
  const RefinedZero noisy =
      RefineZero(ValueOf(cancelling), BoundsOf(cancelling, 1e-9), Bracket(cancelling, -1, 2), 0);
  ASSERT_TRUE(noisy.unfixed);
  EXPECT_LT(std::fabs(*noisy.unfixed), 1e-9);
  EXPECT_EQ(noisy.bracket.lo, -1);  // the bracket given, with its fixed ends
  EXPECT_EQ(noisy.bracket.hi, 2);

  const Exact line = [](double x) { return 6 * x; };
  const RefinedZero exact = RefineZero(ValueOf(line), BoundsOf(line, 1e-300), Bracket(line, -0.4, 0.2), 0);
  ASSERT_TRUE(exact.unfixed);
  EXPECT_EQ(*exact.unfixed, 0);

  const Exact failing = [](double x) { return x > 0.6 && x < 0.8 ? NAN : x - 0.7; };
  EXPECT_TRUE(RefineZero(ValueOf(failing), BoundsOf(failing), Bracket(failing, 0, 1), 0).failed);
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
  EXPECT_LE(above.at - 0.5, 0.02 + 1e-12);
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
