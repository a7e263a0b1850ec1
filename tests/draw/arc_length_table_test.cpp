// Arc lengths through the report against lengths computed here independently: closed forms,
// and an adaptive Gauss-Kronrod integration in long double split at the corners and vertical
// tangents it is given.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "common/globals.h"
#include "common/message_service.h"
#include "common/number_text.h"
#include "draw/graph_draw.h"
#include "draw/item_plane_functions.h"
#include "draw/plane_analysis.h"
#include "draw/report_sink.h"
#include "expr/certified_length.h"
#include "expr/expression_parser.h"
#include "graph/graph_item.h"
#include "support/analysed_function.h"

using namespace curvanta;

namespace {

using Real = long double;

// The 7/15 Gauss-Kronrod pair on [-1, 1]: nodes, Kronrod weights, Gauss weights (at the odd
// nodes).
constexpr std::array<Real, 8> kNodes = {
    0.991455371120812639206854697526329L, 0.949107912342758524526189684047851L,
    0.864864423359769072789712788640926L, 0.741531185599394439863864773280788L,
    0.586087235467691130294144845693013L, 0.405845151377397166906606412076961L,
    0.207784955007898467600689403773245L, 0.0L};
constexpr std::array<Real, 8> kKronrod = {
    0.022935322010529224963732008058970L, 0.063092092629978553290700663189204L,
    0.104790010322250183839876322541518L, 0.140653259715525918745189590510238L,
    0.169004726639267902826583426598550L, 0.190350578064785409913256402421014L,
    0.204432940075298892414161999234649L, 0.209482141084727828012999174891714L};
constexpr std::array<Real, 4> kGauss = {
    0.129484966168869693270611432679082L, 0.279705391489276667901467771423780L,
    0.381830050505118944950369775488975L, 0.417959183673469387755102040816327L};

// The integral of g over [a, b], halving each panel until the two rules agree to a part in
// 1e-16 (or 60 halvings: an integrable singularity at an end leaves a last panel far below
// the digits compared).
Real Integrate(const std::function<Real(Real)>& g, Real a, Real b, int depth = 0) {
  const Real middle = (a + b) / 2, half = (b - a) / 2;
  Real kronrod = kKronrod[7] * g(middle), gauss = kGauss[3] * g(middle);
  for (int i = 0; i < 7; ++i) {
    const Real sum = g(middle - half * kNodes[i]) + g(middle + half * kNodes[i]);
    kronrod += kKronrod[i] * sum;
    if (i % 2 == 1) gauss += kGauss[i / 2] * sum;
  }
  kronrod *= half;
  gauss *= half;
  if (std::fabs(kronrod - gauss) <= 1e-16L * std::fabs(kronrod) || depth >= 60) return kronrod;
  return Integrate(g, a, middle, depth + 1) + Integrate(g, middle, b, depth + 1);
}

// The length of y = f(x) over [from, to] from its slope, split at the points given (corners
// and vertical tangents, where the slope jumps or grows without bound).
double Length(const std::function<Real(Real)>& slope, double from, double to,
              std::vector<double> breaks = {}) {
  breaks.insert(breaks.begin(), from);
  breaks.push_back(to);
  Real sum = 0;
  for (size_t i = 0; i + 1 < breaks.size(); ++i) {
    sum += Integrate([&](Real x) { return std::sqrt(1 + slope(x) * slope(x)); }, breaks[i],
                     breaks[i + 1]);
  }
  return double(sum);
}

// The length of y = x^q + g(x) over [0, b], 0 < q < 1, g' given, as that of the curve
// x = t^(1/q), y = t + g(x) over t in [0, b^q]: a smooth integrand, free of the singularity
// at 0.
double PowerLength(Real q, Real b, const std::function<Real(Real)>& gSlope = [](Real) { return 0; }) {
  const Real k = 1 / q, top = std::pow(b, q);
  auto speed = [&](Real t) {
    const Real dx = k * std::pow(t, k - 1), dy = 1 + gSlope(std::pow(t, k)) * dx;
    return std::sqrt(dx * dx + dy * dy);
  };
  // x rises steeply just below the top when q is small: the panels close in on it.
  Real sum = 0, from = 0;
  for (Real gap = 0.1L; gap > 1e-15L; gap /= 10) {
    sum += Integrate(speed, from, top * (1 - gap));
    from = top * (1 - gap);
  }
  return double(sum + Integrate(speed, from, top));
}

// The report's arc-length line for y = f(x) (or r = f(a), x(u) and y(u)), drawn with
// `segments` segments over [from, to].
std::string LengthLine(const std::string& x, const std::string& y, float from, float to,
                       int segments = 200, int32_t form = FormKind::Explicit,
                       int32_t coord = CoordKind::Plane) {
  auto item = GraphItem::Init(1, "", GraphKind::Function2D, coord, "0", x, y, 1, segments, 0, 1,
                              from, to, 4, 0, 0, 255, 2, 4, 2, 2, false, false, false, 0);
  item->FunForm = form;
  ExpressionEngine evaluator;
  ItemPlaneFunctions functions(*item, evaluator, 0);
  PlaneAnalysisOptions o;
  o.graphType = item->GraphType;
  o.coordType = coord;
  o.funForm = form;
  o.showLen = true;
  o.lenFrom = from;
  o.lenTo = to;
  std::string text;
  ReportBuilder report(text);
  std::vector<PlaneDrawOp> ops;
  RunPlaneAnalysis(o, functions, report, ops);
  return text;
}

// The printed length, nothing where the line reads "无法计算".
std::optional<double> Shown(const std::string& line) {
  const std::string lead = " 长度为 ";
  const size_t at = line.find(lead);
  if (at == std::string::npos) return std::nullopt;
  return LeadingNumber(std::string_view(line).substr(at + lead.size()));
}

// Right to the seven digits printed: within half a unit of the seventh digit, or, where the
// true length lies that close to a rounding boundary, within the integration's tolerance
// beyond it.
bool RightToSevenDigits(double shown, double exact) {
  const double unit = std::pow(10.0, std::floor(std::log10(std::fabs(exact))) - 6);
  return std::fabs(shown - exact) <= 0.5 * unit + 1.25e-8 * std::fabs(exact);
}

class ArcLengthTable : public ::testing::Test {
 protected:
  void SetUp() override { ResetGlobals(); }
  void TearDown() override { EXPECT_TRUE(messages.recorder.messages.empty()); }

