// Whole items drawn through the recording GL layer with the real parser, derivatives and
// integration: the frame, the curve overlays, the report text, and the analysis checked
// against mathematics (finite differences and closed forms).
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "common/globals.h"
#include "common/message_service.h"
#include "common/number_text.h"
#include "common/recording_gl.h"
#include "draw/graph_draw.h"
#include "draw/report_sink.h"
#include "graph/graph_item.h"
#include "support/plane_drawing_test.h"
#include "support/report_lines.h"

using namespace curvanta;

namespace {

constexpr double kPi = 3.14159265358979323846;

// An explicit (or parametric) 2D function item sampled over [lo, hi] with `steps` segments.
std::shared_ptr<GraphItem> Curve(const std::string& x, const std::string& y, float lo, float hi,
                            int32_t steps, int32_t form = FormKind::Explicit,
                            int32_t coord = CoordKind::Plane, int32_t kind = GraphKind::Function2D) {
  auto item = GraphItem::Init(1, "", kind, coord, "0", x, y, 1, steps, 0, 1, lo, hi, 4, 0, 0, 255, 2,
                         4, 2, 2, false, false, false, 0);
  item->FunForm = form;
  item->Show2DCurve = true;
  return item;
}

struct Drawn {
  std::string text;
  std::vector<GlCall> calls;
  std::vector<GlPrimitive> lines;  // the GL_LINES pieces
  int triangles = 0;               // pieces of flat markers
};

class GraphDrawTest : public PlaneDrawingTest {
 protected:
  Drawn Draw(GraphItem& item, int32_t frame = 0, bool sample = true) {
    if (sample) {
      EXPECT_TRUE(item.GetPoints());
    }
    RecordingGl gl;
    ScopedGl guard(&gl);
    report.sink.text = "old text";
    DrawGraphItem(item, frame);
    EXPECT_TRUE(gl.Errors().empty()) << (gl.Errors().empty() ? "" : gl.Errors()[0]);
    EXPECT_FALSE(gl.Enabled(GL_COLOR_MATERIAL));
    EXPECT_EQ(gl.LineWidth(), 1.0f);
    EXPECT_EQ(gl.PointSize(), 1.0f);
    EXPECT_EQ(gl.PolygonMode(GL_FRONT), GLenum(GL_FILL));
    EXPECT_EQ(gl.ShadeModel(), GLenum(GL_SMOOTH));
    Drawn d;
    d.text = report.text();
    d.calls = gl.Calls();
    for (const GlPrimitive& p : gl.Primitives()) {
      if (p.mode == GL_LINES) d.lines.push_back(p);
      if (p.mode == GL_TRIANGLES) ++d.triangles;
    }
    return d;
  }

