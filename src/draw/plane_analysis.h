// The analysis of a 2D function curve (maxima, minima, arc length, tangents, normals,
// inflection points, curvature circles) as plain computation: it reads derivative samples
// and evaluates the curve's texts through an interface, writes the report lines and lists
// what is to be drawn, in drawing order. No OpenGL here.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "draw/report_builder.h"
#include "expr/ball.h"
#include "expr/one_sided_series.h"

namespace curvanta {

struct PlanePoint {
  float x = 0;
  float y = 0;
};

// The texts the analysis evaluates: the item's ExpressY, its abscissa (x or a, or x(u)),
// and ExpressZ, its function (y, r or y(u)) (GraphItemSettings says what each field holds),
// their first derivatives, the second derivative of the function and, for parametric
// curves, the derivative of the slope with respect to u.
enum class PlaneFn { ExpressY, ExpressZ, D1y, D1z, D2z, Dq };

class PlaneAnalysisFunctions {
 public:
  virtual ~PlaneAnalysisFunctions() = default;
  // Forms and parses the first derivatives (and the curve's own texts); false stops the
  // analysis.
  virtual bool PrepareFirst() = 0;
  // Forms and parses the second derivative and, for a parametric curve, the slope
  // derivative; false stops it.
  virtual bool PrepareSecond() = 0;
  // Whether the work allowed to the analysis is spent: Evaluate then gives nothing, and
  // what it did not examine is not listed.
  virtual bool RanOutOfWork() const { return false; }
  // The value at `position` (bound to X, A or U by form and coordinate system) with the
  // second variable (Y or V) at `second`; nothing when the evaluation failed, faulted or
  // gave no finite value. The value is the engine's own, in double precision, at the double
  // position given (the drawing's floats are only some of them).
  virtual std::optional<double> Evaluate(PlaneFn fn, double position, double second) = 0;
  // The text's value in ball arithmetic at `prec` bits, over every position of the ball
  // `position` (one position where the ball is exact), with the second variable at 0: it holds
  // the exact value of the text there. Nothing where the text is undefined or unbounded
  // somewhere on the ball at this precision, or the work for it is spent.
  virtual std::optional<Ball> EvaluateBall(PlaneFn fn, const Ball& position, slong prec) = 0;
  // The text's expansion on one side (+1 above, -1 below) of a position, with the second
  // variable at 0 (ExpandOneSided). Nothing where it cannot be had or the work is spent; by
  // default, never.
  virtual std::optional<OneSidedSeries> Expand(PlaneFn /*fn*/, double /*position*/, int /*side*/,
                                               const ExpansionSettings& /*settings*/) {
    return std::nullopt;
  }
  // The text's ball at `position` (as EvaluateBall gives it), where every operation of the
  // text is analytic about the position (EvaluateAnalytic): its two sides' expansions there
  // are then one Taylor series, and its derivatives' texts hold its derivatives. Nothing
  // otherwise; by default, never.
  virtual std::optional<Ball> AnalyticValue(PlaneFn /*fn*/, double /*position*/, slong /*prec*/) {
    return std::nullopt;
  }
  // Whether the curve's texts are analytic about a position (AnalyticValue).
  virtual bool AnalyticAbout(double /*position*/) { return false; }
  // The arc length between two positions, right to the seven digits the report prints;
  // nothing when any integrand value failed or the length cannot be established (infinite,
  // or beyond what the integration resolves).
  virtual std::optional<double> ArcLength(double from, double to) = 0;
};

struct MarkerLook {
  int32_t color = 0;
  int32_t size = 1;
  int32_t symbol = 1;
};

struct LineLook {
  int32_t color = 0;
  int32_t width = 1;
};

struct PlaneAnalysisOptions {
  int32_t graphType = 0;
  int32_t coordType = 1;  // 1 Cartesian, 2 polar
  int32_t funForm = 2;    // 2 explicit, 3 parametric
  // Where the drawing samples the curve (j = 0 .. StepV, in the drawing's order: descending
  // where its range is): its derivatives' changes of sign are looked for between them.
  std::vector<double> samples;
  bool showMax = false, showMin = false, showLen = false, showQie = false;
  bool showNml = false, showGuai = false, showCurv = false;
  MarkerLook maxLook, minLook, guaiLook;
  LineLook qieLook, nmlLook, curvLook;
  float lenFrom = 0, lenTo = 0;
  std::vector<float> qieX, nmlX, curvX;  // the positions (1 .. count of the item)
};

struct PlaneDrawOp {
  enum class Kind { Line, Marker };
  Kind kind = Kind::Line;
  double x1 = 0, y1 = 0, x2 = 0, y2 = 0;  // a line from (x1, y1) to (x2, y2); a marker at (x1, y1)
  int32_t color = 0;
  int32_t widthOrSize = 1;
  int32_t symbol = 1;
};

// Which sections apply to an item of this kind, form and coordinate system.
struct AnalysisSections {
  bool extrema = false;  // maxima, minima and inflection points (sampled derivatives)
  bool arcLength = false;
  bool tangents = false;  // tangents and normals
  bool curvature = false;
};
AnalysisSections SectionsFor(int32_t graphType, int32_t funForm, int32_t coordType);

// Runs the sections the options ask for, appending the report lines to `report` and the
// overlays to `ops`.
void RunPlaneAnalysis(const PlaneAnalysisOptions& options, PlaneAnalysisFunctions& fns,
                      ReportBuilder& report, std::vector<PlaneDrawOp>& ops);

}  // namespace curvanta