  // The line shows the exact length to seven digits.
  void ExpectRight(const std::string& name, const std::string& line, double exact) {
    const auto shown = Shown(line);
    ASSERT_TRUE(shown) << name << ": " << line << " exact " << FormatDouble(exact);
    EXPECT_TRUE(RightToSevenDigits(*shown, exact))
        << name << ": " << line << " exact " << FormatDouble(exact);
  }
  // The line shows the exact length or reads "无法计算".
  void ExpectRightOrRefused(const std::string& name, const std::string& line, double exact) {
    const auto shown = Shown(line);
    if (!shown) {
      EXPECT_NE(line.find("无法计算"), std::string::npos) << name << ": " << line;
      return;
    }
    EXPECT_TRUE(RightToSevenDigits(*shown, exact))
        << name << ": " << line << " exact " << FormatDouble(exact);
  }

  ScopedMessageRecorder messages;
};

// The arc-length line of y = f(x) over the whole drawn range [from, to] as the drawing of the
// graph writes it, with `segments` segments.
std::string DrawnLengthLine(const std::string& y, float from, float to, int segments) {
  GraphMode = 1;
  auto item = GraphItem::Init(1, "", GraphKind::Function2D, CoordKind::Plane, "0", "x", y, 1,
                              segments, 0, 1, from, to, 4, 0, 0, 255, 2, 4, 2, 2, false, false,
                              false, 0);
  item->FunForm = FormKind::Explicit;
  item->Show2DCurve = item->ShowLen = true;
  item->LenFrom = from;
  item->LenTo = to;
  ScopedStringReport report;
  if (!item->GetPoints()) return "the graph was refused";
  DrawGraphItem(*item);
  const std::string& text = report.sink.text;
  const size_t at = text.find("弧长");
  return at == std::string::npos ? text : text.substr(0, text.find('\r', at));
}

// Lines: the integrand is one constant, sqrt(1 + k^2), which rounded to single precision is
// off in the 8th digit, enough to change the 7th of the length.
TEST_F(ArcLengthTable, LinesOfEverySlope) {
  ExpectRight("y=19*x on [0, 3]", LengthLine("x", "19*x", 0, 3), 3 * std::sqrt(362.0));
  ExpectRight("y=14*x on [0, 4]", LengthLine("x", "14*x", 0, 4), 4 * std::sqrt(197.0));
  const float ranges[][2] = {{0, 1}, {0, 3}, {-2, 5}, {0.5f, 10}, {-10, 0}, {1.25f, 7.75f}};
  for (int k = 2; k <= 25; ++k) {
    for (const auto& r : ranges) {
      const double exact = std::sqrt(1.0 + k * k) * (double(r[1]) - double(r[0]));
      ExpectRight("y=" + std::to_string(k) + "*x on [" + FormatDouble(r[0]) + ", " +
                      FormatDouble(r[1]) + "]",
                  LengthLine("x", std::to_string(k) + "*x+1", r[0], r[1]), exact);
    }
  }
}

// A length closer to a half of its seventh digit than doubles resolve: y = (0.75 +- 10^-25) x
// on [0, 987654] is 1234567.5 +- 5.9e-20 long (sqrt(1 + 0.75^2) = 1.25), which rounds to
// 1234568 above the half and 1234567 below it; the double nearest both is the half itself.
TEST_F(ArcLengthTable, LengthsBesideAHalfThatDoublesCannotPart) {
  EXPECT_EQ(Shown(LengthLine("x", "(0.75+1/10^25)*x", 0, 987654)), std::optional<double>(1234568));
  EXPECT_EQ(Shown(LengthLine("x", "(0.75-1/10^25)*x", 0, 987654)), std::optional<double>(1234567));
}

// Ends where the slope grows without bound like a power of the distance: the last piece is
// integrated from a fitted power law, whose own error counts. Powers near -1 (x^0.012,
// x^0.0000001 from 0, whose rise from 0 to 0.99999 lies below the smallest float) are fitted
// where floats near 0 reach far enough in for the law to hold.
TEST_F(ArcLengthTable, PowerLawEnds) {
  ExpectRight("y=x^0.021 on [0, 1]", LengthLine("x", "x^0.021", 0, 1), PowerLength(0.021L, 1));
  ExpectRight("y=x^0.03 on [0, 2]", LengthLine("x", "x^0.03", 0, 2), PowerLength(0.03L, 2));
  ExpectRight("y=x^0.5 on [0, 3]", LengthLine("x", "x^0.5", 0, 3), PowerLength(0.5L, 3));
  ExpectRight("y=x^0.2 on [0, 1.5]", LengthLine("x", "x^0.2", 0, 1.5f), PowerLength(0.2L, 1.5L));
  for (const char* m : {"0.5", "1", "3", "10"}) {
    for (const char* e : {"1.2", "1.5", "2"}) {
      const Real mm = std::stold(m), ee = std::stold(e);
      ExpectRight(std::string("y=x^0.03+") + m + "*x^" + e,
                  LengthLine("x", std::string("x^0.03+") + m + "*x^" + e, 0, 2),
                  PowerLength(0.03L, 2, [&](Real x) { return mm * ee * std::pow(x, ee - 1); }));
      ExpectRight(std::string("y=x^0.025+") + m + "*x^" + e,
                  LengthLine("x", std::string("x^0.025+") + m + "*x^" + e, 0, 1),
                  PowerLength(0.025L, 1, [&](Real x) { return mm * ee * std::pow(x, ee - 1); }));
    }
  }
  ExpectRight("y=x^0.012 on [0, 0.5]", LengthLine("x", "x^0.012", 0, 0.5f), PowerLength(0.012L, 0.5L));
  ExpectRight("y=x^0.001 on [0, 1]", LengthLine("x", "x^0.001", 0, 1), PowerLength(0.001L, 1));
  ExpectRight("y=x^0.0000001 on [0, 1]", LengthLine("x", "x^0.0000001", 0, 1), PowerLength(0.0000001L, 1));
  ExpectRight("y=1-x^0.0000001 on [0, 1]", LengthLine("x", "1-x^0.0000001", 0, 1),
              PowerLength(0.0000001L, 1));
  ExpectRight("y=x^0.0001+x on [0, 1]", LengthLine("x", "x^0.0001+x", 0, 1),
              PowerLength(0.0001L, 1, [](Real) { return 1; }));
  // A root's vertical tangent with a slope of its own, at 0: nearer in the root's term prevails.
  ExpectRight("y=x^(1/3)+x on [0, 1]", LengthLine("x", "x^(1/3)+x", 0, 1),
              PowerLength(1 / 3.0L, 1, [](Real) { return 1; }));
  ExpectRight("y=x^(2/3)+x on [0, 1]", LengthLine("x", "x^(2/3)+x", 0, 1),
              PowerLength(2 / 3.0L, 1, [](Real) { return 1; }));
}

// Corners anywhere in the range: the slope jumps at x = c, which no float need hold; the range
// is split there and each piece integrated with c as its end. Lengths of the two lines.
TEST_F(ArcLengthTable, CornersAnywhere) {
  ExpectRight("y=x+abs(x-2) on [0, 3]", LengthLine("x", "x+abs(x-2)", 0, 3), 2 + std::sqrt(5.0));
  for (const char* c : {"0.3", "1.7", "2.35", "-0.6", "3.1", "0.7071"}) {
    for (const char* m : {"0.5", "1", "3", "(-2)", "7"}) {
      const double cc = std::stod(c), mm = std::stod(m[0] == '(' ? m + 1 : m);
      const float a = float(cc - 1.3), b = float(cc + 2.1);
      const double exact = (cc - a) * std::sqrt(1 + (mm - 1) * (mm - 1)) +
                           (b - cc) * std::sqrt(1 + (mm + 1) * (mm + 1));
      const std::string y = std::string("abs(x-(") + c + "))+" + m + "*x";
      ExpectRight("y=" + y, LengthLine("x", y, a, b), exact);
    }
  }
  // The range [0, 6.4] starts as 32 panels of 0.2: the corner lies in the outer 0.03 % of the
  // first one, beyond its outermost node.
  ExpectRight("corner at 0.19995", LengthLine("x", "x+abs(x-0.19995)", 0, 6.4f),
              0.19995 + (double(6.4f) - 0.19995) * std::sqrt(5.0));
}

// Vertical tangents inside the range and at its ends: the slope grows without bound like a
// power of the distance to the point, and the range is split there. Where a slope of its own
// adds to the square root (sqr(abs(x-c))+m*x, sqr(4-x)+x, sqr(1-x^2)+x) the integrand is no
// power law but one times a series in the root of the distance.
TEST_F(ArcLengthTable, VerticalTangentsInsideAndAtEnds) {
  // The length of sqrt(u) over [0, 1]: the integral of sqrt(1 + 1/(4u)).
  const double rootLength = [] {
    auto F = [](double x) {
      const double s = std::sqrt(x * (x + 0.25));
      return s + 0.25 * std::log(std::sqrt(x) + std::sqrt(x + 0.25));
    };
    return F(1) - F(0);
  }();
  ExpectRight("y=sqr(abs(x-2)) on [1, 3]", LengthLine("x", "sqr(abs(x-2))", 1, 3), 2 * rootLength);
  // y = sqrt|x - c| + m x, as x = c -+ t^2, y = t + m x on either side: the speed
  // sqrt(4 t^2 + (1 -+ 2 m t)^2) is smooth.
  for (const char* c : {"1.7", "0.45", "2", "2.3", "-0.37", "0"}) {
    for (const char* m : {"0", "0.5", "(-2)", "1", "3"}) {
      const Real cc = std::stold(c), mm = std::stold(m[0] == '(' ? m + 1 : m);
      const float a = float(cc - 1), b = float(cc + 1.5L);
      auto side = [&](Real sign, Real reach) {
        return Integrate([&](Real t) { return std::sqrt(4 * t * t + std::pow(1 + sign * 2 * mm * t, 2)); },
                         0, std::sqrt(reach));
      };
      const std::string y = std::string("sqr(abs(x-(") + c + ")))+" + m + "*x";
      const std::string line = LengthLine("x", y, a, b);
      ExpectRight("y=" + y, line, double(side(-1, cc - a) + side(1, b - cc)));
    }
  }
  // Eight vertical tangents, at the zeros z = pi/8 + k pi/4 of cos(4x) (this length read
  // 无法计算 until the integrals' panels followed the integrand). At x = z + s,
  // |cos 4x| = |sin 4s| and y' = (2/5) y sgn(s) cos(4s) / sqrt|sin 4s|: every arch between two
  // zeros is the same, and with s = t^2 the speed times 2t is smooth.
  {
    const float a = -3.85198689f, b = 2.06879377f;
    const Real pi = std::acos(Real(-1));
    const auto reach = [&](Real w) {  // the length over s in [0, w]
      return Integrate([](Real t) {
        const Real s = t * t, root = std::sqrt(std::fabs(std::sin(4 * s)));
        const Real slope = Real(2) / 5 * std::exp(root / 5) * std::cos(4 * s) / root;
        return std::sqrt(1 + slope * slope) * 2 * t;
      }, 0, std::sqrt(w));
    };
    const Real first = pi / 8 - 5 * pi / 4, last = pi / 8 + 2 * pi / 4;  // the outer zeros
    ASSERT_TRUE(first - pi / 4 < a && first > a && last < b && last + pi / 4 > b);
    const Real length = 7 * 2 * reach(pi / 8) + reach(first - a) + reach(b - last);
    ExpectRight("y=exp(sqr(abs(cos(4*x)))/5)", LengthLine("x", "exp(sqr(abs(cos(4*x)))/5)", a, b),
                double(length));
  }
  // y = sqr(4-x)+x as x = 4 - t^2, y = t + x: the speed sqrt(4 t^2 + (1 - 2 t)^2).
  ExpectRight("y=sqr(4-x)+x on [0, 4]", LengthLine("x", "sqr(4-x)+x", 0, 4),
              double(Integrate([](Real t) { return std::sqrt(4 * t * t + (1 - 2 * t) * (1 - 2 * t)); }, 0, 2)));
  // y = sqr(1-x^2)+x as x = cos t, y = sin t + cos t, t from pi to 0: the speed
  // sqrt(sin^2 t + (cos t - sin t)^2), smooth at both ends.
  const Real pi = std::acos(Real(-1));
  ExpectRight("y=sqr(1-x^2)+x on [-1, 1]", LengthLine("x", "sqr(1-x^2)+x", -1, 1),
              double(Integrate([](Real t) {
                return std::sqrt(std::pow(std::sin(t), 2) + std::pow(std::cos(t) - std::sin(t), 2));
              }, 0, pi)));
}

// Steps steeper than the panels resolve: the rule's nodes miss them and would give the length of
// the flat parts, but the curve's drawn points see them, and a length is never below the
// polyline through those. The stretch is integrated again in parts until the step is resolved.
TEST_F(ArcLengthTable, StepsBetweenTheNodes) {
  const auto tanhSlope = [](Real x) { return 1000 / std::pow(std::cosh(100 * (x - 3)), 2); };
  ExpectRight("y=10*tanh(100*(x-3)) on [0, 200]", LengthLine("x", "10*tanh(100*(x-3))", 0, 200),
              Length(tanhSlope, 0, 200, {2.9, 3, 3.1}));
  const auto bumpSlope = [](Real x) {
    return -10000 * (x - 123.4L) * std::exp(-1000 * (x - 123.4L) * (x - 123.4L));
  };
  // Floats near 123.4 are too coarse for panels narrow enough for this bump's flanks: the
  // length may read "无法计算", but never that of the flat parts, 1000.
  ExpectRightOrRefused("y=5*exp(-1000*(x-123.4)^2) on [0, 1000], 10000 segments",
              LengthLine("x", "5*exp(-1000*(x-123.4)^2)", 0, 1000, 10000),
              Length(bumpSlope, 0, 1000, {123.3, 123.4, 123.5}));
  const auto atnSlope = [](Real x) { return 1e8L / (1 + 1e16L * x * x); };
  ExpectRight("y=atn(100000000*x) on [-1, 2]", LengthLine("x", "atn(100000000*x)", -1, 2),
              Length(atnSlope, -1, 2, {-1e-6, -1e-8, 0, 1e-8, 1e-6}));
  // A step 1e-6 wide at a sample: the panels narrow down to its turns (a sum of the values at
  // points 6e-8 apart read 3.00018).
  const auto tanhStep = [](Real x) { return 1e6L / std::pow(std::cosh(1e6L * (x - 0.5L)), 2); };
  const double tanhLength = Length(tanhStep, 0, 1, {0.49998, 0.499999, 0.5, 0.500001, 0.50002});
  for (const int segments : {200, 10000}) {
    ExpectRight("y=tanh(1000000*(x-0.5)) on [0, 1], " + std::to_string(segments) + " segments",
                LengthLine("x", "tanh(1000000*(x-0.5))", 0, 1, segments), tanhLength);
  }
}

// The length of y = u^2 from u0 to u1: u sqrt(1 + 4 u^2) / 2 + asinh(2 u) / 4 between them.
double ParabolaLength(Real u0, Real u1) {
  auto F = [](Real u) { return u * std::sqrt(1 + 4 * u * u) / 2 + std::asinh(2 * u) / 4; };
  return double(F(u1) - F(u0));
}

// Short ranges far from 0, where the rule's nodes lie between the floats: each value is taken
// at its own node, and the lengths settle at every segment count.
TEST_F(ArcLengthTable, SmoothLengthsFarFromZero) {
  for (const int segments : {50, 200, 10000}) {
    const std::string at = ", " + std::to_string(segments) + " segments";
    const float a = -999.91f, b = -999.24f;
    ExpectRight("y=(x+1000)^2" + at, LengthLine("x", "(x+1000)^2", a, b, segments),
                ParabolaLength(Real(a) + 1000, Real(b) + 1000));
    const float c = -1003.86f, d = -1001.17f;
    ExpectRight("y=-cos(4*x)" + at, LengthLine("x", "-cos(4*x)", c, d, segments),
                Length([](Real x) { return 4 * std::sin(4 * x); }, c, d));
    for (const double shift : {300.0, 1000.0, 4321.0, 20000.0, 99999.0}) {
      const std::string s = FormatDouble(shift);
      const float lo = float(-shift - 0.3), hi = float(-shift + 0.37);
      ExpectRight("y=(x+" + s + ")^2" + at, LengthLine("x", "(x+" + s + ")^2", lo, hi, segments),
                  ParabolaLength(Real(lo) + Real(shift), Real(hi) + Real(shift)));
      ExpectRight("y=(x-" + s + ")^2" + at, LengthLine("x", "(x-" + s + ")^2", -hi, -lo, segments),
                  ParabolaLength(Real(-hi) - Real(shift), Real(-lo) - Real(shift)));
    }
  }
}

// The length of y = |x - c|^q over [a, b], 0 < q < 1, as PowerLength measures it on either side
// of c (c may lie beyond an end of the range).
double RootLength(Real q, Real c, Real a, Real b) {
  auto side = [q](Real from, Real to) {  // distances from c, from <= to
    return from > 0 ? PowerLength(q, to) - PowerLength(q, from) : PowerLength(q, to);
  };
  if (c <= a) return side(a - c, b - c);
  if (c >= b) return side(c - b, c - a);
  return side(0, c - a) + side(0, b - c);
}

// Vertical tangents away from 0, at an end, just beyond it or inside the range: the power law
// at the end is fitted on doubles, which reach as near the end as it needs.
TEST_F(ArcLengthTable, VerticalTangentsAwayFromZero) {
  ExpectRight("y=(1-x)^(1/3) on [0, 1]", LengthLine("x", "(1-x)^(1/3)", 0, 1),
              RootLength(1 / 3.0L, 1, 0, 1));
  ExpectRight("y=(1-x)^0.9 on [0, 1]", LengthLine("x", "(1-x)^0.9", 0, 1), RootLength(0.9L, 1, 0, 1));
  ExpectRight("y=abs(x-0.7)^(2/3) on [0, 1]", LengthLine("x", "abs(x-0.7)^(2/3)", 0, 1),
              RootLength(2 / 3.0L, Real(0.7), 0, 1));
  const struct {
    const char* q;
    const char* c;  // where the slope is infinite
    float a, b;
  } cases[] = {
      {"0.5", "3.25", 1.5f, 3.25f},      {"0.5", "-2.5", -2.5f, 0.5f},
      {"0.2", "17", 16, 17},             {"0.9", "-40.5", -40.5f, -38},
      {"(1/3)", "5.1", 4, 6},            {"0.75", "123.4", 122, 125},
      {"0.05", "2", 1, 3},               {"(2/3)", "1000.25", 999.5f, 1000.25f},
      {"0.5", "1.0000001", 0, 1},        {"(1/3)", "-0.9999", -0.9999f, 2},
  };
  for (const auto& c : cases) {
    const std::string y = std::string("abs(x-(") + c.c + "))^" + c.q;
    const std::string q = c.q[0] == '(' ? std::string(c.q + 1, std::strlen(c.q) - 2) : c.q;
    const size_t slash = q.find('/');
    const Real power = slash == std::string::npos ? std::stold(q)
                                                  : std::stold(q.substr(0, slash)) / std::stold(q.substr(slash + 1));
    ExpectRight("y=" + y + " on [" + FormatSingle(c.a) + ", " + FormatSingle(c.b) + "]",
                LengthLine("x", y, c.a, c.b), RootLength(power, std::stold(c.c), c.a, c.b));
  }
}

// Vertical tangents at a point where the range is split and at its ends, for powers from near 0
// (whose slope grows like a power near -1 of the distance, most of the length lying within a
// hair of the point) to near 1, and points near 0 and far from it: each length is right to the
// digits printed, or reads "无法计算". The point lies at the double of its text, which no float of
// the range need hold.
TEST_F(ArcLengthTable, VerticalTangentsAtSplitsAndEndsAreRightOrRefused) {
  const struct {
    const char* text;
    Real value;
  } powers[] = {{"0.05", 0.05L}, {"(1/3)", 1 / 3.0L}, {"0.9", 0.9L}, {"(2/3)", 2 / 3.0L}, {"0.5", 0.5L}, {"0.01", 0.01L}};
  for (const auto& q : powers) {
    for (const char* c : {"1", "4", "16", "1000.25", "-40.5", "12345.6", "0.3"}) {
      const Real point = std::stod(c);
      const std::string across = std::string("abs(x-(") + c + "))^" + q.text;
      const struct {
        std::string y;
        float from, to;
      } cases[] = {
          {across, float(point - 1), float(point + 1)},
          {across, float(point + 1), float(point - 1)},
          {across, float(point - 2.5L), float(point + 0.7L)},
          {std::string("((") + c + ")-x)^" + q.text, float(point - 1), float(point)},
          {std::string("(x-(") + c + "))^" + q.text, float(point), float(point + 2)},
      };
      for (const auto& k : cases) {
        const Real lo = std::fmin(k.from, k.to), hi = std::fmax(k.from, k.to);
        const double exact = (k.to < k.from ? -1 : 1) * RootLength(q.value, point, lo, hi);
        ExpectRightOrRefused("y=" + k.y + " from " + FormatSingle(k.from) + " to " + FormatSingle(k.to),
                             LengthLine("x", k.y, k.from, k.to), exact);
      }
    }
  }
  // Most of the length of y = |x - c|^0.05 lies within 1e-12 of c, where the range is split: a
  // side's law is taken up to its own point, never cut short at the other side's.
  for (const char* c : {"1", "4", "8", "16"}) {
    const Real point = std::stod(c);
    const std::string y = std::string("abs(x-") + c + ")^0.05";
    ExpectRight("y=" + y, LengthLine("x", y, float(point - 1), float(point + 1)),
                RootLength(0.05L, point, point - 1, point + 1));
  }
}

// int() steps between the samples: the derivative of int() is 0 where it is flat and says
// nothing of its steps, so they are not passed over as smooth: the length reads "无法计算",
// never that of the curve without them (1000, and 1414.214 for the sloping line).
TEST_F(ArcLengthTable, IntStepsBetweenTheSamplesAreNotPassedOver) {
  for (const char* y : {"int(1.5*exp(-1000*(x-123.4)^2))", "x+int(1.5*exp(-1000*(x-123.4)^2))"}) {
    const std::string line = LengthLine("x", y, 0, 1000);
    EXPECT_NE(line.find("无法计算"), std::string::npos) << y << ": " << line;
  }
}

// The drawing of the graph reads the same lengths: a graph from 0 whose slope is infinite there
// is drawn, and its length measured, at few segments and at many.
TEST_F(ArcLengthTable, TheDrawingReadsTheSameLengths) {
  for (const int segments : {200, 10000}) {
    ExpectRight("drawn y=x^0.0000001, " + std::to_string(segments) + " segments",
                DrawnLengthLine("x^0.0000001", 0, 1, segments), PowerLength(0.0000001L, 1));
    ExpectRight("drawn y=x^0.012, " + std::to_string(segments) + " segments",
                DrawnLengthLine("x^0.012", 0, 0.5f, segments), PowerLength(0.012L, 0.5L));
  }
}

// The slope of a * exp(-1000 * (x - c)^2): a bump about 0.03 wide.
Real BumpSlope(Real a, Real c, Real x) {
  return -2000 * a * (x - c) * std::exp(-1000 * (x - c) * (x - c));
}

// Ordinary curves, whose boxes are wide by the dependency of their terms (x*sin(x) bounds
// x and sin(x) apart), keep their lengths beside the search for hidden features.
TEST_F(ArcLengthTable, OrdinaryCurvesKeepTheirLengths) {
  const auto slope = [](Real x) { return std::sin(x) + x * std::cos(x) + x / 5; };
  for (int segments : {200, 10000}) {
    ExpectRight("y=x*sin(x)+x^2/10 on [0, 100], " + std::to_string(segments) + " segments",
                LengthLine("x", "x*sin(x)+x^2/10", 0, 100, segments), Length(slope, 0, 100));
  }
}

// Features narrower than the samples, between them and the integration's nodes, where every
// value evaluated there underflows to exactly 0: each is looked for over the whole range with
// bounds on the curve, and the length reads the curve's, never that of the flat parts.
TEST_F(ArcLengthTable, FeaturesNarrowerThanTheSamples) {
  const auto bump = [](Real x) { return BumpSlope(5, 123.4L, x); };
  const double bumpLength = Length(bump, 0, 1000, {123.3, 123.4, 123.5});
  for (int segments : {200, 10000}) {
    ExpectRight("y=5*exp(-1000*(x-123.4)^2) on [0, 1000], " + std::to_string(segments) +
                    " segments",
                LengthLine("x", "5*exp(-1000*(x-123.4)^2)", 0, 1000, segments), bumpLength);
  }
  // A bump and a dip between the same two samples: a box over them is as far above the chord
  // as below it.
  const auto pair = [](Real x) { return BumpSlope(5, 123.4L, x) + BumpSlope(-5, 124.1L, x); };
  ExpectRight("y=5*exp(-1000*(x-123.4)^2)-5*exp(-1000*(x-124.1)^2) on [0, 1000]",
              LengthLine("x", "5*exp(-1000*(x-123.4)^2)-5*exp(-1000*(x-124.1)^2)", 0, 1000),
              Length(pair, 0, 1000, {123.3, 123.4, 123.5, 124, 124.1, 124.2}));
  // On a sloping line, whose boxes stand off its chords wherever it runs.
  const auto sloped = [](Real x) { return 0.1L + BumpSlope(5, 123.4L, x); };
  ExpectRight("y=x/10+5*exp(-1000*(x-123.4)^2) on [0, 1000]",
              LengthLine("x", "x/10+5*exp(-1000*(x-123.4)^2)", 0, 1000),
              Length(sloped, 0, 1000, {123.3, 123.4, 123.5}));
  // Two bumps far apart, in different stretches.
  const auto two = [](Real x) { return BumpSlope(5, 123.4L, x) + BumpSlope(3, 611.7L, x); };
  ExpectRight("y=5*exp(-1000*(x-123.4)^2)+3*exp(-1000*(x-611.7)^2) on [0, 1000]",
              LengthLine("x", "5*exp(-1000*(x-123.4)^2)+3*exp(-1000*(x-611.7)^2)", 0, 1000),
              Length(two, 0, 1000, {123.3, 123.4, 123.5, 611.6, 611.7, 611.8}));

  // r = 1 + 5 exp(-1000 (a-2)^2): the length is the integral of sqrt(r^2 + r'^2).
  const auto polarSpeed = [](Real a) {
    const Real r = 1 + 5 * std::exp(-1000 * (a - 2) * (a - 2)), dr = BumpSlope(5, 2, a);
    return std::sqrt(r * r + dr * dr);
  };
  Real polar = 0;
  const Real polarBreaks[] = {0, 1.9L, 2, 2.1L, 6.283185L};
  for (int k = 0; k < 4; ++k) polar += Integrate(polarSpeed, polarBreaks[k], polarBreaks[k + 1]);
  // At 7 segments the nearest sample is 0.2 away, where r is 1 to the last digit.
  for (int segments : {7, 200}) {
    ExpectRight("r=1+5*exp(-1000*(a-2)^2) on [0, 6.283185], " + std::to_string(segments) +
                    " segments",
                LengthLine("a", "1+5*exp(-1000*(a-2)^2)", 0, 6.283185f, segments,
                           FormKind::Explicit, CoordKind::Polar),
                double(polar));
  }

  // x = 2u, y = 4 exp(-1000 (u-77.37)^2) on [0, 200]: the samples fall on whole u.
  const auto parametricSlope = [](Real x) { return BumpSlope(4, 77.37L, x / 2) / 2; };
  ExpectRight("x=2*u, y=4*exp(-1000*(u-77.37)^2) on [0, 200]",
              LengthLine("2*u", "4*exp(-1000*(u-77.37)^2)", 0, 200, 200, FormKind::Parametric),
              Length(parametricSlope, 0, 400, {154.4, 154.74, 155.08}));
}

}  // namespace