  ScopedMessageRecorder messages;
  ScopedStringReport report;
};

TEST_F(GraphDrawTest, FrameWithoutBranchEmptiesTheReportAndAppliesTheMaterial) {
  auto item = GraphItem::Init(1, "", GraphKind::ContourMap, CoordKind::Cartesian3D, "x", "y", "x*y",
                         2, 2, -1, 1, -1, 1, 4, 0, 0, 0, 1, 3, 3, 2, false, false, false, 0);
  ASSERT_TRUE(item->GetPoints());
  const Drawn d = Draw(*item, 0, false);
  EXPECT_EQ(d.text, "");
  ASSERT_GE(d.calls.size(), 3u);
  EXPECT_EQ(d.calls[0], (GlCall{"glEnable", {double(GL_COLOR_MATERIAL)}}));
  EXPECT_EQ(d.calls[1],
            (GlCall{"glColorMaterial", {double(GL_FRONT_AND_BACK), double(GL_DIFFUSE)}}));
  EXPECT_EQ(d.calls[2].name, "glMaterialfv");
  EXPECT_TRUE(d.lines.empty());
  item->Material = 5;
  const Drawn neon = Draw(*item, 0, false);
  EXPECT_EQ(neon.calls[1],
            (GlCall{"glColorMaterial", {double(GL_FRONT_AND_BACK), double(GL_EMISSION)}}));
}

TEST_F(GraphDrawTest, ReportHoldsTheLastItemDrawn) {
  auto function = Curve("x", "x^2", 0, 2, 4);
  auto table = GraphItem::Init(2, "t", GraphKind::Table2D, CoordKind::Plane, "", "", "", 1, 1, 0, 0, 0,
                          0, 0, 0, 0, 0, 1, 1, 3, 0, false, false, false, 0);
  ASSERT_TRUE(function->GetPoints());
  RecordingGl gl;
  ScopedGl guard(&gl);
  DrawGraphItem(*function);
  DrawGraphItem(*table);
  EXPECT_EQ(report.text(), "");
  DrawGraphItem(*table);
  DrawGraphItem(*function);
  EXPECT_EQ(report.text(), "函数 y=x^2\r\n");
}

TEST_F(GraphDrawTest, StepAndStemOverlays) {
  auto item = Curve("x", "x^2", 0, 2, 4, FormKind::Explicit, CoordKind::Plane, GraphKind::StepStem);
  item->ShowInverse = item->ShowStep = item->ShowStem = true;
  item->LineColor = 255;
  item->InvColor = 65280;
  item->StepColor = 16711680;
  item->StemBodyColor = 0;
  item->StemHeadSymbol = 1;
  item->StemHeadSize = 2;
  const Drawn d = Draw(*item);
  ASSERT_EQ(d.lines.size(), 4u * 4u + 5u);  // per segment curve, inverse, two step pieces; 5 stems
  const double xs[] = {0, 0.5, 1, 1.5, 2};
  for (int j = 0; j < 4; ++j) {
    const GlPrimitive& curve = d.lines[j * 4];
    const GlPrimitive& inverse = d.lines[j * 4 + 1];
    const GlPrimitive& riser = d.lines[j * 4 + 2];
    const GlPrimitive& tread = d.lines[j * 4 + 3];
    EXPECT_DOUBLE_EQ(curve.vertices[0].position[0], xs[j]);
    EXPECT_DOUBLE_EQ(curve.vertices[1].position[1], xs[j + 1] * xs[j + 1]);
    EXPECT_EQ(curve.vertices[0].color[0], 1);
    EXPECT_DOUBLE_EQ(inverse.vertices[0].position[0], curve.vertices[0].position[1]);
    EXPECT_DOUBLE_EQ(inverse.vertices[0].position[1], curve.vertices[0].position[0]);
    EXPECT_EQ(inverse.vertices[0].color[1], 1);
    EXPECT_DOUBLE_EQ(riser.vertices[0].position[0], xs[j]);
    EXPECT_DOUBLE_EQ(riser.vertices[1].position[0], xs[j]);
    EXPECT_DOUBLE_EQ(riser.vertices[1].position[1], xs[j + 1] * xs[j + 1]);
    EXPECT_DOUBLE_EQ(tread.vertices[1].position[0], xs[j + 1]);
    EXPECT_EQ(tread.vertices[0].color[2], 1);
  }
  for (int j = 0; j < 5; ++j) {
    const GlPrimitive& stem = d.lines[16 + j];
    EXPECT_DOUBLE_EQ(stem.vertices[0].position[0], xs[j]);
    EXPECT_DOUBLE_EQ(stem.vertices[1].position[1], 0);
  }
  EXPECT_GT(d.triangles, 0);  // the heads
}

TEST_F(GraphDrawTest, FormsWithoutCurvesAndTheRootLine) {
  auto none = Curve("x", "x^2", 0, 2, 4);
  ASSERT_TRUE(none->GetPoints());
  none->FunForm = 0;
  const Drawn d = Draw(*none, 0, false);
  EXPECT_EQ(d.text, "函数 y=x^2\r\n");
  EXPECT_TRUE(d.lines.empty());
  auto root = Curve("x", "x^2", 0.5f, 2, 4);  // f' never reaches the axis
  root->ShowRoot = true;
  root->ShowMin = true;
  EXPECT_EQ(Draw(*root).text, "函数 y=x^2\r\n\r\n\r\n");  // heading, roots line, minima pass
  auto inverseOnly = Curve("x", "x^2", 0, 2, 4);
  inverseOnly->Show2DCurve = false;
  inverseOnly->ShowInverse = true;
  const Drawn inv = Draw(*inverseOnly);
  ASSERT_EQ(inv.lines.size(), 4u);
  EXPECT_DOUBLE_EQ(inv.lines[3].vertices[1].position[0], 4);
}

TEST_F(GraphDrawTest, ReportOfTangentNormalAndCurvature) {
  auto item = Curve("x", "x^2", -2, 2, 8);
  item->ShowQie = item->ShowNml = item->ShowCurv = true;
  item->QieNum = item->NmlNum = 1;
  item->CurvNum = 2;
  item->SetQieX(1, 1);
  item->SetNmlX(1, 1);
  item->SetCurvX(1, 0);
  item->SetCurvX(2, 1);
  const std::string E = "\r\n";
  EXPECT_EQ(Draw(*item).text,
            "函数 y=x^2" + E + "  切线：" + E + "    切点： x=1, y=1" + E + "      斜率： 2" + E + E +
                "  法线：" + E + "    位置： x=1, y=1" + E + "      斜率： -0.5" + E + E +
                "    曲率圆：" + E + "      位置： x=0, y=0" + E + "        曲率： 2" + E +
                "        曲率圆的半径： 0.5" + E + "        曲率圆的圆心： x=0, y=0.5" + E +
                "      位置： x=1, y=1" + E + "        曲率： 0.1788854" + E +
                "        曲率圆的半径： 5.59017" + E + "        曲率圆的圆心： x=-4, y=3.5" + E);
}

TEST_F(GraphDrawTest, ExtremaOfSineOnMinusSevenToSeven) {
  auto item = Curve("x", "sin(x)", -7, 7, 200);
  item->ShowMax = item->ShowMin = true;
  item->MaxSymbol = item->MinSymbol = 4;  // solid triangles
  const Drawn d = Draw(*item);
  const auto maxima = Lines(d.text, "极大值： ");
  const auto minima = Lines(d.text, "极小值： ");
  ASSERT_EQ(maxima.size(), 2u) << d.text;
  ASSERT_EQ(minima.size(), 2u) << d.text;
  EXPECT_NEAR(maxima[0][0], -3 * kPi / 2, 1e-6);
  EXPECT_NEAR(maxima[1][0], kPi / 2, 1e-6);
  EXPECT_NEAR(minima[0][0], -kPi / 2, 1e-6);
  EXPECT_NEAR(minima[1][0], 3 * kPi / 2, 1e-6);
  for (const auto& m : maxima) {
    ASSERT_EQ(m.size(), 2u) << d.text;
    EXPECT_NEAR(m[1], 1, 1e-5);
  }
  for (const auto& m : minima) {
    ASSERT_EQ(m.size(), 2u) << d.text;
    EXPECT_NEAR(m[1], -1, 1e-5);
  }
  EXPECT_GT(d.triangles, 0);  // the markers
}

// y = x^3-3x on [-3, 3] has its maximum at (-1, 2), its minimum at (1, -2) and its inflection
// point at (0, 0) whatever the segment count: each is found on the derivative itself between
// the two samples whose segment crosses zero, to the digits the report prints. Few segments
// put the zero of the line through two samples far from -1 and 1 (with 7 to 10 the point
// there is no higher than its neighbours at +-0.05).
TEST_F(GraphDrawTest, ExtremaAndInflectionOfACubicAtAnySegmentCount) {
  for (int32_t segments : {7, 8, 10, 20, 200, 601}) {
    SCOPED_TRACE(std::to_string(segments) + " segments");
    auto item = Curve("x", "x^3-3*x", -3, 3, segments);
    item->ShowMax = item->ShowMin = item->ShowGuai = true;
    const Drawn d = Draw(*item);
    const auto maxima = Lines(d.text, "极大值： ");
    const auto minima = Lines(d.text, "极小值： ");
    const auto inflections = Lines(d.text, "拐点： ");
    EXPECT_EQ(maxima.size(), 1u) << d.text;
    EXPECT_EQ(minima.size(), 1u) << d.text;
    EXPECT_EQ(inflections.size(), 1u) << d.text;
    if (maxima.size() != 1 || minima.size() != 1 || inflections.size() != 1) continue;
    EXPECT_NEAR(maxima[0][0], -1, 2e-6) << d.text;
    EXPECT_NEAR(maxima[0][1], 2, 2e-6) << d.text;
    EXPECT_NEAR(minima[0][0], 1, 2e-6) << d.text;
    EXPECT_NEAR(minima[0][1], -2, 2e-6) << d.text;
    EXPECT_NEAR(inflections[0][0], 0, 2e-6) << d.text;
    EXPECT_NEAR(inflections[0][1], 0, 2e-6) << d.text;
  }
}

// x^3 keeps rising through its zero of f' and f'' on a sample: an inflection point only.
TEST_F(GraphDrawTest, InflectionWithoutExtremumOfXCubed) {
  auto cubic = Curve("x", "x^3", -2, 2, 40);
  cubic->ShowGuai = true;
  cubic->ShowMax = cubic->ShowMin = true;
  const Drawn c = Draw(*cubic);
  const auto inflections = Lines(c.text, "拐点： ");
  ASSERT_EQ(inflections.size(), 1u) << c.text;
  EXPECT_NEAR(inflections[0][0], 0, 1e-6);
  EXPECT_NEAR(inflections[0][1], 0, 1e-6);
  EXPECT_TRUE(Lines(c.text, "极大值").empty());
  EXPECT_TRUE(Lines(c.text, "极小值").empty());
}

// The length of y = c sin(f x) over [a, b]: with m = c f, the integral of
// sqrt(1 + m^2 cos^2 u) du / f is sqrt(1 + m^2) (E(phi) - E(phi0)) / f, E the incomplete
// elliptic integral of the second kind with k^2 = m^2 / (1 + m^2).
double SineLength(double c, double f, double a, double b) {
  const double m = c * f, k = std::sqrt(m * m / (1 + m * m));
  return std::sqrt(1 + m * m) * (std::ellint_2(k, f * b) - std::ellint_2(k, f * a)) / f;
}

// Each length the report prints is the true length rounded to seven significant digits; a
// length that is infinite (a pole in the range) reads "无法计算". Every row is drawn as the
// user would draw it: the item sampled over the range of its length.
TEST_F(GraphDrawTest, ArcLengthsAreTheTrueLengthsToTheDigitsPrinted) {
  const double pi = std::acos(-1.0);
  const float twoPi = 6.2831853f, onePi = 3.1415927f;
  const double sqrtLength = [] {  // the integral of sqrt(1 + 1/(4x)) over [0, 1]
    auto F = [](double x) {
      const double s = std::sqrt(x * (x + 0.25));
      return s + 0.25 * std::log(std::sqrt(x) + std::sqrt(x + 0.25));
    };
    return F(1) - F(0);
  }();
  const double expLength = [] {  // the integral of sqrt(1 + e^(2x)) is s - atanh(1/s)
    auto F = [](double x) {
      const double s = std::sqrt(1 + std::exp(2 * x));
      return s - std::atanh(1 / s);
    };
    return F(1) - F(0);
  }();
  // x = 3 cos u, y = 2 sin u: the integral of sqrt(9 - 5 cos^2 u), with u = v + pi/2.
  const double k = std::sqrt(5.0) / 3;
  const double ellipse = 3 * (std::ellint_2(k, twoPi - pi / 2) + std::ellint_2(k, pi / 2));
  const double infinite = std::numeric_limits<double>::infinity();
  struct Case {
    std::shared_ptr<GraphItem> item;
    float from, to;
    const char* shown;  // the report's text of the length
    double exact;
  };
  const Case cases[] = {
      {Curve("x", "sin(x)", 0, twoPi, 50), 0, twoPi, "7.640396", SineLength(1, 1, 0, twoPi)},
      {Curve("x", "cos(x)", -onePi, onePi, 50), -onePi, onePi, "7.640396",
       SineLength(1, 1, -onePi + pi / 2, onePi + pi / 2)},
      {Curve("x", "sin(x)", 0, 100, 200), 0, 100, "121.5124", SineLength(1, 1, 0, 100)},
      {Curve("x", "sin(3*x)", 0, 188.5f, 1000), 0, 188.5f, "419.2466",
       SineLength(1, 3, 0, 188.5f)},
      {Curve("x", "sqr(x)", 0, 1, 50), 0, 1, "1.478943", sqrtLength},
      {Curve("x", "sqr(1-x^2)", -1, 1, 50), -1, 1, "3.141593", pi},
      {Curve("x", "1/x", -1, 1, 50), -1, 1, "无法计算", infinite},
      {Curve("x", "tan(x)", 0, 3, 50), 0, 3, "无法计算", infinite},
      {Curve("x", "abs(x)", -1, 2, 50), -1, 2, "4.242641", 3 * std::sqrt(2.0)},
      {Curve("3*cos(u)", "2*sin(u)", 0, twoPi, 50, FormKind::Parametric), 0, twoPi, "15.86544",
       ellipse},
      // 2|cos(a/2)| integrated: 8 - 4 sin(b/2) for b in [pi, 3 pi].
      {Curve("a", "1+cos(a)", 0, twoPi, 50, FormKind::Explicit, CoordKind::Polar), 0, twoPi, "8",
       8 - 4 * std::sin(double(twoPi) / 2)},
      {Curve("x", "exp(x)", 0, 1, 50), 0, 1, "2.003497", expLength},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("y=" + c.item->ExpressZ + " from " + FormatSingle(c.from) + " to " +
                 FormatSingle(c.to));
    // The expected text is the closed form rounded to seven digits (or infinite).
    if (std::isfinite(c.exact)) {
      const double shown = LeadingNumber(c.shown);
      EXPECT_LE(std::fabs(shown - c.exact), 0.5 * std::pow(10.0, std::floor(std::log10(shown)) - 6));
    }
    c.item->ShowLen = true;
    c.item->LenFrom = c.from;
    c.item->LenTo = c.to;
    const std::string line = "    弧长： 从 " + FormatSingle(c.from) + " 到 " + FormatSingle(c.to) +
                             (std::isfinite(c.exact) ? " 长度为 " : " ") + c.shown + "\r\n";
    const std::string text = Draw(*c.item).text;
    EXPECT_NE(text.find(line), std::string::npos) << text;
    EXPECT_TRUE(messages.recorder.messages.empty());
  }
}

// Extrema and inflection points lie where the derivative passes through zero and the curve is
// continuous, each at two segment counts: no pole is listed (at 0, where the function
// cannot be evaluated next to it, nor at 0.3, where it can); extrema whose neighbours at
// +-0.05 round to the same float, or lie beyond the next extremum, are; a corner is a
// minimum; the inflection is found on the second derivative; nothing is evaluated outside
// the sampled range (sqr(1-x^2) shows no box).
TEST_F(GraphDrawTest, ExtremaAndInflectionPointsWhereTheDerivativePassesThroughZero) {
  struct Case {
    const char* y;
    float lo, hi;
    int32_t segments[2];
    std::vector<std::string> maxima, minima, inflections;  // "x=..., y=..." as printed
  };
  const Case cases[] = {
      {"tan(x)", -3, 3, {60, 61}, {}, {}, {"x=0, y=0"}},
      {"1/x^2", -1, 1, {9, 10}, {}, {}, {}},
      {"1/x", -2, 2, {100, 101}, {}, {}, {}},
      {"1/(x-0.3)^2", -1, 1, {9, 10}, {}, {}, {}},
      {"1/(x-0.3)", -2, 2, {100, 101}, {}, {}, {}},
      {"x^6+1", -1, 1, {9, 10}, {}, {"x=0, y=1"}, {}},
      {"x^3-0.0003*x", -0.02f, 0.02f, {9, 10}, {"x=-0.01, y=2E-06"}, {"x=0.01, y=-2E-06"},
       {"x=0, y=0"}},
      {"abs(x)", -1, 1, {9, 10}, {}, {"x=0, y=0"}, {}},
      {"x^4-x^2", -1, 1, {9, 12}, {"x=0, y=0"}, {"x=-0.7071068, y=-0.25", "x=0.7071068, y=-0.25"},
       {"x=-0.4082483, y=-0.1388889", "x=0.4082483, y=-0.1388889"}},
      {"sqr(1-x^2)", -1, 1, {9, 10}, {"x=0, y=1"}, {}, {}},
  };
  auto listed = [](const std::string& text, const std::string& lead) {
    std::vector<std::string> found;
    for (size_t pos = text.find(lead); pos != std::string::npos; pos = text.find(lead, pos + 1)) {
      const size_t start = pos + lead.size();
      found.push_back(text.substr(start, text.find("\r\n", start) - start));
    }
    return found;
  };
  for (const Case& c : cases) {
    for (const int32_t segments : c.segments) {
      SCOPED_TRACE(std::string("y=") + c.y + ", " + std::to_string(segments) + " segments");
      auto item = Curve("x", c.y, c.lo, c.hi, segments);
      item->ShowMax = item->ShowMin = item->ShowGuai = true;
      const std::string text = Draw(*item).text;
      EXPECT_EQ(listed(text, "极大值： "), c.maxima) << text;
      EXPECT_EQ(listed(text, "极小值： "), c.minima) << text;
      EXPECT_EQ(listed(text, "拐点： "), c.inflections) << text;
      EXPECT_TRUE(messages.recorder.messages.empty());
      messages.recorder.messages.clear();
    }
  }
}

TEST_F(GraphDrawTest, ArcLengthWithFailedValues) {
  auto item = Curve("x", "sqr(x)", 0.5f, 3, 20);
  item->ShowLen = true;
  item->LenFrom = -1;
  item->LenTo = 1;
  // Decided in ball arithmetic, which shows no box of the evaluator's.
  EXPECT_EQ(Draw(*item).text, "函数 y=sqr(x)\r\n    弧长： 从 -1 到 1 无法计算\r\n\r\n");
  EXPECT_TRUE(messages.recorder.messages.empty());
}

TEST_F(GraphDrawTest, AnimatedItemBindsTheFramesT) {
  AnimFrameCount = 4;
  auto item = Curve("x", "t*x", 0, 1, 10, FormKind::Explicit, CoordKind::Plane,
                    GraphKind::Function2DAnim);
  item->Animation = true;
  item->MinT = 0;
  item->MaxT = 2;
  item->ShowQie = item->ShowLen = true;
  item->QieNum = 1;
  item->SetQieX(1, 0.5f);
  item->LenFrom = 0;
  item->LenTo = 1;
  const Drawn d = Draw(*item, 3);  // t = 1.5
  ExpectOneLine(d.text, "斜率： ", 1.5, 1e-6);
  ExpectOneLine(d.text, " 长度为 ", std::sqrt(1 + 1.5 * 1.5), 1e-4);
  // Frame 3's samples are drawn.
  ASSERT_GE(d.lines.size(), 10u);
  EXPECT_NEAR(d.lines[9].vertices[1].position[1], 1.5, 1e-6);

  // A negative frame t reaches the arc-length integrand as a bracketed negative number.
  item->MinT = -2;
  ASSERT_TRUE(item->GetPoints());
  const Drawn negative = Draw(*item, 0, false);  // t = -2
  EXPECT_NEAR(Lines(negative.text, "斜率： ")[0][0], -2, 1e-6) << negative.text;
  const auto negativeLengths = Lines(negative.text, " 长度为 ");
  ASSERT_EQ(negativeLengths.size(), 1u) << negative.text;
  EXPECT_NEAR(negativeLengths[0][0], std::sqrt(5.0), 1e-4);
}

}  // namespace

