// Integration of an expression: simple integrals, arc lengths against closed forms, failed
// values and collapsed messages, ends with a vertical tangent, jumps.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "common/globals.h"
#include "common/message_service.h"
#include "common/number_text.h"
#include "expr/arc_length.h"
#include "expr/derivative_text.h"
#include "expr/interval_evaluation.h"

using namespace curvanta;

namespace {

const float kPi = 3.14159265f;

// Arc-length integrands as the drawing forms them.
std::string CartesianIntegrand(const std::string& y) { return "sqr((" + DerivativeText(y) + ")^2+1)"; }
std::string PolarIntegrand(const std::string& r) {
  return "sqr((" + r + ")^2+(" + DerivativeText(r) + ")^2)";
}
std::string ParametricIntegrand(const std::string& x, const std::string& y) {
  return "sqr((" + DerivativeText(x) + ")^2+(" + DerivativeText(y) + ")^2)";
}

}  // namespace

// Integrals of simple integrands, in either direction and for each kind of variable.
TEST(IntegrateExpression, SimpleIntegrals) {
  struct Case {
    const char* integrand;
    int32_t kind;
    float a, b;
    double expected;
  };
  const Case cases[] = {
      {"1", 1, 0, 2, 2},
      {"x", 1, 0, 1, 0.5},
      {"x", 1, 1, 0, -0.5},
      {"x^2", 1, 0, 1, 1.0 / 3.0},
      {"sqr((0*x+2*1)^2+1)", 1, 0, 1, std::sqrt(5.0)},
      {"a", 2, 0, 2, 2},
      {"u", 3, 0, 1, 0.5},  // kind 3 binds U
      {"x", 1, 0.25f, 0.25f, 0},
  };
  for (const Case& c : cases) {
    ScopedMessageRecorder rec;
    bool failed = true, settled = false;
    const double r =
        IntegrateExpression(c.a, c.b, kSevenDigitTolerance, c.integrand, c.kind, &failed, &settled);
    // The integrand is the engine's double value: sqr(5) is sqrt(5) to a double's precision.
    EXPECT_NEAR(r, c.expected, 1e-12 * std::fabs(c.expected)) << c.integrand;
    EXPECT_FALSE(failed) << c.integrand;
    EXPECT_TRUE(settled) << c.integrand;
    EXPECT_TRUE(rec.recorder.messages.empty()) << c.integrand;
  }
  // Only the U of kind 3 is bound: x is 0 there.
  EXPECT_NEAR(IntegrateExpression(0, 1, kSevenDigitTolerance, "x+1", 3), 1.0, 1e-12);
}

// At the tolerance the arc lengths are integrated with, every length is right to seven
// significant digits with room to spare: within 2e-8 of the closed form, relative.
TEST(IntegrateExpression, ArcLengthsAgainstClosedForms) {
  const double twoPi = 2 * kPi;  // the float next to 2 pi, as a dialog stores it
  struct Case {
    const char* name;
    std::string integrand;
    int32_t kind;
    float a, b;
    double exact;
  };
  const Case cases[] = {
      {"y = x^2 on [0, 1]", CartesianIntegrand("x^2"), 1, 0, 1,
       0.5 * std::sqrt(5.0) + 0.25 * std::asinh(2.0)},
      {"y = cosh(x) on [0, 1]", CartesianIntegrand("cosh(x)"), 1, 0, 1, std::sinh(1.0)},
      {"unit circle r = 1", PolarIntegrand("1"), 2, 0, 2 * kPi, twoPi},
      // 2|cos(a/2)| integrated: 8 - 4 sin(b/2) for b in [pi, 3 pi].
      {"cardioid r = 1 + cos(a)", PolarIntegrand("1+cos(a)"), 2, 0, 2 * kPi,
       8 - 4 * std::sin(twoPi / 2)},
      {"circle x = cos(u), y = sin(u)", ParametricIntegrand("cos(u)", "sin(u)"), 3, 0, 2 * kPi, twoPi},
      {"y = sqr(x) on [1, 4]", CartesianIntegrand("sqr(x)"), 1, 1, 4,
       // the integral of sqrt(1 + 1/(4x)) from 1 to 4
       [] {
         auto F = [](double x) {
           double s = std::sqrt(x * (x + 0.25));
           return s + 0.25 * std::log(std::sqrt(x) + std::sqrt(x + 0.25));
         };
         return F(4) - F(1);
       }()},
  };
  for (const Case& c : cases) {
    ScopedMessageRecorder rec;
    bool failed = true;
    bool settled = false;
    const double length =
        IntegrateExpression(c.a, c.b, kSevenDigitTolerance, c.integrand, c.kind, &failed, &settled);
    EXPECT_NEAR(length, c.exact, 2e-8 * c.exact) << c.name << ": " << c.integrand;
    EXPECT_FALSE(failed) << c.name;
    EXPECT_TRUE(settled) << c.name;
    EXPECT_TRUE(rec.recorder.messages.empty()) << c.name;
  }
}

