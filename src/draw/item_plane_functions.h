// The texts of a 2D function item that its analysis evaluates (the abscissa, the function,
// their derivatives), parsed once per drawing with the drawing's evaluator and bound to X,
// A or U by the item's form and coordinate system, evaluated within a budget of work.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <utility>

#include <acb.h>

#include "draw/plane_analysis.h"
#include "expr/ball_evaluation.h"
#include "expr/certified_length.h"
#include "expr/expression_parser.h"
#include "graph/report_work.h"

namespace curvanta {

class GraphItem;

// The work of one operation in ball arithmetic up to 128 bits, per instruction (measured 28
// times a double operation at 64 bits, 46 times at 256: a higher precision costs in
// proportion to its multiple of 128 bits); an expansion costs this for each of its terms.
inline constexpr uint64_t kBallWorkPerInstruction = 28;
// The same for complex balls (the certified integrator's evaluations), measured 55 times.
inline constexpr uint64_t kComplexBallWorkPerInstruction = 55;

class ItemPlaneFunctions : public PlaneAnalysisFunctions {
 public:
  // t is bound to T for an animated item (GraphType 9) and ignored otherwise. The
  // evaluations spend at most `work` instructions (GraphItem::ReportWorkLeft); after that
  // they give nothing.
  ItemPlaneFunctions(const GraphItem& item, ExpressionEngine& evaluator, float t,
                     uint64_t work = kUnlimitedWork);

  bool PrepareFirst() override;
  bool PrepareSecond() override;
  bool RanOutOfWork() const override { return budget_.RanOut(); }
  std::optional<double> Evaluate(PlaneFn fn, double position, double second) override;
  std::optional<Ball> EvaluateBall(PlaneFn fn, const Ball& position, slong prec) override;
  std::optional<OneSidedSeries> Expand(PlaneFn fn, double position, int side,
                                       const ExpansionSettings& settings) override;
  std::optional<Ball> AnalyticValue(PlaneFn fn, double position, slong prec) override;
  bool AnalyticAbout(double position) override;
  std::optional<double> ArcLength(double from, double to) override;
  // The curve as the length measures it (its speed, bounds, points and expansions).
  LengthCurve CurveToMeasure();

  const std::string& D1y() const { return d1y_; }
  const std::string& D1z() const { return d1z_; }

 private:
  // The variables of an evaluation at a parameter value (and the second variable's value).
  PreciseVarValues VariablesAt(double position, double second) const;
  // The index (into a VariableBox) of the variable a position is bound to.
  int PositionVariable() const;
  const PostfixProgram& ProgramOf(PlaneFn fn) const;
  // Converts a text with the drawing's evaluator; false after its syntax box.
  bool Parse(const std::string& text, PostfixProgram& program);
  // The same for a derivative text, whose empty form means too long to be formed.
  bool ParseDerivative(const std::string& text, PostfixProgram& program);

  bool IsPolar() const;
  // The arc length's integrand (the speed along the curve) at the complex ball z, for the
  // certified integrator; false where it is not holomorphic there or the work is spent.
  bool IntegrandAt(acb_t out, const acb_t z, slong prec);
  // The same at real x (a point or an interval of the line) from the texts' real balls; false
  // where they give none (the caller then asks the complex balls).
  bool RealIntegrandAt(acb_t out, const arb_t x, slong prec);
  // Whether the speed has bounds above 0 over a real ball of the position (and, for a curve
  // with steps, the curve too); and balls of the curve's point there.
  bool SpeedBounded(const Ball& at, slong prec);
  // A ball of the speed over a real ball of the position; nothing where it has no bounds.
  std::optional<Ball> SpeedOver(const Ball& at, slong prec);
  // Its square, rate² + other² (other = 1 for y = f(x)), reaching no number below 0.
  std::optional<Ball> SquaredSpeedOver(const Ball& at, slong prec);
  // Whether the curve's own texts are holomorphic on the complex ball z (no step of int, no
  // corner of abs on it); and their instructions, the measure of that work.
  bool CurveHolomorphicOn(const acb_t z, slong prec);
  uint64_t CurveLength() const;
  std::optional<std::pair<Ball, Ball>> PointOver(const Ball& at, slong prec);
  // The curve's point at one position, or the one its sides close on (from their expansions).
  std::optional<std::pair<Ball, Ball>> PointAtParameter(double p);
  // The signs of the curve's dx and dy along the position over a ball (0 where undecided).
  std::pair<int, int> DirectionSigns(const Ball& at);
  // Whether the curve runs off to infinity on a side of a position (its expansions).
  bool RunsOff(double p);
  // Whether the curve's two sides of a position close on different points (a step of int).
  bool JumpsAt(double p);
  // The speed's expansion on one side of a position.
  std::optional<OneSidedSeries> SpeedSeries(double at, int side, int terms, slong prec);
  // The sign of a text over a ball of the position, 0 where not decided.
  int SignOver(PlaneFn fn, const Ball& at);
  const GraphItem& item_;
  ExpressionEngine& evaluator_;
  bool animated_;
  float t_;
  WorkBudget budget_;
  std::string d1y_, d1z_, d2z_, dq_;
  PostfixProgram expressY_, expressZ_, pd1y_, pd1z_, pd2z_, pdq_;
  bool curveHasSteps_ = false;    // the curve's texts call int()
  // The variables as balls, made on first use; the position's is set for each evaluation.
  std::optional<BallVariables> ballVariables_;
  // Those balls with the position's set to `position`.
  BallVariables& BallVariablesAt(const arb_t position);
};

// The text with every variable token T (either case) replaced by the value in parentheses.
std::string BindVariableT(const std::string& text, float t);

}  // namespace curvanta
