// How much work the analysis takes where the curve is smooth: isolating a turn about a simple
// zero of the derivative, the points a bracket is split at follow the derivative's values and
// close on the zero in a few evaluations, where halving alone takes one per bit; a position
// of an explicit curve whose text is analytic there is read from the derivatives' texts, with
// no expansions.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "common/globals.h"
#include "common/number_text.h"
#include "draw/item_plane_functions.h"
#include "draw/position_geometry.h"
#include "draw/turning_points.h"
#include "expr/expression_parser.h"
#include "graph/graph_item.h"
#include "support/analysed_function.h"

using namespace curvanta;

namespace {

// The item's texts, counting the derivative's evaluations at single points (the splits).
struct CountingFunctions : PlaneAnalysisFunctions {
  explicit CountingFunctions(PlaneAnalysisFunctions& f) : f(f) {}
  bool PrepareFirst() override { return f.PrepareFirst(); }
  bool PrepareSecond() override { return f.PrepareSecond(); }
  bool RanOutOfWork() const override { return f.RanOutOfWork(); }
  std::optional<double> Evaluate(PlaneFn fn, double p, double second) override {
    return f.Evaluate(fn, p, second);
  }
  std::optional<Ball> EvaluateBall(PlaneFn fn, const Ball& at, slong prec) override {
    if (at.IsExact() && (fn == PlaneFn::D1z || fn == PlaneFn::D2z) &&
        !std::binary_search(samples.begin(), samples.end(), at.Mid()))
      ++points;
    if (!at.IsExact()) ++stretches;
    return f.EvaluateBall(fn, at, prec);
  }
  std::optional<OneSidedSeries> Expand(PlaneFn fn, double p, int side,
                                       const ExpansionSettings& s) override {
    ++expansions;
    return f.Expand(fn, p, side, s);
  }
  std::optional<Ball> AnalyticValue(PlaneFn fn, double p, slong prec) override {
    return f.AnalyticValue(fn, p, prec);
  }
  bool AnalyticAbout(double p) override { return f.AnalyticAbout(p); }
  std::optional<double> ArcLength(double from, double to) override { return f.ArcLength(from, to); }
  PlaneAnalysisFunctions& f;
  std::vector<double> samples;  // ascending
  int points = 0;                // evaluations of the derivative at points between the samples
  int stretches = 0;             // evaluations over stretches of samples
  int expansions = 0;
};

TEST(AnalysisWork, TurnsTakeAFewSplitsEach) {
  ResetGlobals();
  struct Row {
    const char* y;
    PlaneFn derivative;
    double zero;  // one of the turns, in closed form
    int most = 0;  // the most splits in all (0: eight a turn)
  };
  const double kPi = std::acos(-1.0);
  const Row rows[] = {
      {"sin(x)", PlaneFn::D1z, kPi / 2},          {"sin(x)", PlaneFn::D2z, kPi},
      {"exp(x)-3*x", PlaneFn::D1z, std::log(3.0)}, {"x^3-2*x", PlaneFn::D1z, std::sqrt(2.0 / 3)},
      {"atn(x-0.3)+1", PlaneFn::D2z, 0.3},          {"x*sin(x)+x^2/10", PlaneFn::D2z, NAN},
      // a zero of order 9, where the secant closes in slowly: a halving follows each pair of
      // points that did not halve the bracket, so it takes no more than three splits for
      // each of the 20 halvings a bracket of 0.002 needs
      {"(x-0.3)^10+1", PlaneFn::D1z, 0.3, 60},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.y);
    auto item = TurningPointsFunction(row.y, -10, 10, 10000);
    ExpressionEngine evaluator;
    ItemPlaneFunctions texts(*item, evaluator, 0);
    ASSERT_TRUE(texts.PrepareFirst() && texts.PrepareSecond());
    CountingFunctions counting(texts);
    for (int j = 0; j <= 10000; ++j) counting.samples.push_back(-10 + 20.0 * j / 10000);
    const std::vector<TurningPoint> turns = FindTurningPoints(counting, row.derivative, counting.samples);
    ASSERT_FALSE(turns.empty());
    if (!std::isnan(row.zero)) {
      bool found = false;
      for (const TurningPoint& t : turns) found = found || t.x.Text() == FormatSevenDigits(row.zero);
      EXPECT_TRUE(found) << FormatSevenDigits(row.zero);
    }
    // Halving alone takes 12 or more splits a turn here (a bracket of 0.002 halved to the
    // width that fixes seven digits; more where y is 0 at the turn).
    EXPECT_LE(counting.points, row.most ? row.most : 8 * int(turns.size())) << turns.size() << " turns";
  }
}

// y = x sin x + x²/10: its point, slope and second derivative in closed form, each ball holding
// it within a few units of its last place at 64 bits.
TEST(AnalysisWork, AnalyticPositionsOfAnExplicitCurveTakeNoExpansions) {
  ResetGlobals();
  auto item = TurningPointsFunction("x*sin(x)+x^2/10", -10, 10, 200);
  ExpressionEngine evaluator;
  ItemPlaneFunctions texts(*item, evaluator, 0);
  ASSERT_TRUE(texts.PrepareFirst() && texts.PrepareSecond());
  CountingFunctions counting(texts);
  for (const double p : {-7.25, 0.0, 0.3, 4.0}) {
    SCOPED_TRACE(p);
    const std::optional<PositionGeometry> g = GeometryAt(counting, CurveForm::Explicit, p, ExpansionSettings{4, 64}, true);
    ASSERT_TRUE(g && !g->vertical && g->hasSecond);
    const double y = p * std::sin(p) + p * p / 10, slope = std::sin(p) + p * std::cos(p) + p / 5,
                 second = 2 * std::cos(p) - p * std::sin(p) + 0.2;
    for (const auto& [ball, exact] : {std::pair{&g->y, y}, {&g->slope, slope}, {&g->second, second}}) {
      EXPECT_LE(ball->Lower(), exact + 1e-15 * (1 + std::fabs(exact)));
      EXPECT_GE(ball->Upper(), exact - 1e-15 * (1 + std::fabs(exact)));
      EXPECT_LE(ball->Upper() - ball->Lower(), 1e-15 * (1 + std::fabs(exact)));
    }
  }
  EXPECT_EQ(counting.expansions, 0);
}

// The signs at the samples are fixed by the derivative's bounds over stretches of them, halved
// where the bounds hold 0. A stretch whose end samples are known to have different signs holds
// a turn, and its bounds must hold 0: they are not asked, and the half that likely keeps one
// sign is looked at first, so that each halving about a turn asks about one bound, not two
// (halving both took 178 bounds for each derivative here).
TEST(AnalysisWork, StretchesKnownToHoldATurnAreHalvedUnasked) {
  ResetGlobals();
  for (const PlaneFn fn : {PlaneFn::D1z, PlaneFn::D2z}) {
    SCOPED_TRACE(int(fn));
    auto item = TurningPointsFunction("x*sin(x)+x^2/10", -10, 10, 10000);
    ExpressionEngine evaluator;
    ItemPlaneFunctions texts(*item, evaluator, 0);
    ASSERT_TRUE(texts.PrepareFirst() && texts.PrepareSecond());
    CountingFunctions counting(texts);
    for (int j = 0; j <= 10000; ++j) counting.samples.push_back(-10 + 20.0 * j / 10000);
    const std::vector<TurningPoint> turns = FindTurningPoints(counting, fn, counting.samples);
    EXPECT_EQ(turns.size(), fn == PlaneFn::D1z ? 7u : 8u);
    EXPECT_LE(counting.stretches, 140);
  }
}

}  // namespace