TEST(IntegrateExpression, SyntaxErrorShowsOneBoxAndGivesZero) {
  ScopedMessageRecorder rec;
  bool failed = false;
  EXPECT_EQ(IntegrateExpression(0, 1, 0.001f, "x+", 1, &failed), 0.0f);
  EXPECT_TRUE(failed);
  ASSERT_EQ(rec.recorder.messages.size(), 1u);
  EXPECT_EQ(rec.recorder.messages[0], (Message{"字符 2：  缺少操作参数", "语法错误", MsgIcon::Error}));
}

TEST(IntegrateExpression, FailedValues) {
  {
    // A domain box for every x below 0.5: shown once, and the integration stops.
    ScopedMessageRecorder rec;
    bool failed = false;
    EXPECT_EQ(IntegrateExpression(0, 1, kSevenDigitTolerance, "log(x-0.5)", 1, &failed), 0.0);
    EXPECT_TRUE(failed);
    ASSERT_EQ(rec.recorder.messages.size(), 1u);
    EXPECT_EQ(rec.recorder.messages[0].text, "The parameter of function LOG must larger than 0.");
  }
  {
    // An arithmetic fault (asin of more than 1 beyond x = 0.5): no message.
    ScopedMessageRecorder rec;
    bool failed = false;
    IntegrateExpression(0, 1, kSevenDigitTolerance, "asin(2*x)", 1, &failed);
    EXPECT_TRUE(failed);
    EXPECT_TRUE(rec.recorder.messages.empty());
  }
  {
    // A kind without a variable fails at its first value.
    ScopedMessageRecorder rec;
    bool failed = false;
    EXPECT_EQ(IntegrateExpression(0, 1, kSevenDigitTolerance, "x", 4, &failed), 0.0);
    EXPECT_TRUE(failed);
  }
  // A value that does not fail leaves the flag alone in EvalAt.
  bool failed = false;
  EXPECT_FLOAT_EQ(EvalAt("x^2", 3, 1, &failed), 9.0f);
  EXPECT_FLOAT_EQ(EvalAt("a+1", 3, 2, &failed), 4.0f);
  EXPECT_FALSE(failed);
  EXPECT_DOUBLE_EQ(EvalAt("1/0", 3, 1, &failed), 1 / 0.00001);  // zero divisor replaced outside the calculator
  EXPECT_EQ(EvalAt("x", 3, 0, &failed), 0.0f);
  EXPECT_TRUE(failed);
}

// What cannot be integrated to the tolerance is not settled, without a message: an integrand
// that jumps about at random, a pole inside the range (no value fails: 1/0 is 1/0.00001
// outside the calculator), ends that grow like 1/distance or faster, and a tolerance that is no
// number.
TEST(IntegrateExpression, WhatCannotBeEstablishedIsNotSettled) {
  struct Case {
    const char* name;
    std::string integrand;
    float a, b;
    double eps;
  };
  const Case cases[] = {
      {"rnd", "rnd(x)", 0, 1, kSevenDigitTolerance},
      {"a pole inside", "1/(x-0.3)^2", 0, 1, kSevenDigitTolerance},
      {"y = tan(x) over its pole", CartesianIntegrand("tan(x)"), 0, 3, kSevenDigitTolerance},
      {"y = log(x) from 0", CartesianIntegrand("log(x)"), 0, 1, kSevenDigitTolerance},
      {"y = x^(-0.01) from 0: a power just below -1", CartesianIntegrand("x^(-0.01)"), 0, 1,
       kSevenDigitTolerance},
      {"1/distance at the upper end", "1/(1-x)", 0, 1, kSevenDigitTolerance},
      {"no tolerance", "x", 0, 1, std::numeric_limits<double>::quiet_NaN()},
  };
  for (const Case& c : cases) {
    ScopedMessageRecorder rec;
    bool failed = false, settled = true;
    IntegrateExpression(c.a, c.b, c.eps, c.integrand, 1, &failed, &settled);
    EXPECT_FALSE(settled) << c.name;
    EXPECT_TRUE(rec.recorder.messages.empty()) << c.name;
  }
}

