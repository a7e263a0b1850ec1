// Maxima, minima and inflection points through the drawing and the report, at 200 and 10,000
// segments, where single precision meets exact mathematics: rounding noise in a derivative
// that is zero in exact arithmetic is no turn, a removable hole is reported at the value its
// sides close on, a flat bottom is listed once, and a coordinate that is 0 to the digits the
// computation stands behind prints as 0.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <initializer_list>
#include <vector>

#include "common/globals.h"
#include "common/message_service.h"
#include "common/recording_gl.h"
#include "draw/graph_draw.h"
#include "draw/report_sink.h"
#include "graph/graph_item.h"
#include "support/analysed_function.h"
#include "support/plane_drawing_test.h"
#include "support/report_lines.h"

using namespace curvanta;

namespace {

struct Row {
  const char* y;
  float lo, hi;
  std::vector<std::string> maxima, minima, inflections;
};

class TurningPointsTest : public PlaneDrawingTest {
 protected:
  // The report of y = `y` sampled over [lo, hi] in `segments` segments, with maxima, minima
  // and inflection points shown.
  std::string Report(const std::string& y, float lo, float hi, int32_t segments) {
    auto item = TurningPointsFunction(y, lo, hi, segments);
    EXPECT_TRUE(item->GetPoints());
    RecordingGl gl;
    ScopedGl guard(&gl);
    DrawGraphItem(*item, 0);
    return report.text();
  }

  // Each row's maxima, minima and inflection points as the report lists them, at each count
  // of segments, and no message.
  void ExpectListed(const std::vector<Row>& rows,
                    std::initializer_list<int32_t> segmentCounts = {200, 10000}) {
    for (const Row& r : rows) {
      for (const int32_t segments : segmentCounts) {
        SCOPED_TRACE(std::string("y=") + r.y + ", " + std::to_string(segments) + " segments");
        messages.recorder.messages.clear();
        const std::string text = Report(r.y, r.lo, r.hi, segments);
        EXPECT_EQ(TextsAfter(text, "极大值： "), r.maxima) << text;
        EXPECT_EQ(TextsAfter(text, "极小值： "), r.minima) << text;
        EXPECT_EQ(TextsAfter(text, "拐点： "), r.inflections) << text;
        EXPECT_TRUE(messages.recorder.messages.empty());
      }
    }
  }

