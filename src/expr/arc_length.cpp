// The integrand of an arc length, converted once and evaluated in double, its adaptive
// integration, and the arc length held to the polyline through the curve's points.
#include "expr/arc_length.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <optional>
#include <utility>

#include "common/message_service.h"
#include "expr/adaptive_quadrature.h"
#include "expr/expression_parser.h"

namespace curvanta {

namespace {

// One integrand, converted once: the conversion gives the same result and the same
// message for every value, and repeated boxes of one integration are shown once anyway.
class CompiledIntegrand {
 public:
  CompiledIntegrand(const std::string& text, int32_t kind, SpendWork spend = {})
      : kind_(kind), spend_(std::move(spend)) {
    // Integrands are formed by the program from derivative texts.
    std::string postfix;
    converted_ = parser_.InfixToPostfix(text, postfix, kDerivedTextLimits) == 0;
    if (converted_) program_ = PostfixProgram::Compile(postfix);
  }

  // The engine's double result at x; nothing where it fails or the work is refused.
  std::optional<double> At(double x) {
    if (!converted_ || (kind_ != IntegrandKind::X && kind_ != IntegrandKind::A && kind_ != IntegrandKind::U))
      return std::nullopt;
    if (spend_ && !spend_(std::max<uint64_t>(program_.Length(), 1))) {
      outOfWork_ = true;
      return std::nullopt;
    }
    PreciseVarValues vars;
    if (kind_ == IntegrandKind::X) vars.X = x;
    if (kind_ == IntegrandKind::A) vars.A = x;
    if (kind_ == IntegrandKind::U) vars.U = x;
    double result = 0;
    bool faulted = false;
    if (program_.EvaluateQuietlyUnrounded(false, result, vars, faulted)) return result;
    return std::nullopt;
  }

  Integrand Values() {
    return [this](double x) { return At(x); };
  }

  // Whether a value was refused for want of work rather than failed.
  bool OutOfWork() const { return outOfWork_; }

 private:
  ExpressionEngine parser_;
  PostfixProgram program_;
  bool converted_ = false;
  int32_t kind_;
  SpendWork spend_;
  bool outOfWork_ = false;
};

// The distance between two points. The squares overflow only for points beyond 1e154: hypot
// is slower but has no such limit.
double Distance(const CurvePoint& a, const CurvePoint& b) {
  const double dx = a.x - b.x, dy = a.y - b.y;
  const double d = std::sqrt(dx * dx + dy * dy);
  return std::isfinite(d) ? d : std::hypot(dx, dy);
}

// The curve's own points in parameter order, where they evaluate: the length reaches at least
// the polyline through them.
class Polyline {
 public:
  // The ends of the range and the samples strictly inside it.
  Polyline(double lo, double hi, const std::vector<double>& samples, const CurveAt& curve) {
    at_.reserve(samples.size() + 2);
    at_.push_back(lo);
    for (const double s : samples)
      if (s > lo && s < hi) at_.push_back(s);
    at_.push_back(hi);
    // The drawing's samples come in order.
    if (!std::is_sorted(at_.begin() + 1, at_.end() - 1)) std::sort(at_.begin() + 1, at_.end() - 1);
    at_.erase(std::unique(at_.begin(), at_.end()), at_.end());
    point_.reserve(at_.size());
    for (const double t : at_) point_.push_back(curve(t));
  }

  size_t Size() const { return at_.size(); }
  double At(size_t k) const { return at_[k]; }
  const std::vector<double>& Parameters() const { return at_; }
  const std::vector<std::optional<CurvePoint>>& Points() const { return point_; }

  // The length through the points that evaluate from index i to j.
  double Length(size_t i, size_t j) const {
    double length = 0;
    const CurvePoint* last = nullptr;
    for (size_t k = i; k <= j; ++k) {
      if (!point_[k]) continue;
      if (last) length += Distance(*point_[k], *last);
      last = &*point_[k];
    }
    return length;
  }

  // Puts the curve's point at t (between the parameters at k - 1 and k) at index k.
  void Insert(size_t k, double t, const std::optional<CurvePoint>& point) {
    at_.insert(at_.begin() + std::ptrdiff_t(k), t);
    point_.insert(point_.begin() + std::ptrdiff_t(k), point);
  }

  // Adds found points (ascending, each strictly between two of the points).
  void Join(const std::vector<FoundPoint>& found) {
    if (found.empty()) return;
    std::vector<double> at;
    std::vector<std::optional<CurvePoint>> point;
    at.reserve(at_.size() + found.size());
    point.reserve(at_.size() + found.size());
    size_t f = 0;
    for (size_t k = 0; k < at_.size(); ++k) {
      for (; f < found.size() && found[f].at < at_[k]; ++f) {
        at.push_back(found[f].at);
        point.push_back(found[f].point);
      }
      at.push_back(at_[k]);
      point.push_back(point_[k]);
    }
    at_.swap(at);
    point_.swap(point);
  }

