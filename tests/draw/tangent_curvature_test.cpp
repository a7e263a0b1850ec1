// Tangents, normals and curvature circles through the drawing and the report, by the same
// rules as the turning points: a vertical tangent reads "∞" and "0" and has no circle, a hole
// takes the values its sides close on, a second derivative within its noise of 0 is 0 (the
// specified circle for a zero second derivative follows), and slopes, curvatures and centres
// are combined in double precision, checked against closed forms.
#include <gtest/gtest.h>

#include <cmath>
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

using namespace curvanta;

namespace {

const std::string E = "\r\n";

class TangentCurvatureTest : public PlaneDrawingTest {
 protected:
  // The report of y = `y` drawn over [lo, hi] with a tangent, a normal and a curvature circle
  // at each of `positions`; `lines` gets the number of GL_LINES pieces drawn.
  std::string Report(const std::string& y, float lo, float hi, std::vector<float> positions,
                     int32_t form = FormKind::Explicit, int32_t coord = CoordKind::Plane,
                     const std::string& x = "x") {
    auto item = GraphItem::Init(1, "", GraphKind::Function2D, coord, "0", x, y, 1, 200, 0, 1,
                                lo, hi, 4, 0, 0, 255, 2, 4, 2, 2, false, false, false, 0);
    item->FunForm = form;
    item->ShowQie = item->ShowNml = item->ShowCurv = true;
    const int32_t n = static_cast<int32_t>(positions.size());
    item->QieNum = item->NmlNum = item->CurvNum = n;
    for (int32_t k = 1; k <= n; ++k) {
      item->SetQieX(k, positions[k - 1]);
      item->SetNmlX(k, positions[k - 1]);
      item->SetCurvX(k, positions[k - 1]);
    }
    EXPECT_TRUE(item->GetPoints());
    RecordingGl gl;
    ScopedGl guard(&gl);
    DrawGraphItem(*item, 0);
    lines = 0;
    for (const GlPrimitive& p : gl.Primitives()) lines += p.mode == GL_LINES ? 1 : 0;
    EXPECT_TRUE(messages.recorder.messages.empty())
        << (messages.recorder.messages.empty() ? "" : messages.recorder.messages[0].text);
    return report.text();
  }

