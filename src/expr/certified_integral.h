// The integral of a holomorphic integrand along a stretch of the real line, certified by
// Gauss-Legendre panels in ball arithmetic: a ball that holds the exact integral, or the
// reason there is none.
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
    Certified,       // `value` holds the integral
    NotHolomorphic,  // the integrand has no bounds somewhere on the stretch (a pole, a
                     // branch point, a corner too near it)
    OutOfWork,       // the integrand's work ran out
  };
  Outcome outcome = Outcome::NotHolomorphic;
  Ball value;
};

// The working precision and the relative accuracy, in bits, asked of the integrator: the ball
// it gives holds the integral whatever its width, which is at most about 2^-goal of the
// integrand's size times the stretch (the panels' error bounds are shared out by their
// widths): 2^-goal of the integral itself where the integrand keeps one sign.
struct IntegrationRound {
  slong precision, goal;
};

// The integral of f from a to b (signed where b < a); f is real on the real line.
// `outOfWork` is asked once the integrator is done.
CertifiedIntegral IntegrateCertified(const ComplexIntegrand& f, double a, double b,
                                     const IntegrationRound& round,
                                     const std::function<bool()>& outOfWork);

}  // namespace curvanta