// Lengths the ball integrator certifies, which sampled estimates missed: a spike far narrower
// than the samples (the sampled curve is sin alone, 121.5124), a bump of 0.01 on a line, and a
// curve that turns 286 times (sin(x^2) on [0, 30]). The truth is integrated here in long double,
// with breaks about the spike and at every half unit.
TEST_F(ArcLengthTable, CertifiedLengthsSeeWhatTheSamplesMiss) {
  const auto spike = [](Real a) {
    return [a](Real x) { return -2000000 * a * (x - 50.3L) * std::exp(-1000000 * (x - 50.3L) * (x - 50.3L)); };
  };
  std::vector<double> nearSpike;
  for (double x = 50.25; x <= 50.35; x += 0.001) nearSpike.push_back(x);
  const double sinSpike = Length([&](Real x) { return std::cos(x) + spike(3)(x); }, 0, 100, nearSpike);
  const double lineBump = Length([&](Real x) { return 1 + spike(0.01L)(x); }, 0, 100, nearSpike);
  std::vector<double> halves;
  for (double x = 0.5; x < 30; x += 0.5) halves.push_back(x);
  const double turning = Length([](Real x) { return 2 * x * std::cos(x * x); }, 0, 30, halves);
  EXPECT_EQ(FormatSevenDigits(sinSpike), "127.5035");
  EXPECT_EQ(FormatSevenDigits(lineBump), "141.4362");
  EXPECT_EQ(FormatSevenDigits(turning), "575.8785");
  ExpectRight("sin(x)+spike", DrawnLengthLine("sin(x)+3*exp(-1000000*(x-50.3)^2)", 0, 100, 50), sinSpike);
  ExpectRight("x+bump", DrawnLengthLine("x+0.01*exp(-1000000*(x-50.3)^2)", 0, 100, 200), lineBump);
  ExpectRight("sin(x^2)", DrawnLengthLine("sin(x^2)", 0, 30, 10000), turning);
}

