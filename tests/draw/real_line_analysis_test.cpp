// The report on the real line, through the drawing: every number it prints is the true one
// (from a closed form, computed here in long double) correctly rounded to the seven digits
// shown, at every count of segments, far from 0 as near it, with no allowance for the
// drawing's float samples.
#include <gtest/gtest.h>

#include <algorithm>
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
#include "support/analysed_function.h"
#include "support/plane_drawing_test.h"
#include "support/report_lines.h"

using namespace curvanta;

namespace {

using Real = long double;
const Real kPi = 3.141592653589793238462643383279502884L;
const std::string E = "\r\n";

// A true number as the report must print it.
std::string T(Real v) { return FormatSevenDigits(double(v)); }

std::string At(Real x, Real y) { return "x=" + T(x) + ", y=" + T(y); }

class RealLineAnalysis : public PlaneDrawingTest {
 protected:
  std::string Report(GraphItem& item) {
    EXPECT_TRUE(item.GetPoints());
    RecordingGl gl;
    ScopedGl guard(&gl);
    report.sink.text.clear();
    DrawGraphItem(item, 0);
    EXPECT_TRUE(messages.recorder.messages.empty())
        << (messages.recorder.messages.empty() ? "" : messages.recorder.messages[0].text);
    messages.recorder.messages.clear();
    return report.sink.text;
  }