  ScopedMessageRecorder messages;
  ScopedStringReport report;
};

// A derivative that is zero in exact arithmetic (a line, a line with a hole, an identity) or
// of one sign (a convex curve whose second derivative is noise near 0) lists nothing.
TEST_F(TurningPointsTest, RoundingNoiseIsNoTurn) {
  const std::vector<Row> rows = {
      {"(x^2-9)/(x-3)", 0, 5, {}, {}, {}},
      {"(x^2-4)/(x-2)", 0, 5, {}, {}, {}},
      {"sqr(x^2)", 0.5f, 3, {}, {}, {}},
      {"sqr(x)^2", 0.5f, 3, {}, {}, {}},
      {"(exp(x)-1)/x", -2, 2, {}, {}, {}},
      // No bounds on the rounding can be had where sin's operand is too large to locate its
      // turns: the derivative's noise is still invisible beside the function's size.
      {"(x^2-9)/(x-3)+0*sin(10000000000*x)", 0, 5, {}, {}, {}},
  };
  ExpectListed(rows);
  // Identities whose terms cancel to noise that may look smooth over a few samples: the bounds
  // on their derivatives hold 0 everywhere.
  const std::vector<Row> identities = {
      {"sin(3*x)-3*sin(x)+4*sin(x)^3", -0.000001f, 0.000001f, {}, {}, {}},
      {"sinh(x)/cosh(x)-tanh(x)", -100, 100, {}, {}, {}},
      {"exp(log(x))-x", 0.1f, 10, {}, {}, {}},
      // Not an identity: about x^5/120, whose second derivative x-sin(x), about x^3/6, has a
      // sign the bounds fix from about 1e-7 out. Its inflection point at 0 is found; the
      // function's own values there are rounding noise, so its bounds over the stretch give y.
      {"sin(x)-x+x^3/6", -0.000001f, 0.000001f, {}, {}, {"x=0, y=0"}},
  };
  ExpectListed(identities, {200, 9999, 10000});
  ExpectListed({{"tan(x)-sin(x)/cos(x)", -5, 5, {}, {}, {}}}, {9999});
}

// At 200 segments. A removable hole is no break: the turn there is listed once, at its true abscissa and at the
// value its sides close on, where the value at the point (0/0 divides by 0.00001 and gives 0)
// is not it and the derivative fails or is noise beside it. A pole and a jump are no turn.
TEST_F(TurningPointsTest, HolesAtTheValueTheSidesCloseOn) {
  const std::vector<Row> rows = {
      {"sin(2*x)/x", -1, 1, {"x=0, y=2"}, {}, {}},
      // The other turns where tan(2x) = 2x and where the second derivative vanishes, found
      // on the exact derivatives in 40 digits, and y there, both correctly rounded.
      {"sin(2*x)/x", -5, 5, {"x=-3.862626, y=0.2567491", "x=0, y=2", "x=3.862626, y=0.2567491"},
       {"x=-2.246705, y=-0.4344673", "x=2.246705, y=-0.4344673"},
       {"x=-4.60292, y=0.0471859", "x=-2.970185, y=-0.1131714", "x=-1.040788, y=0.8381761",
        "x=1.040788, y=0.8381761", "x=2.970185, y=-0.1131714", "x=4.60292, y=0.0471859"}},
      {"(1-cos(x))/x^2", -3, 3, {"x=0, y=0.5"}, {},
       {"x=-2.606163, y=0.2738554", "x=2.606163, y=0.2738554"}},
      {"sin(x)/x", -1, 1, {"x=0, y=1"}, {}, {}},
      {"x/sin(x)", -1, 1, {}, {"x=0, y=1"}, {}},
      {"tan(x)/x", -1, 1, {}, {"x=0, y=1"}, {}},
      {"x^2+abs(x)/x", -1, 1, {}, {}, {}},
      {"1/x", -2, 2, {}, {}, {}},
      {"1/x^2", -1, 1, {}, {}, {}},
  };
  ExpectListed(rows);
}

// A flat bottom is found from both ends of its run of zeros, each moved to the run's middle:
// the points are merged as they are listed, so it is listed once.
TEST_F(TurningPointsTest, AFlatBottomIsListedOnce) {
  const std::vector<Row> rows = {
      {"abs(x-2)+abs(x+2)", -5, 5, {}, {"x=0, y=4"}, {}},
      {"abs(x-1)+abs(x+1)", -5, 5, {}, {"x=0, y=2"}, {}},
      {"exp(-1/x^2)", -1, 1, {}, {"x=0, y=0"},
       {"x=-0.8164966, y=0.2231302", "x=0.8164966, y=0.2231302"}},  // +-sqrt(2/3)
  };
  ExpectListed(rows, {50, 200, 10000});
}

// Each point where it lies in exact mathematics, printed to the digits the computation stands
// behind: a coordinate within its uncertainty of 0 (cos at its float nearest pi/2 is
// -4.371139E-08, less than its slope times that float's step) prints as 0; a real small value
// (the minimum 1E-08 of 0.00000001+x^2) still prints. The textbook rows, the flat x^6+1, the
// close extrema of x^3-0.0003x, the corner and the poles stay as they were.
TEST_F(TurningPointsTest, PointsWhereTheyLieInExactMathematics) {
  const std::vector<Row> rows = {
      {"cos(x)", 0, 6, {}, {"x=3.141593, y=-1"}, {"x=1.570796, y=0", "x=4.712389, y=0"}},
      // Turns at (k pi - pi/3)/2 and (pi/2 + k pi - pi/3)/2.
      {"2*sin(2*x+3.14159265/3)", 0, 3, {"x=0.2617994, y=2"}, {"x=1.832596, y=-2"},
       {"x=1.047198, y=0", "x=2.617994, y=0"}},
      {"0.00000001+x^2", -1, 1, {}, {"x=0, y=1E-08"}, {}},
      {"sin(x)", -7, 7, {"x=-4.712389, y=1", "x=1.570796, y=1"},
       {"x=-1.570796, y=-1", "x=4.712389, y=-1"},
       {"x=-6.283185, y=0", "x=-3.141593, y=0", "x=0, y=0", "x=3.141593, y=0",
        "x=6.283185, y=0"}},
      {"x^3-3*x", -3, 3, {"x=-1, y=2"}, {"x=1, y=-2"}, {"x=0, y=0"}},
      {"x^6+1", -1, 1, {}, {"x=0, y=1"}, {}},
      {"x^3-0.0003*x", -0.02f, 0.02f, {"x=-0.01, y=2E-06"}, {"x=0.01, y=-2E-06"}, {"x=0, y=0"}},
      {"abs(x)", -1, 1, {}, {"x=0, y=0"}, {}},
      {"tan(x)", -3, 3, {}, {}, {"x=0, y=0"}},
      {"1/(x-0.3)^2", -1, 1, {}, {}, {}},
      {"1/(x-0.3)", -2, 2, {}, {}, {}},
  };
  ExpectListed(rows);
}

}  // namespace
