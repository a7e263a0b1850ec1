// The analysis of items' own texts, with the real parser, derivatives and integration:
// exact report text, and extrema, tangents, curvature and arc lengths checked against
// mathematics (finite differences and closed forms).
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "common/globals.h"
#include "common/message_service.h"
#include "common/number_text.h"
#include "draw/item_plane_functions.h"
#include "draw/plane_analysis.h"
#include "expr/expression_parser.h"
#include "graph/graph_item.h"
#include "support/report_lines.h"

using namespace curvanta;

namespace {

constexpr double kPi = 3.14159265358979323846;

std::shared_ptr<GraphItem> Curve(const std::string& x, const std::string& y,
                            int32_t form = FormKind::Explicit, int32_t coord = CoordKind::Plane,
                            int32_t kind = GraphKind::Function2D) {
  auto item = GraphItem::Init(1, "", kind, coord, "0", x, y, 1, 1, 0, 1, 0, 1, 4, 0, 0, 255, 2, 4, 2,
                         2, false, false, false, 0);
  item->FunForm = form;
  return item;
}

struct Outcome {
  std::string text;
  std::vector<PlaneDrawOp> ops;
};

// Runs the analysis of the item's texts, sampled over [lo, hi] with `steps` segments.
Outcome Analyse(const GraphItem& item, PlaneAnalysisOptions o, float lo = 0, float hi = 0,
                int steps = 0, float t = 0) {
  ExpressionEngine evaluator;
  ItemPlaneFunctions fns(item, evaluator, t);
  o.graphType = item.GraphType;
  o.coordType = item.CoordType;
  o.funForm = item.FunForm;
  if (steps > 0) {
    EXPECT_TRUE(fns.PrepareFirst());
    EXPECT_TRUE(fns.PrepareSecond());
    for (int j = 0; j <= steps; ++j) o.samples.push_back(static_cast<float>(lo + j * (double(hi) - lo) / steps));
  }
  Outcome r;
  ReportBuilder b(r.text);
  RunPlaneAnalysis(o, fns, b, r.ops);
  return r;
}

class ItemAnalysisTest : public ::testing::Test {
 protected:
  void SetUp() override { ResetGlobals(); }
  ScopedMessageRecorder messages;
};

TEST_F(ItemAnalysisTest, ExactExtremumAndInflectionLines) {
  PlaneAnalysisOptions o;
  o.showMax = o.showMin = true;
  EXPECT_EQ(Analyse(*Curve("x", "x^2-0.75*x"), o, 0, 1, 4).text,
            "    极小值： x=0.375, y=-0.140625\r\n\r\n");
  PlaneAnalysisOptions g;
  g.showGuai = true;
  EXPECT_EQ(Analyse(*Curve("x", "x^3-2.25*x^2"), g, 0, 1.5f, 3).text,
            "    拐点： x=0.75, y=-0.84375\r\n\r\n");
}

TEST_F(ItemAnalysisTest, TangentSlopesMatchFiniteDifferences) {
  auto f = [](double x) { return x * std::sin(x) + x * x / 3; };
  PlaneAnalysisOptions o;
  o.showQie = true;
  o.qieX = {-2.5f, -0.7f, 0.4f, 1.9f};
  const Outcome r = Analyse(*Curve("x", "x*sin(x)+x^2/3"), o);
  const auto slopes = Lines(r.text, "斜率： ");
  ASSERT_EQ(slopes.size(), 4u) << r.text;
  ASSERT_EQ(r.ops.size(), 4u);
  for (size_t k = 0; k < 4; ++k) {
    const double p = o.qieX[k], h = 1e-4;
    const double fd = (f(p + h) - f(p - h)) / (2 * h);
    EXPECT_NEAR(slopes[k][0], fd, 1e-4 * (1 + std::fabs(fd))) << p;
    const PlaneDrawOp& t = r.ops[k];
    EXPECT_NEAR((t.y2 - t.y1) / (t.x2 - t.x1), fd, 1e-4 * (1 + std::fabs(fd)));
    EXPECT_NEAR(std::hypot(t.x2 - t.x1, t.y2 - t.y1), 1.6, 1e-6);
    EXPECT_NEAR((t.y1 + t.y2) / 2, f(p), 1e-5);
  }
}

TEST_F(ItemAnalysisTest, CurvatureOfTheUpperHalfCircleIsOne) {
  PlaneAnalysisOptions o;
  o.showCurv = true;
  o.curvX = {-0.6f, -0.2f, 0.0f, 0.5f};
  const Outcome r = Analyse(*Curve("x", "sqr(1-x^2)"), o);
  const auto curvatures = Lines(r.text, "        曲率： ");
  const auto radii = Lines(r.text, "曲率圆的半径： ");
  const auto centres = Lines(r.text, "曲率圆的圆心： ");
  ASSERT_EQ(curvatures.size(), 4u) << r.text;
  for (size_t k = 0; k < 4; ++k) {
    EXPECT_NEAR(curvatures[k][0], 1, 1e-5);
    EXPECT_NEAR(radii[k][0], 1, 1e-5);
    EXPECT_NEAR(centres[k][0], 0, 1e-5);
    EXPECT_NEAR(centres[k][1], 0, 1e-5);
  }
}

TEST_F(ItemAnalysisTest, ParametricCircleCurvatureAndVerticalTangent) {
  PlaneAnalysisOptions o;
  o.showCurv = o.showQie = true;
  o.qieX = {0};
  o.curvX = {0.4f, 1.0f, 2.5f};
  const Outcome r = Analyse(*Curve("cos(u)", "sin(u)", FormKind::Parametric), o);
  EXPECT_EQ(r.text.substr(0, r.text.find("    曲率圆")), "  切线：\r\n      斜率： ∞\r\n\r\n");
  const auto curvatures = Lines(r.text, "        曲率： ");
  ASSERT_EQ(curvatures.size(), 3u) << r.text;
  for (const auto& k : curvatures) EXPECT_NEAR(k[0], 1, 1e-5);
}

// Where both coordinates' rates tend to 0 the curve has no direction there: the cusp of
// (u², u³) at 0 gets no tangent, though the quotient of the rates, 3u/2, tends to 0.
TEST_F(ItemAnalysisTest, ParametricCuspGetsNoTangent) {
  PlaneAnalysisOptions o;
  o.showQie = true;
  o.qieX = {0};
  EXPECT_EQ(Analyse(*Curve("u^2", "u^3", FormKind::Parametric), o).text, "  切线：\r\n\r\n");
}

// A corner of the abscissa alone is a corner of the curve: (|u|, u) at 0 turns from slope -1
// to slope 1, and gets no tangent.
TEST_F(ItemAnalysisTest, ParametricCornerOfTheAbscissaGetsNoTangent) {
  PlaneAnalysisOptions o;
  o.showQie = true;
  o.qieX = {0};
  EXPECT_EQ(Analyse(*Curve("abs(u)", "u", FormKind::Parametric), o).text, "  切线：\r\n\r\n");
}

// The arc length of x^3-3x, sqrt(1+(3x^2-3)^2) integrated by composite Simpson in double
// precision with panels so small that its error is far below a float's.
double CubicLength(double from, double to) {
  auto integrand = [](double x) { return std::sqrt(1 + std::pow(3 * x * x - 3, 2)); };
  const int panels = 4000;
  const double h = (to - from) / panels;
  double sum = integrand(from) + integrand(to);
  for (int i = 1; i < panels; ++i) sum += integrand(from + i * h) * (i % 2 ? 4 : 2);
  return sum * h / 3;
}

// Every length is right to the seven digits the report prints: within 5e-7 of the exact
// length, relative.
TEST_F(ItemAnalysisTest, ArcLengthsToTheDigitsPrinted) {
  const float twoPi = 6.2831853f;
  const double expLength = [] {
    // The integral of sqrt(1+e^(2x)) is s - atanh(1/s) with s = sqrt(1+e^(2x)).
    auto F = [](double x) {
      const double s = std::sqrt(1 + std::exp(2 * x));
      return s - std::atanh(1 / s);
    };
    return F(1) - F(0);
  }();
  struct Case {
    const char* name;
    std::shared_ptr<GraphItem> item;
    float from, to;
    double expected;
  };
  const Case cases[] = {
      {"y = exp(x) on [0, 1]", Curve("x", "exp(x)"), 0, 1, expLength},
      // 2|cos(a/2)| integrated: 8 - 4 sin(b/2) for b in [pi, 3 pi].
      {"cardioid r = 1+cos(a)", Curve("a", "1+cos(a)", FormKind::Explicit, CoordKind::Polar), 0,
       twoPi, 8 - 4 * std::sin(double(twoPi) / 2)},
      {"y = x^3-3*x on [0, 1]", Curve("x", "x^3-3*x"), 0, 1, CubicLength(0, 1)},
      {"y = x^2 on [0, 1]", Curve("x", "x^2"), 0, 1, (2 * std::sqrt(5.0) + std::asinh(2.0)) / 4},
      {"y = x on [0, 1]", Curve("x", "x"), 0, 1, std::sqrt(2.0)},
      {"y = x from 1 to 0", Curve("x", "x"), 1, 0, -std::sqrt(2.0)},
      {"parametric circle", Curve("cos(u)", "sin(u)", FormKind::Parametric), 0, twoPi,
       double(twoPi)},
      {"polar circle r = 1", Curve("a", "1", FormKind::Explicit, CoordKind::Polar), 0, twoPi,
       double(twoPi)},
      {"polar spiral r = a", Curve("a", "a", FormKind::Explicit, CoordKind::Polar), 0, 1,
       (std::sqrt(2.0) + std::asinh(1.0)) / 2},
  };
  for (const Case& c : cases) {
    PlaneAnalysisOptions o;
    o.showLen = true;
    o.lenFrom = c.from;
    o.lenTo = c.to;
    const std::string text = Analyse(*c.item, o).text;
    const auto lengths = Lines(text, " 长度为 ");
    ASSERT_EQ(lengths.size(), 1u) << c.name << text;
    EXPECT_NEAR(lengths[0][0], c.expected, 5e-7 * std::fabs(c.expected)) << c.name << ": " << text;
  }
}

// Whether the length the report prints is right to its seven digits: no further from the
// true one than half a unit of the seventh digit, or, where the true length lies that close
// to a rounding boundary, than the integration's own tolerance beyond it (either neighbour
// is right there).
bool RightToSevenDigits(const std::string& shown, double exact) {
  const double value = LeadingNumber(shown);
  const double unit = std::pow(10.0, std::floor(std::log10(std::fabs(exact))) - 6);
  return std::fabs(value - exact) <= 0.5 * unit + 1.25e-8 * std::fabs(exact);
}

// Sweeps against exact lengths over long ranges. y = c sin(f x) on [a, a + k/4], up to 200
// long (over 30 periods at f = 1): sqrt(1 + m^2 cos^2 u) du / f with m = c f integrates to
// sqrt(1 + m^2) (E(f b) - E(f a)) / f, E the incomplete elliptic integral of the second kind
// with k^2 = m^2 / (1 + m^2). Each length is right to its seven digits or reads "无法计算",
// at most 1 % of them. The cardioid r = c (1 + cos a) has a kink in its integrand
// 2c|cos(a/2)| at every odd multiple of pi, which the Kronrod and Gauss rules can both miss
// by the same amount: over a few turns, every length is right or reads "无法计算", at most
// 5 % of them.
TEST_F(ItemAnalysisTest, ArcLengthSweepsAgainstExactLengths) {
  std::mt19937 random(20261212);
  auto lengthLine = [](const GraphItem& item, float from, float to) {
    PlaneAnalysisOptions o;
    o.showLen = true;
    o.lenFrom = from;
    o.lenTo = to;
    return Analyse(item, o).text;
  };
  auto shownLength = [](const std::string& text) -> std::optional<std::string> {
    const size_t at = text.find(" 长度为 ");
    if (at == std::string::npos) return std::nullopt;
    return text.substr(at + std::string(" 长度为 ").size());
  };
  const char* amplitudes[] = {"0.5", "1", "2", "1.5"};
  const char* frequencies[] = {"0.5", "1", "2", "3", "2.5"};
  int sines = 0, sinesRefused = 0;
  for (int i = 0; i < 600; ++i) {
    const char* c = amplitudes[random() % 4];
    const char* f = frequencies[random() % 5];
    const float a = float(int(random() % 400) - 200) * 0.25f;
    const float b = a + 0.25f * float(1 + random() % 800);
    const std::string y = std::string(c) + "*sin(" + f + "*x)";
    const double m = std::stod(c) * std::stod(f), k = std::sqrt(m * m / (1 + m * m));
    const double exact = std::sqrt(1 + m * m) *
                         (std::ellint_2(k, std::stod(f) * b) - std::ellint_2(k, std::stod(f) * a)) /
                         std::stod(f);
    const std::string text = lengthLine(*Curve("x", y), a, b);
    ++sines;
    const auto shown = shownLength(text);
    if (!shown) {
      EXPECT_NE(text.find(" 无法计算"), std::string::npos) << text;
      ++sinesRefused;
      continue;
    }
    EXPECT_TRUE(RightToSevenDigits(*shown, exact))
        << "y=" << y << " on [" << a << ", " << b << "]: " << *shown << ", exact "
        << FormatDouble(exact);
  }
  EXPECT_LE(sinesRefused * 100, sines);

  // The integral of 2|cos(t/2)| from 0 to x >= 0: 8 a turn.
  auto cardioid = [](double x) {
    const double turns = std::floor(x / (4 * std::acos(0.0)));
    const double rest = x - turns * 4 * std::acos(0.0);
    const double part = rest <= 2 * std::acos(0.0) ? 4 * std::sin(rest / 2) : 8 - 4 * std::sin(rest / 2);
    return 8 * turns + part;
  };
  int cardioidsRefused = 0;
  for (int i = 0; i < 200; ++i) {
    const char* c = amplitudes[random() % 4];
    const float a = float(random() % 50) * 0.25f;
    const float b = a + 0.25f * float(1 + random() % 50);
    const std::string r = std::string(c) + "*(1+cos(a))";
    const double exact = std::stod(c) * (cardioid(b) - cardioid(a));
    const std::string text =
        lengthLine(*Curve("a", r, FormKind::Explicit, CoordKind::Polar), a, b);
    const auto shown = shownLength(text);
    if (!shown) {
      ++cardioidsRefused;
      continue;
    }
    EXPECT_TRUE(RightToSevenDigits(*shown, exact))
        << "r=" << r << " on [" << a << ", " << b << "]: " << *shown << ", exact "
        << FormatDouble(exact);
  }
  EXPECT_LE(cardioidsRefused, 10);  // 5 %
  EXPECT_TRUE(messages.recorder.messages.empty());
}

TEST_F(ItemAnalysisTest, ArcLengthLines) {
  PlaneAnalysisOptions o;
  o.showLen = true;
  o.lenFrom = 0;
  o.lenTo = 1;
  EXPECT_EQ(Analyse(*Curve("x", "x"), o).text, "    弧长： 从 0 到 1 长度为 1.414214\r\n\r\n");
  o.lenFrom = -1;
  // sqr has no value below 0: the length cannot be measured. It is decided in ball
  // arithmetic, which shows no box of the evaluator's.
  EXPECT_EQ(Analyse(*Curve("x", "sqr(x)"), o).text, "    弧长： 从 -1 到 1 无法计算\r\n\r\n");
  EXPECT_TRUE(messages.recorder.messages.empty());
}

TEST_F(ItemAnalysisTest, AnimatedItemBindsTheFramesT) {
  auto item = Curve("x", "t*x", FormKind::Explicit, CoordKind::Plane, GraphKind::Function2DAnim);
  PlaneAnalysisOptions o;
  o.showQie = o.showLen = true;
  o.qieX = {0.5f};
  o.lenFrom = 0;
  o.lenTo = 1;
  const Outcome r = Analyse(*item, o, 0, 0, 0, 1.5f);
  ExpectOneLine(r.text, "斜率： ", 1.5, 1e-6);
  ExpectOneLine(r.text, " 长度为 ", std::sqrt(1 + 1.5 * 1.5), 1e-4);
}

TEST_F(ItemAnalysisTest, BindVariableTReplacesOnlyTheVariable) {
  EXPECT_EQ(BindVariableT("t*x+sqr(t^2)+tan(T)", 0.5f), "(0.5)*x+sqr((0.5)^2)+tan((0.5))");
  EXPECT_EQ(BindVariableT("2*t-t_", -1.25f), "2*(-1.25)-t_");
}

}  // namespace
