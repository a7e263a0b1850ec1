// 2D function curves: curve, inverse, step plot, stems, parity curve and the analysis.
#include "draw/plane_curves.h"

#include <algorithm>
#include <vector>

#include "common/globals.h"
#include "common/message_service.h"
#include "draw/gl_states.h"
#include "draw/implicit_plot.h"
#include "draw/item_plane_functions.h"
#include "draw/plane_analysis.h"
#include "draw/report_builder.h"
#include "expr/expression_parser.h"
#include "graph/coordinate_mapping.h"
#include "graph/graph_item.h"
#include "scene/point_draw.h"

namespace curvanta {

namespace {

// At most 50 positions of a list, a negative count counting as none.
std::vector<float> Positions(const GraphItem& item, int32_t count, float (GraphItem::*at)(int32_t) const) {
  // The list's accessor is called with 1-based indices, k = 1 to n; a count of 0 or below gives an
  // empty list.
  std::vector<float> out;
  const int32_t n = std::clamp(count, 0, kMaxPositions);
  for (int32_t k = 1; k <= n; ++k) out.push_back((item.*at)(k));
  return out;
}

// Where the drawing samples the item's curve.
std::vector<double> SamplePositions(const GraphItem& item) {
  std::vector<double> out;
  // A StepV of zero or below, or above kMaxSegments, gives no samples, so the analysis has no
  // sample points to look for sign changes between.
  if (item.StepV <= 0 || item.StepV > kMaxSegments) return out;
  const SampleSpacing spacing(item.MinV, item.MaxV, item.StepV);
  out.reserve(size_t(item.StepV) + 1);
  // StepV + 1 points, both ends included: j = 0 gives the first end and j = StepV the last,
  // matching the points the curve is drawn through.
  for (int32_t j = 0; j <= item.StepV; ++j) out.push_back(spacing.At(j));
  return out;
}

bool AnyAnalysis(const GraphItem& i) {
  return i.ShowDev || i.ShowQie || i.ShowNml || i.ShowMax || i.ShowLen || i.ShowMin ||
         i.ShowCurv || i.ShowGuai;
}

float FrameT(const GraphItem& item, int32_t frame) {
  // A StepT of 0 or below counts as 1, so the division below is never by zero.
  const int32_t steps = item.StepT() > 0 ? item.StepT() : 1;
  // Computed in double, then narrowed to float: with MinT 0, MaxT 2 and StepT 4, frame 1 gives 0 +
  // 1 * 2 / 4 = 0.5, frame 0 gives MinT and frame StepT gives MaxT.
  return static_cast<float>(double(item.MinT) +
                            double(frame) * (double(item.MaxT) - double(item.MinT)) / steps);
}

void Analyse(GraphItem& item, int32_t frame, ExpressionEngine& evaluator, ReportBuilder& report) {
  PlaneAnalysisOptions o;
  o.graphType = item.GraphType;
  o.coordType = item.CoordType;
  o.funForm = item.FunForm;
  // Only the extrema and inflection sections read the samples, so the curve is sampled only when
  // SectionsFor grants them.
  if (SectionsFor(item.GraphType, item.FunForm, item.CoordType).extrema) o.samples = SamplePositions(item);
  o.showMax = item.ShowMax;
  o.showMin = item.ShowMin;
  o.showLen = item.ShowLen;
  o.showQie = item.ShowQie;
  o.showNml = item.ShowNml;
  o.showGuai = item.ShowGuai;
  o.showCurv = item.ShowCurv;
  o.maxLook = {item.MaxColor, item.MaxSize, item.MaxSymbol};
  o.minLook = {item.MinColor, item.MinSize, item.MinSymbol};
  o.guaiLook = {item.GuaiColor, item.GuaiSize, item.GuaiSymbol};
  o.qieLook = {item.QieColor, item.QieWidth};
  o.nmlLook = {item.NmlColor, item.NmlWidth};
  o.curvLook = {item.CurvColor, item.CurvWidth};
  o.lenFrom = item.LenFrom;
  o.lenTo = item.LenTo;
  o.qieX = Positions(item, item.QieNum, &GraphItem::QieX);
  o.nmlX = Positions(item, item.NmlNum, &GraphItem::NmlX);
  o.curvX = Positions(item, item.CurvNum, &GraphItem::CurvX);

  // The evaluations may spend only the item's remaining report work; the frame's T is bound only
  // for an animated item.
  ItemPlaneFunctions functions(item, evaluator, FrameT(item, frame), item.ReportWorkLeft());
  std::vector<PlaneDrawOp> ops;
  {
    // The whole analysis runs inside one MessageOperation scope, which ends before any overlay is
    // drawn.
    MessageOperation once;
    RunPlaneAnalysis(o, functions, report, ops);
  }
  Point marker;
  // Overlays are drawn after the analysis is done, in the order the sections appended them.
  for (const PlaneDrawOp& op : ops) {
    if (op.kind == PlaneDrawOp::Kind::Line) {
      SetGlColour(op.color);
      SetGlLineWidth(op.widthOrSize);
      DrawLinePiece(op.x1, op.y1, 0, op.x2, op.y2, 0);
    } else {
      // Markers sit in the plane z = 0, and their integer size is converted to the Point's float
      // size.
      marker.x = static_cast<float>(op.x1);
      marker.y = static_cast<float>(op.y1);
      marker.z = 0;
      marker.Color = op.color;
      marker.Symbol = op.symbol;
      marker.Size = static_cast<float>(op.widthOrSize);
      DrawPoint(marker);
    }
  }
}

}  // namespace

void DrawPlaneFunction(GraphItem& item, int32_t lngAnimStep, ExpressionEngine& evaluator, std::string& text) {
  ReportBuilder report(text);
  // The heading is written before the form check, so implicit and inequality plots get it too.
  report.Heading(item.ExpressZ);
  // These forms are drawn entirely by DrawImplicitPlot; they get no curve overlays and no
  // analysis.
  if (item.FunForm == FormKind::Implicit || item.FunForm == FormKind::Inequality) {
    DrawImplicitPlot(item, lngAnimStep, evaluator);
    return;
  }
  if (item.FunForm != FormKind::Explicit && item.FunForm != FormKind::Parametric) return;

  const bool animated = item.GraphType == GraphKind::Function2DAnim;
  const bool stepStem = item.GraphType == GraphKind::StepStem;
  const int32_t n = item.StepV;
  // Animated items read the frame's stored 2D points; others read row 0 of the item's grid.
  auto sample = [&](int32_t j) -> const Point& {
    return animated ? item.Anim2D(j, lngAnimStep) : item.Vert3DGrid().Get(0, j);
  };

  LineState lines;
  SetGlLineWidth(item.LineWidth);
  // n segments join the n + 1 points, j to j + 1; a StepV of 0 or below draws nothing.
  for (int32_t j = 0; j < n; ++j) {
    const Point& p = sample(j);
    const Point& q = sample(j + 1);
    if (item.Show2DCurve) {
      SetGlColour(item.LineColor);
      // The width is set again on every segment because the inverse and step pieces change it.
      SetGlLineWidth(item.LineWidth);
      DrawLinePiece(p.x, p.y, p.z, q.x, q.y, q.z);
    }
    if (item.ShowInverse) {
      SetGlColour(item.InvColor);
      SetGlLineWidth(item.InvWidth);
      // Swapping x and y mirrors the curve in the line y = x.
      DrawLinePiece(p.y, p.x, p.z, q.y, q.x, q.z);
    }
    if (stepStem && item.ShowStep) {
      SetGlColour(item.StepColor);
      SetGlLineWidth(item.StepWidth);
      // The value changes at p.x and holds over the segment: from (0,1) to (1,4) this draws (0,1)
      // to (0,4), then (0,4) to (1,4).
      DrawLinePiece(p.x, p.y, 0, p.x, q.y, 0);
      DrawLinePiece(p.x, q.y, 0, q.x, q.y, 0);
    }
  }
  if (item.ShowRoot) report.EmptyLine();
  if (stepStem && item.ShowStem) {
    Point head;
    // Stems are drawn at all n + 1 points, last included, each dropping from the point to y = 0.
    for (int32_t j = 0; j <= n; ++j) {
      const Point& p = sample(j);
      SetGlColour(item.StemBodyColor);
      SetGlLineWidth(item.StemBodyWidth);
      DrawLinePiece(p.x, p.y, 0, p.x, 0, 0);
      head.x = p.x;
      head.y = p.y;
      head.z = 0;
      head.Color = item.StemHeadColor;
      head.Symbol = item.StemHeadSymbol;
      head.Size = static_cast<float>(item.StemHeadSize);
      DrawPoint(head);
    }
  }
  // The parity curve exists for plain 2D functions only.
  if (item.ShowJO && item.GraphType == GraphKind::Function2D) {
    SetGlColour(item.JOColor);
    SetGlLineWidth(item.JOWidth);
    for (int32_t j = 0; j < n; ++j) {
      const Point& p = item.VertJO(0, j);
      const Point& q = item.VertJO(0, j + 1);
      DrawLinePiece(p.x, p.y, p.z, q.x, q.y, q.z);
    }
  }
  // Runs last, so the analysis lines follow the heading in the report and its overlays are drawn
  // over the curves.
  if (AnyAnalysis(item)) Analyse(item, lngAnimStep, evaluator, report);
}

}  // namespace curvanta