// Vertical tangents at the ends, or just beyond them: the integrand grows like a power of the
// distance to that point, and the length is still right to the digits printed (within 2e-8,
// relative).
TEST(IntegrateExpression, EndsWithAVerticalTangent) {
  // The length of y = x^(1/3) on [0, 1] is that of x = y^3 on [0, 1]: a smooth integrand,
  // taken by composite Simpson in double precision with panels far below a float's reach.
  const double cubeRootLength = [] {
    auto g = [](double y) { return std::sqrt(1 + 9 * std::pow(y, 4)); };
    const int n = 20000;
    double sum = g(0) + g(1);
    for (int i = 1; i < n; ++i) sum += g(double(i) / n) * (i % 2 ? 4 : 2);
    return sum / (3.0 * n);
  }();
  // y = sqrt(x) on [0, 1]: the integral of sqrt(1 + 1/(4x)).
  const double sqrtLength = [] {
    auto F = [](double x) {
      const double s = std::sqrt(x * (x + 0.25));
      return s + 0.25 * std::log(std::sqrt(x) + std::sqrt(x + 0.25));
    };
    return F(1) - F(0);
  }();
  // y = sqr(4-x)+x as x = 4 - t^2, y = t + x: the speed sqrt(4 t^2 + (1 - 2 t)^2) is smooth,
  // taken by composite Simpson over t in [0, 2].
  const double rootPlusLine = [] {
    auto g = [](double t) { return std::sqrt(4 * t * t + std::pow(1 - 2 * t, 2)); };
    const int n = 20000;
    const double h = 2.0 / n;
    double sum = g(0) + g(2);
    for (int i = 1; i < n; ++i) sum += g(i * h) * (i % 2 ? 4 : 2);
    return sum * h / 3;
  }();
  const double pi = std::acos(-1.0);
  // The length of y = u^q over u in [0, b] as that of x = t^(1/q), y = t: a smooth integrand,
  // taken by composite Simpson in long double.
  auto powerLength = [](long double q, long double b) {
    auto g = [q](long double t) { return std::sqrt(1 + std::pow(std::pow(t, 1 / q - 1) / q, 2)); };
    const int n = 200000;
    const long double top = std::pow(b, q), h = top / n;
    long double sum = g(0) + g(top);
    for (int i = 1; i < n; ++i) sum += g(i * h) * (i % 2 ? 4 : 2);
    return double(sum * h / 3);
  };
  struct Case {
    const char* name;
    std::string integrand;
    float a, b;
    double exact;
  };
  const Case cases[] = {
      // Powers near -1 in the slope, away from 0: the panels that take over from the end's law
      // take their values at abscissae rounded to doubles, which its closer looks must leave room
      // for.
      {"y = abs(x-2)^0.05 on [1, 3]", CartesianIntegrand("abs(x-2)^0.05"), 1, 3, 2 * powerLength(0.05L, 1)},
      {"y = abs(x-0.7)^0.03 on [0, 1]", CartesianIntegrand("abs(x-0.7)^0.03"), 0, 1,
       powerLength(0.03L, 0.7L) + powerLength(0.03L, 0.3L)},
      {"y = abs(x-1000.25)^0.05 on [999.5, 1000.25]", CartesianIntegrand("abs(x-1000.25)^0.05"), 999.5f,
       1000.25f, powerLength(0.05L, 0.75L)},
      {"y = sqr(x) on [0, 1]", CartesianIntegrand("sqr(x)"), 0, 1, sqrtLength},
      {"y = sqr(x) from 1 to 0", CartesianIntegrand("sqr(x)"), 1, 0, -sqrtLength},
      {"half circle y = sqr(1-x^2)", CartesianIntegrand("sqr(1-x^2)"), -1, 1, pi},
      {"quarter circle y = sqr(4-x^2)", CartesianIntegrand("sqr(4-x^2)"), 0, 2, pi},
      {"y = x^(1/3) on [0, 1]", CartesianIntegrand("x^(1/3)"), 0, 1, cubeRootLength},
      // Ranges typed short of the vertical tangent: 1.4142 stops 1.4e-5 before sqrt(2), and
      // the float of 0.99999 1e-5 before 1. The length of sqr(r^2-x^2) on [-a, a] is
      // 2 r asin(a/r), a the float the range holds.
      {"sqr(2-x^2) on +-1.4142", CartesianIntegrand("sqr(2-x^2)"), -1.4142f, 1.4142f,
       2 * std::sqrt(2.0) * std::asin(double(1.4142f) / std::sqrt(2.0))},
      {"sqr(1-x^2) on +-0.99999", CartesianIntegrand("sqr(1-x^2)"), -0.99999f, 0.99999f,
       2 * std::asin(double(0.99999f))},
      // A slope of the curve's own beside the root: no power law at the end.
      {"y = sqr(4-x)+x on [0, 4]", CartesianIntegrand("sqr(4-x)+x"), 0, 4, rootPlusLine},
      // x = sin t turns the length of acos on [-1, 1] into 2 sqrt2 E(1/sqrt2).
      {"y = acos(x) on [-1, 1]", CartesianIntegrand("acos(x)"), -1, 1,
       2 * std::sqrt(2.0) * std::comp_ellint_2(1 / std::sqrt(2.0))},
  };
  for (const Case& c : cases) {
    ScopedMessageRecorder rec;
    bool failed = true, settled = false;
    const double length =
        IntegrateExpression(c.a, c.b, kSevenDigitTolerance, c.integrand, 1, &failed, &settled);
    EXPECT_FALSE(failed) << c.name;
    EXPECT_TRUE(settled) << c.name;
    EXPECT_NEAR(length, c.exact, 2e-8 * std::fabs(c.exact)) << c.name << ": " << c.integrand;
    EXPECT_TRUE(rec.recorder.messages.empty()) << c.name;
  }
}

