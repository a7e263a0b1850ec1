// Derivative texts, their parsed forms, the arc-length integrand of a 2D function item and the
// curve its length measures, with boxes of its points, velocity and acceleration.
#include "draw/item_plane_functions.h"

#include <algorithm>
#include <cmath>
#include <vector>
#include <cstdint>

#include "common/message_service.h"
#include "common/number_text.h"
#include "draw/safe_evaluate.h"
#include "expr/arc_length.h"
#include "expr/ball_evaluation.h"
#include "expr/certified_integral.h"
#include "expr/complex_ball_evaluation.h"
#include "expr/derivative_text.h"
#include "expr/hidden_features.h"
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
  return EncloseProgram(ProgramOf(fn), from, to, second);
}

std::optional<Interval> ItemPlaneFunctions::EncloseProgram(const PostfixProgram& program, double from,
                                                           double to, double second) {
  if (!budget_.Spend(kEnclosureWorkPerInstruction * std::max<uint64_t>(program.Length(), 1)))
    return std::nullopt;
  VariableBox box = PointBox(VariablesAt(from, second));
  box[size_t(PositionVariable())] = Interval{std::fmin(from, to), std::fmax(from, to)};
  return EncloseValues(program, false, box);
}

namespace {

uint64_t PrecisionFactor(slong prec) { return uint64_t(std::max<slong>(1, prec / 128)); }

}  // namespace

std::optional<Ball> ItemPlaneFunctions::EvaluateBall(PlaneFn fn, const Ball& position, slong prec) {
  const PostfixProgram& program = ProgramOf(fn);
  if (!budget_.Spend(kBallWorkPerInstruction * PrecisionFactor(prec) *
                     std::max<uint64_t>(program.Length(), 1)))
    return std::nullopt;
  BallVariables vars = BallsAt(VariablesAt(0, 0));
  vars[size_t(PositionVariable())] = position;
  return EvaluateInBalls(program, vars, prec);
}

std::optional<OneSidedSeries> ItemPlaneFunctions::Expand(PlaneFn fn, double position, int side,
                                                         const ExpansionSettings& settings) {
  const PostfixProgram& program = ProgramOf(fn);
  if (!budget_.Spend(kBallWorkPerInstruction * PrecisionFactor(settings.prec) *
                     uint64_t(std::max(settings.terms, 1)) * std::max<uint64_t>(program.Length(), 1)))
    return std::nullopt;
  return ExpandOneSided(program, VariablesAt(0, 0), PositionVariable(), position, side, settings);
}

std::string ItemPlaneFunctions::ArcLengthIntegrand(int32_t& kind) const {
  std::string integrand;
  kind = IntegrandKind::X;
  if (item_.FunForm == FormKind::Parametric) {
    integrand = "sqr((" + d1y_ + ")^2+(" + d1z_ + ")^2)";
    kind = IntegrandKind::U;
  } else if (IsPolar()) {
    integrand = "sqr((" + item_.ExpressZ + ")^2+(" + d1z_ + ")^2)";
    kind = IntegrandKind::A;
  } else {
    integrand = "sqr((" + d1z_ + ")^2+1)";
  }
  return animated_ ? BindVariableT(integrand, t_) : integrand;
}

bool ItemPlaneFunctions::IsPolar() const {
  return item_.FunForm != FormKind::Parametric && item_.CoordType == CoordKind::Polar;
}

namespace {

// Whether a text calls int(), whose derivative is 0 where int() is flat and says nothing of
// its steps.
bool CallsInt(const std::string& text) {
  for (size_t at = 0; at + 3 <= text.size(); ++at) {
    if (at > 0 && (IsAsciiLetter(text[at - 1]) || text[at - 1] == '_')) continue;
    if (AsciiUpper(std::string_view(text).substr(at, 3)) != "INT") continue;
    size_t next = at + 3;
    while (next < text.size() && text[next] == ' ') ++next;
    if (next < text.size() && text[next] == '(') return true;
  }
  return false;
}

// The vector (along, across) turned by the angle in `angle`: (along cos - across sin,
// along sin + across cos).
std::optional<CurveBox> Turned(Interval along, Interval across, Interval angle) {
  const Interval cosine = EncloseCosine(angle), sine = EncloseSine(angle);
  const auto alongCos = EncloseProduct(along, cosine), acrossSin = EncloseProduct(across, sine);
  const auto alongSin = EncloseProduct(along, sine), acrossCos = EncloseProduct(across, cosine);
  if (!alongCos || !acrossSin || !alongSin || !acrossCos) return std::nullopt;
  const auto x = EncloseDifference(*alongCos, *acrossSin), y = EncloseSum(*alongSin, *acrossCos);
  if (!x || !y) return std::nullopt;
  return CurveBox{*x, *y};
}

}  // namespace

