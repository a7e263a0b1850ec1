// Derivative texts, their parsed forms and the arc-length integrand of a 2D function item.
#include "draw/item_plane_functions.h"

#include <algorithm>
#include <cmath>
#include <vector>
#include <cstdint>

#include "common/message_service.h"
#include "common/number_text.h"
#include "draw/safe_evaluate.h"
#include "expr/arc_length.h"
#include "expr/derivative_text.h"
#include "expr/function_table.h"
#include "expr/interval_evaluation.h"
#include "graph/coordinate_mapping.h"
#include "graph/graph_item.h"

namespace curvanta {

ItemPlaneFunctions::ItemPlaneFunctions(const GraphItem& item, ExpressionEngine& evaluator, float t,
                                       uint64_t work)
    : item_(item),
      evaluator_(evaluator),
      animated_(item.GraphType == GraphKind::Function2DAnim),
      t_(t),
      budget_(work) {}

namespace {

// A text of blanks only (or none) converts to an empty postfix text, which gives no value.
bool ConvertsToNothing(const std::string& text) {
  return std::all_of(text.begin(), text.end(), [](char c) { return uint8_t(c) <= 0x20; });
}

}  // namespace

bool ItemPlaneFunctions::Parse(const std::string& text, PostfixProgram& program) {
  std::string postfix;
  // Typed texts were checked when the item was sampled; derivative texts may be longer.
  if (evaluator_.InfixToPostfix(text, postfix, kDerivedTextLimits) != 0) return false;
  program = PostfixProgram::Compile(postfix);
  return true;
}

bool ItemPlaneFunctions::ParseDerivative(const std::string& text, PostfixProgram& program) {
  if (text.empty()) {  // the only empty derivative text: one too long to be formed
    ReportDerivativeTooLong();
    return false;
  }
  return Parse(text, program);
}

bool ItemPlaneFunctions::PrepareFirst() {
  // Without both texts there is no curve to analyse: an empty one is no error of its own.
  if (ConvertsToNothing(item_.ExpressY) || ConvertsToNothing(item_.ExpressZ)) return false;
  d1y_ = DerivativeText(item_.ExpressY);
  if (!ParseDerivative(d1y_, pd1y_)) return false;
  d1z_ = DerivativeText(item_.ExpressZ);
  if (!ParseDerivative(d1z_, pd1z_)) return false;
  return Parse(item_.ExpressY, expressY_) && Parse(item_.ExpressZ, expressZ_);
}

bool ItemPlaneFunctions::PrepareSecond() {
  d2z_ = DerivativeText(d1z_);
  if (!ParseDerivative(d2z_, pd2z_)) return false;
  // The slope's derivative serves the curvature of parametric curves alone.
  if (item_.FunForm != FormKind::Parametric) return true;
  dq_ = DerivativeText("(" + d1z_ + ")/(" + d1y_ + ")");
  return ParseDerivative(dq_, pdq_);
}

PreciseVarValues ItemPlaneFunctions::VariablesAt(double position, double second) const {
  PreciseVarValues vars;
  if (item_.FunForm == FormKind::Parametric) {
    vars.U = position;
    vars.V = second;
  } else if (item_.CoordType == CoordKind::Polar) {
    vars.A = position;
    vars.R = second;
  } else {
    vars.X = position;
    vars.Y = second;
  }
  if (animated_) vars.T = t_;
  return vars;
}

const PostfixProgram& ItemPlaneFunctions::ProgramOf(PlaneFn fn) const {
  switch (fn) {
    case PlaneFn::ExpressY: return expressY_;
    case PlaneFn::ExpressZ: return expressZ_;
    case PlaneFn::D1y: return pd1y_;
    case PlaneFn::D1z: return pd1z_;
    case PlaneFn::D2z: return pd2z_;
    case PlaneFn::Dq: break;
  }
  return pdq_;
}

int ItemPlaneFunctions::PositionVariable() const {
  if (item_.FunForm == FormKind::Parametric) return VariableIndex('U');
  return item_.CoordType == CoordKind::Polar ? VariableIndex('A') : VariableIndex('X');
}

std::optional<double> ItemPlaneFunctions::Evaluate(PlaneFn fn, double position, double second) {
  const PostfixProgram& program = ProgramOf(fn);
  // Every evaluation costs at least its call.
  if (!budget_.Spend(std::max<uint64_t>(program.Length(), 1))) return std::nullopt;
  return SafeEvaluateUnrounded(program, VariablesAt(position, second));
}

std::optional<Interval> ItemPlaneFunctions::Enclose(PlaneFn fn, double from, double to,
                                                    double second) {
  const PostfixProgram& program = ProgramOf(fn);
  if (!budget_.Spend(kEnclosureWorkPerInstruction * std::max<uint64_t>(program.Length(), 1)))
    return std::nullopt;
  VariableBox box = PointBox(VariablesAt(from, second));
  box[size_t(PositionVariable())] = Interval{std::fmin(from, to), std::fmax(from, to)};
  return EncloseValues(program, false, box);
}

std::optional<double> ItemPlaneFunctions::ArcLength(double from, double to) {
  std::string integrand;
  int32_t kind = IntegrandKind::X;
  if (item_.FunForm == FormKind::Parametric) {
    integrand = "sqr((" + d1y_ + ")^2+(" + d1z_ + ")^2)";
    kind = IntegrandKind::U;
  } else if (item_.CoordType == CoordKind::Polar) {
    integrand = "sqr((" + item_.ExpressZ + ")^2+(" + d1z_ + ")^2)";
    kind = IntegrandKind::A;
  } else {
    integrand = "sqr((" + d1z_ + ")^2+1)";
  }
  if (animated_) integrand = BindVariableT(integrand, t_);
  // The curve's own points: where the drawing samples it, in the plane. A first text that is
  // the position's own variable (the x of y = f(x), the a of r = f(a)) is the position.
  const bool polar = item_.FunForm != FormKind::Parametric && item_.CoordType == CoordKind::Polar;
  std::string firstText;
  for (const char c : item_.ExpressY)
    if (uint8_t(c) > 0x20) firstText += AsciiUpper(c);
  const bool firstIsPosition = firstText.size() == 1 && VariableIndex(firstText[0]) == PositionVariable();
  MeasuredCurve curve;
  curve.at = [this, polar, firstIsPosition](double position) -> std::optional<CurvePoint> {
    const std::optional<double> first =
        firstIsPosition ? std::optional<double>(position) : Evaluate(PlaneFn::ExpressY, position, 0);
    const std::optional<double> second = Evaluate(PlaneFn::ExpressZ, position, 0);
    if (!first || !second) return std::nullopt;
    if (polar) return CurvePoint{*second * std::cos(*first), *second * std::sin(*first)};
    return CurvePoint{*first, *second};
  };
  // Boxes of the same curve over parameter intervals, from enclosures of the same programs.
  curve.bounds.points = [this, polar](double from, double to) -> std::optional<CurveBox> {
    const std::optional<Interval> first = Enclose(PlaneFn::ExpressY, from, to, 0);
    const std::optional<Interval> second = first ? Enclose(PlaneFn::ExpressZ, from, to, 0) : std::nullopt;
    if (!first || !second) return std::nullopt;
    if (!polar) return CurveBox{*first, *second};
    const std::optional<Interval> x = EncloseProduct(*second, EncloseCosine(*first));
    const std::optional<Interval> y = EncloseProduct(*second, EncloseSine(*first));
    if (!x || !y) return std::nullopt;
    return CurveBox{*x, *y};
  };
  // The velocity's box, from the derivative texts' enclosures, for an explicit or a parametric
  // curve. The derivative of int() is 0 where int() is flat, and says nothing of its steps: a
  // curve with int() in it gives none, and its steps are bounded by the points' boxes alone.
  auto mayStep = [](const std::string& text) {
    for (size_t at = 0; at + 3 <= text.size(); ++at) {
      if (at > 0 && (IsAsciiLetter(text[at - 1]) || text[at - 1] == '_')) continue;
      if (AsciiUpper(std::string_view(text).substr(at, 3)) != "INT") continue;
      size_t next = at + 3;
      while (next < text.size() && text[next] == ' ') ++next;
      if (next < text.size() && text[next] == '(') return true;
    }
    return false;
  };
  // The acceleration's box, from the second derivative texts (formed and converted here, any box
  // of theirs held back: without them there is none). Where it encloses, every operation of the
  // derivative texts is differentiable throughout: the velocity is continuous there.
  PostfixProgram accelerationX, accelerationY;
  const bool smoothPieces = !polar && !mayStep(item_.ExpressY) && !mayStep(item_.ExpressZ);
  bool accelerationParsed = false;
  if (smoothPieces) {
    MessageCapture heldBack;
    const std::string d2y = DerivativeText(d1y_), d2z = DerivativeText(d1z_);
    accelerationParsed = !d2y.empty() && !d2z.empty() && Parse(d2y, accelerationX) && Parse(d2z, accelerationY);
  }
  auto encloseOver = [this](const PostfixProgram& program, double from, double to) -> std::optional<Interval> {
    if (!budget_.Spend(kEnclosureWorkPerInstruction * std::max<uint64_t>(program.Length(), 1)))
      return std::nullopt;
    VariableBox box = PointBox(VariablesAt(from, 0));
    box[size_t(PositionVariable())] = Interval{from, to};
    return EncloseValues(program, false, box);
  };
  if (smoothPieces) {
    curve.bounds.velocity = [this](double from, double to) -> std::optional<CurveBox> {
      const std::optional<Interval> x = Enclose(PlaneFn::D1y, from, to, 0);
      const std::optional<Interval> y = x ? Enclose(PlaneFn::D1z, from, to, 0) : std::nullopt;
      if (!x || !y) return std::nullopt;
      return CurveBox{*x, *y};
    };
  }
  if (accelerationParsed) {
    curve.bounds.acceleration = [&](double from, double to) -> std::optional<CurveBox> {
      const std::optional<Interval> x = encloseOver(accelerationX, from, to);
      const std::optional<Interval> y = x ? encloseOver(accelerationY, from, to) : std::nullopt;
      if (!x || !y) return std::nullopt;
      return CurveBox{*x, *y};
    };
  }
  if (item_.StepV > 0 && item_.StepV <= kMaxSegments) {
    const SampleSpacing spacing(item_.MinV, item_.MaxV, item_.StepV);
    curve.samples.reserve(size_t(item_.StepV) + 1);
    for (int32_t j = 0; j <= item_.StepV; ++j) curve.samples.push_back(spacing.At(j));
  }
  bool failed = false, settled = false;
  const double length = IntegrateArcLength(from, to, kSevenDigitTolerance, integrand, kind, curve,
                                           &failed, &settled,
                                           [this](uint64_t work) { return budget_.Spend(work); });
  if (failed || !settled) return std::nullopt;
  return length;
}

std::string BindVariableT(const std::string& text, float t) {
  // Names of the expression language are runs of letters and "_"; a lone t is the variable.
  const std::string value = "(" + FormatPlainDecimal(t, 9) + ")";
  auto isName = [](char c) { return IsAsciiLetter(c) || c == '_'; };
  std::string out;
  out.reserve(text.size());
  size_t i = 0;
  while (i < text.size()) {
    if (!isName(text[i])) {
      out += text[i++];
      continue;
    }
    size_t j = i;
    while (j < text.size() && isName(text[j])) ++j;
    if (j - i == 1 && (text[i] == 't' || text[i] == 'T')) {
      out += value;
    } else {
      out.append(text, i, j - i);
    }
    i = j;
  }
  return out;
}

}  // namespace curvanta
