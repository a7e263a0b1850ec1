// Certified integration by Gauss-Legendre panels with error bounds from the integrand's size on
// complex ellipses (the ball library's acb_calc_integrate), at rising precision.
#include "expr/certified_integral.h"

#include <acb_calc.h>

#include "common/number_text.h"

namespace curvanta {

namespace {

// The relative accuracy asked of the integrator, in bits, is this many below the working
// precision: 36 at 64 bits, beyond the 24 seven digits need, so that the ball fixes them
// unless the integral lies within 2^-36 of a rounding tie; then the next precision asks for
// 100 bits, and so on.
constexpr slong kGoalBelowPrecision = 28;
// The most evaluations the integrator may make at one precision, and how deep it may halve a
// stretch (2^-60 of the range: far below any feature seven digits can see).
constexpr slong kEvaluationLimit = 300000;
constexpr slong kDepthLimit = 60;

struct Call {
  const ComplexIntegrand* f;
};

int Callback(acb_ptr out, const acb_t z, void* param, slong /*order*/, slong prec) {
  const Call* call = static_cast<const Call*>(param);
  // Every evaluation checks holomorphy on its ball, which the error bounds need.
  if (!(*call->f)(out, z, prec)) acb_indeterminate(out);
  return 0;
}

}  // namespace

CertifiedIntegral IntegrateCertified(const ComplexIntegrand& f, double a, double b,
                                     const std::function<bool()>& outOfWork) {
  CertifiedIntegral result;
  if (a == b) {
    result.outcome = CertifiedIntegral::Outcome::Certified;
    return result;
  }
  Call call{&f};
  acb_t from, to, value;
  acb_init(from);
  acb_init(to);
  acb_init(value);
  acb_set_d(from, a);
  acb_set_d(to, b);
  acb_calc_integrate_opt_t options;
  acb_calc_integrate_opt_init(options);
  options->eval_limit = kEvaluationLimit;
  options->depth_limit = kDepthLimit;
  mag_t tolerance;
  mag_init(tolerance);  // 0: the relative goal alone
  for (slong prec = kFirstPrecision; prec <= 4 * kFirstPrecision; prec *= 2) {
    acb_calc_integrate(value, Callback, &call, from, to, prec - kGoalBelowPrecision, tolerance, options, prec);
    if (outOfWork()) {
      result.outcome = CertifiedIntegral::Outcome::OutOfWork;
      break;
    }
    arb_set(result.value.get(), acb_realref(value));
    // Unbounded where the integrand is not holomorphic somewhere along the range: no higher
    // precision helps.
    if (!result.value.IsFinite()) break;
    if (SevenDigitsFixed(result.value.Lower(), result.value.Upper())) {
      result.outcome = CertifiedIntegral::Outcome::Certified;
      break;
    }
  }
  mag_clear(tolerance);
  acb_clear(from);
  acb_clear(to);
  acb_clear(value);
  return result;
}

}  // namespace curvanta