// The length of y = u^q + m u over u in [0, b] as that of x = t^(1/q), y = t + m x over t in
// [0, b^q]: a smooth integrand, taken by composite Simpson in long double.
long double SlopedPowerLength(long double q, long double m, long double b) {
  auto speed = [q, m](long double t) {
    const long double dx = std::pow(t, 1 / q - 1) / q;
    return std::sqrt(dx * dx + (1 + m * dx) * (1 + m * dx));
  };
  const int n = 100000;
  const long double top = std::pow(b, q), h = top / n;
  long double sum = speed(0) + speed(top);
  for (int i = 1; i < n; ++i) sum += speed(i * h) * (i % 2 ? 4 : 2);
  return sum * h / 3;
}

// A vertical tangent inside the range, where the range is split, with a slope of the curve's own
// beside it: y = |x - c|^q + m x. Each side's law is taken up to its own point, and what it and
// the side without a law may be off by is counted: the integral is right to its tolerance, or not
// settled.
TEST(IntegrateExpression, VerticalTangentsAtASplitAreRightOrNotSettled) {
  const struct {
    const char* y;
    long double q, c, m;
    double a, b;
    bool settles;
  } cases[] = {
      {"abs(x-4)^0.05", 0.05L, 4, 0, 3, 5, true},
      {"abs(x-4)^0.05", 0.05L, 4, 0, 5, 3, true},
      {"abs(x-1000.25)^(1/3)", 1 / 3.0L, 1000.25L, 0, 999.25, 1001.25, true},
      {"abs(x-16)^0.05+0.5*x", 0.05L, 16, 0.5L, 15, 17, false},
      {"abs(x-16)^0.01+0.5*x", 0.01L, 16, 0.5L, 15.7, 18, false},
      {"abs(x-8)^0.01-3*x", 0.01L, 8, -3, 7.7, 10, false},
      // At 12345.6 the side to the right has no law: the slope's own -3 moves it off the power.
      {"abs(x-12345.6)^(2/3)-3*x", 2 / 3.0L, 12345.6, -3, 12345.3, 12347.6, false},
  };
  for (const auto& c : cases) {
    const long double lo = std::fmin(c.a, c.b), hi = std::fmax(c.a, c.b);
    const double exact = double((c.b < c.a ? -1 : 1) *
                                (SlopedPowerLength(c.q, -c.m, c.c - lo) + SlopedPowerLength(c.q, c.m, hi - c.c)));
    ScopedMessageRecorder rec;
    bool failed = true, settled = false;
    const double length =
        IntegrateExpression(c.a, c.b, kSevenDigitTolerance, CartesianIntegrand(c.y), 1, &failed, &settled);
    EXPECT_FALSE(failed) << c.y;
    if (c.settles) {
      EXPECT_TRUE(settled) << c.y;
    }
    if (settled) {
      EXPECT_NEAR(length, exact, kSevenDigitTolerance * std::fabs(exact)) << c.y << " on [" << c.a << ", " << c.b << "]";
    }
    EXPECT_TRUE(rec.recorder.messages.empty()) << c.y;
  }
}

