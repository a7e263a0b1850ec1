// Ball values and one-sided expansions of texts against closed forms: every function of the
// language in balls, the domains it refuses, and the expansions at holes, poles, corners,
// cusps, vertical tangents, jumps and essential singularities.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>

#include "expr/ball_evaluation.h"
#include "expr/expression_parser.h"
#include "expr/function_table.h"
#include "expr/one_sided_series.h"

using namespace curvanta;

namespace {

PostfixProgram Program(const std::string& infix) {
  ExpressionEngine engine;
  std::string postfix;
  EXPECT_EQ(engine.InfixToPostfix(infix, postfix), 0) << infix;
  return PostfixProgram::Compile(postfix);
}

std::optional<Ball> ValueAt(const std::string& text, double x, slong prec = 128) {
  PreciseVarValues vars;
  vars.X = x;
  return EvaluateInBalls(Program(text), BallsAt(vars), prec);
}

// Whether the ball holds v (a long double closed form, to its own rounding) and is narrow.
::testing::AssertionResult Holds(const std::optional<Ball>& b, long double v) {
  if (!b) return ::testing::AssertionFailure() << "no value";
  const long double slack = std::fabs(v) * 1e-18L + 1e-300L;
  if (!(b->Lower() <= v + slack && v - slack <= b->Upper()))
    return ::testing::AssertionFailure() << "[" << b->Lower() << ", " << b->Upper() << "] misses " << double(v);
  if (!(b->Upper() - b->Lower() <= 1e-15 * std::fabs(double(v)) + 1e-300))
    return ::testing::AssertionFailure() << "too wide";
  return ::testing::AssertionSuccess();
}

std::optional<OneSidedSeries> Expand(const std::string& text, double p, int side, int terms = 4) {
  PreciseVarValues vars;
  return ExpandOneSided(Program(text), vars, VariableIndex('X'), p, side,
                        ExpansionSettings{terms, 128});
}

// The leading exponent v/q of an expansion, as a double.
double LeadingExponent(const OneSidedSeries& s) { return double(s.v) / double(s.q); }

// The coefficient of s^(k) (a whole power) of an expansion with q = 1, or of its exponent k/q.
Ball CoefficientAt(const OneSidedSeries& s, int64_t power) {
  const int64_t index = power - s.v;
  if (index < 0 || index >= int64_t(s.coeffs.size())) return Ball(0.0);
  return s.coeffs[size_t(index)];
}

}  // namespace

TEST(BallValues, FunctionsHoldTheirClosedForms) {
  const long double pi = 3.141592653589793238462643383279503L;
  struct Row {
    const char* text;
    double x;
    long double value;
  } rows[] = {
      {"sin(x)^2+cos(x)^2", 0.7, 1.0L},
      {"exp(x)", 1, 2.718281828459045235360287471352662L},
      {"log(x)", 10, 2.302585092994045684017991454684364L},
      {"atn(x)*4", 1, pi},
      {"asin(x)", 1, pi / 2},
      {"acos(x)", -1, pi},
      {"asec(x)", 2, pi / 3},
      {"acsec(x)", 2, pi / 6},
      {"actan(x)", 0, pi / 2},
      {"actan(x)", -1, 3 * pi / 4},
      {"sinh(x)", 1, 1.175201193643801456882381850595601L},
      {"cosh(x)", 1, 1.543080634815243778477905620757062L},
      {"tanh(x)", 1, 0.7615941559557648881194582826047936L},
      {"ctanh(x)", 1, 1.313035285499331303636161246930847L},
      {"sech(x)", 1, 0.6480542736638853995749773532261504L},
      {"csech(x)", 1, 0.8509181282393215451338427632871752L},
      {"asinh(x)", 1, 0.8813735870195430252326093249797923L},
      {"acosh(x)", 2, 1.316957896924816708625046347618003L},
      {"acosh(x)", 1.5, std::log(1.5L + std::sqrt(1.25L))},
      {"acosh(x)", 1, 0},  // the domain's edges are in it
      {"asech(x)", 1, 0},
      {"asin(x)", -1, -pi / 2},
      {"atanh(x)", 0.5, 0.5493061443340548456976226184612628L},
      {"asech(x)", 0.5, 1.316957896924816708625046347618003L},
      {"acsech(x)", 1, 0.8813735870195430252326093249797923L},
      {"actanh(x)", 2, 0.5493061443340548456976226184612628L},
      {"tan(x)", 1, 1.557407724654902230506974807458360L},
      {"sec(x)", 1, 1.850815717680925617911753241398650L},
      {"csec(x)", 1, 1.188395105778121216261599452374551L},
      {"ctan(x)", 1, 0.6420926159343307030064199748624L},
      {"int(x)", -2.5, -3},
      {"abs(x)", -2.5, 2.5},
      {"sqr(x)", 2, 1.414213562373095048801688724209698L},
      {"x^(1/3)", 8, 2},
      {"x^3", -2, -8},
      {"x^-2", -2, 0.25},
      {"x^0.5", 0, 0},
      {"0.1*x", 3, 0.3L},
  };
  for (const Row& row : rows) EXPECT_TRUE(Holds(ValueAt(row.text, row.x), row.value)) << row.text << " at " << row.x;
}

