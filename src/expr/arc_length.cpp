// The integrand of an arc length, converted once and evaluated at float abscissae, and its
// adaptive integration.
#include "expr/arc_length.h"

#include <cmath>

#include "common/message_service.h"
#include "expr/adaptive_quadrature.h"
#include "expr/expression_parser.h"

namespace curvanta {

namespace {

// One integrand, converted once: the conversion gives the same result and the same
// message for every value, and repeated boxes of one integration are shown once anyway.
class Integrand {
 public:
  Integrand(const std::string& text, int32_t kind) : kind_(kind) {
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

 private:
  ExpressionEngine parser_;
  PostfixProgram program_;
  bool converted_ = false;
  int32_t kind_;
};

}  // namespace

float EvalAt(const std::string& sExpression, float x, int32_t kind, bool* failed) {
  Integrand integrand(sExpression, kind);
  bool f = false;
  const double value = integrand.At(x, f);
  if (f && failed) *failed = true;
  return static_cast<float>(value);
}

double IntegrateTrapezoid(float a, float b, double eps, const std::string& sExpression,
                          int32_t kind, bool* anyFailed, bool* settled) {
  curvanta::MessageOperation operation;
  Integrand integrand(sExpression, kind);
  const FloatIntegrand values = [&integrand](float x) -> std::optional<double> {
    bool failed = false;
    const double v = integrand.At(x, failed);
    if (failed) return std::nullopt;
    return v;
  };
  const AdaptiveIntegral integral = IntegrateAdaptively(values, a, b, eps);
  if (anyFailed) *anyFailed = integral.anyValueFailed;
  if (settled) *settled = integral.settled && !integral.anyValueFailed;
  return integral.anyValueFailed ? 0.0 : integral.value;
}

}  // namespace curvanta