// Lengths through holes of the integrand, a vertical tangent at a point that is no double, and
// an end where the curve has a limit but no value: each against mathematics done here.
TEST_F(ArcLengthTable, HolesAndSingularPointsAreMeasured) {
  // (x^2-4)/(x-2) is the line x+2: 5 sqrt(2).
  ExpectRight("(x^2-4)/(x-2)", DrawnLengthLine("(x^2-4)/(x-2)", -1, 4, 200), 5 * std::sqrt(2.0L));
  // (1-cos x)/x^2 and (exp(x)-1)/x: their slopes from series near 0, closed forms elsewhere.
  const auto cosSlope = [](Real x) {
    if (std::fabs(x) < 1e-3L) return -x / 12 + x * x * x / 180;
    return (x * std::sin(x) - 2 * (1 - std::cos(x))) / (x * x * x);
  };
  const auto expSlope = [](Real x) {
    if (std::fabs(x) < 1e-3L) return 0.5L + x / 3 + x * x / 8;
    return (x * std::exp(x) - (std::exp(x) - 1)) / (x * x);
  };
  ExpectRight("(1-cos(x))/x^2", DrawnLengthLine("(1-cos(x))/x^2", -5, 5, 200), Length(cosSlope, -5, 5, {0}));
  ExpectRight("(exp(x)-1)/x", DrawnLengthLine("(exp(x)-1)/x", -1, 1, 200), Length(expSlope, -1, 1, {0}));
  // 1000000|x - c|^0.5 with c = 3.7e-9, no double: on each side x = c +- u^2 makes the length
  // the integral of sqrt(1e12 + 4u^2), (u/2) sqrt(1e12 + 4u^2) + (1e12/4) asinh(2u/1e6).
  const Real c = 3.7e-9L, a = 1e6L;
  const auto side = [a](Real u) { return u / 2 * std::sqrt(a * a + 4 * u * u) + a * a / 4 * std::asinh(2 * u / a); };
  ExpectRight("1000000*abs(x-0.0000000037)^0.5",
              DrawnLengthLine("1000000*abs(x-0.0000000037)^0.5", 0, 10, 200),
              double(side(std::sqrt(c)) + side(std::sqrt(10 - c))));
  // x log x from 0, where it has no value: with x = e^-t the length is the integral over
  // t >= 0 of sqrt(1 + (1 - t)^2) e^-t, smooth (its tail past t = 60 is below 1e-24).
  const Real xlogx = [] {
    Real sum = 0;
    for (int k = 0; k < 60; ++k)
      sum += Integrate([](Real t) { return std::sqrt(1 + (1 - t) * (1 - t)) * std::exp(-t); }, k, k + 1);
    return sum;
  }();
  // (The drawing itself refuses a graph of log at 0: the length is asked of the analysis.)
  ExpectRight("x*log(x)", LengthLine("x", "x*log(x)", 0, 1), double(xlogx));
  EXPECT_EQ(FormatSevenDigits(double(xlogx)), "1.314391");
  // A pole inside, and logarithmic ends, are infinite: 无法计算.
  for (const auto& [y, from, to] : {std::tuple{"1/x", -1.0f, 1.0f}, std::tuple{"log(x)", 0.0f, 1.0f},
                                    std::tuple{"tan(x)", 0.0f, 3.0f}}) {
    const std::string line = LengthLine("x", y, from, to);
    EXPECT_NE(line.find("无法计算"), std::string::npos) << y << ": " << line;
  }
}

