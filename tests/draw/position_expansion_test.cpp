// Tangents, normals and curvature circles at positions whose kind only the expression's
// expansions on either side tell: holes (their limits, slopes and curvatures), vertical
// tangents at and beyond the sampled range's ends, and numbers whose seventh digit needs more
// than double precision. Every expected number is a closed form, rounded here.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "common/message_service.h"
#include "common/number_text.h"
#include "common/recording_gl.h"
#include "draw/graph_draw.h"
#include "draw/report_sink.h"
#include "graph/graph_item.h"
#include "support/plane_drawing_test.h"

using namespace curvanta;

namespace {

using Real = long double;
const std::string E = "\r\n";

std::string F(Real v) { return FormatSevenDigits(double(v)); }

class PositionExpansion : public PlaneDrawingTest {
 protected:
  // The report of y = `y` drawn over [lo, hi] with a tangent, a normal and a curvature circle
  // at `at`.
  std::string Report(const std::string& y, float lo, float hi, float at) {
    auto item = GraphItem::Init(1, "", GraphKind::Function2D, CoordKind::Plane, "0", "x", y, 1, 200,
                                0, 1, lo, hi, 4, 0, 0, 255, 2, 4, 2, 2, false, false, false, 0);
    item->FunForm = FormKind::Explicit;
    item->ShowQie = item->ShowNml = item->ShowCurv = true;
    item->QieNum = item->NmlNum = item->CurvNum = 1;
    item->SetQieX(1, at);
    item->SetNmlX(1, at);
    item->SetCurvX(1, at);
    EXPECT_TRUE(item->GetPoints());
    RecordingGl gl;
    ScopedGl guard(&gl);
    DrawGraphItem(*item, 0);
    EXPECT_TRUE(messages.recorder.messages.empty())
        << (messages.recorder.messages.empty() ? "" : messages.recorder.messages[0].text);
    return report.text();
  }

  ScopedMessageRecorder messages;
  ScopedStringReport report;
};

// The lines of a position with value y, slope m and second derivative c (x, the position).
std::string Lines(const std::string& y, Real x, Real f, Real m, Real c) {
  const Real q = 1 + m * m;
  const Real normal = m == 0 ? -1 / Real(0.0000001f) : -1 / m;
  return "函数 y=" + y + E + "  切线：" + E + "    切点： x=" + F(x) + ", y=" + F(f) + E +
         "      斜率： " + F(m) + E + E + "  法线：" + E + "    位置： x=" + F(x) + ", y=" + F(f) +
         E + "      斜率： " + F(normal) + E + E + "    曲率圆：" + E + "      位置： x=" + F(x) +
         ", y=" + F(f) + E + "        曲率： " + F(std::fabs(c) / std::pow(q, 1.5L)) + E +
         "        曲率圆的半径： " + F(std::pow(q, 1.5L) / std::fabs(c)) + E +
         "        曲率圆的圆心： x=" + F(x - m * q / c) + ", y=" + F(f + q / c) + E;
}

// A vertical tangent: "∞", a normal of slope 0, no circle.
std::string Vertical(const std::string& y, Real x, Real f) {
  return "函数 y=" + y + E + "  切线：" + E + "    切点： x=" + F(x) + ", y=" + F(f) + E +
         "      斜率： ∞" + E + E + "  法线：" + E + "    位置： x=" + F(x) + ", y=" + F(f) + E +
         "      斜率： 0" + E + E + "    曲率圆：" + E;
}

}  // namespace

// Holes: the value, slope and curvature the sides close on, wherever the range lies.
TEST_F(PositionExpansion, HolesTakeTheirLimits) {
  // sin(2x)/x = 2 - 4x²/3 + ...: at 0, y = 2, slope 0, y'' = -8/3 (radius 0.375), with the
  // range [2, 3] away from the hole as with [-3, 3].
  for (const float lo : {2.0f, -3.0f})
    EXPECT_EQ(Report("sin(2*x)/x", lo, 3, 0), Lines("sin(2*x)/x", 0, 2, 0, -8.0L / 3));
  // (x^2-4)^2/(x-2)^2 = (x+2)^2 at 2: 16, 8, 2.
  EXPECT_EQ(Report("(x^2-4)^2/(x-2)^2", -3, 3, 2), Lines("(x^2-4)^2/(x-2)^2", 2, 16, 8, 2));
  // (x^3-1)/(x-1) = x^2+x+1 at 1: 3, 3, 2.
  EXPECT_EQ(Report("(x^3-1)/(x-1)", -2, 2, 1), Lines("(x^3-1)/(x-1)", 1, 3, 3, 2));
  // (1-cos(x))/x^2 = 1/2 - x²/24 at 0.
  EXPECT_EQ(Report("(1-cos(x))/x^2", -5, 5, 0), Lines("(1-cos(x))/x^2", 0, 0.5L, 0, -1.0L / 12));
  // (exp(x)-1-x-x^2/2)/x^3 = 1/6 + x/24 + x²/120 + ...: at the first terms its value is known
  // before its slope is.
  EXPECT_EQ(Report("(exp(x)-1-x-x^2/2)/x^3", -1, 1, 0),
            Lines("(exp(x)-1-x-x^2/2)/x^3", 0, 1.0L / 6, 1.0L / 24, 1.0L / 60));
  // The same curve below 0 and its first terms above it: the side below needs more terms
  // than the one above before its second derivative is known; the circle waits for them.
  const std::string joined =
      "(x-abs(x))/(2*x)*(exp(x)-1-x-x^2/2)/x^3+(x+abs(x))/(2*x)*(1/6+x/24+x^2/120)";
  EXPECT_EQ(Report(joined, -1, 1, 0), Lines(joined, 0, 1.0L / 6, 1.0L / 24, 1.0L / 60));
  // Four terms cancel before the first that counts: 1/24 + x/120 + x²/720 + ... at 0.
  EXPECT_EQ(Report("(exp(x)-1-x-x^2/2-x^3/6)/x^4", -1, 1, 0),
            Lines("(exp(x)-1-x-x^2/2-x^3/6)/x^4", 0, 1.0L / 24, 1.0L / 120, 1.0L / 360));
}

