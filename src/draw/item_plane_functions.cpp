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
#include "expr/ball_evaluation.h"
#include "expr/certified_integral.h"
#include "expr/certified_length.h"
#include "expr/complex_ball_evaluation.h"
#include "expr/derivative_text.h"
#include "expr/seven_digits_of_ball.h"
#include "expr/function_table.h"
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

namespace {

uint64_t PrecisionFactor(slong prec) { return uint64_t(std::max<slong>(1, prec / 128)); }

}  // namespace

BallVariables& ItemPlaneFunctions::BallVariablesAt(const arb_t position) {
  if (!ballVariables_) ballVariables_ = BallsAt(VariablesAt(0, 0));
  arb_set((*ballVariables_)[size_t(PositionVariable())].get(), position);
  return *ballVariables_;
}

std::optional<Ball> ItemPlaneFunctions::EvaluateBall(PlaneFn fn, const Ball& position, slong prec) {
  const PostfixProgram& program = ProgramOf(fn);
  if (!budget_.Spend(kBallWorkPerInstruction * PrecisionFactor(prec) *
                     std::max<uint64_t>(program.Length(), 1)))
    return std::nullopt;
  return EvaluateInBalls(program, BallVariablesAt(position.get()), prec);
}

std::optional<OneSidedSeries> ItemPlaneFunctions::Expand(PlaneFn fn, double position, int side,
                                                         const ExpansionSettings& settings) {
  const PostfixProgram& program = ProgramOf(fn);
  if (!budget_.Spend(kBallWorkPerInstruction * PrecisionFactor(settings.prec) *
                     uint64_t(std::max(settings.terms, 1)) * std::max<uint64_t>(program.Length(), 1)))
    return std::nullopt;
  return ExpandOneSided(program, VariablesAt(0, 0), PositionVariable(), position, side, settings);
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

// x² as a ball that reaches no number below 0 (a ball's own square may, where it holds 0).
void SquareOf(Ball& out, const Ball& x, slong prec) {
  arb_sqr(out.get(), x.get(), prec);
  if (!x.HoldsZero()) return;
  arf_t top;
  arf_init(top);
  arb_get_ubound_arf(top, out.get(), prec);
  arf_mul_2exp_si(top, top, -1);
  arf_get_mag(arb_radref(out.get()), top);
  arf_set_mag(arb_midref(out.get()), arb_radref(out.get()));
  arf_clear(top);
}

}  // namespace