 private:
  std::vector<double> at_;
  std::vector<std::optional<CurvePoint>> point_;
};

// How many times stretches below the polyline are split before the length is given up.
constexpr int kMostRefinements = 48;

// Whether a settled integral over a stretch falls below the polyline over it by more than the
// tolerance: a polyline through points of the curve is never longer than the curve.
bool BelowThePolyline(const AdaptiveIntegral& integral, double polyline, double eps) {
  return integral.settled && polyline - integral.value > eps * polyline;
}

// The length over the polyline's stretches, each integrated on its own and split where it
// falls below the polyline.
class StretchLengths {
 public:
  StretchLengths(Polyline& polyline, const CurveAt& curve, const Integrand& values, double eps)
      : polyline_(polyline), curve_(curve), values_(values), eps_(eps) {}

  // The length from the first point to the last, whose integral over the whole range is
  // `whole`; false, with `failed` telling whether a value failed, where it cannot be had.
  bool Measure(const AdaptiveIntegral& whole, double& total, bool& settled, bool& failed) {
    total = 0;
    settled = true;
    failed = false;
    // Stretches between indices into the polyline. The last one is taken first, so that a point
    // put in moves none of those still waiting.
    std::vector<std::pair<size_t, size_t>> waiting = {{0, polyline_.Size() - 1}};
    int refinements = 0;
    bool first = true;
    while (!waiting.empty()) {
      auto [i, j] = waiting.back();
      waiting.pop_back();
      const AdaptiveIntegral integral =
          first ? whole : IntegrateAdaptively(values_, polyline_.At(i), polyline_.At(j), eps_);
      first = false;
      if (integral.anyValueFailed) {
        failed = true;
        return false;
      }
      if (!BelowThePolyline(integral, polyline_.Length(i, j), eps_)) {
        total += integral.value;
        settled = settled && integral.settled;
        continue;
      }
      if (++refinements > kMostRefinements) return false;
      if (j - i < 2 && !PutPointHalfway(i, j)) return false;
      const size_t middle = i + (j - i) / 2;
      waiting.push_back({i, middle});
      waiting.push_back({middle, j});
    }
    return true;
  }

 private:
  // A new point halfway between neighbouring points i and j; j then indexes the later one.
  bool PutPointHalfway(size_t i, size_t& j) {
    const double middle = (polyline_.At(i) + polyline_.At(j)) / 2;
    if (!(middle > polyline_.At(i) && middle < polyline_.At(j))) return false;
    polyline_.Insert(j, middle, curve_(middle));
    ++j;
    return true;
  }

  Polyline& polyline_;
  const CurveAt& curve_;
  const Integrand& values_;
  double eps_;
};

}  // namespace

double EvalAt(const std::string& sExpression, double x, int32_t kind, bool* failed) {
  CompiledIntegrand integrand(sExpression, kind);
  const std::optional<double> value = integrand.At(x);
  if (!value && failed) *failed = true;
  return value.value_or(0);
}

double IntegrateExpression(double a, double b, double eps, const std::string& sExpression,
                           int32_t kind, bool* anyFailed, bool* settled) {
  curvanta::MessageOperation operation;
  CompiledIntegrand integrand(sExpression, kind);
  const AdaptiveIntegral integral = IntegrateAdaptively(integrand.Values(), a, b, eps);
  if (anyFailed) *anyFailed = integral.anyValueFailed;
  if (settled) *settled = integral.settled && !integral.anyValueFailed;
  return integral.anyValueFailed ? 0.0 : integral.value;
}

double IntegrateArcLength(double a, double b, double eps, const std::string& sIntegrand,
                          int32_t kind, const MeasuredCurve& curve, bool* anyFailed,
                          bool* settled, const SpendWork& spend) {
  curvanta::MessageOperation operation;
  if (anyFailed) *anyFailed = false;
  if (settled) *settled = false;
  if (!(a == a) || !(b == b)) return 0;
  const double lo = std::fmin(a, b), hi = std::fmax(a, b);
  CompiledIntegrand integrand(sIntegrand, kind, spend);
  const Integrand values = integrand.Values();
  const AdaptiveIntegral whole = IntegrateAdaptively(values, lo, hi, eps);
  if (whole.anyValueFailed) {
    if (anyFailed && !integrand.OutOfWork()) *anyFailed = true;
    return 0;
  }
  // An integral that is not settled is never split at the polyline's points (only a settled
  // one can be known to fall below it): the length is not settled, whatever the points.
  if (!whole.settled) return b < a ? -whole.value : whole.value;
  Polyline polyline(lo, hi, curve.samples, curve.at);
  if (curve.bounds.points) {
    // Points that lengthen the polyline by more than the tolerance's part of it: less can never
    // bring it above the integral, and neither can what the integral already exceeds it by.
    const double length = polyline.Length(0, polyline.Size() - 1);
    const double shortBy = std::fmax(whole.value - length, 0.0);
    const double threshold = std::max(eps * length + shortBy, DBL_MIN);
    polyline.Join(FindHiddenFeatures(polyline.Parameters(), polyline.Points(), curve.at,
                                     curve.bounds, threshold));
  }
  double total = 0;
  bool allSettled = false, failed = false;
  if (!StretchLengths(polyline, curve.at, values, eps).Measure(whole, total, allSettled, failed)) {
    if (anyFailed && failed && !integrand.OutOfWork()) *anyFailed = true;
    return 0;
  }
  if (settled) *settled = allSettled && std::isfinite(total);
  return b < a ? -total : total;
}

}  // namespace curvanta