// Vertical tangents read "∞" at the end of the domain, inside or outside the sampled range.
TEST_F(PositionExpansion, VerticalTangentsAtTheDomainsEdge) {
  for (const float hi : {1.9f, 2.0f})
    EXPECT_EQ(Report("sqr(4-x^2)", -hi, hi, 2), Vertical("sqr(4-x^2)", 2, 0));
  EXPECT_EQ(Report("sqr(abs(x))", 0.5f, 1, 0), Vertical("sqr(abs(x))", 0, 0));
  EXPECT_EQ(Report("sqr(x-1)", 1.001f, 5, 1), Vertical("sqr(x-1)", 1, 0));
  // A cusp whose sides both rise vertically: x^(2/3) as ((x^2)^(1/3)).
  EXPECT_EQ(Report("(x^2)^(1/3)", -1, 1, 0), Vertical("(x^2)^(1/3)", 0, 0));
}

// Poles, jumps and corners get no lines.
TEST_F(PositionExpansion, PolesJumpsAndCornersGetNoLines) {
  const std::string empty = E + "  切线：" + E + E + "  法线：" + E + E + "    曲率圆：" + E;
  // sqr(abs(x)+x) is flat below 0 and rises vertically above it: no one tangent either.
  for (const char* y : {"1/x^2", "abs(x)/x", "abs(x)", "int(x)+x", "sqr(abs(x)+x)"})
    EXPECT_EQ(Report(y, -1, 1, 0), "函数 y=" + std::string(y) + empty) << y;
  // 0 below 0 and x² above: one point and one tangent, but the sides' second derivatives (0
  // and 2) differ, so there is no curvature circle.
  const std::string halfParabola = Report("(x*abs(x)+x^2)/2", -1, 1, 0);
  const std::string lines = Lines("(x*abs(x)+x^2)/2", 0, 0, 0, 2);
  EXPECT_EQ(halfParabola, lines.substr(0, lines.find("    曲率圆：")) + "    曲率圆：" + E);
}

// Seven correct digits where double precision cannot give them.
TEST_F(PositionExpansion, SevenDigitsBeyondDouble) {
  // sin(x)/x at 0.001: radius 3(1 + 7x²/15 + ...) = 3.0000014, not "3".
  const std::string text = Report("sin(x)/x", -1, 1, 0.001f);
  const Real x = 0.001f;
  const Real f1 = -x / 3 + x * x * x / 30 - std::pow(x, 5) / 840;
  const Real f2 = -1.0L / 3 + x * x / 10 - std::pow(x, 4) / 168;
  const Real radius = std::pow(1 + f1 * f1, 1.5L) / std::fabs(f2);
  EXPECT_EQ(F(radius), "3.000001");
  EXPECT_NE(text.find("        曲率圆的半径： 3.000001" + E), std::string::npos) << text;
  // sin(x)+cos(x) at the float nearest pi/4: the slope is -sqrt(2) sin(p - pi/4), about
  // -3.09e-8, and the normal's 3.23534e7 needs all its seven digits.
  const Real p = 0.785398185253143310546875L;  // float(pi/4)
  const Real slope = -std::sqrt(2.0L) * std::sin(p - 0.7853981633974483096156608458198757L);
  const std::string t2 = Report("sin(x)+cos(x)", -1, 2, float(p));
  EXPECT_NE(t2.find("      斜率： " + F(-1 / slope) + E), std::string::npos) << t2;
  EXPECT_EQ(F(-1 / slope).size(), std::string("3.235343E+07").size()) << F(-1 / slope);
  // exp(x)-1-x-x^2/2 at 0.000001: its value x^3/6 + ... (1.7E-19) lies within the rounding of
  // exp at 64 bits, so are the digits of its slope x^2/2 + ...: only a higher precision fixes them.
  const Real u = 0.000001f;
  const Real y = u * u * u / 6 + u * u * u * u / 24 + std::pow(u, 5) / 120;
  const Real m = u * u / 2 + u * u * u / 6 + u * u * u * u / 24;
  const Real c = u + u * u / 2 + u * u * u / 6;
  EXPECT_EQ(Report("exp(x)-1-x-x^2/2", -1, 1, float(u)), Lines("exp(x)-1-x-x^2/2", u, y, m, c));
}