bool ItemPlaneFunctions::IntegrandAt(acb_t out, const acb_t z, slong prec) {
  const bool parametric = item_.FunForm == FormKind::Parametric;
  const PostfixProgram& rate = pd1z_;
  const PostfixProgram& other = parametric ? pd1y_ : expressZ_;
  const bool withOther = parametric || IsPolar();
  uint64_t length = rate.Length() + (withOther ? other.Length() : 0) + 4;
  if (curveHasSteps_) length += CurveLength();
  if (!budget_.Spend(kComplexBallWorkPerInstruction * PrecisionFactor(prec) * length)) return false;
  // On the real line (the rules' nodes) the texts' real balls hold the same values for less.
  if (!curveHasSteps_ && arb_is_zero(acb_imagref(z)) && RealIntegrandAt(out, acb_realref(z), prec))
    return true;
  const PreciseVarValues vars = VariablesAt(0, 0);
  const int position = PositionVariable();
  acb_t a, b;
  acb_init(a);
  acb_init(b);
  // The integral of the speed measures the curve only where the curve itself is continuous:
  // the derivative of int() is 0 on its flat parts and says nothing of its steps.
  bool ok = !curveHasSteps_ || CurveHolomorphicOn(z, prec);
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

bool ItemPlaneFunctions::RealIntegrandAt(acb_t out, const arb_t x, slong prec) {
  const bool parametric = item_.FunForm == FormKind::Parametric;
  const bool withOther = parametric || IsPolar();
  const BallVariables& vars = BallVariablesAt(x);
  std::optional<Ball> rate = EvaluateInBalls(pd1z_, vars, prec);
  if (!rate) return false;
  arb_sqr(rate->get(), rate->get(), prec);
  if (withOther) {
    std::optional<Ball> other = EvaluateInBalls(parametric ? pd1y_ : expressZ_, vars, prec);
    if (!other) return false;
    arb_sqr(other->get(), other->get(), prec);
    arb_add(rate->get(), rate->get(), other->get(), prec);
  } else {
    arb_add_ui(rate->get(), rate->get(), 1, prec);
  }
  // A sum of squares: its ball may reach below 0, its value does not.
  arb_sqrtpos(acb_realref(out), rate->get(), prec);
  arb_zero(acb_imagref(out));
  return acb_is_finite(out) != 0;
}

bool ItemPlaneFunctions::CurveHolomorphicOn(const acb_t z, slong prec) {
  const PreciseVarValues vars = VariablesAt(0, 0);
  acb_t value;
  acb_init(value);
  const bool holomorphic = EvaluateHolomorphic(expressZ_, vars, PositionVariable(), z, value, prec) &&
                           (item_.FunForm != FormKind::Parametric ||
                            EvaluateHolomorphic(expressY_, vars, PositionVariable(), z, value, prec));
  acb_clear(value);
  return holomorphic;
}

uint64_t ItemPlaneFunctions::CurveLength() const {
  return expressZ_.Length() + (item_.FunForm == FormKind::Parametric ? expressY_.Length() : 0);
}

std::optional<Ball> ItemPlaneFunctions::SquaredSpeedOver(const Ball& at, slong prec) {
  const bool parametric = item_.FunForm == FormKind::Parametric;
  const std::optional<Ball> rate = EvaluateBall(PlaneFn::D1z, at, prec);
  if (!rate) return std::nullopt;
  Ball squared;
  SquareOf(squared, *rate, prec);
  if (parametric || IsPolar()) {
    const std::optional<Ball> other = EvaluateBall(parametric ? PlaneFn::D1y : PlaneFn::ExpressZ, at, prec);
    if (!other) return std::nullopt;
    Ball o;
    SquareOf(o, *other, prec);
    arb_add(squared.get(), squared.get(), o.get(), prec);
  } else {
    arb_add_ui(squared.get(), squared.get(), 1, prec);
  }
  return squared;
}

bool ItemPlaneFunctions::SpeedBounded(const Ball& at, slong prec) {
  // A speed of 0 (a parametric curve's cusp) is where its square root is not analytic: the
  // speed must be known to stay above 0.
  const std::optional<Ball> squared = SquaredSpeedOver(at, prec);
  if (!squared) return false;
  if ((item_.FunForm == FormKind::Parametric || IsPolar()) && squared->Sign() <= 0) return false;
  // Where the curve has steps, it must have none on the ball: its texts must be holomorphic
  // there (int refuses a ball that holds a step).
  if (curveHasSteps_) {
    if (!budget_.Spend(kComplexBallWorkPerInstruction * PrecisionFactor(prec) * CurveLength())) return false;
    acb_t z;
    acb_init(z);
    arb_set(acb_realref(z), at.get());
    const bool continuous = CurveHolomorphicOn(z, prec);
    acb_clear(z);
    if (!continuous) return false;
  }
  return true;
}

std::optional<Ball> ItemPlaneFunctions::AnalyticValue(PlaneFn fn, double position, slong prec) {
  const PostfixProgram& program = ProgramOf(fn);
  if (!budget_.Spend(kBallWorkPerInstruction * PrecisionFactor(prec) *
                     std::max<uint64_t>(program.Length(), 1)))
    return std::nullopt;
  return EvaluateAnalytic(program, BallVariablesAt(Ball(position).get()), PositionVariable(), prec);
}

bool ItemPlaneFunctions::AnalyticAbout(double position) {
  return AnalyticValue(PlaneFn::ExpressZ, position, kFirstPrecision) &&
         (item_.FunForm != FormKind::Parametric || AnalyticValue(PlaneFn::ExpressY, position, kFirstPrecision));
}

bool ItemPlaneFunctions::JumpsAt(double p) {
  static constexpr ExpansionSettings kSettings{4, kFirstPrecision};
  for (const PlaneFn fn : {PlaneFn::ExpressY, PlaneFn::ExpressZ}) {
    const std::optional<OneSidedSeries> below = Expand(fn, p, -1, kSettings);
    const std::optional<OneSidedSeries> above = Expand(fn, p, 1, kSettings);
    if (!below || !above) continue;
    const SeriesLimit a = LimitOf(*below), b = LimitOf(*above);
    if (a.kind == SeriesLimit::Kind::Finite && b.kind == SeriesLimit::Kind::Finite && !a.value.Overlaps(b.value))
      return true;
  }
  return false;
}

std::optional<Ball> ItemPlaneFunctions::SpeedOver(const Ball& at, slong prec) {
  const std::optional<Ball> squared = SquaredSpeedOver(at, prec);
  if (!squared) return std::nullopt;
  Ball speed;
  arb_sqrtpos(speed.get(), squared->get(), prec);
  if (!speed.IsFinite()) return std::nullopt;
  return speed;
}

std::optional<std::pair<Ball, Ball>> ItemPlaneFunctions::PointOver(const Ball& at, slong prec) {
  const std::optional<Ball> second = EvaluateBall(PlaneFn::ExpressZ, at, prec);
  if (!second) return std::nullopt;
  if (item_.FunForm == FormKind::Parametric) {
    const std::optional<Ball> first = EvaluateBall(PlaneFn::ExpressY, at, prec);
    if (!first) return std::nullopt;
    return std::make_pair(*first, *second);
  }
  if (!IsPolar()) return std::make_pair(at, *second);
  // r (cos a, sin a), with a the position itself.
  Ball x, y;
  arb_cos(x.get(), at.get(), prec);
  arb_sin(y.get(), at.get(), prec);
  arb_mul(x.get(), x.get(), second->get(), prec);
  arb_mul(y.get(), y.get(), second->get(), prec);
  if (!x.IsFinite() || !y.IsFinite()) return std::nullopt;
  return std::make_pair(x, y);
}

std::optional<std::pair<Ball, Ball>> ItemPlaneFunctions::PointAtParameter(double p) {
  if (const auto value = PointOver(Ball(p), kFirstPrecision)) return value;
  // A hole: the point both sides close on.
  static constexpr ExpansionSettings kLadder[] = {{4, kFirstPrecision}, {16, 4 * kFirstPrecision}};
  for (const ExpansionSettings& s : kLadder) {
    std::optional<Ball> sides[2][2];
    bool ok = true;
    for (const int side : {-1, 1}) {
      for (const PlaneFn fn : {PlaneFn::ExpressY, PlaneFn::ExpressZ}) {
        const std::optional<OneSidedSeries> series = Expand(fn, p, side, s);
        const SeriesLimit limit = series ? LimitOf(*series) : SeriesLimit{};
        if (limit.kind != SeriesLimit::Kind::Finite) {
          ok = false;
          break;
        }
        sides[side > 0][fn == PlaneFn::ExpressZ] = limit.value;
      }
      if (!ok) break;
    }
    if (!ok) continue;
    if (!sides[0][0]->Overlaps(*sides[1][0]) || !sides[0][1]->Overlaps(*sides[1][1])) return std::nullopt;
    Ball first = *sides[1][0], second = *sides[1][1];
    if (!IsPolar()) return std::make_pair(first, second);
    Ball x, y;
    arb_cos(x.get(), first.get(), kFirstPrecision);
    arb_sin(y.get(), first.get(), kFirstPrecision);
    arb_mul(x.get(), x.get(), second.get(), kFirstPrecision);
    arb_mul(y.get(), y.get(), second.get(), kFirstPrecision);
    return std::make_pair(x, y);
  }
  return std::nullopt;
}

int ItemPlaneFunctions::SignOver(PlaneFn fn, const Ball& at) {
  const std::optional<Ball> b = EvaluateBall(fn, at, kFirstPrecision);
  return b ? b->Sign() : 0;
}

std::pair<int, int> ItemPlaneFunctions::DirectionSigns(const Ball& at) {
  if (item_.FunForm == FormKind::Parametric) return {SignOver(PlaneFn::D1y, at), SignOver(PlaneFn::D1z, at)};
  if (!IsPolar()) return {1, SignOver(PlaneFn::D1z, at)};
  // (r' cos a - r sin a, r' sin a + r cos a) with a the position.
  const std::optional<Ball> dr = EvaluateBall(PlaneFn::D1z, at, kFirstPrecision);
  const std::optional<Ball> r = EvaluateBall(PlaneFn::ExpressZ, at, kFirstPrecision);
  if (!dr || !r) return {0, 0};
  Ball c, s, x, y, t;
  arb_cos(c.get(), at.get(), kFirstPrecision);
  arb_sin(s.get(), at.get(), kFirstPrecision);
  arb_mul(x.get(), dr->get(), c.get(), kFirstPrecision);
  arb_mul(t.get(), r->get(), s.get(), kFirstPrecision);
  arb_sub(x.get(), x.get(), t.get(), kFirstPrecision);
  arb_mul(y.get(), dr->get(), s.get(), kFirstPrecision);
  arb_mul(t.get(), r->get(), c.get(), kFirstPrecision);
  arb_add(y.get(), y.get(), t.get(), kFirstPrecision);
  return {x.Sign(), y.Sign()};
}

std::optional<OneSidedSeries> ItemPlaneFunctions::SpeedSeries(double at, int side, int terms, slong prec) {
  const bool parametric = item_.FunForm == FormKind::Parametric;
  const ExpansionSettings s{terms, prec};
  const std::optional<OneSidedSeries> rate = Expand(PlaneFn::D1z, at, side, s);
  if (!rate) return std::nullopt;
  std::optional<OneSidedSeries> squared = SeriesProduct(*rate, *rate, s);
  if (!squared) return std::nullopt;
  if (parametric || IsPolar()) {
    const std::optional<OneSidedSeries> other = Expand(parametric ? PlaneFn::D1y : PlaneFn::ExpressZ, at, side, s);
    const std::optional<OneSidedSeries> o = other ? SeriesProduct(*other, *other, s) : std::nullopt;
    squared = o ? SeriesSum(*squared, *o, 1, s) : std::nullopt;
  } else {
    squared = SeriesSum(*squared, ConstantSeries(Ball(1.0)), 1, s);
  }
  if (!squared) return std::nullopt;
  return SeriesOf(Function::SQR, *squared, s);
}

bool ItemPlaneFunctions::RunsOff(double p) {
  static constexpr ExpansionSettings kLadder[] = {{4, kFirstPrecision}, {8, 4 * kFirstPrecision}};
  for (const ExpansionSettings& s : kLadder)
    for (const int side : {-1, 1})
      for (const PlaneFn fn : {PlaneFn::ExpressY, PlaneFn::ExpressZ}) {
        const std::optional<OneSidedSeries> series = Expand(fn, p, side, s);
        if (series && LimitOf(*series).kind == SeriesLimit::Kind::Infinite) return true;
      }
  return false;
}

LengthCurve ItemPlaneFunctions::CurveToMeasure() {
  curveHasSteps_ = CallsInt(item_.ExpressY) || CallsInt(item_.ExpressZ);
  LengthCurve curve;
  curve.speedBounded = [this](const Ball& at, slong prec) { return SpeedBounded(at, prec); };
  curve.speed = [this](acb_t out, const acb_t z, slong prec) { return IntegrandAt(out, z, prec); };
  curve.speedOver = [this](const Ball& at, slong prec) { return SpeedOver(at, prec); };
  curve.point = [this](const Ball& at, slong prec) { return PointOver(at, prec); };
  curve.pointAt = [this](double at) { return PointAtParameter(at); };
  curve.directionSigns = [this](const Ball& at) { return DirectionSigns(at); };
  curve.runsOff = [this](double at) { return RunsOff(at); };
  curve.jumpsAt = [this](double at) { return JumpsAt(at); };
  curve.speedSeries = [this](double at, int side, int terms, slong prec) {
    return SpeedSeries(at, side, terms, prec);
  };
  curve.outOfWork = [this] { return budget_.RanOut(); };
  return curve;
}

std::optional<double> ItemPlaneFunctions::ArcLength(double from, double to) {
  const CertifiedLength length = MeasureCertified(CurveToMeasure(), from, to);
  if (length.outcome != CertifiedLength::Outcome::Certified) return std::nullopt;
  // The length is printed from a double to seven digits: where the ball lies within a unit in
  // the double's last place of a half of the seventh digit, its middle may round the other
  // way, and the digits the ball fixes are given instead.
  const double mid = length.value.Mid();
  const std::optional<std::string> digits = SevenDigitsOfBall(length.value);
  if (digits && FormatSevenDigits(mid) != *digits) return LeadingNumber(*digits);
  return mid;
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