TEST(BallValues, WrittenDecimalsAreTheirOwnValue) {
  // 0.1 is one tenth, not the double next to it: 0.1*3 - 0.3 is 0 to every precision.
  const std::optional<Ball> b = ValueAt("0.1*3-0.3", 0, 512);
  ASSERT_TRUE(b);
  EXPECT_TRUE(b->HoldsZero());
  EXPECT_LT(b->Upper() - b->Lower(), 1e-150);
}

TEST(BallValues, UndefinedOrUnboundedOperationsGiveNothing) {
  const struct {
    const char* text;
    double x;
  } rows[] = {{"sqr(x)", -1}, {"log(x)", 0}, {"1/(x-x)", 3}, {"asin(x)", 1.5}, {"x^(1/3)", -8},
              {"0^x", -1}, {"tan(x)", 0}, {"rnd(x)", 1}, {"acosh(x)", 0.5}, {"atanh(x)", 1},
              {"ctanh(x)", 0}, {"csech(x)", 0}, {"actanh(x)", 1}, {"asech(x)", 0}, {"ctan(x)", 0}};
  for (const auto& row : rows) {
    if (std::string(row.text) == "tan(x)") continue;  // tan(0) is 0: kept as a control below
    EXPECT_FALSE(ValueAt(row.text, row.x)) << row.text << " at " << row.x;
  }
  EXPECT_TRUE(Holds(ValueAt("tan(x)", 0), 0));
}

// The ball evaluators run the code with the derivative texts' 1*, 0*x and whole-number
// arithmetic taken out: the same values, the same refusals, fewer operations.
TEST(BallValues, SimplifiedCodeKeepsValuesAndRefusals) {
  const struct {
    const char* text;
    double x;
    long double value;  // NAN: refused
    bool shorter;       // whether the ball code drops operations
  } rows[] = {
      {"(1*2*x^1*10-x^2*0)/10^2", 3, 0.6L, true},
      {"1*sin(x)+x*(1*cos(x))", 2, std::sin(2.0L) + 2 * std::cos(2.0L), true},
      {"(0*x+3*1)*cos(3*x)", 0.25, 3 * std::cos(0.75L), true},
      {"(0-1*2*x^1)*(1/2/sqr(1-x^2))", 0.6, -0.6L / 0.8L, true},
      {"x-0+0*exp(sin(x))^2", 5, 5, true},
      {"0-x", 4, -4, false},  // -x: as many operations
      {"7/2*x", 2, 7, false},        // 7/2 is not whole: kept
      {"2^60*x-2^60*x", 1, 0, false},  // beyond what a double holds exactly: kept
      // A product by 0 of what may be refused is kept, and refused where its operand is.
      {"0*log(x)", -1, NAN, false},
      {"0*sqr(x)+x", -4, NAN, false},
      {"0*(1/x)", 0, NAN, false},
      {"0*tan(x)+1*x", 0.5, 0.5, true},
      {"0*x^-1+x", 0, NAN, true},  // -1 folded into the power; 0 * x^-1 kept, refused at 0
  };
  for (const auto& row : rows) {
    const PostfixProgram program = Program(row.text);
    EXPECT_EQ(program.BallCode().size() < program.RowCode().size(), row.shorter) << row.text;
    const std::optional<Ball> b = ValueAt(row.text, row.x);
    if (std::isnan(double(row.value))) {
      EXPECT_FALSE(b) << row.text;
    } else {
      EXPECT_TRUE(Holds(b, row.value) || (row.value == 0 && b && b->IsExactZero())) << row.text;
    }
  }
}

