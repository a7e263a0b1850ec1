// Certified integration by Gauss-Legendre panels with error bounds from the integrand's size on
// complex ellipses (the ball library's acb_calc_integrate).
#include "expr/certified_integral.h"

#include <acb_calc.h>


namespace curvanta {

namespace {

// The most evaluations the integrator may make, and how deep it may halve a stretch (2^-60
// of the range: far below any feature seven digits can see).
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
                                     const IntegrationRound& round,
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
  acb_calc_integrate(value, Callback, &call, from, to, round.goal, tolerance, options, round.precision);
  arb_set(result.value.get(), acb_realref(value));
  if (outOfWork()) {
    result.outcome = CertifiedIntegral::Outcome::OutOfWork;
  } else if (!result.value.IsFinite()) {
    // Unbounded where the integrand is not holomorphic somewhere along the range.
    result.outcome = CertifiedIntegral::Outcome::NotHolomorphic;
  } else {
    result.outcome = CertifiedIntegral::Outcome::Certified;
  }
  mag_clear(tolerance);
  acb_clear(from);
  acb_clear(to);
  acb_clear(value);
  return result;
}

}  // namespace curvanta