  ScopedMessageRecorder messages;
  ScopedStringReport report;
};

struct Turns {
  const char* y;
  float lo, hi;
  std::vector<std::string> maxima, minima, inflections;
};

// Turns at 50, 200 and 10,000 segments, where the closed forms put them.
TEST_F(RealLineAnalysis, TurningPointsAreTheTruthCorrectlyRounded) {
  std::vector<Turns> rows = {
      {"x*log(x)", 0.1f, 3, {}, {At(1 / std::exp(1.0L), -1 / std::exp(1.0L))}, {}},
      {"x^3-3*x", -3, 3, {At(-1, 2)}, {At(1, -2)}, {At(0, 0)}},
      // Far from 0: the floats there are 6e-5 apart, a quarter of a segment at 10,000.
      {"(x+1000)^3-3*(x+1000)", -1003, -997, {At(-1001, 2)}, {At(-999, -2)}, {At(-1000, 0)}},
      // Flat turns whose derivative keeps a plain sign while the function barely changes.
      {"x^16", -0.01f, 0.01f, {}, {At(0, 0)}, {}},
      {"(x-1)^16+2", 0, 2, {}, {At(1, 2)}, {}},
  };
  // -cos(4x): its 7 turns on [-1003.86, -1001.17], at k pi/4 and pi/8 + k pi/4.
  Turns cosine{"-cos(4*x)", -1003.86f, -1001.17f, {}, {}, {}};
  for (int k = -1279; k <= -1274; ++k) {
    const Real x = k * kPi / 4;
    if (x >= -1003.86L && x <= -1001.17L) (k % 2 == 0 ? cosine.minima : cosine.maxima).push_back(At(x, k % 2 == 0 ? -1 : 1));
    const Real xi = kPi / 8 + k * kPi / 4;
    if (xi >= -1003.86L && xi <= -1001.17L) cosine.inflections.push_back(At(xi, 0));
  }
  ASSERT_EQ(cosine.maxima.size() + cosine.minima.size() + cosine.inflections.size(), 7u);
  rows.push_back(cosine);
  // -sin(1.5x)+0.5 on [-300.9, -294.5]: inflections at k pi/1.5 (y 0.5), a maximum 1.5 where
  // sin(1.5x) = -1 and a minimum -0.5 where it is 1.
  Turns sine{"-sin(1.5*x)+0.5", -300.9f, -294.5f, {}, {}, {}};
  for (int k = -144; k <= -140; ++k) {
    const Real xi = k * kPi / 1.5L, xe = (kPi / 2 + k * kPi) / 1.5L;
    if (xe >= -300.9L && xe <= -294.5L) (k % 2 == 0 ? sine.minima : sine.maxima).push_back(At(xe, k % 2 == 0 ? -0.5L : 1.5L));
    if (xi >= -300.9L && xi <= -294.5L) sine.inflections.push_back(At(xi, 0.5L));
  }
  rows.push_back(sine);
  for (const Turns& r : rows) {
    for (const int32_t segments : {50, 200, 10000}) {
      SCOPED_TRACE(std::string(r.y) + " at " + std::to_string(segments) + " segments");
      auto item = TurningPointsFunction(r.y, r.lo, r.hi, segments);
      const std::string text = Report(*item);
      EXPECT_EQ(TextsAfter(text, "极大值： "), r.maxima) << text;
      EXPECT_EQ(TextsAfter(text, "极小值： "), r.minima) << text;
      EXPECT_EQ(TextsAfter(text, "拐点： "), r.inflections) << text;
      EXPECT_EQ(text.find("无法判定"), std::string::npos) << text;
    }
  }
}

// A turn at a hole whose derivative is rounding noise over a wide stretch does not depend on
// the count of segments: the stretch, not the samples, places it.
TEST_F(RealLineAnalysis, TurnsAtHolesDoNotDependOnTheSegments) {
  for (const int32_t segments : {50, 200, 1000, 9999, 10000}) {
    SCOPED_TRACE(segments);
    auto hump = TurningPointsFunction("(cos(x)-1)^2/x^4", -1, 1, segments);
    const std::string humpText = Report(*hump);
    EXPECT_EQ(TextsAfter(humpText, "极大值： "), std::vector<std::string>{At(0, 0.25L)}) << humpText;
    auto odd = TurningPointsFunction("(1-cos(x))/x", -10, 10, segments);
    const std::vector<std::string> inflections = TextsAfter(Report(*odd), "拐点： ");
    EXPECT_NE(std::find(inflections.begin(), inflections.end(), At(0, 0)), inflections.end());
    // A hole's value 1.5e-9 below where its seventh digit rounds up, and the nearest float
    // above it: the value the sides close on is printed as the double it is.
    auto scaled = TurningPointsFunction("0.2345678485*sin(x)/x", -1, 1, segments);
    const std::string scaledText = Report(*scaled);
    EXPECT_EQ(TextsAfter(scaledText, "极大值： "), std::vector<std::string>{At(0, 0.2345678485L)}) << scaledText;
  }
}

// The semicircle's last sample is its range's end, not a float step past it: no square root's
// message, and its maximum at every count of segments.
TEST_F(RealLineAnalysis, SemicirclesAtEveryCountOfSegments) {
  std::vector<int32_t> counts;
  for (int32_t n = 50; n <= 400; ++n) counts.push_back(n);
  for (int32_t n = 401; n <= 10000; n += 97) counts.push_back(n);
  for (const int32_t n : {500, 1000, 2000, 4000, 9999, 10000}) counts.push_back(n);
  for (const int r : {1, 2, 3}) {
    const std::string y = "sqr(" + std::to_string(r * r) + "-x^2)";
    for (const int32_t n : counts) {
      SCOPED_TRACE(y + " at " + std::to_string(n));
      auto item = TurningPointsFunction(y, float(-r), float(r), n);
      item->ShowGuai = false;
      const std::string text = Report(*item);
      ASSERT_EQ(TextsAfter(text, "极大值： "), std::vector<std::string>{At(0, r)}) << text;
    }
  }
}

// A tangent, a normal and a curvature circle at `p` of y = `y` drawn over [lo, hi].
std::shared_ptr<GraphItem> Positions(const std::string& y, float lo, float hi, float p,
                                     int32_t segments) {
  auto item = GraphItem::Init(1, "", GraphKind::Function2D, CoordKind::Plane, "0", "x", y, 1,
                              segments, 0, 1, lo, hi, 4, 0, 0, 255, 2, 4, 2, 2, false, false, false,
                              0);
  item->FunForm = FormKind::Explicit;
  item->Show2DCurve = item->ShowQie = item->ShowNml = item->ShowCurv = true;
  item->QieNum = item->NmlNum = item->CurvNum = 1;
  item->SetQieX(1, p);
  item->SetNmlX(1, p);
  item->SetCurvX(1, p);
  return item;
}

// The report of the three at a point (x, y) with slope m and second derivative c, from the
// closed forms: the normal's slope -1/m (or -1E+07 where m is 0), the curvature
// |c| / (1 + m^2)^1.5 (c 0 counts as 0.0001), its radius and centre.
std::string Expected(const std::string& y, Real x, Real f, Real m, Real c) {
  const std::string normal = m == 0 ? "-1E+07" : T(-1 / m);
  if (c == 0) c = 0.0001L;
  const Real q = 1 + m * m;
  return "函数 y=" + y + E + "  切线：" + E + "    切点： " + At(x, f) + E + "      斜率： " + T(m) +
         E + E + "  法线：" + E + "    位置： " + At(x, f) + E + "      斜率： " + normal + E + E +
         "    曲率圆：" + E + "      位置： " + At(x, f) + E + "        曲率： " +
         T(std::fabs(c) / std::pow(q, 1.5L)) + E + "        曲率圆的半径： " +
         T(std::pow(q, 1.5L) / std::fabs(c)) + E + "        曲率圆的圆心： " +
         At(x - m * q / c, f + q / c) + E;
}

// Every position where the function is defined gets its lines, each number the truth at the
// position as stored (a float), correctly rounded: far from 0, near 0, steep, and on an
// identity that is 0 in exact arithmetic.
TEST_F(RealLineAnalysis, TangentsNormalsAndCirclesAtThePositionAsStored) {
  struct Case {
    const char* y;
    float lo, hi, at;
    Real (*f)(Real), (*d1)(Real), (*d2)(Real);
  };
  const Case cases[] = {
      {"exp(-x^2)", -3, 3, 1, [](Real x) { return std::exp(-x * x); },
       [](Real x) { return -2 * x * std::exp(-x * x); },
       [](Real x) { return (4 * x * x - 2) * std::exp(-x * x); }},
      {"exp(x)", 0, 11, 10, [](Real x) { return std::exp(x); }, [](Real x) { return std::exp(x); },
       [](Real x) { return std::exp(x); }},
      {"x^3-3*x", -3, 3, 2, [](Real x) { return x * x * x - 3 * x; },
       [](Real x) { return 3 * x * x - 3; }, [](Real x) { return 6 * x; }},
      {"sin(x)", -1001, 1001, 1000.3f, [](Real x) { return std::sin(x); },
       [](Real x) { return std::cos(x); }, [](Real x) { return -std::sin(x); }},
      {"log(x)", 0.0000001f, 1, 0.000001f, [](Real x) { return std::log(x); },
       [](Real x) { return 1 / x; }, [](Real x) { return -1 / (x * x); }},
      {"1/x", 0.0000001f, 1, 0.000001f, [](Real x) { return 1 / x; },
       [](Real x) { return -1 / (x * x); }, [](Real x) { return 2 / (x * x * x); }},
      {"sqr(x)", 0, 1, 0.000001f, [](Real x) { return std::sqrt(x); },
       [](Real x) { return 1 / (2 * std::sqrt(x)); },
       [](Real x) { return -1 / (4 * x * std::sqrt(x)); }},
      {"sin(2*x)-2*sin(x)*cos(x)", -5, 5, 1, [](Real) { return 0.0L; }, [](Real) { return 0.0L; },
       [](Real) { return 0.0L; }},
  };
  for (const Case& c : cases) {
    for (const int32_t segments : {50, 200, 10000}) {
      SCOPED_TRACE(std::string(c.y) + " at " + std::to_string(segments) + " segments");
      auto item = Positions(c.y, c.lo, c.hi, c.at, segments);
      const Real x = c.at;
      EXPECT_EQ(Report(*item), Expected(c.y, x, c.f(x), c.d1(x), c.d2(x)));
    }
  }
}

// Numbers closer to a half of their seventh digit than doubles resolve: y = 0.12345675 +- 10^-25
// rounds to 0.1234568 above the half and 0.1234567 below it. Its bounds in doubles hold the
// half at every precision, the ball from 128 bits on does not. At a position the slope
// (10^-25) is settled at once and y still has to be; a minimum's y the same.
TEST_F(RealLineAnalysis, DigitsBesideAHalfThatDoublesCannotPart) {
  for (const auto& [p, y] : {std::pair{1.0f, "0.1234568"}, {-1.0f, "0.1234567"}}) {
    SCOPED_TRACE(p);
    auto item = Positions("0.12345675+x/10^25", -2, 2, p, 50);
    const std::string text = Report(*item);
    EXPECT_NE(text.find("切点： x=" + T(p) + ", y=" + y + E + "      斜率： 1E-25" + E), std::string::npos) << text;
  }
  for (const auto& [f, y] : {std::pair{"(x-1)^2+0.12345675+1/10^25", "0.1234568"},
                             {"(x-1)^2+0.12345675-1/10^25", "0.1234567"}}) {
    SCOPED_TRACE(f);
    auto item = TurningPointsFunction(f, 0, 3, 50);
    EXPECT_EQ(TextsAfter(Report(*item), "极小值： "), std::vector<std::string>{"x=1, y=" + std::string(y)});
  }
}

}  // namespace
