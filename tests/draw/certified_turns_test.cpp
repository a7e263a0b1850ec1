// Maxima, minima and inflection points decided in ball arithmetic, through the drawing: cusps,
// corners, zeros of higher order and turns far from 0 are listed at every count of segments
// whose samples bracket them alone, each number the closed form correctly rounded.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "common/message_service.h"
#include "common/number_text.h"
#include "common/recording_gl.h"
#include "draw/graph_draw.h"
#include "draw/report_sink.h"
#include "graph/coordinate_mapping.h"
#include "graph/graph_item.h"
#include "support/analysed_function.h"
#include "support/plane_drawing_test.h"
#include "support/report_lines.h"

using namespace curvanta;

namespace {

using Real = long double;
const Real kPi = 3.141592653589793238462643383279502884L;

std::string At(Real x, Real y) {
  return "x=" + FormatSevenDigits(double(x)) + ", y=" + FormatSevenDigits(double(y));
}

struct Turn {
  Real x, y;
};

// A curve, its true turns, and every point where its first or second derivative changes sign
// (the turns, and poles or other breaks that are no turns).
struct Curve {
  const char* y;
  float lo, hi;
  std::vector<Turn> maxima, minima, inflections;
  std::vector<Real> firstChanges, secondChanges;
};

class CertifiedTurns : public PlaneDrawingTest {
 protected:
  std::string Report(const Curve& c, int32_t segments) {
    auto item = TurningPointsFunction(c.y, c.lo, c.hi, segments);
    EXPECT_TRUE(item->GetPoints());
    RecordingGl gl;
    ScopedGl guard(&gl);
    report.sink.text.clear();
    DrawGraphItem(*item, 0);
    return report.sink.text;
  }

  // The turns among `turns` that the samples bracket alone: no other change of the
  // derivative's sign lies between the samples on either side of it.
  static std::vector<std::string> Alone(const std::vector<Turn>& turns, const std::vector<Real>& changes,
                                        const std::vector<Real>& samples) {
    std::vector<std::string> out;
    for (const Turn& t : turns) {
      const auto above = std::upper_bound(samples.begin(), samples.end(), t.x);
      if (above == samples.begin() || above == samples.end()) continue;
      Real a = *(above - 1), b = *above;
      if (a == t.x) {  // on a sample: its neighbours bracket it
        if (above - 1 == samples.begin()) continue;
        a = *(above - 2);
      }
      const bool alone = std::none_of(changes.begin(), changes.end(),
                                      [&](Real c) { return c != t.x && c >= a && c <= b; });
      if (alone) out.push_back(At(t.x, t.y));
    }
    return out;
  }

  static std::vector<std::string> All(const std::vector<Turn>& turns) {
    std::vector<std::string> out;
    for (const Turn& t : turns) out.push_back(At(t.x, t.y));
    return out;
  }

  // Every listed turn is true and listed once, and every turn bracketed alone is listed.
  void Check(const Curve& c, int32_t segments) {
    SCOPED_TRACE(std::string(c.y) + " at " + std::to_string(segments) + " segments");
    const std::string text = Report(c, segments);
    std::vector<Real> samples;
    const SampleSpacing spacing(c.lo, c.hi, segments);
    for (int32_t j = 0; j <= segments; ++j) samples.push_back(spacing.At(j));
    const struct {
      const char* lead;
      const std::vector<Turn>& turns;
      const std::vector<Real>& changes;
    } kinds[] = {{"极大值： ", c.maxima, c.firstChanges},
                 {"极小值： ", c.minima, c.firstChanges},
                 {"拐点： ", c.inflections, c.secondChanges}};
    for (const auto& kind : kinds) {
      const std::vector<std::string> listed = TextsAfter(text, kind.lead);
      const std::vector<std::string> truth = All(kind.turns);
      std::vector<std::string> unique = listed;
      std::sort(unique.begin(), unique.end());
      EXPECT_EQ(std::unique(unique.begin(), unique.end()), unique.end()) << kind.lead << "listed twice\n" << text;
      for (const std::string& l : listed)
        EXPECT_NE(std::find(truth.begin(), truth.end(), l), truth.end()) << kind.lead << l << "\n" << text;
      for (const std::string& a : Alone(kind.turns, kind.changes, samples))
        EXPECT_NE(std::find(listed.begin(), listed.end(), a), listed.end()) << kind.lead << a << "\n" << text;
    }
    EXPECT_EQ(text.find("无法判定"), std::string::npos) << text;
    EXPECT_TRUE(messages.recorder.messages.empty());
    messages.recorder.messages.clear();
  }