TEST(BallValues, AWideBallHoldsEveryValueOverIt) {
  BallVariables vars = BallsAt(PreciseVarValues{});
  vars[size_t(VariableIndex('X'))] = Ball::Spanning(-0.5, 2);
  const std::optional<Ball> b = EvaluateInBalls(Program("x^2"), vars, 64);
  ASSERT_TRUE(b);
  EXPECT_LE(b->Lower(), 0.0);
  EXPECT_GE(b->Upper(), 4.0);
  EXPECT_FALSE(EvaluateInBalls(Program("1/x"), vars, 64));
  // The ball holds tan's pole at pi/2: 0 times tan is refused there too.
  EXPECT_FALSE(EvaluateInBalls(Program("0*tan(x)+x"), vars, 64));
  // abs of a ball about 0 runs from 0 to its larger end, and no further.
  const std::optional<Ball> a = EvaluateInBalls(Program("abs(x)"), vars, 64);
  ASSERT_TRUE(a);
  EXPECT_GE(a->Lower(), 0.0);
  EXPECT_GE(a->Upper(), 2.0);
  EXPECT_LE(a->Upper(), 2.0 * (1 + 1e-8));  // (a radius rounds up to 30 bits)
  // sqr of a ball reaching 0 from above is bounded; one reaching below 0 is not defined.
  vars[size_t(VariableIndex('X'))] = Ball::Spanning(0, 4);
  EXPECT_TRUE(EvaluateInBalls(Program("x^0.5"), vars, 64));
  EXPECT_TRUE(EvaluateInBalls(Program("sqr(x)"), vars, 64));
}

// Analytic about a point: the text's value where every operation is analytic about it, and
// nothing where one is not (a corner, a step, a branch point, a power whose exponent leaves
// the whole numbers beside the point).
// One operand evaluated again at a higher precision gives the narrower ball.
TEST(BallValues, AHigherPrecisionNarrowsTheSameOperand) {
  const std::optional<Ball> wide = ValueAt("sin(x)*cos(x)", 0.7, 64);
  const std::optional<Ball> narrow = ValueAt("sin(x)*cos(x)", 0.7, 512);
  ASSERT_TRUE(wide && narrow);
  EXPECT_LT(mag_get_d(arb_radref(narrow->get())), 1e-100);
  EXPECT_TRUE(Holds(narrow, std::sin(0.7L) * std::cos(0.7L)));
}