std::optional<CurvePoint> ItemPlaneFunctions::PointAt(double position) {
  // A first text that is the position's own variable (the x of y = f(x), the a of r = f(a))
  // is the position.
  const std::optional<double> first =
      firstIsPosition_ ? std::optional<double>(position) : Evaluate(PlaneFn::ExpressY, position, 0);
  const std::optional<double> second = first ? Evaluate(PlaneFn::ExpressZ, position, 0) : std::nullopt;
  if (!first || !second) return std::nullopt;
  if (IsPolar()) return CurvePoint{*second * std::cos(*first), *second * std::sin(*first)};
  return CurvePoint{*first, *second};
}

std::optional<CurveBox> ItemPlaneFunctions::EnclosePair(const PostfixProgram& first,
                                                        const PostfixProgram& second, double from,
                                                        double to) {
  const std::optional<Interval> x = EncloseProgram(first, from, to, 0);
  const std::optional<Interval> y = x ? EncloseProgram(second, from, to, 0) : std::nullopt;
  if (!x || !y) return std::nullopt;
  return CurveBox{*x, *y};
}

std::optional<CurveBox> ItemPlaneFunctions::PointsOver(double from, double to) {
  // For a polar curve: the angle a and the radius r.
  const std::optional<CurveBox> texts = EnclosePair(expressY_, expressZ_, from, to);
  if (!texts || !IsPolar()) return texts;
  const std::optional<Interval> x = EncloseProduct(texts->y, EncloseCosine(texts->x));
  const std::optional<Interval> y = EncloseProduct(texts->y, EncloseSine(texts->x));
  if (!x || !y) return std::nullopt;
  return CurveBox{*x, *y};
}

std::optional<CurveBox> ItemPlaneFunctions::VelocityOver(double from, double to) {
  // For a polar curve: a' and r'.
  const std::optional<CurveBox> rates = EnclosePair(pd1y_, pd1z_, from, to);
  if (!rates || !IsPolar()) return rates;
  // The point r (cos a, sin a) moves by r' along the angle and r a' across it.
  const std::optional<CurveBox> polar = EnclosePair(expressY_, expressZ_, from, to);
  const std::optional<Interval> across = polar ? EncloseProduct(polar->y, rates->x) : std::nullopt;
  if (!across) return std::nullopt;
  return Turned(rates->y, *across, polar->x);
}

std::optional<CurveBox> ItemPlaneFunctions::AccelerationOver(double from, double to) {
  // For a polar curve: a'' and r''.
  const std::optional<CurveBox> seconds = EnclosePair(secondY_, secondZ_, from, to);
  if (!seconds || !IsPolar()) return seconds;
  // Along the angle a the point r (cos a, sin a) accelerates by r'' - r a'^2, across it by
  // 2 r' a' + r a''.
  const std::optional<CurveBox> polar = EnclosePair(expressY_, expressZ_, from, to);
  const std::optional<CurveBox> rates = polar ? EnclosePair(pd1y_, pd1z_, from, to) : std::nullopt;
  if (!rates) return std::nullopt;
  const Interval a = polar->x, r = polar->y, da = rates->x, dr = rates->y;
  const std::optional<Interval> daSquared = EncloseProduct(da, da);
  const std::optional<Interval> inward = daSquared ? EncloseProduct(r, *daSquared) : std::nullopt;
  const std::optional<Interval> along = inward ? EncloseDifference(seconds->y, *inward) : std::nullopt;
  const std::optional<Interval> twice = EncloseProduct(Interval{2, 2}, dr);
  const std::optional<Interval> turning = twice ? EncloseProduct(*twice, da) : std::nullopt;
  const std::optional<Interval> bending = EncloseProduct(r, seconds->x);
  const std::optional<Interval> across = turning && bending ? EncloseSum(*turning, *bending) : std::nullopt;
  if (!along || !across) return std::nullopt;
  return Turned(*along, *across, a);
}

bool ItemPlaneFunctions::PrepareSecondDerivatives() {
  // Their boxes are held back: without them there is no acceleration's box, and no harm.
  MessageCapture heldBack;
  const std::string d2y = DerivativeText(d1y_), d2z = DerivativeText(d1z_);
  return !d2y.empty() && !d2z.empty() && Parse(d2y, secondY_) && Parse(d2z, secondZ_);
}