namespace {

TEST_F(GraphDrawTest, ImplicitItemsGoThroughTheFrameWithTheHeadingOnly) {
  auto item = GraphItem::Init(1, "", GraphKind::Function2D, CoordKind::Plane, "0", "x", "x^2+y^2-1", 0,
                         0, -2, 2, -2, 2, 4, 0, 0, 65280, 1, 4, 2, 2, false, false, false, 0);
  item->FunForm = FormKind::Inequality;
  ASSERT_TRUE(item->GetPoints());
  RecordingGl gl;
  ScopedGl guard(&gl);
  DrawGraphItem(*item);
  EXPECT_EQ(report.text(), "函数 y=x^2+y^2-1\r\n");
  const auto prims = gl.Primitives();
  ASSERT_GT(prims.size(), 2000u);
  EXPECT_EQ(prims[0].mode, GLenum(GL_POINTS));
  EXPECT_EQ(prims[0].vertices[0].color[1], 1);  // LineColor green
  EXPECT_TRUE(gl.Errors().empty());
  EXPECT_TRUE(gl.Enabled(GL_LIGHTING));
  EXPECT_FALSE(gl.Enabled(GL_BLEND));
  EXPECT_EQ(gl.PointSize(), 1.0f);
}

// A graph read from a document may hold an empty expression: it converts to an empty
// postfix text, which gives no value, so there is no curve to analyse. Every analysis
// option on: no message at all (an empty text is not a derivative too long to form), no
// overlay, and the report holds the heading alone.
TEST_F(GraphDrawTest, AnEmptyExpressionDrawsNoAnalysisAndShowsNoMessage) {
  struct Case {
    const char* what;
    std::string y, z;  // ExpressY, ExpressZ
    int32_t form, coord;
  } cases[] = {
      {"explicit function", "x", "", FormKind::Explicit, CoordKind::Plane},
      {"explicit polar function", "a", "", FormKind::Explicit, CoordKind::Polar},
      {"parametric x(u)", "", "u^2", FormKind::Parametric, CoordKind::Plane},
      {"parametric y(u)", "u", "", FormKind::Parametric, CoordKind::Plane},
      {"abscissa of an explicit function", "", "x^2", FormKind::Explicit, CoordKind::Plane},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    messages.recorder.clear();
    auto item = Curve(c.y, c.z, -2, 2, 8, c.form, c.coord);
    item->ShowDev = item->ShowMax = item->ShowMin = item->ShowLen = true;
    item->ShowQie = item->ShowNml = item->ShowGuai = item->ShowCurv = true;
    item->QieNum = item->NmlNum = item->CurvNum = 1;
    item->SetQieX(1, 1);
    item->SetNmlX(1, 1);
    item->SetCurvX(1, 1);
    item->LenFrom = 0;
    item->LenTo = 1;
    item->GetPoints();  // fails where the empty text is evaluated, silently
    const Drawn d = Draw(*item, 0, false);
    EXPECT_TRUE(messages.recorder.messages.empty())
        << messages.recorder.messages.front().text;
    EXPECT_EQ(d.text, "函数 y=" + c.z + "\r\n");
    EXPECT_EQ(d.lines.size(), 8u);  // the curve's own pieces (at the origin where it failed)
    EXPECT_EQ(d.triangles, 0);
  }
}

// The parity curve of an accepted expression of 9,999 characters: its mirrored text is
// some 20,000 characters long and is still drawn.
TEST_F(GraphDrawTest, ParityCurveOfTheLongestTypedExpression) {
  std::string f = "x^3+x^2";  // f(x) = x^3 + x^2 + 4996 x
  for (int i = 0; i < 4996; ++i) f += "+x";
  ASSERT_EQ(f.size(), 9999u);
  auto item = Curve("x", f, -2, 2, 16);
  item->ShowJO = true;
  item->JOColor = 0x00FF00;
  const Drawn d = Draw(*item);
  EXPECT_TRUE(messages.recorder.messages.empty());
  ASSERT_EQ(d.lines.size(), 32u);  // the curve, then its mirror image
  for (int j = 0; j < 16; ++j) {
    const GlPrimitive& piece = d.lines[16 + size_t(j)];
    EXPECT_EQ(piece.vertices[0].color[1], 1);
    for (int end = 0; end < 2; ++end) {
      const double w = -2 + 0.25 * (j + end);
      EXPECT_DOUBLE_EQ(piece.vertices[size_t(end)].position[0], w);
      EXPECT_DOUBLE_EQ(piece.vertices[size_t(end)].position[1], -w * w * w + w * w - 4996 * w);
    }
  }
}

TEST_F(GraphDrawTest, AnItemWithoutSamplesDrawsNothing) {
  auto item = Curve("x", "x^2", 0, 2, 4);
  item->ShowMax = true;
  RecordingGl gl;
  ScopedGl guard(&gl);
  DrawGraphItem(*item);  // never sampled: an empty box
  EXPECT_EQ(report.text(), "");
  EXPECT_TRUE(gl.Primitives().empty());
  EXPECT_FALSE(gl.Enabled(GL_COLOR_MATERIAL));
}

}  // namespace