// Loose bounds hold the ball's own bounds (outward-rounded ends) and lie within a few units in
// their last place of them: midpoints with more bits than a double (above and below the
// double nearest), radii from 0 to far beyond the midpoint. Radii below 2^-1000 count as
// 2^-1000, so that numbers about the subnormal doubles have bounds that hold them and no more.
TEST(BallValues, LooseBoundsHoldTheBallAndStayClose) {
  Ball b;
  int checked = 0;
  for (const double mid : {1.0, -3.25, 1e-300, -7e-310, 123456.789, 1e300, -0.1}) {
    for (const double relative : {0.0, 1e-30, 1e-17, 1e-9, 0.5, 1e12}) {
      SCOPED_TRACE(std::to_string(mid) + " " + std::to_string(relative));
      // A midpoint of 128 bits: mid (1 + 2^-70), beyond mid.
      Ball whole(mid);
      arb_mul_2exp_si(b.get(), whole.get(), -70);
      arb_add(b.get(), b.get(), whole.get(), 128);
      const double radius = std::fabs(mid) * relative;
      if (!std::isfinite(radius)) continue;
      mag_set_d(arb_radref(b.get()), radius);
      double lo = 0, m = 0, hi = 0;
      ASSERT_TRUE(b.LooseBounds(lo, m, hi));
      EXPECT_EQ(m, b.Mid());
      EXPECT_LE(lo, b.Lower());
      EXPECT_GE(hi, b.Upper());
      const double ulps = 8 * std::max(std::nextafter(std::fabs(b.Upper()), HUGE_VAL) - std::fabs(b.Upper()),
                                       std::nextafter(std::fabs(b.Lower()), HUGE_VAL) - std::fabs(b.Lower()));
      const double slack = ulps + (std::fabs(mid) < 1e-290 ? 0x1p-998 : 0x1p-1020);
      EXPECT_LE(b.Lower() - lo, slack);
      EXPECT_LE(hi - b.Upper(), slack);
      ++checked;
    }
  }
  EXPECT_EQ(checked, 41);
  // Beyond doubles, or not finite: none.
  arb_set_d(b.get(), 1e300);
  arb_mul_2exp_si(b.get(), b.get(), 100);
  double lo = 0, m = 0, hi = 0;
  EXPECT_FALSE(b.LooseBounds(lo, m, hi));
  arb_indeterminate(b.get());
  EXPECT_FALSE(b.LooseBounds(lo, m, hi));
}

TEST(BallValues, AnalyticAboutAPointOrNot) {
  struct Row {
    const char* text;
    double x;
    bool analytic;
  };
  const Row rows[] = {
      {"abs(x)", 0, false},         {"abs(x)", -0.5, true},      {"abs(x-1)", 1, false},
      {"int(x)", 2, false},         {"int(x)", 2.5, true},       {"int(x)", -3, false},
      {"sqr(x)", 0, false},         {"sqr(x)", 1e-300, true},    {"x^0.5", 0, false},
      {"x^(1/3)", 0, false},        {"x^2", 0, true},            {"x^-1", 0, false},
      {"asin(x)", 1, false},        {"asin(x)", 0.5, true},      {"acos(x)", -1, false},
      {"asec(x)", 1, false},        {"asec(x)", 2, true},        {"acsec(x)", -1, false},
      {"acosh(x)", 1, false},       {"acosh(x)", 2, true},       {"asech(x)", 1, false},
      {"asech(x)", 0.5, true},      {"(-2)^x", 3, false},        {"2^x", 3, true},
      {"x^x", 2, true},             {"(x-3)^x", 3, false},       {"(0-x)^(x-1)", 3, false},
      {"(0-x)^2", 3, true},         {"sin(x)/x", 0, false},      {"x*sin(x)+x^2/10", 0, true},
      {"(0-2)^(3-x)", 1, false},    {"(0-2)^(2+sin(x))", 0, false},
  };
  for (const Row& row : rows) {
    PreciseVarValues vars;
    vars.X = row.x;
    const std::optional<Ball> b = EvaluateAnalytic(Program(row.text), BallsAt(vars), VariableIndex('X'), 64);
    EXPECT_EQ(b.has_value(), row.analytic) << row.text << " at " << row.x;
    // Where it is analytic, it is the text's value there.
    if (b) {
      EXPECT_TRUE(b->Overlaps(*ValueAt(row.text, row.x, 64))) << row.text;
    }
  }
}

