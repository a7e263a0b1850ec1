// The analysis of a 2D curve: exact report lines and overlays for curves whose values are
// exact in binary, and checks against closed forms (extrema of sin x, inflection of x^3,
// curvature of a circle).
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "common/globals.h"
#include "common/number_text.h"
#include "draw/plane_analysis.h"
#include "lambda_functions.h"

using namespace curvanta;
using curvanta::testing_support::ExplicitOptions;
using curvanta::testing_support::LambdaCurve;

namespace {

constexpr double kPi = 3.14159265358979323846;

// Collects what one run of the analysis produces: the report text written through ReportBuilder,
// and the overlay draw operations in the order the analysis emits them.
struct Outcome {
  std::string text;
  std::vector<PlaneDrawOp> ops;
};

// Starts each run from an empty report and op list, so no text or ops carry over between runs; the
// curve is passed by non-const reference because its Prepare and Evaluate overrides are non-const.
Outcome Analyse(const PlaneAnalysisOptions& o, LambdaCurve& c) {
  Outcome r;
  ReportBuilder b(r.text);
  RunPlaneAnalysis(o, c, b, r.ops);
  return r;
}

// Explicit y = x² (xOf and dx keep their identity defaults) with its first and second derivatives;
// d3y stays empty, so expansions of D2z stop at the constant term.
LambdaCurve Square() {
  LambdaCurve c;
  c.yOf = [](double x) { return x * x; };
  c.dy = [](double x) { return 2 * x; };
  c.d2y = [](double) { return 2.0; };
  c.dq = [](double) { return 2.0; };
  return c;
}

// y = x with f'' = 0 everywhere, used where a flat second derivative must be handled.
LambdaCurve Identity() {
  LambdaCurve c;
  c.yOf = [](double x) { return x; };
  c.dy = [](double) { return 1.0; };
  c.d2y = [](double) { return 0.0; };
  c.dq = [](double) { return 0.0; };
  return c;
}

// Each case builds its own curve and options inside run, so cases share nothing but the globals
// reset once before the table.
struct TextCase {
  const char* name;
  std::function<Outcome()> run;
  std::string expected;
};

TEST(PlaneAnalysis, ReportTextTable) {
  ResetGlobals();
  // Every report line ends in CR LF, and tangent, normal, extremum, inflection and length groups
  // close with one extra empty line.
  const std::string E = "\r\n";
  const std::vector<TextCase> cases = {
      {"minimum of x^2-0.75x",
       [] {
         LambdaCurve c;
         c.yOf = [](double x) { return x * x - 0.75 * x; };
         c.dy = [](double x) { return 2 * x - 0.75; };
         // Samples 0, 0.25, 0.5, 0.75, 1; f' = 2x - 0.75 changes sign between 0.25 and 0.5, at
         // 0.375, where y = 0.140625 - 0.28125 = -0.140625; only the minimum line appears although
         // maxima are also asked for.
         auto o = ExplicitOptions(c, 0, 1, 4);
         o.showMax = o.showMin = true;
         return Analyse(o, c);
       },
       "    极小值： x=0.375, y=-0.140625" + E + E},
      {"tangent, normal and curvature of x^2",
       [] {
         LambdaCurve c = Square();
         auto o = ExplicitOptions(c, -2, 2, 8);
         o.showQie = o.showNml = o.showCurv = true;
         o.qieX = {1};
         o.nmlX = {1};
         // At x = 1, f' = 2 and f'' = 2: curvature 2 / 5^1.5 = 0.1788854, radius 5.59017, centre
         // (1 - 2·5/2, 1 + 5/2) = (-4, 3.5); the normal's slope is -1/2.
         o.curvX = {0, 1};
         return Analyse(o, c);
       },
       "  切线：" + E + "    切点： x=1, y=1" + E + "      斜率： 2" + E + E + "  法线：" + E +
           "    位置： x=1, y=1" + E + "      斜率： -0.5" + E + E + "    曲率圆：" + E +
           "      位置： x=0, y=0" + E + "        曲率： 2" + E + "        曲率圆的半径： 0.5" + E +
           "        曲率圆的圆心： x=0, y=0.5" + E + "      位置： x=1, y=1" + E +
           "        曲率： 0.1788854" + E + "        曲率圆的半径： 5.59017" + E +
           "        曲率圆的圆心： x=-4, y=3.5" + E},
      {"horizontal tangent: normal slope -1E+07",
       [] {
         LambdaCurve c = Square();
         auto o = ExplicitOptions(c, -2, 2, 8);
         o.showQie = o.showNml = true;
         // The tangent here is flat; the expected text prints the normal's slope as the finite
         // -1E+07, not as an infinity.
         o.qieX = {0};
         o.nmlX = {0};
         return Analyse(o, c);
       },
       "  切线：" + E + "    切点： x=0, y=0" + E + "      斜率： 0" + E + E + "  法线：" + E +
           "    位置： x=0, y=0" + E + "      斜率： -1E+07" + E + E},
      {"curvature where f'' = 0 uses 0.0001",
       [] {
         // With f'' = 0 the report uses 0.0001 instead: 0.0001 / 2^1.5 = 3.535534E-05, radius
         // 28284.27, and the centre lies 20000 units along the normal (-1, 1).
         LambdaCurve c = Identity();
         auto o = ExplicitOptions(c, -2, 2, 8);
         o.showCurv = true;
         o.curvX = {0};
         return Analyse(o, c);
       },
       "    曲率圆：" + E + "      位置： x=0, y=0" + E + "        曲率： 3.535534E-05" + E +
           "        曲率圆的半径： 28284.27" + E + "        曲率圆的圆心： x=-20000, y=20000" + E},
      {"inflection of x^3-2.25x^2",
       [] {
         LambdaCurve c;
         c.yOf = [](double x) { return x * x * x - 2.25 * x * x; };
         c.dy = [](double x) { return 3 * x * x - 4.5 * x; };
         c.d2y = [](double x) { return 6 * x - 4.5; };
         c.d3y = [](double) { return 6.0; };
         // Samples 0, 0.5, 1, 1.5; f'' = 6x - 4.5 crosses 0 at 0.75, between 0.5 and 1, where y =
         // 0.421875 - 1.265625 = -0.84375.
         auto o = ExplicitOptions(c, 0, 1.5, 3);
         o.showGuai = true;
         return Analyse(o, c);
       },
       "    拐点： x=0.75, y=-0.84375" + E + E},
      {"arc length, and one that cannot be computed",
       [] {
         LambdaCurve c = Identity();
         // Fails only when the range starts at 5, so the second run reports 无法计算; the first, from
         // 1 to 0, keeps its sign and rounds through float to -1.414214.
         c.arcLength = [](double a, double b) -> std::optional<double> {
           if (a == 5) return std::nullopt;
           return static_cast<float>((double(b) - double(a)) * std::sqrt(2.0));
         };
         auto o = ExplicitOptions(c, -2, 2, 8);
         o.showLen = true;
         o.lenFrom = 1;
         o.lenTo = 0;
         Outcome r = Analyse(o, c);
         o.lenFrom = 5;
         o.lenTo = 6.5f;
         Outcome failed = Analyse(o, c);
         r.text += failed.text;
         return r;
       },
       "    弧长： 从 1 到 0 长度为 -1.414214" + E + E + "    弧长： 从 5 到 6.5 无法计算" + E + E},
      {"groups with no positions keep their headings",
       [] {
         // Empty position lists still print every heading; the curvature heading is the one not
         // followed by an empty line.
         LambdaCurve c = Square();
         auto o = ExplicitOptions(c, -2, 2, 8);
         o.showQie = o.showNml = o.showCurv = true;
         return Analyse(o, c);
       },
       "  切线：" + E + E + "  法线：" + E + E + "    曲率圆：" + E},
      {"derivative never reaches the axis",
       [] {
         LambdaCurve c = Identity();
         // f' = 1 has no zero, so the extremum section leaves only its closing empty line.
         auto o = ExplicitOptions(c, 0.5, 2, 6);
         o.showMax = true;
         return Analyse(o, c);
       },
       E},
      {"constant: every segment on the axis, no extremum",
       [] {
         // f' is 0 on every sample, yet that is not taken as an extremum.
         LambdaCurve c;
         c.yOf = [](double) { return 2.0; };
         c.dy = [](double) { return 0.0; };
         auto o = ExplicitOptions(c, -1, 1, 4);
         o.showMax = o.showMin = true;
         return Analyse(o, c);
       },
       E},
      {"zero on a sample abscissa is listed once",
       [] {
         // Samples -1, -0.5, 0, 0.5, 1: f' = 2x is exactly 0 at the middle sample, shared by two
         // segments, and the minimum must appear once.
         LambdaCurve c = Square();
         auto o = ExplicitOptions(c, -1, 1, 4);
         o.showMin = true;
         return Analyse(o, c);
       },
       "    极小值： x=0, y=0" + E + E},
      {"a crossing through which x^3 keeps rising is neither",
       [] {
         LambdaCurve c;
         c.yOf = [](double x) { return x * x * x; };
         c.dy = [](double x) { return 3 * x * x; };
         // f' = 3x² touches 0 at the sample 0 without changing sign, so no extremum is reported.
         auto o = ExplicitOptions(c, -1, 1, 4);
         o.showMax = o.showMin = true;
         return Analyse(o, c);
       },
       E},
      {"first derivatives that do not parse: nothing",
       [] {
         LambdaCurve c = Square();
         // When first derivatives cannot be prepared the report is empty, headings included.
         c.firstOk = false;
         auto o = ExplicitOptions(c, -1, 1, 4);
         o.showMin = o.showQie = true;
         o.qieX = {1};
         return Analyse(o, c);
       },
       ""},
      {"second derivatives that do not parse keep what came before",
       [] {
         LambdaCurve c = Square();
         // Tangents, which need only first derivatives, stay; inflection and curvature sections
         // are dropped.
         c.secondOk = false;
         auto o = ExplicitOptions(c, -1, 1, 4);
         o.showQie = o.showGuai = o.showCurv = true;
         o.qieX = {1};
         o.curvX = {1};
         return Analyse(o, c);
       },
       "  切线：" + E + "    切点： x=1, y=1" + E + "      斜率： 2" + E + E},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(c.run().text, c.expected) << c.name;
  }
}

// Checks the overlay geometry: op 0 tangent, op 1 normal, ops 2 to 41 the curvature circle, op 42
// its radius.
TEST(PlaneAnalysis, TangentNormalAndCircleGeometry) {
  LambdaCurve c = Square();
  auto o = ExplicitOptions(c, -2, 2, 8);
  o.showQie = o.showNml = o.showCurv = true;
  o.qieX = {1};
  o.nmlX = {1};
  o.curvX = {1};
  // Each look's first value reaches the op's color and its second the op's widthOrSize.
  o.qieLook = {255, 3};
  o.nmlLook = {65280, 2};
  o.curvLook = {16711680, 4};
  Outcome r = Analyse(o, c);
  ASSERT_EQ(r.ops.size(), 2u + 41u);
  const PlaneDrawOp& t = r.ops[0];
  // The tangent is 1.6 long, centred on (1, 1) along (1, 2)/√5: 1 - 0.8/√5 = 0.6422291, 1 - 1.6/√5
  // = 0.2844582.
  EXPECT_NEAR(t.x1, 0.6422291, 1e-6);
  EXPECT_NEAR(t.y1, 0.2844582, 1e-6);
  EXPECT_NEAR(t.x2, 1.357771, 1e-6);
  EXPECT_NEAR(t.y2, 1.715542, 1e-6);
  EXPECT_EQ(t.color, 255);
  EXPECT_EQ(t.widthOrSize, 3);
  const PlaneDrawOp& n = r.ops[1];
  // The normal is 1 long, centred on (1, 1) along (2, -1)/√5: 1 + 1/√5 = 1.447214.
  EXPECT_NEAR(n.x1, 1.447214, 1e-6);
  EXPECT_NEAR(n.y1, 0.7763932, 1e-6);
  EXPECT_NEAR(n.x2, 0.5527864, 1e-6);
  EXPECT_NEAR(n.y2, 1.223607, 1e-6);
  // 40 pieces of the circle about (-4, 3.5), radius 5.59017, then the radius to the point.
  for (int i = 2; i < 42; ++i) {
    EXPECT_NEAR(std::hypot(r.ops[i].x1 + 4, r.ops[i].y1 - 3.5), 5.59017, 1e-4);
    if (i < 41) {
      // Consecutive circle pieces join exactly: each ends where the next begins.
      EXPECT_EQ(r.ops[i].x2, r.ops[i + 1].x1);
    }
  }
  const PlaneDrawOp& radius = r.ops[42];
  EXPECT_EQ(radius.x1, 1);
  EXPECT_EQ(radius.y1, 1);
  EXPECT_FLOAT_EQ(radius.x2, -4);
  EXPECT_FLOAT_EQ(radius.y2, 3.5);
  EXPECT_EQ(radius.widthOrSize, 4);
}

TEST(PlaneAnalysis, ParametricCircleVerticalTangentAndCurvature) {
  LambdaCurve c;
  c.xOf = [](double u) { return std::cos(u); };
  c.yOf = [](double u) { return std::sin(u); };
  c.dx = [](double u) { return -std::sin(u); };
  c.dy = [](double u) { return std::cos(u); };
  c.d2x = [](double u) { return -std::cos(u); };
  c.d2y = [](double u) { return -std::sin(u); };
  PlaneAnalysisOptions o;
  // funForm 3 without ExplicitOptions, so no sample positions are given.
  o.funForm = 3;
  o.showQie = o.showNml = o.showCurv = o.showMax = o.showGuai = true;
  o.qieX = {0};
  o.nmlX = {0};
  o.curvX = {1};
  Outcome r = Analyse(o, c);
  const std::string E = "\r\n";
  // No point lines for parametric curves, no extrema or inflections; "∞" for a vertical tangent.
  EXPECT_EQ(r.text.substr(0, r.text.find("    曲率圆：")),
            "  切线：" + E + "      斜率： ∞" + E + E + "  法线：" + E + "      斜率： 0" + E + E);
  const PlaneDrawOp& toCentre = r.ops.back();  // curvature circle at u = 1: centre 0, radius 1
  EXPECT_NEAR(toCentre.x2, 0, 1e-5);
  EXPECT_NEAR(toCentre.y2, 0, 1e-5);
  EXPECT_NEAR(std::hypot(toCentre.x1, toCentre.y1), 1, 1e-6);
  ASSERT_GE(r.ops.size(), 2u);
  // At u = 0 the point is (1, 0) and dx = 0, so the tangent is vertical, drawn 1.6 long from y =
  // -0.8 to 0.8; the normal is horizontal and 1 long.
  EXPECT_NEAR(r.ops[0].x1, 1, 1e-6);  // vertical tangent through (1, 0)
  EXPECT_NEAR(r.ops[0].x2, 1, 1e-6);
  EXPECT_NEAR(r.ops[0].y1, -0.8, 1e-6);
  EXPECT_NEAR(r.ops[0].y2, 0.8, 1e-6);
  EXPECT_NEAR(r.ops[1].y1, 0, 1e-6);  // horizontal normal
  EXPECT_NEAR(r.ops[1].y2, 0, 1e-6);
  EXPECT_NEAR(std::fabs(r.ops[1].x1 - r.ops[1].x2), 1, 1e-6);
}

TEST(PlaneAnalysis, PolarTangentFollowsTheDirectionVector) {
  LambdaCurve c;  // r = 1
  c.yOf = [](double) { return 1.0; };
  c.dy = [](double) { return 0.0; };
  c.d2y = [](double) { return 0.0; };
  PlaneAnalysisOptions o;
  // coordType 2 is polar: yOf gives r as a function of the angle, and xOf keeps the identity
  // default.
  o.coordType = 2;
  o.showQie = o.showCurv = o.showMax = true;
  // qieX holds floats, so π/4 is narrowed; on the unit circle the tangent at a = 0 is vertical
  // through (1, 0) and at π/4 has slope -1.
  o.qieX = {0, static_cast<float>(kPi / 4)};
  Outcome r = Analyse(o, c);
  const std::string E = "\r\n";
  // Only tangents apply: no curvature or extremum sections for explicit polar items.
  EXPECT_EQ(r.text.substr(0, r.text.find("    切点： a=0.78")),
            "  切线：" + E + "    切点： a=0, r=1" + E + "      斜率： ∞" + E);
  ASSERT_EQ(r.ops.size(), 2u);
  EXPECT_NEAR((r.ops[1].y2 - r.ops[1].y1) / (r.ops[1].x2 - r.ops[1].x1), -1, 1e-6);
  EXPECT_NEAR(r.ops[0].x1, 1, 1e-6);
  EXPECT_NEAR(r.ops[0].x2, 1, 1e-6);
}

TEST(PlaneAnalysis, FailedValuesSkipThePosition) {
  LambdaCurve c;
  c.yOf = [](double x) { return std::log(x); };  // NaN below 0: a failed value
  c.dy = [](double x) { return 1 / x; };
  c.d2y = [](double x) { return -1 / (x * x); };
  auto o = ExplicitOptions(c, 0.5, 3, 5);
  o.showQie = o.showNml = o.showCurv = true;
  // Positions -1 and -2 fail through log and are skipped silently; only x = 1 yields a line and an
  // op.
  o.qieX = {-1, 1};
  o.nmlX = {-1};
  o.curvX = {-2};
  Outcome r = Analyse(o, c);
  const std::string E = "\r\n";
  EXPECT_EQ(r.text, "  切线：" + E + "    切点： x=1, y=0" + E + "      斜率： 1" + E + E + "  法线：" +
                        E + E + "    曲率圆：" + E);
  EXPECT_EQ(r.ops.size(), 1u);
}

// Where the derivative certainly changes sign at a point where the function has neither a
// value nor expansions (2 + sin(1/x) at 0), the turn is said to be undecided, with no marker;
// where it has a value it is listed (the same function at 0.5, 2 + sin 2).
TEST(PlaneAnalysis, ATurnThatCannotBeDecidedIsSaid) {
  LambdaCurve c;
  c.yOf = [](double x) { return x == 0 ? NAN : 2 + std::sin(1 / x); };
  c.dy = [](double x) { return x; };
  c.d2y = [](double x) { return x - 0.5; };
  c.d3y = [](double) { return 1.0; };
  // Samples every 0.25 on [-1, 1]: f' = x changes sign at the sample 0, where yOf is NaN, and f''
  // = x - 0.5 crosses 0 at the sample 0.5.
  auto o = ExplicitOptions(c, -1, 1, 8);
  o.showMax = o.showMin = o.showGuai = true;
  Outcome r = Analyse(o, c);
  const std::string E = "\r\n";
  EXPECT_EQ(r.text, "    无法判定是否为极小值： x=0" + E + E + "    拐点： x=0.5, y=" +
                        FormatSevenDigits(2 + std::sin(2.0)) + E + E);
  EXPECT_EQ(r.ops.size(), 1u);  // the inflection point's marker
}

TEST(PlaneAnalysis, SectionsByFormAndCoordinateSystem) {
  struct Row {
    int graphType, funForm, coordType;
    bool extrema, arc, tangents, curvature;
  };
  // Each row holds graphType, funForm, coordType and the expected extrema, arc length, tangent and
  // curvature flags; only (0, 2, 1) gets extrema, and (0, 3, 2) and (0, 1, 1) get no section at
  // all.
  const Row rows[] = {
      {0, 2, 1, true, true, true, true},     {9, 2, 1, false, true, true, true},
      {20, 2, 1, false, true, true, true},   {23, 2, 1, false, true, true, true},
      {0, 2, 2, false, true, true, false},   {0, 3, 1, false, true, true, true},
      {0, 3, 2, false, false, false, false}, {0, 1, 1, false, false, false, false},
  };
  for (const Row& r : rows) {
    const AnalysisSections s = SectionsFor(r.graphType, r.funForm, r.coordType);
    // Only this check names the row; the following three fail without it.
    EXPECT_EQ(s.extrema, r.extrema) << r.graphType << " " << r.funForm << " " << r.coordType;
    EXPECT_EQ(s.arcLength, r.arc);
    EXPECT_EQ(s.tangents, r.tangents);
    EXPECT_EQ(s.curvature, r.curvature);
  }
}

}  // namespace