namespace {

// sqr(x)*exp(-x/t), t = 1e-11, rises to 1.36e-6 at x = t/2 and falls back within a few t: a
// turn closer to the vertical tangent at 0 than the first piece measured about it, whose
// travel (2.7e-6 of the length) shows in the seventh digit.
TEST_F(ArcLengthTable, ATurnBesideAVerticalTangentIsMeasured) {
  // The length lies between 1 + 2 ymax (the x travel and the y travel, ymax = sqrt(t/2) e^-1/2)
  // and that less the stretch where |y'| >= 1 and the y travel where |y'| < 1 there, both
  // within about 12 t: 1 + 2 ymax to 1e-9.
  const Real t = 1e-11L;
  const double exact = double(1 + 2 * std::sqrt(t / 2) * std::exp(-0.5L));
  EXPECT_EQ(FormatSevenDigits(exact), "1.000003");
  ExpectRight("sqr(x)*exp(-x/0.00000000001)", LengthLine("x", "sqr(x)*exp(-x/0.00000000001)", 0, 1), exact);
}

// A hole of the curve at an end of the length's range: measured up to it from its expansions
// as inside the range. x^2+x+1 with a hole at 1, from -1 to 1: with u = 2x + 1, half the
// integral of sqrt(1 + u^2) from -1 to 3; the line x+2 with a hole at 2, from 2 to 4: 2 sqrt(2).
TEST_F(ArcLengthTable, HolesAtTheEndsOfTheRange) {
  const auto primitive = [](Real u) { return (u * std::sqrt(1 + u * u) + std::asinh(u)) / 4; };
  ExpectRight("(x^3-1)/(x-1) to 1", LengthLine("x", "(x^3-1)/(x-1)", -1, 1), double(primitive(3) - primitive(-1)));
  ExpectRight("(x^2-4)/(x-2) from 2", LengthLine("x", "(x^2-4)/(x-2)", 2, 4), double(2 * std::sqrt(2.0L)));
}

// Ordinary lengths are settled by the first round of integrals (at 64 bits): the accuracy it
// asks is enough for their seven digits, so the speed is never evaluated at more bits than
// that. Each length is also the exact one: x^2 on [0, 1] is sqr(5)/2 + asinh(2)/4, and
// sqr(1-x^2) on [-0.6, 0.8] is asin(0.8) + asin(0.6) = pi/2.
TEST_F(ArcLengthTable, OrdinaryLengthsAreSettledInTheFirstRound) {
  const struct {
    const char* y;
    float from, to;
    double exact;  // NaN where only the round is checked
  } cases[] = {
      {"x^2", 0, 1, double(std::sqrt(5.0L) / 2 + std::asinh(2.0L) / 4)},
      {"sqr(1-x^2)", -0.6f, 0.8f, double(std::asin(Real(0.8f)) + std::asin(Real(0.6f)))},
      {"sin(x)", 0, 100, NAN},
      {"x*sin(x)+x^2/10", -5, 5, NAN},
      {"exp(x)", 0, 1, NAN},
      {"sin(3*x)", 0, 20, NAN},
  };
  for (const auto& c : cases) {
    auto item = TurningPointsFunction(c.y, c.from, c.to, 400);
    ASSERT_TRUE(item->GetPoints()) << c.y;
    ExpressionEngine engine;
    ItemPlaneFunctions fns(*item, engine, 0, item->ReportWorkLeft());
    ASSERT_TRUE(fns.PrepareFirst()) << c.y;
    LengthCurve curve = fns.CurveToMeasure();
    slong most = 0;
    const ComplexIntegrand speed = curve.speed;
    curve.speed = [&](acb_t out, const acb_t z, slong prec) {
      most = std::max(most, prec);
      return speed(out, z, prec);
    };
    const CertifiedLength length = MeasureCertified(curve, c.from, c.to);
    ASSERT_EQ(length.outcome, CertifiedLength::Outcome::Certified) << c.y;
    EXPECT_EQ(most, 64) << c.y;
    if (!std::isnan(c.exact)) {
      EXPECT_TRUE(RightToSevenDigits(length.value.Mid(), c.exact))
          << c.y << ": " << FormatDouble(length.value.Mid()) << " exact " << FormatDouble(c.exact);
    }
  }
}

}  // namespace