// A jump that no node of a panel sees: the range [0, 6.4] starts as 32 panels of 0.2, and the
// jump of sgn(x - 0.2005) lies in the outer 0.85 % of the panel [0.2, 0.4], beyond its
// outermost node. The value just inside the panel's end gives it away, and the range is split
// at the jump: the integral is settled and right.
TEST(IntegrateExpression, AJumpBesideTheNodesIsSeen) {
  ScopedMessageRecorder rec;
  bool failed = true, settled = true;
  const double integral = IntegrateExpression(0, 6.4f, kSevenDigitTolerance,
                                             "2+abs(x-0.2005)/(x-0.2005)", 1, &failed, &settled);
  const double exact = 2 * 6.4f + (double(6.4f) - 0.2005) - 0.2005;
  EXPECT_FALSE(failed);
  EXPECT_TRUE(settled);
  EXPECT_NEAR(integral, exact, 2e-8 * exact);
  EXPECT_TRUE(rec.recorder.messages.empty());
}

// Beside a split at a point of unbounded growth the other side may only rise steeply: its fitted
// law places a singular point far past the split, inside the first piece, and must not count
// what that piece has integrated. 1/sqrt(1-x) up to 1, then 1/sqrt(x-1+s); and two steep but
// finite sides. Where s is 1e-13, within the step at 1, both sides place a point there, 1e-13
// apart: where the integrand passes from one law to the other between them is not known, and
// decides 2 sqrt(s) = 6e-7 of the integral. Such a step is not settled, or right.
TEST(IntegrateExpression, AStepBesideAPointOfUnboundedGrowthIsCountedOnce) {
  auto rise = [](double s) { return 2 * (std::sqrt(1 + s) - std::sqrt(s)); };
  const struct {
    std::string integrand;
    double exact;
    bool settles;
  } cases[] = {
      {"(1-int(x))*abs(1-x)^(-0.5)+int(x)*abs(x-1+0.001)^(-0.5)", 2 + rise(0.001), true},
      {"(1-int(x))*abs(1-x)^(-0.5)+int(x)*abs(x-1+0.0001)^(-0.5)", 2 + rise(0.0001), true},
      {"(1-int(x))*abs(1-x+0.0001)^(-0.5)+int(x)*abs(x-1+0.001)^(-0.5)", rise(0.0001) + rise(0.001), true},
      {"(1-int(x))*abs(1-x)^(-0.5)+int(x)*abs(x-1+0.0000000000001)^(-0.5)", 2 + rise(1e-13), false},
  };
  for (const auto& c : cases) {
    ScopedMessageRecorder rec;
    bool failed = true, settled = false;
    const double integral = IntegrateExpression(0, 2, kSevenDigitTolerance, c.integrand, 1, &failed, &settled);
    EXPECT_FALSE(failed) << c.integrand;
    if (c.settles) {
      EXPECT_TRUE(settled) << c.integrand;
    }
    if (settled) {
      EXPECT_NEAR(integral, c.exact, 2e-8 * c.exact) << c.integrand;
    }
    EXPECT_TRUE(rec.recorder.messages.empty());
  }
}