TEST(OneSidedExpansion, HolesGiveTheirLimitsAndDerivatives) {
  // (x^3-1)/(x-1) = x^2+x+1: at 1, value 3, slope 3, second coefficient 1.
  for (const int side : {-1, 1}) {
    const auto s = Expand("(x^3-1)/(x-1)", 1, side);
    ASSERT_TRUE(s);
    EXPECT_EQ(LeadingExponent(*s), 0);
    EXPECT_TRUE(Holds(CoefficientAt(*s, 0), 3));
    EXPECT_TRUE(Holds(CoefficientAt(*s, 1), 3.0L * side));
    EXPECT_TRUE(Holds(CoefficientAt(*s, 2), 1));
  }
  // sin(2x)/x = 2 - 4x^2/3 + ...; (1-cos x)/x^2 = 1/2 - x^2/24; (exp(x)-1)/x = 1 + x/2 + x^2/6.
  const auto a = Expand("sin(2*x)/x", 0, 1);
  ASSERT_TRUE(a);
  EXPECT_TRUE(Holds(CoefficientAt(*a, 0), 2));
  EXPECT_TRUE(CoefficientAt(*a, 1).IsExactZero() || CoefficientAt(*a, 1).HoldsZero());
  EXPECT_TRUE(Holds(CoefficientAt(*a, 2), -4.0L / 3));
  const auto b = Expand("(1-cos(x))/x^2", 0, -1);
  ASSERT_TRUE(b);
  EXPECT_TRUE(Holds(CoefficientAt(*b, 0), 0.5L));
  EXPECT_TRUE(Holds(CoefficientAt(*b, 2), -1.0L / 24));
  const auto c = Expand("(exp(x)-1)/x", 0, 1);
  ASSERT_TRUE(c);
  EXPECT_TRUE(Holds(CoefficientAt(*c, 1), 0.5L));
  EXPECT_TRUE(Holds(CoefficientAt(*c, 2), 1.0L / 6));
  // (x^2-4)^2/(x-2)^2 = (x+2)^2: at 2 the slope is 8.
  const auto d = Expand("(x^2-4)^2/(x-2)^2", 2, 1);
  ASSERT_TRUE(d);
  EXPECT_TRUE(Holds(CoefficientAt(*d, 0), 16));
  EXPECT_TRUE(Holds(CoefficientAt(*d, 1), 8));
}

TEST(OneSidedExpansion, FractionalPowersPolesAndCorners) {
  // sqr(4-x^2) below 2: sqrt(4s - s^2) = 2 s^(1/2) (1 - s/8 + ...).
  const auto root = Expand("sqr(4-x^2)", 2, -1);
  ASSERT_TRUE(root);
  EXPECT_DOUBLE_EQ(LeadingExponent(*root), 0.5);
  EXPECT_TRUE(Holds(root->Leading(), 2));
  EXPECT_FALSE(Expand("sqr(4-x^2)", 2, 1));  // undefined above 2
  // ((x^2-1)^2)^(1/3) above 1: (2s + s^2)^(2/3) = 2^(2/3) s^(2/3) + ...
  const auto cusp = Expand("((x^2-1)^2)^(1/3)", 1, 1);
  ASSERT_TRUE(cusp);
  EXPECT_DOUBLE_EQ(LeadingExponent(*cusp), 2.0 / 3);
  EXPECT_TRUE(Holds(cusp->Leading(), 1.587401051968199474751705639272308L));
  // A pole of order 2, a corner, a jump.
  const auto pole = Expand("1/x^2", 0, -1);
  ASSERT_TRUE(pole);
  EXPECT_EQ(LeadingExponent(*pole), -2);
  for (const int side : {-1, 1}) {
    const auto corner = Expand("abs(x)", 0, side);
    ASSERT_TRUE(corner);
    EXPECT_EQ(LeadingExponent(*corner), 1);
    EXPECT_TRUE(Holds(corner->Leading(), 1));  // |x| = s on both sides
  }
  const auto below = Expand("int(x)", 1, -1), above = Expand("int(x)", 1, 1);
  ASSERT_TRUE(below && above);
  EXPECT_TRUE(LimitOf(*below).value.IsExactZero());
  EXPECT_TRUE(Holds(LimitOf(*above).value, 1));
  // asin at 1 from below: pi/2 - sqrt(2) s^(1/2) + ...; acosh at 1 from above: sqrt(2) s^(1/2).
  const auto asin = Expand("asin(x)", 1, -1);
  ASSERT_TRUE(asin);
  EXPECT_TRUE(Holds(asin->Leading(), 1.570796326794896619231321691639751L));
  EXPECT_TRUE(Holds(CoefficientAt(*asin, 0), 1.570796326794896619231321691639751L));
  ASSERT_GE(asin->q, 2);
  EXPECT_TRUE(Holds(asin->coeffs[size_t(asin->q / 2)], -1.414213562373095048801688724209698L));
  const auto acosh = Expand("acosh(x)", 1, 1);
  ASSERT_TRUE(acosh);
  EXPECT_DOUBLE_EQ(LeadingExponent(*acosh), 0.5);
  EXPECT_TRUE(Holds(acosh->Leading(), 1.414213562373095048801688724209698L));
}

