// The integrand of an arc length, converted once and evaluated at float abscissae, its
// adaptive integration, and the arc length held to the polyline through the curve's points.
#include "expr/arc_length.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <utility>

#include "common/message_service.h"
#include "expr/adaptive_quadrature.h"
#include "expr/expression_parser.h"
#include "expr/float_grid_integral.h"
#include "expr/hidden_features.h"

namespace curvanta {

namespace {

// One integrand, converted once: the conversion gives the same result and the same
// message for every value, and repeated boxes of one integration are shown once anyway.
class Integrand {
 public:
  Integrand(const std::string& text, int32_t kind, SpendWork spend = {})
      : kind_(kind), spend_(std::move(spend)) {
    // Integrands are formed by the program from derivative texts.
    std::string postfix;
    converted_ = parser_.InfixToPostfix(text, postfix, kDerivedTextLimits) == 0;
    if (converted_) program_ = PostfixProgram::Compile(postfix);
  }

  // The engine's double result: the integrand is never rounded to single.
  double At(float x, bool& failed) {
    if (!converted_ || (kind_ != IntegrandKind::X && kind_ != IntegrandKind::A && kind_ != IntegrandKind::U)) {
      failed = true;
      return 0;
    }
    if (spend_ && !spend_(std::max<uint64_t>(program_.Length(), 1))) {
      outOfWork_ = true;
      failed = true;
      return 0;
    }
    VarValues vars;
    if (kind_ == IntegrandKind::X) vars.X = x;
    if (kind_ == IntegrandKind::A) vars.A = x;
    if (kind_ == IntegrandKind::U) vars.U = x;
    double result = 0;
    bool faulted = false;
    if (program_.EvaluateQuietlyUnrounded(false, result, vars, faulted)) return result;
    failed = true;
    return 0;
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

}  // namespace

float EvalAt(const std::string& sExpression, float x, int32_t kind, bool* failed) {
  Integrand integrand(sExpression, kind);
  bool f = false;
  const double value = integrand.At(x, f);
  if (f && failed) *failed = true;
  return static_cast<float>(value);
}

namespace {

FloatIntegrand ValuesOf(Integrand& integrand) {
  return [&integrand](float x) -> std::optional<double> {
    bool failed = false;
    const double v = integrand.At(x, failed);
    if (failed) return std::nullopt;
    return v;
  };
}

// How many times stretches below the polyline are split before the length is given up.
constexpr int kMostRefinements = 48;
// How many times stretches at found points that the panels cannot settle are split, and the
// most floats summed over one such stretch between neighbouring points.
constexpr int kMostFeatureSplits = 64;
// Points found in more stretches between samples than this, or by a search cut short, are
// no narrow features hiding between the samples but a curve the samples do not follow
// (x*sin(x) at a few samples a period): the integral alone gives its length there.
constexpr size_t kMostStretchesWithFeatures = 8;
constexpr int32_t kMostFloatsSummed = 1 << 17;
// The part of the length's tolerance one such stretch may take up.
constexpr double kFeatureShare = 1.0 / 16;

// Adds to the curve's points those the search for hidden features finds between them: points
// that lengthen the polyline by more than the tolerance's part of it.
// `found` marks them; `isolated` tells whether the search was complete and found points
// between a few pairs of the points before only. Gives the polyline's length through the
// points before.
double JoinHiddenFeatures(std::vector<float>& at, std::vector<std::optional<CurvePoint>>& point,
                          std::vector<bool>& found, bool& isolated, const CurveAt& curve,
                          const CurveBoxOver& boxOver, double eps) {
  double length = 0;
  const CurvePoint* last = nullptr;
  for (const std::optional<CurvePoint>& p : point) {
    if (!p) continue;
    if (last) length += std::hypot(p->x - last->x, p->y - last->y);
    last = &*p;
  }
  found.assign(at.size(), false);
  bool complete = false;
  const std::vector<FoundPoint> points =
      FindHiddenFeatures(at, point, curve, boxOver, std::max(eps * length, DBL_MIN), &complete);
  isolated = false;
  if (points.empty()) return length;
  std::vector<float> joinedAt;
  std::vector<std::optional<CurvePoint>> joinedPoint;
  std::vector<bool> joinedFound;
  joinedAt.reserve(at.size() + points.size());
  joinedPoint.reserve(at.size() + points.size());
  size_t f = 0;
  size_t stretches = 0;  // between the points before, holding points found
  for (size_t k = 0; k < at.size(); ++k) {
    if (f < points.size() && points[f].at < at[k]) ++stretches;
    for (; f < points.size() && points[f].at < at[k]; ++f) {
      joinedAt.push_back(points[f].at);
      joinedPoint.push_back(points[f].point);
      joinedFound.push_back(true);
    }
    joinedAt.push_back(at[k]);
    joinedPoint.push_back(point[k]);
    joinedFound.push_back(false);
  }
  at.swap(joinedAt);
  point.swap(joinedPoint);
  found.swap(joinedFound);
  isolated = complete && stretches <= kMostStretchesWithFeatures;
  return length;
}

}  // namespace

double IntegrateExpression(float a, float b, double eps, const std::string& sExpression,
                           int32_t kind, bool* anyFailed, bool* settled) {
  curvanta::MessageOperation operation;
  Integrand integrand(sExpression, kind);
  const AdaptiveIntegral integral = IntegrateAdaptively(ValuesOf(integrand), a, b, eps);
  if (anyFailed) *anyFailed = integral.anyValueFailed;
  if (settled) *settled = integral.settled && !integral.anyValueFailed;
  return integral.anyValueFailed ? 0.0 : integral.value;
}

double IntegrateArcLength(float a, float b, double eps, const std::string& sIntegrand, int32_t kind,
                          const CurveAt& curve, const std::vector<float>& samples,
                          bool* anyFailed, bool* settled, const SpendWork& spend,
                          const CurveBoxOver& boxOver) {
  curvanta::MessageOperation operation;
  if (anyFailed) *anyFailed = false;
  if (settled) *settled = false;
  if (!(a == a) || !(b == b)) return 0;
  const float lo = std::fmin(a, b), hi = std::fmax(a, b);
  const double sign = b < a ? -1.0 : 1.0;
  // The parameters of the curve's own points, in order, and the points (where they evaluate).
  std::vector<float> at = {lo};
  for (const float s : samples)
    if (s > lo && s < hi) at.push_back(s);
  at.push_back(hi);
  std::sort(at.begin() + 1, at.end() - 1);
  at.erase(std::unique(at.begin(), at.end()), at.end());
  std::vector<std::optional<CurvePoint>> point;
  point.reserve(at.size());
  for (const float t : at) point.push_back(curve(t));
  // Points found between the samples, marked; the polyline's length before them. Features
  // found between a few pairs of samples only are taken for narrow ones that hide there.
  std::vector<bool> found(at.size(), false);
  bool isolatedFeatures = false;
  const double polylineLength =
      boxOver ? JoinHiddenFeatures(at, point, found, isolatedFeatures, curve, boxOver, eps) : 0;
  // Whether a found point lies in the stretch from i to j or in a stretch beside it (where
  // the feature's flanks begin).
  auto nearFound = [&](size_t i, size_t j) {
    const size_t from = i > 0 ? i - 1 : 0, to = std::min(j + 1, found.size() - 1);
    return std::any_of(found.begin() + std::ptrdiff_t(from), found.begin() + std::ptrdiff_t(to) + 1,
                       [](bool f) { return f; });
  };

  Integrand integrand(sIntegrand, kind, spend);
  const FloatIntegrand values = ValuesOf(integrand);
  // The polyline through the points that evaluate from index i to j.
  auto polyline = [&](size_t i, size_t j) {
    double length = 0;
    const CurvePoint* last = nullptr;
    for (size_t k = i; k <= j; ++k) {
      if (!point[k]) continue;
      if (last) length += std::hypot(point[k]->x - last->x, point[k]->y - last->y);
      last = &*point[k];
    }
    return length;
  };
  // Stretches between indices into `at`, the last one first.
  std::vector<std::pair<size_t, size_t>> stretches = {{0, at.size() - 1}};
  double total = 0;
  bool allSettled = true;
  int refinements = 0, featureSplits = 0;
  while (!stretches.empty()) {
    auto [i, j] = stretches.back();
    stretches.pop_back();
    if (at[i] == at[j]) continue;
    AdaptiveIntegral integral = IntegrateAdaptively(values, at[i], at[j], eps);
    if (integral.anyValueFailed) {
      if (anyFailed && !integrand.OutOfWork()) *anyFailed = true;
      return 0;
    }
    if (!integral.settled && isolatedFeatures && nearFound(i, j)) {
      // A feature found between the samples (or its flanks) that the panels cannot settle:
      // the floats there are too coarse for panels as narrow as its turns. The stretch is split at its points, and between
      // neighbouring points the integrand is summed over every float.
      if (j - i >= 2) {
        if (++featureSplits > kMostFeatureSplits) return 0;
        const size_t middle = i + (j - i) / 2;
        stretches.push_back({middle, j});
        stretches.push_back({i, middle});
        continue;
      }
      const FloatGridIntegral grid =
          IntegrateOverEveryFloat(values, at[i], at[j], kMostFloatsSummed);
      if (grid.anyValueFailed) {
        if (anyFailed && !integrand.OutOfWork()) *anyFailed = true;
        return 0;
      }
      if (!grid.notTaken && grid.error <= eps * kFeatureShare * polylineLength) {
        integral.value = grid.value;
        integral.settled = true;
      }
    }
    const double bound = polyline(i, j);
    // Rounding aside, a polyline through points of the curve is never longer than the curve.
    const bool below = integral.settled && bound - integral.value > eps * bound + 1e-13 * bound;
    if (!below) {
      total += integral.value;
      allSettled = allSettled && integral.settled;
      continue;
    }
    if (++refinements > kMostRefinements) return 0;
    if (j - i < 2) {
      // No point between the two: a new one halfway (in double, rounded to a float).
      const float middle = static_cast<float>((double(at[i]) + double(at[j])) / 2);
      if (!(middle > at[i] && middle < at[j])) return 0;
      at.insert(at.begin() + std::ptrdiff_t(j), middle);
      point.insert(point.begin() + std::ptrdiff_t(j), curve(middle));
      found.insert(found.begin() + std::ptrdiff_t(j), false);
      for (auto& stretch : stretches) {
        if (stretch.first >= j) ++stretch.first;
        if (stretch.second >= j) ++stretch.second;
      }
      ++j;
    }
    const size_t middle = i + (j - i) / 2;
    stretches.push_back({middle, j});
    stretches.push_back({i, middle});
  }
  if (settled) *settled = allSettled && std::isfinite(total);
  return sign * total;
}

}  // namespace curvanta
