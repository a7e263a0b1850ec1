// The analysis of extrema and inflection points evaluates the curve and its derivatives only
// within the sampled range, however near its ends a turn lies and however small the range's
// numbers: every position asked for is recorded and checked.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "common/globals.h"
#include "draw/plane_analysis.h"
#include "lambda_functions.h"

using namespace curvanta;
using curvanta::testing_support::ExplicitOptions;
using curvanta::testing_support::LambdaCurve;

namespace {

// A curve that records each position the analysis evaluates, bounds or expands it at.
struct RecordingCurve : LambdaCurve {
  std::vector<double> positions;
  std::optional<double> Evaluate(PlaneFn fn, double p, double second) override {
    positions.push_back(p);
    return LambdaCurve::Evaluate(fn, p, second);
  }
  std::optional<Ball> EvaluateBall(PlaneFn fn, const Ball& at, slong prec) override {
    positions.push_back(at.Lower());
    positions.push_back(at.Upper());
    return LambdaCurve::EvaluateBall(fn, at, prec);
  }
  std::optional<OneSidedSeries> Expand(PlaneFn fn, double p, int side,
                                       const ExpansionSettings& s) override {
    positions.push_back(p);
    return LambdaCurve::Expand(fn, p, side, s);
  }
};

TEST(SampledRange, NothingIsEvaluatedOutsideIt) {
  struct Case {
    const char* name;
    double lo, hi, turn;  // a minimum of (x - turn)^2 (1 + (x - turn)) near an end
    int segments;
  };
  const Case cases[] = {
      {"a turn a fifth of a segment from the low end", 0, 1, 0.02, 10},
      {"a turn a fifth of a segment from the high end", -1, 0, -0.02, 10},
      {"a range from 2.5E-39", 2.5e-39, 1, 0.02, 10},
      {"a range to -2.5E-39", -1, -2.5e-39, -0.02, 10},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    RecordingCurve curve;
    const double t = c.turn;
    curve.yOf = [t](double x) { return (x - t) * (x - t) * (1 + (x - t)); };
    curve.dy = [t](double x) { return 2 * (x - t) + 3 * (x - t) * (x - t); };
    curve.d2y = [t](double x) { return 2 + 6 * (x - t); };
    PlaneAnalysisOptions o = ExplicitOptions(curve, c.lo, c.hi, c.segments);
    o.showMax = o.showMin = o.showGuai = true;
    std::string text;
    ReportBuilder report(text);
    std::vector<PlaneDrawOp> ops;
    RunPlaneAnalysis(o, curve, report, ops);
    EXPECT_NE(text.find("极小值"), std::string::npos) << text;
    const double lo = o.samples.front(), hi = o.samples.back();  // the sampled range
    ASSERT_FALSE(curve.positions.empty());
    for (const double p : curve.positions) {
      ASSERT_TRUE(p >= lo && p <= hi) << p << " outside [" << lo << ", " << hi << "]";
    }
  }
}

}  // namespace