TEST(OneSidedExpansion, EssentialSingularitiesAtZero) {
  const auto flat = Expand("exp(-1/x^2)", 0, 1);
  ASSERT_TRUE(flat);
  EXPECT_EQ(flat->kind, OneSidedSeries::Kind::Flat);
  const auto up = Expand("exp(1/x)", 0, 1), down = Expand("exp(1/x)", 0, -1);
  ASSERT_TRUE(up && down);
  EXPECT_EQ(up->kind, OneSidedSeries::Kind::RunsOff);
  EXPECT_EQ(down->kind, OneSidedSeries::Kind::Flat);
  const auto atan = Expand("atn(1/x)", 0, 1);
  ASSERT_TRUE(atan);
  EXPECT_TRUE(Holds(LimitOf(*atan).value, 1.570796326794896619231321691639751L));
  EXPECT_FALSE(Expand("sin(1/x)", 0, 1));  // no limit
  EXPECT_FALSE(Expand("log(x)", 0, 1));    // logarithmic: no power
}

TEST(OneSidedExpansion, AQuotientNeedsEnoughTerms) {
  // (x - sin(x))/x^3 at 0 cancels three orders: with one term nothing of it is known.
  const auto short_ = Expand("(x-sin(x))/x^3", 0, 1, 1);
  ASSERT_TRUE(short_);
  EXPECT_FALSE(short_->HasLeading());
  const auto s = Expand("(x-sin(x))/x^3", 0, 1, 4);
  ASSERT_TRUE(s);
  EXPECT_TRUE(Holds(s->Leading(), 1.0L / 6));
}

TEST(OneSidedExpansion, DerivativesOfTheSeries) {
  // d/ds of sqrt(s) = s^(-1/2)/2: a vertical tangent.
  const auto root = Expand("sqr(x)", 0, 1);
  ASSERT_TRUE(root);
  const OneSidedSeries d = DerivativeOf(*root);
  EXPECT_DOUBLE_EQ(LeadingExponent(d), -0.5);
  EXPECT_TRUE(Holds(d.Leading(), 0.5));
  // d/ds of x^3 at 2 + s: 12 + 6 s + ...
  const auto cube = Expand("x^3", 2, 1);
  ASSERT_TRUE(cube);
  const OneSidedSeries e = DerivativeOf(*cube);
  EXPECT_TRUE(Holds(CoefficientAt(e, 0), 12));
  EXPECT_TRUE(Holds(CoefficientAt(e, 1), 12));
}