  ScopedMessageRecorder messages;
  ScopedStringReport report;
};

std::vector<Curve> HardCurves() {
  const Real r3 = std::sqrt(3.0L), cbrt4 = std::cbrt(4.0L), h = std::sqrt(0.5L);
  return {
      // (x²-1)^(2/3): cusp minima at ±1, a maximum at 0, inflections at ±√3 (f'' is
      // (4/3)(x²-1)^(-4/3)(x²/3 - 1)).
      {"((x^2-1)^2)^(1/3)", -2.2f, 2.1f, {{0, 1}}, {{-1, 0}, {1, 0}}, {{-r3, cbrt4}, {r3, cbrt4}},
       {-1, 0, 1}, {-r3, r3}},
      // f' = (2cos x + 1)/(2 + cos x)², f'' = -2 sin x (1 - cos x)/(2 + cos x)³: a triple zero at
      // 0 and 2π.
      {"sin(x)/(2+cos(x))", -1, 7, {{2 * kPi / 3, 1 / r3}}, {{4 * kPi / 3, -1 / r3}},
       {{0, 0}, {kPi, 0}, {2 * kPi, 0}}, {2 * kPi / 3, 4 * kPi / 3}, {0, kPi, 2 * kPi}},
      // Far from 0, a few floats per segment.
      {"-70.08*(x+1011.05)^2", -1011.118f, -1010.888f, {{-1011.05L, 0}}, {}, {}, {-1011.05L}, {}},
      // Corners: minima at ±√0.5, where f'' jumps from 2 to -2 (inflections there), and a
      // maximum at 0.
      {"abs(x^2-0.5)", -1, 1, {{0, 0.5L}}, {{-h, 0}, {h, 0}}, {{-h, 0}, {h, 0}}, {-h, 0, h}, {-h, h}},
      // A hole at a turn that is mostly no sample: its maximum (0, 1) is met at 0 exactly.
      {"sin(x)/x", -1.1f, 2, {{0, 1}}, {}, {}, {0}, {}},
      // A corner met at a sample at some counts: listed once, from the sample's own sides.
      {"abs(x)", -1, 1, {}, {{0, 0}}, {}, {0}, {}},
      // A cusp where f' runs off to -inf below and +inf above: a minimum, never a maximum.
      {"sqr(abs(x))", -1, 1, {}, {{0, 0}}, {}, {0}, {0}},
      // A flat bottom whose middle is not the simplest number in it: the turn at the middle of
      // [-0.5, 1].
      {"abs(x-1)+abs(x+0.5)", -3, 2.5f, {}, {{0.25L, 1.5L}}, {}, {-0.5L, 1}, {-0.5L, 1}},
      // f' is -1, +1, 0, +1 from the left (and its mirror image): the flat stretch lies
      // between like signs and is no turn; the corner at -2 (2) is the minimum.
      {"abs(x+2)-0.5*abs(x+1)+0.5*abs(x-1)", -2.2f, 9, {}, {{-2, 1}}, {}, {-2, -1, 1}, {-2, -1, 1}},
      // ... where the bisection toward the stretch meets the minimum's own corner first.
      {"abs(x+2)-0.5*abs(x+1)+0.5*abs(x-1)", -3.3f, 4.1f, {}, {{-2, 1}}, {}, {-2, -1, 1}, {-2, -1, 1}},
      {"abs(x-2)-0.5*abs(x-1)+0.5*abs(x+1)", -9, 2.2f, {}, {{2, 1}}, {}, {-1, 1, 2}, {-1, 1, 2}},
      // The same with corners off the simplest numbers: the other sign is met at a point where
      // f' has a value.
      {"abs(x+2.1)-0.5*abs(x+1.3)+0.5*abs(x-0.7)", -2.4f, 9, {}, {{-2.1L, 1}}, {}, {-2.1L, -1.3L, 0.7L},
       {-2.1L, -1.3L, 0.7L}},
  };
}

}  // namespace

TEST_F(CertifiedTurns, EveryCountOfSegmentsFrom3To400) {
  for (const Curve& c : HardCurves())
    for (int32_t segments = 3; segments <= 400; ++segments) Check(c, segments);
}

TEST_F(CertifiedTurns, ManySegments) {
  for (const Curve& c : HardCurves())
    for (const int32_t segments : {1000, 2000, 4000, 8000, 9999, 10000}) Check(c, segments);
}

// The whole lists at 10,000 segments, where every turn is bracketed alone.
TEST_F(CertifiedTurns, TheWholeListsAtTenThousand) {
  for (const Curve& c : HardCurves()) {
    SCOPED_TRACE(c.y);
    const std::string text = Report(c, 10000);
    EXPECT_EQ(TextsAfter(text, "极大值： "), All(c.maxima)) << text;
    EXPECT_EQ(TextsAfter(text, "极小值： "), All(c.minima)) << text;
    EXPECT_EQ(TextsAfter(text, "拐点： "), All(c.inflections)) << text;
  }
}
