// The zero of a derivative between two samples, held against zeros known in closed form: it
// lands on the float next to the true zero however the function approaches it, and gives
// nothing where the function fails or keeps its sign.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <optional>

#include "draw/derivative_zero.h"

using namespace curvanta;

namespace {

// A function of double precision as the analysis sees it: rounded to a float, nothing
// where it is no finite number.
PositionFunction AsEvaluated(std::function<double(double)> f, int* calls = nullptr) {
  return [f, calls](float x) -> std::optional<float> {
    if (calls) ++*calls;
    const float v = static_cast<float>(f(x));
    if (!std::isfinite(v)) return std::nullopt;
    return v;
  };
}

// The distance from x to `exact` in floats' spacing there.
double Spacings(float x, double exact) {
  const float near = static_cast<float>(exact);
  const double spacing = double(std::nextafter(near, INFINITY)) - double(near);
  return std::fabs(double(x) - exact) / spacing;
}

TEST(ZeroBetween, LandsNextToTheTrueZero) {
  struct Case {
    const char* name;
    std::function<double(double)> g;
    float a, b;
    double zero;
  };
  const Case cases[] = {
      {"3x^2-3 at -1", [](double x) { return 3 * x * x - 3; }, -1.3f, -0.7f, -1},
      {"cos at pi/2", [](double x) { return std::cos(x); }, 1, 2, M_PI / 2},
      {"e^x-2 at ln 2, ends given high first", [](double x) { return std::exp(x) - 2; }, 1, 0,
       std::log(2.0)},
      {"a triple zero, where false position alone stalls",
       [](double x) { return std::pow(x - 0.3, 3); }, 0, 1, 0.3},
      {"a steep step", [](double x) { return std::atan(1e4 * (x - 0.5)); }, 0, 1, 0.5},
      {"6x, a bracket around 0 that is not symmetric", [](double x) { return 6 * x; }, -0.4f,
       0.3f, 0},
      {"a zero far smaller than the bracket", [](double x) { return x - 1e-9; }, -0.4f, 0.3f,
       1e-9},
  };
  for (const Case& c : cases) {
    int calls = 0;
    const std::optional<float> x = ZeroBetween(AsEvaluated(c.g, &calls), c.a, c.b);
    ASSERT_TRUE(x) << c.name;
    EXPECT_LE(Spacings(*x, c.zero), 1.0) << c.name << ": " << *x;
    EXPECT_LE(calls, 102) << c.name;
  }
  // Zeros that are floats are found exactly.
  EXPECT_EQ(ZeroBetween(AsEvaluated([](double x) { return 3 * x * x - 3; }), -1.3f, -0.7f), -1.0f);
  EXPECT_EQ(ZeroBetween(AsEvaluated([](double x) { return 6 * x; }), -0.4f, 0.3f), 0.0f);
}

TEST(ZeroBetween, ZeroAtAnEnd) {
  const PositionFunction square = AsEvaluated([](double x) { return x * x - 0.25; });
  EXPECT_EQ(ZeroBetween(square, 0.5f, 0.75f), 0.5f);
  EXPECT_EQ(ZeroBetween(square, 0.25f, 0.5f), 0.5f);
  // Zero at both ends (a segment lying on the axis): its smaller end.
  const PositionFunction zero = AsEvaluated([](double) { return 0.0; });
  EXPECT_EQ(ZeroBetween(zero, 2, 1), 1.0f);
}

TEST(ZeroBetween, NothingWithoutASignChangeOrAValue) {
  const PositionFunction positive = AsEvaluated([](double x) { return x * x + 1; });
  EXPECT_FALSE(ZeroBetween(positive, -1, 1));
  const PositionFunction line = AsEvaluated([](double x) { return x - 0.3; });
  EXPECT_FALSE(ZeroBetween(line, 0.5f, 0.5f));
  EXPECT_FALSE(ZeroBetween(line, 0, NAN));
  // log(x) fails at the low end; the other fails around its zero, inside the bracket only.
  EXPECT_FALSE(ZeroBetween(AsEvaluated([](double x) { return std::log(x); }), 0, 2));
  EXPECT_FALSE(ZeroBetween(
      AsEvaluated([](double x) { return x > 0.6 && x < 0.8 ? NAN : x - 0.7; }), 0, 1));
}

// A sign change without a zero (a jump, as a derivative has across a pole): the bracket still
// closes on the jump, in a bounded number of evaluations. A lopsided jump holds each false
// position next to the small side; the halving among the floats between still closes in.
TEST(ZeroBetween, AJumpEndsOnNeighbouringFloats) {
  for (const double high : {1.0, 1e30}) {
    int calls = 0;
    const PositionFunction jump =
        AsEvaluated([high](double x) { return x < 0.3 ? -1.0 : high; }, &calls);
    const std::optional<float> x = ZeroBetween(jump, -1000, 1000);
    ASSERT_TRUE(x) << high;
    EXPECT_LE(Spacings(*x, 0.3), 1.0) << high << ": " << *x;
    EXPECT_LE(calls, 102) << high;
  }
}

}  // namespace

// The walk doubles its step from 2^-40 of the reach: where a step short of the limit already
// rounds to it, the next one (past the limit) gives the same position, and the walk ends there.
// Here from 1 towards a limit six floats up, steps of 1.45, 2.9 and 5.8 floats.
TEST(SignBeside, EndsWhereAStepShortOfTheLimitRoundsToIt) {
  const float x = 1.0f, limit = 1.0f + 6 * std::ldexp(1.0f, -23);
  const double reach = 1.45 * std::ldexp(1.0, 17);
  int evaluations = 0;
  const UnroundedFunction g = [&](float t) -> std::optional<double> {
    ++evaluations;
    return t - 1.0;
  };
  const UnroundedFunction lower = [](float t) -> std::optional<double> {
    return (double(t) - 1) * (double(t) - 1) / 2;
  };
  const SideSign side = SignBeside(g, lower, x, limit, reach, 1e-20);
  EXPECT_EQ(side.sign, 1);
  EXPECT_GT(evaluations, 0);
}