MeasuredCurve ItemPlaneFunctions::CurveToMeasure() {
  std::string firstText;
  for (const char c : item_.ExpressY)
    if (uint8_t(c) > 0x20) firstText += AsciiUpper(c);
  firstIsPosition_ = firstText.size() == 1 && VariableIndex(firstText[0]) == PositionVariable();
  MeasuredCurve curve;
  curve.at = [this](double position) { return PointAt(position); };
  curve.bounds.points = [this](double from, double to) { return PointsOver(from, to); };
  // The derivative of int() is 0 where int() is flat and says nothing of its steps: a curve with
  // int() in it has no box of its velocity, and its steps are bounded by the points' boxes alone.
  if (CallsInt(item_.ExpressY) || CallsInt(item_.ExpressZ)) return curve;
  curve.bounds.velocity = [this](double from, double to) { return VelocityOver(from, to); };
  // Where the second derivatives enclose, every operation of the derivative texts is
  // differentiable throughout: the velocity is continuous there.
  if (PrepareSecondDerivatives())
    curve.bounds.acceleration = [this](double from, double to) { return AccelerationOver(from, to); };
  return curve;
}

bool ItemPlaneFunctions::IntegrandAt(acb_t out, const acb_t z, slong prec) {
  const bool parametric = item_.FunForm == FormKind::Parametric;
  const PostfixProgram& rate = pd1z_;
  const PostfixProgram& other = parametric ? pd1y_ : expressZ_;
  const bool withOther = parametric || IsPolar();
  uint64_t length = rate.Length() + (withOther ? other.Length() : 0) + 4;
  if (curveHasSteps_) length += expressZ_.Length() + (parametric ? expressY_.Length() : 0);
  if (!budget_.Spend(kComplexBallWorkPerInstruction * PrecisionFactor(prec) * length)) return false;
  const PreciseVarValues vars = VariablesAt(0, 0);
  const int position = PositionVariable();
  acb_t a, b;
  acb_init(a);
  acb_init(b);
  // The integral of the speed measures the curve only where the curve itself is continuous:
  // the derivative of int() is 0 on its flat parts and says nothing of its steps.
  bool ok = !curveHasSteps_ || (EvaluateHolomorphic(expressZ_, vars, position, z, b, prec) &&
                                (!parametric || EvaluateHolomorphic(expressY_, vars, position, z, b, prec)));
  ok = ok && EvaluateHolomorphic(rate, vars, position, z, a, prec);
  if (ok && withOther) ok = EvaluateHolomorphic(other, vars, position, z, b, prec);
  if (ok) {
    // sqrt(rate² + other²) (other = 1 for y = f(x)), holomorphic where its operand keeps off
    // the negative real axis.
    acb_sqr(a, a, prec);
    if (withOther) {
      acb_sqr(b, b, prec);
    } else {
      acb_one(b);
    }
    acb_add(a, a, b, prec);
    acb_sqrt_analytic(out, a, 1, prec);
    ok = acb_is_finite(out) != 0;
  }
  acb_clear(a);
  acb_clear(b);
  return ok;
}

std::optional<double> ItemPlaneFunctions::ArcLength(double from, double to) {
  curveHasSteps_ = CallsInt(item_.ExpressY) || CallsInt(item_.ExpressZ);
  // The length certified by the ball integrator where the integrand is holomorphic along the
  // whole range (and at its ends, first looked at alone).
  auto speed = [this](acb_t out, const acb_t z, slong prec) { return IntegrandAt(out, z, prec); };
  bool endsHolomorphic = true;
  for (const double end : {from, to}) {
    acb_t z, value;
    acb_init(z);
    acb_init(value);
    acb_set_d(z, end);
    endsHolomorphic = endsHolomorphic && speed(value, z, kFirstPrecision);
    acb_clear(z);
    acb_clear(value);
  }
  if (budget_.RanOut()) return std::nullopt;
  if (endsHolomorphic) {
    const CertifiedIntegral certified =
        IntegrateCertified(speed, from, to, [this] { return budget_.RanOut(); });
    if (certified.outcome == CertifiedIntegral::Outcome::Certified) return certified.value.Mid();
    if (certified.outcome == CertifiedIntegral::Outcome::OutOfWork) return std::nullopt;
  }
  int32_t kind = IntegrandKind::X;
  const std::string integrand = ArcLengthIntegrand(kind);
  MeasuredCurve curve = CurveToMeasure();
  // The curve's own points: where the drawing samples it.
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
