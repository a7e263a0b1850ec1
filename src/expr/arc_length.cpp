// Romberg integration of an integrand text: trapezoid sums with halved steps, at least one
// refinement, at most 15, each extrapolated from the sums before it.
#include "expr/arc_length.h"

#include <array>
#include <cmath>

#include "common/errors.h"
#include "common/message_service.h"
#include "expr/expression_parser.h"

namespace curvanta {

namespace {

constexpr int kMaxPasses = 15;

// One integrand, converted once: the conversion gives the same result and the same
// message for every value, and repeated boxes of one integration are shown once anyway.
class Integrand {
 public:
  Integrand(const std::string& text, int32_t kind) : kind_(kind) {
    // Integrands are formed by the program from derivative texts.
    converted_ = parser_.InfixToPostfix(text, postfix_, kDerivedTextLimits) == 0;
  }

  float At(float x, bool& failed) {
    if (!converted_ || (kind_ != IntegrandKind::X && kind_ != IntegrandKind::A && kind_ != IntegrandKind::U)) {
      failed = true;
      return 0;
    }
    VarValues vars;
    if (kind_ == IntegrandKind::X) vars.X = x;
    if (kind_ == IntegrandKind::A) vars.A = x;
    if (kind_ == IntegrandKind::U) vars.U = x;
    try {
      float result = 0;
      if (parser_.DoEvaluate(postfix_, false, result, vars)) return result;
    } catch (const curvanta::ArithmeticError&) {
    } catch (const curvanta::EngineError&) {
    }
    failed = true;
    return 0;
  }

 private:
  ExpressionEngine parser_;
  std::string postfix_;
  bool converted_ = false;
  int32_t kind_;
};

}  // namespace

float EvalAt(const std::string& sExpression, float x, int32_t kind, bool* failed) {
  Integrand integrand(sExpression, kind);
  bool f = false;
  float value = integrand.At(x, f);
  if (f && failed) *failed = true;
  return value;
}

float IntegrateTrapezoid(float a, float b, float eps, const std::string& sExpression, int32_t kind,
                         bool* anyFailed) {
  curvanta::MessageOperation operation;
  Integrand integrand(sExpression, kind);
  bool failed = false;
  const double fa = integrand.At(a, failed);
  const double fb = integrand.At(b, failed);
  double h = double(b) - double(a);
  // row[j]: the trapezoid sum of the latest pass extrapolated j times; row[pass] is that
  // pass's estimate. `before` is the row of the pass before.
  std::array<double, kMaxPasses + 1> row{}, before{};
  row[0] = (fa + fb) * h / 2;
  double estimate = 0;
  int32_t n = 1;
  for (int pass = 1; pass <= kMaxPasses && !std::isnan(eps); ++pass) {
    double sum = 0;
    for (int32_t i = 0; i < n; ++i) {
      const float mid = float(double(a) + (double(i) + 0.5) * h);
      sum += integrand.At(mid, failed);
    }
    before = row;
    row[0] = (before[0] + h * sum) / 2;
    double power = 1;  // 4^j
    for (int j = 1; j <= pass; ++j) {
      power *= 4;
      row[j] = row[j - 1] + (row[j - 1] - before[j - 1]) / (power - 1);
    }
    estimate = row[pass];
    n *= 2;
    h /= 2;
    if (std::fabs(estimate - before[pass - 1]) <= double(eps) * std::fabs(estimate)) break;
  }
  const float result = static_cast<float>(estimate);
  if (!std::isfinite(result)) failed = true;
  if (anyFailed) *anyFailed = failed;
  return result;
}

}  // namespace curvanta
