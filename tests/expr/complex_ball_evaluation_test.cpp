// Texts over complex balls against their closed forms in complex doubles, and the balls where
// a text is not holomorphic.
#include <gtest/gtest.h>

#include <algorithm>
#include <complex>
#include <functional>
#include <optional>
#include <string>

#include "expr/complex_ball_evaluation.h"
#include "expr/expression_parser.h"
#include "expr/function_table.h"

using namespace curvanta;

namespace {

using Cx = std::complex<double>;

PostfixProgram Program(const std::string& infix) {
  ExpressionEngine engine;
  std::string postfix;
  EXPECT_EQ(engine.InfixToPostfix(infix, postfix), 0) << infix;
  return PostfixProgram::Compile(postfix);
}

// The text at the complex ball about z of radius r in each part; nothing where refused.
std::optional<Cx> At(const std::string& text, Cx z, double r, slong prec, double* radius = nullptr) {
  acb_t in, out;
  acb_init(in);
  acb_init(out);
  acb_set_d_d(in, z.real(), z.imag());
  mag_set_d(arb_radref(acb_realref(in)), r);
  mag_set_d(arb_radref(acb_imagref(in)), r);
  std::optional<Cx> value;
  if (EvaluateHolomorphic(Program(text), PreciseVarValues{}, VariableIndex('X'), in, out, prec)) {
    value = Cx(arf_get_d(arb_midref(acb_realref(out)), ARF_RND_NEAR),
               arf_get_d(arb_midref(acb_imagref(out)), ARF_RND_NEAR));
    if (radius)
      *radius = std::max(mag_get_d(arb_radref(acb_realref(out))), mag_get_d(arb_radref(acb_imagref(out))));
  }
  acb_clear(in);
  acb_clear(out);
  return value;
}

TEST(ComplexBallValues, TextsHoldTheirClosedForms) {
  struct Row {
    const char* text;
    std::function<Cx(Cx)> f;
  };
  const Row rows[] = {
      // sine and cosine of different arguments in one text, and of the same one
      {"sin(x)*cos(2*x)+cos(x)", [](Cx z) { return std::sin(z) * std::cos(2.0 * z) + std::cos(z); }},
      {"sin(x)+x*cos(x)+x/5", [](Cx z) { return std::sin(z) + z * std::cos(z) + z / 5.0; }},
      {"cos(3*x)-sin(3*x)*sin(x)", [](Cx z) { return std::cos(3.0 * z) - std::sin(3.0 * z) * std::sin(z); }},
      {"sqr(x)+exp(x)/x", [](Cx z) { return std::sqrt(z) + std::exp(z) / z; }},
      {"abs(x)^3", [](Cx z) { return z * z * z; }},  // abs continued from the right of 0
  };
  for (const Row& row : rows) {
    for (const Cx z : {Cx(0.7, 0.2), Cx(2.5, -0.4)}) {
      const std::optional<Cx> v = At(row.text, z, 0, 64);
      ASSERT_TRUE(v) << row.text;
      EXPECT_LT(std::abs(*v - row.f(z)), 1e-12 * (1 + std::abs(row.f(z)))) << row.text << " at " << z;
    }
  }
  // A higher precision gives a narrower ball of the same operand.
  double wide = 0, narrow = 0;
  ASSERT_TRUE(At("sin(x)*cos(x)", Cx(0.7, 0.2), 0, 64, &wide));
  ASSERT_TRUE(At("sin(x)*cos(x)", Cx(0.7, 0.2), 0, 512, &narrow));
  EXPECT_LT(narrow, 1e-100);
  EXPECT_GT(wide, narrow);
}

TEST(ComplexBallValues, BallsWhereTheTextIsNotHolomorphicAreRefused) {
  EXPECT_FALSE(At("abs(x)", Cx(0, 0), 0.1, 64));
  EXPECT_TRUE(At("abs(x)", Cx(1, 0), 0.1, 64));
  EXPECT_FALSE(At("int(x)", Cx(2, 0), 0.1, 64));
  EXPECT_TRUE(At("int(x)", Cx(2.5, 0), 0.1, 64));
  EXPECT_FALSE(At("sqr(x)", Cx(-1, 0), 0.1, 64));
  EXPECT_FALSE(At("1/x", Cx(0.05, 0), 0.1, 64));
  // 1 + (sin z + z cos z)^2 is 0 at z = 0.466i: the square root has a branch point there.
  EXPECT_FALSE(At("sqr(1+(sin(x)+x*cos(x))^2)", Cx(0, 0.45), 0.05, 64));
  EXPECT_TRUE(At("sqr(1+(sin(x)+x*cos(x))^2)", Cx(0, 0.2), 0.05, 64));
}

}  // namespace