// A jump of 2e8 at 1000, inside a panel of [999.9951, 1000.0051], where no panel can be halved
// further: the panel becomes a step some 1e-10 wide, and where in the step the jump lies decides
// 1e-2 of an integral of 2e4. The step's fill counts that, and the integral is not settled; a jump
// of 0.2 is settled, and right.
TEST(IntegrateExpression, WhereAJumpLiesInItsStepIsCounted) {
  const double a = 999.9951, b = 1000.0051;
  for (const double jump : {1e8, 0.1}) {
    const std::string integrand = "1+" + FormatDouble(jump) + "*(2*int(x-999)-1)";
    ScopedMessageRecorder rec;
    bool failed = true, settled = false;
    const double integral = IntegrateExpression(a, b, kSevenDigitTolerance, integrand, 1, &failed, &settled);
    const double exact = (1 - jump) * (1000 - a) + (1 + jump) * (b - 1000);
    EXPECT_FALSE(failed) << integrand;
    EXPECT_EQ(settled, jump < 1) << integrand << ": " << integral << " for " << exact;
    if (settled) {
      EXPECT_NEAR(integral, exact, 2e-8 * std::fabs(exact)) << integrand;
    }
  }
}

// Integrals over short ranges against closed forms: exp on [1, 1.01], and a turn 2e-4 wide
// near 123.4 (the length element of y = 5000 (x-c)^2 near its vertex), where the panels narrow
// to its width.
TEST(IntegrateExpression, ShortRangesAgainstClosedForms) {
  const struct {
    const char* integrand;
    double a, b;
    double (*antiderivative)(double);
  } cases[] = {
      {"exp(x)", 1, 1.01, [](double x) { return std::exp(x); }},
      {"sqr(1+100000000*(x-123.4)^2)", 123.39, 123.41,
       [](double x) {
         const double u = 1e4 * (x - 123.4);
         return (u * std::sqrt(1 + u * u) + std::asinh(u)) / 2e4;
       }},
  };
  for (const auto& c : cases) {
    ScopedMessageRecorder rec;
    bool failed = true, settled = false;
    const double integral = IntegrateExpression(c.a, c.b, kSevenDigitTolerance, c.integrand, 1, &failed, &settled);
    const double exact = c.antiderivative(c.b) - c.antiderivative(c.a);
    EXPECT_TRUE(settled && !failed) << c.integrand;
    EXPECT_NEAR(integral, exact, 2e-8 * exact) << c.integrand;
  }
}

// The arc length of y = sin(x) on [0, 10] sampled every 0.5, its bounds counted: sqrt(2) E(10,
// 1/sqrt(2)). Far from the samples' resolution, the polyline falls short of the integral by more
// than any point between two samples could lift it: the search passes over every stretch from
// the velocity's boxes, without a box of the points.
TEST(IntegrateArcLength, TheSearchLooksOnlyForWhatCouldLiftThePolyline) {
  int pointBoxes = 0, velocityBoxes = 0;
  MeasuredCurve curve;
  curve.at = [](double t) -> std::optional<CurvePoint> { return CurvePoint{t, std::sin(t)}; };
  for (int k = 0; k <= 20; ++k) curve.samples.push_back(0.5 * k);
  curve.bounds.points = [&](double from, double to) -> std::optional<CurveBox> {
    ++pointBoxes;
    return CurveBox{Interval{from, to}, EncloseSine(Interval{from, to})};
  };
  curve.bounds.velocity = [&](double from, double to) -> std::optional<CurveBox> {
    ++velocityBoxes;
    return CurveBox{Interval{1, 1}, EncloseCosine(Interval{from, to})};
  };
  bool failed = true, settled = false;
  const double length = IntegrateArcLength(0, 10, kSevenDigitTolerance, "sqr(cos(x)^2+1)",
                                           IntegrandKind::X, curve, &failed, &settled);
  const double exact = std::sqrt(2.0) * std::ellint_2(1 / std::sqrt(2.0), 10.0);
  EXPECT_TRUE(settled && !failed);
  EXPECT_NEAR(length, exact, 2e-8 * exact);
  EXPECT_EQ(pointBoxes, 0);
  EXPECT_LE(velocityBoxes, 40);  // twice the stretches: groups, halved
}
