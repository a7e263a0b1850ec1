// The integral of a holomorphic integrand along a stretch of the real line, certified by the
// ball library's integrator: a ball that holds the exact integral, narrowed until it fixes
// seven significant digits, or the reason it could not be.
#pragma once

#include <acb.h>

#include <functional>

#include "expr/ball.h"

namespace curvanta {

// The integrand's value at the complex ball z into out; false where it is not holomorphic on
// the whole ball (or its work is spent).
using ComplexIntegrand = std::function<bool(acb_t out, const acb_t z, slong prec)>;

struct CertifiedIntegral {
  enum class Outcome {
    Certified,     // `value` holds the integral and fixes its seven digits
    NotCertified,  // the integrator did not reach that within its limits
    OutOfWork,     // the integrand's work ran out
  };
  Outcome outcome = Outcome::NotCertified;
  Ball value;
};

// The integral of f from a to b (signed where b < a). `outOfWork` is asked after each
// evaluation refused.
CertifiedIntegral IntegrateCertified(const ComplexIntegrand& f, double a, double b,
                                     const std::function<bool()>& outOfWork);

}  // namespace curvanta
