// Enclosures of program values over boxes against the engine itself: every value the engine
// gives at floats of the box lies in the enclosure, for every function and operation; closed
// forms where the enclosure is tight; no bound where the engine may fail or the values run off.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "common/globals.h"
#include "common/message_service.h"
#include "expr/expression_parser.h"
#include "expr/function_table.h"
#include "expr/interval_evaluation.h"

using namespace curvanta;

namespace {

PostfixProgram Program(const std::string& infix) {
  ExpressionEngine engine;
  std::string postfix;
  EXPECT_EQ(engine.InfixToPostfix(infix, postfix), 0) << infix;
  return PostfixProgram::Compile(postfix);
}

VariableBox BoxOf(float xLo, float xHi, float yLo = 0, float yHi = 0) {
  VariableBox box = PointBox(VarValues{});
  box[size_t(VariableIndex('X'))] = Interval{xLo, xHi};
  box[size_t(VariableIndex('Y'))] = Interval{yLo, yHi};
  return box;
}

// Floats of [lo, hi]: both ends, their neighbours inside, and random ones between.
std::vector<float> FloatsIn(float lo, float hi, std::mt19937& random, int count) {
  std::vector<float> values = {lo, hi, std::nextafter(lo, hi), std::nextafter(hi, lo)};
  std::uniform_real_distribution<double> between(lo, hi);
  for (int k = 0; k < count; ++k) values.push_back(std::clamp(float(between(random)), lo, hi));
  return values;
}

// A float interval: a centre at one of the places functions turn or end, or anywhere in a
// small or a large range, and a width from 1e-7 to 30.
std::pair<float, float> RandomInterval(std::mt19937& random) {
  static const double kPlaces[] = {0, 1, -1, 1.5707963267948966, -1.5707963267948966,
                                   3.141592653589793, 4.71238898038469, 90, 180};
  std::uniform_int_distribution<int> kind(0, 3);
  std::uniform_real_distribution<double> unit(-1, 1);
  double centre = 0;
  switch (kind(random)) {
    case 0: centre = kPlaces[std::uniform_int_distribution<size_t>(0, 8)(random)]; break;
    case 1: centre = 3 * unit(random); break;
    case 2: centre = 40 * unit(random); break;
    default: centre = 700 * unit(random); break;
  }
  const double width = std::pow(10.0, std::uniform_real_distribution<double>(-7, 1.5)(random));
  const double shift = unit(random) * width;
  float lo = float(centre + shift - width / 2), hi = float(centre + shift + width / 2);
  if (hi < lo) std::swap(lo, hi);
  return {lo, hi};
}

struct Checked {
  int bounded = 0;  // intervals given a bound
  int failures = 0;
};

// Every engine value at floats of the box lies in the enclosure, and none fails there.
Checked CheckAgainstEngine(const std::string& infix, bool degree, bool twoVariables,
                           uint32_t seed, int intervals = 300) {
  const PostfixProgram program = Program(infix);
  std::mt19937 random(seed);
  Checked checked;
  for (int k = 0; k < intervals; ++k) {
    const auto [xLo, xHi] = RandomInterval(random);
    const auto [yLo, yHi] = twoVariables ? RandomInterval(random) : std::pair<float, float>{0, 0};
    const std::optional<Interval> bound = EncloseValues(program, degree, BoxOf(xLo, xHi, yLo, yHi));
    if (!bound) continue;
    ++checked.bounded;
    const std::vector<float> xs = FloatsIn(xLo, xHi, random, 60);
    const std::vector<float> ys =
        twoVariables ? FloatsIn(yLo, yHi, random, 8) : std::vector<float>{0};
    for (const float x : xs) {
      for (const float y : ys) {
        VarValues vars;
        vars.X = x;
        vars.Y = y;
        double value = 0;
        bool faulted = false;
        const bool ok = program.EvaluateQuietlyUnrounded(degree, value, vars, faulted);
        if (ok && bound->Holds(value)) continue;
        if (++checked.failures <= 3) {
          ADD_FAILURE() << infix << (degree ? " (degrees)" : "") << " over x in [" << xLo << ", "
                        << xHi << "], y in [" << yLo << ", " << yHi << "]: enclosure ["
                        << bound->lo << ", " << bound->hi << "] at x=" << x << ", y=" << y
                        << (ok ? " holds not " + std::to_string(value) : std::string(" fails"));
        }
      }
    }
  }
  return checked;
}

class IntervalEvaluation : public ::testing::Test {
 protected:
  void SetUp() override { ResetGlobals(); }
  ScopedMessageRecorder messages;
};

// Every function of the language (RND aside), in radians and, for the trigonometric ones, in
// degrees; each with enough intervals bounded that the check means something.
TEST_F(IntervalEvaluation, EveryFunctionHoldsTheEngineValues) {
  uint32_t seed = 1;
  for (const std::string_view name : kFunctionNames) {
    if (name == "RND") continue;
    const std::string text = std::string(name) + "(x)";
    const Checked radians = CheckAgainstEngine(text, false, false, seed++);
    EXPECT_EQ(radians.failures, 0) << text;
    EXPECT_GE(radians.bounded, 10) << text;
    const Function f = Function(FunctionIndex(name));
    if (f == Function::SIN || f == Function::COS || f == Function::TAN || f == Function::SEC ||
        f == Function::CSEC || f == Function::CTAN) {
      const Checked degrees = CheckAgainstEngine(text, true, false, seed++);
      EXPECT_EQ(degrees.failures, 0) << text << " in degrees";
      EXPECT_GE(degrees.bounded, 10) << text << " in degrees";
    }
  }
  EXPECT_TRUE(messages.recorder.messages.empty());
}

// The operations of the row code: each binary operator between two variables, with a constant
// and a variable on the right (the fused forms), whole and other powers, negation, and whole
// curves built from them.
TEST_F(IntervalEvaluation, EveryOperationHoldsTheEngineValues) {
  const struct {
    const char* text;
    bool twoVariables;
  } cases[] = {
      {"x+y", true},      {"x-y", true},        {"x*y", true},         {"x/y", true},
      {"x^y", true},      {"abs(x)^y", true},   {"x+2.5", false},      {"x-2.5", false},
      {"x*2.5", false},   {"x/2.5", false},     {"x/(x-1)", false},    {"-x", false},
      {"x^2", false},     {"x^3", false},       {"x^16", false},       {"x^(-3)", false},
      {"x^(-2)", false},  {"x^0", false},       {"x^0.5", false},      {"x^2.5", false},
      {"x^(-0.5)", false}, {"x^17", false},     {"x^(-18)", false},    {"2^x", false},
      {"0.5^x", false},   {"x^x", false},
      {"5*exp(-1000*(x-123.4)^2)", false},      {"x*sin(x)+x^2/10", false},
      {"sqr(1+cos(x)^2)", false},               {"log(abs(x)+1)*atn(x)", false},
      {"1/(1+x^2)", false},                     {"int(x)*tanh(x/3)", false},
  };
  uint32_t seed = 100;
  for (const auto& c : cases) {
    const Checked checked = CheckAgainstEngine(c.text, false, c.twoVariables, seed++);
    EXPECT_EQ(checked.failures, 0) << c.text;
    EXPECT_GE(checked.bounded, 10) << c.text;
  }
  // A zero divisor that reads 0.00001 is still no bound.
  DivZeroIsError = false;
  const Checked substituted = CheckAgainstEngine("1/x", false, false, seed++);
  EXPECT_EQ(substituted.failures, 0);
  EXPECT_TRUE(messages.recorder.messages.empty());
}

// Closed forms: a few enclosures are as tight as the rounding allows.
TEST_F(IntervalEvaluation, TightWhereTheMathematicsIsSimple) {
  const double e = std::exp(1.0);
  const struct {
    const char* text;
    float lo, hi;
    double wantLo, wantHi;
  } cases[] = {
      {"exp(x)", 0, 1, 1, e},
      {"x^2", -1, 2, 0, 4},
      {"x^3", -1, 2, -1, 8},
      {"1/x", 1, 2, 0.5, 1},
      {"sin(x)", 0, 3.1415925f, 0, 1},  // a float below pi: sin is still above 0
      {"cos(x)", -1, 4, -1, 1},
      {"abs(x)-2", -3, 1, -2, 1},
      {"int(x)", -1.5f, 2.5f, -2, 2},
      {"5*exp(-1000*(x-123.4)^2)", 0, 5, 0, 0},
      {"sqr(x)", 4, 9, 2, 3},
      {"cosh(x)", -1, 2, 1, std::cosh(2.0)},
  };
  for (const auto& c : cases) {
    const std::optional<Interval> bound = EncloseValues(Program(c.text), false, BoxOf(c.lo, c.hi));
    ASSERT_TRUE(bound) << c.text;
    const double slack = 1e-14 * (1 + std::fabs(c.wantHi) + std::fabs(c.wantLo));
    EXPECT_LE(bound->lo, c.wantLo) << c.text;
    EXPECT_GE(bound->hi, c.wantHi) << c.text;
    EXPECT_GE(bound->lo, c.wantLo - slack) << c.text;
    EXPECT_LE(bound->hi, c.wantHi + slack) << c.text;
  }
}

// No bound where the engine may fail or the values have no bound.
TEST_F(IntervalEvaluation, NoBoundWhereTheEngineMayFail) {
  const struct {
    const char* text;
    float lo, hi;
  } cases[] = {
      {"1/x", -1, 1},           {"log(x)", 0, 1},         {"sqr(x)", -1e-30f, 1},
      {"tan(x)", 1, 2},         {"sec(x)", 1, 2},         {"csec(x)", -0.5f, 0.5f},
      {"ctan(x)", -0.5f, 0.5f}, {"exp(x)", 0, 800},       {"x^(-2)", -1, 1},
      {"x^0.5", -1, 1},         {"asin(x)", 0.5f, 1.5f},  {"acosh(x)", 0.5f, 2},
      {"atanh(x)", 0, 1},       {"ctanh(x)", -1, 1},      {"rnd(x)", 0, 1},
      {"x^300", 10, 20},        {"10^x", 38, 39},         {"(-2)^x", 1, 2},
  };
  for (const auto& c : cases)
    EXPECT_FALSE(EncloseValues(Program(c.text), false, BoxOf(c.lo, c.hi))) << c.text;
  EXPECT_FALSE(EncloseValues(Program("tan(x)"), true, BoxOf(80, 100))) << "tan in degrees";
  EXPECT_FALSE(EncloseValues(PostfixProgram::Compile(""), false, BoxOf(0, 1)));
  EXPECT_TRUE(messages.recorder.messages.empty());
}

}  // namespace