  int lines = 0;
  ScopedMessageRecorder messages;
  ScopedStringReport report;
};

// The report's text of a number: the true value, computed here in double from its closed
// form, correctly rounded to seven digits.
std::string F(double v) { return FormatSevenDigits(v); }

std::string Circle(double x, double y, double k, double radius, double cx, double cy) {
  return "      位置： x=" + F(x) + ", y=" + F(y) + E + "        曲率： " + F(k) + E +
         "        曲率圆的半径： " + F(radius) + E + "        曲率圆的圆心： x=" + F(cx) +
         ", y=" + F(cy) + E;
}

std::string Point(const char* lead, double x, double y, const std::string& slope) {
  return std::string(lead) + F(x) + ", y=" + F(y) + E + "      斜率： " + slope + E;
}

// y = sqr(x-1) at 1: the slope runs off; the derivative's own 1/0, divided by 0.00001, made
// it 50000 with a circle of radius 50000.
TEST_F(TangentCurvatureTest, AVerticalTangentReadsInfinityAndHasNoCircle) {
  const std::string text = Report("sqr(x-1)", 1, 3, {1});
  EXPECT_EQ(text, "函数 y=sqr(x-1)" + E + "  切线：" + E + Point("    切点： x=", 1, 0, "∞") + E +
                      "  法线：" + E + Point("    位置： x=", 1, 0, "0") + E + "    曲率圆：" + E);
  EXPECT_EQ(lines, 2);  // the tangent and the normal; no circle
}

// y = exp(-x^2) at -10 and 10: the slope 20 e^-100 is a float, but the normal's, -1 over it,
// lies beyond the float range: the normal is vertical to the last digit and reads "∞".
TEST_F(TangentCurvatureTest, ANormalSteeperThanAnyFloatReadsInfinity) {
  const std::string text = Report("exp(-x^2)", -40, 40, {-10, 10});
  const std::string normals = text.substr(text.find("  法线："), text.find("    曲率圆：") - text.find("  法线："));
  EXPECT_EQ(normals.find("Inf"), std::string::npos) << text;
  size_t count = 0;
  for (size_t at = normals.find("斜率： ∞"); at != std::string::npos; at = normals.find("斜率： ∞", at + 1)) ++count;
  EXPECT_EQ(count, 2u) << text;
}

// y = sin(2x)/x at 0, where 0/0 divides by 0.00001 and gives 0: the sides close on y = 2,
// slope 0, y'' = -8/3, so the curvature is 8/3, the radius 3/8 and the centre (0, 2 - 3/8).
TEST_F(TangentCurvatureTest, AHoleTakesTheValuesItsSidesCloseOn) {
  const std::string text = Report("sin(2*x)/x", -5, 5, {0});
  EXPECT_EQ(text, "函数 y=sin(2*x)/x" + E + "  切线：" + E + Point("    切点： x=", 0, 2, "0") + E +
                      "  法线：" + E + Point("    位置： x=", 0, 2, "-1E+07") + E + "    曲率圆：" +
                      E + Circle(0, 2, 8.0 / 3, 0.375, 0, 1.625));
}

// Where the second derivative is zero in exact arithmetic (the line sqr(x)^2, whose second
// derivative comes out as rounding noise; x^3 at 0), the specified circle for a zero second
// derivative follows: c = 0.0001, radius (1 + s^2)^1.5 / c, centre (x - s q / c, y + q / c).
TEST_F(TangentCurvatureTest, ASecondDerivativeWithinItsNoiseOfZeroIsZero) {
  const double x = static_cast<float>(1.3);
  const double c = 0.0001, q = 2;  // slope 1
  EXPECT_EQ(Report("sqr(x)^2", 0.5f, 3, {1.3f}),
            "函数 y=sqr(x)^2" + E + "  切线：" + E + Point("    切点： x=", x, x, "1") + E +
                "  法线：" + E + Point("    位置： x=", x, x, "-1") + E + "    曲率圆：" + E +
                Circle(x, x, c / std::pow(q, 1.5), std::pow(q, 1.5) / c, x - q / c, x + q / c));
  const std::string cubic = Report("x^3", -2, 2, {0});
  EXPECT_NE(cubic.find(Circle(0, 0, 0.0001, 10000, 0, 10000)), std::string::npos) << cubic;
  EXPECT_NE(cubic.find(Point("    切点： x=", 0, 0, "0")), std::string::npos) << cubic;
}

// Circles of radius r about the origin: the curvature 1/r, the radius r and the centre
// (0, 0), which the values rounded to single before they were combined printed as
// (-8.331028E-09, -3.258197E-09) for sqr(9-x^2) at 2.
TEST_F(TangentCurvatureTest, CirclesAboutTheOrigin) {
  struct Case {
    const char* y;
    double r;
    std::vector<float> at;
  };
  const Case cases[] = {{"sqr(4-x^2)", 2, {-1.5f, -0.5f, 0, 1, 1.9f}},
                        {"sqr(9-x^2)", 3, {-2.5f, 2, 0.3f}}};
  for (const Case& c : cases) {
    const std::string text = Report(c.y, static_cast<float>(-c.r), static_cast<float>(c.r), c.at);
    for (const float p : c.at) {
      SCOPED_TRACE(std::string(c.y) + " at " + F(p));
      const double y = std::sqrt(c.r * c.r - double(p) * double(p));
      EXPECT_NE(text.find(Circle(p, y, 1 / c.r, c.r, 0, 0)), std::string::npos) << text;
      EXPECT_NE(text.find(Point("    切点： x=", p, y, F(-double(p) / y))), std::string::npos)
          << text;
    }
  }
}

// A parametric vertical line whose x(u) = sqr(u^2+1)^2-u^2 is 1 in exact arithmetic: its
// derivative comes out as rounding noise, which is no slope: the tangent reads "∞" and the
// normal "0" wherever it is taken, and no curvature circle is drawn.
TEST_F(TangentCurvatureTest, ADirectionWhoseXIsNoiseIsVertical) {
  const std::string text = Report("u", -1, 1, {0.1f, 0.3f, 0.7f}, FormKind::Parametric,
                                  CoordKind::Plane, "sqr(u^2+1)^2-u^2");
  EXPECT_EQ(text, "函数 y=u" + E + "  切线：" + E + "      斜率： ∞" + E + "      斜率： ∞" + E +
                      "      斜率： ∞" + E + E + "  法线：" + E + "      斜率： 0" + E +
                      "      斜率： 0" + E + "      斜率： 0" + E + E + "    曲率圆：" + E);
  EXPECT_EQ(lines, 6);
}

// The cardioid r = 1 + cos(a): the slope of the direction (r' cos a - r sin a, r' sin a +
// r cos a) with r' = -sin a, combined in double from the engine's double values.
TEST_F(TangentCurvatureTest, PolarSlopesInDouble) {
  const std::vector<float> at = {0.3f, 1, 2.2f, 4};
  const std::string text =
      Report("1+cos(a)", 0, 6.2831853f, at, FormKind::Explicit, CoordKind::Polar, "a");
  for (const float p : at) {
    const double a = p, r = 1 + std::cos(a), dr = -std::sin(a);
    const double slope = (dr * std::sin(a) + r * std::cos(a)) / (dr * std::cos(a) - r * std::sin(a));
    EXPECT_NE(text.find("    切点： a=" + F(a) + ", r=" + F(r) + E + "      斜率： " + F(slope)),
              std::string::npos)
        << a << "\n" << text;
  }
}

}  // namespace
