// The certified integrator against closed forms: entire integrands, poles and branch points
// beside and at the ends of the range, panels narrower than the doubles beside a singular end,
// the panels' ends meeting exactly, reversed ranges and integrands with no bounds.
#include "expr/certified_integral.h"

#include <acb.h>
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <tuple>
#include <vector>

using namespace curvanta;

namespace {

struct Case {
  std::string name;
  ComplexIntegrand f;
  double a, b;
  std::function<void(arb_t exact, slong prec)> exact;
  double size;  // at least the integral of |f|, which the accuracy asked is relative to
};

bool Finite(acb_t out) { return acb_is_finite(out) != 0; }

// sqrt(z - c), holomorphic off the cut z - c <= 0.
ComplexIntegrand SqrtFrom(double c) {
  return [c](acb_t out, const acb_t z, slong prec) {
    acb_set_d(out, c);
    acb_sub(out, z, out, prec);
    acb_sqrt_analytic(out, out, 1, prec);
    return Finite(out);
  };
}

std::vector<Case> Cases() {
  return {
      {"exp on [0, 1]",
       [](acb_t out, const acb_t z, slong prec) {
         acb_exp(out, z, prec);
         return Finite(out);
       },
       0, 1,
       [](arb_t e, slong prec) {
         arb_const_e(e, prec);
         arb_sub_ui(e, e, 1, prec);
       },
       1.72},
      {"cos(50 z) on [0, 3]",
       [](acb_t out, const acb_t z, slong prec) {
         acb_mul_ui(out, z, 50, prec);
         acb_cos(out, out, prec);
         return Finite(out);
       },
       0, 3,
       [](arb_t e, slong prec) {  // sin(150) / 50
         arb_set_ui(e, 150);
         arb_sin(e, e, prec);
         arb_div_ui(e, e, 50, prec);
       },
       2},
      {"1/(1+25 z^2) on [-1, 1] (poles 0.2 off the line)",
       [](acb_t out, const acb_t z, slong prec) {
         acb_sqr(out, z, prec);
         acb_mul_ui(out, out, 25, prec);
         acb_add_ui(out, out, 1, prec);
         if (acb_contains_zero(out)) return false;
         acb_inv(out, out, prec);
         return Finite(out);
       },
       -1, 1,
       [](arb_t e, slong prec) {  // 2 atan(5) / 5
         arb_set_ui(e, 5);
         arb_atan(e, e, prec);
         arb_mul_2exp_si(e, e, 1);
         arb_div_ui(e, e, 5, prec);
       },
       1.1},
      // The panels beside 1 + 2^-51 are narrower than the doubles there are apart.
      {"sqrt(z-1) on [1+2^-51, 2]", SqrtFrom(1), 1 + 0x1p-51, 2,
       [](arb_t e, slong prec) {  // 2/3 (1 - 2^(-51*3/2))
         arb_one(e);
         arb_t t;
         arb_init(t);
         arb_one(t);
         arb_mul_2exp_si(t, t, -51);
         arb_pow_ui(t, t, 3, prec);
         arb_sqrt(t, t, prec);
         arb_sub(e, e, t, prec);
         arb_mul_ui(e, e, 2, prec);
         arb_div_ui(e, e, 3, prec);
         arb_clear(t);
       },
       0.67},
      // The branch point just beyond the upper end.
      {"sqrt(3-z) on [-1, 3-2^-40]",
       [](acb_t out, const acb_t z, slong prec) {
         acb_neg(out, z);
         acb_add_ui(out, out, 3, prec);
         acb_sqrt_analytic(out, out, 1, prec);
         return Finite(out);
       },
       -1, 3 - 0x1p-40,
       [](arb_t e, slong prec) {  // 2/3 (8 - 2^-60)
         arb_set_ui(e, 8);
         arb_t t;
         arb_init(t);
         arb_one(t);
         arb_mul_2exp_si(t, t, -60);
         arb_sub(e, e, t, prec);
         arb_mul_ui(e, e, 2, prec);
         arb_div_ui(e, e, 3, prec);
         arb_clear(t);
       },
       5.4},
      // A constant: the walks from the two ends must meet exactly, or the ball misses b - a.
      {"1 on [0.1, 0.7]",
       [](acb_t out, const acb_t, slong) {
         acb_one(out);
         return true;
       },
       0.1, 0.7,
       [](arb_t e, slong prec) {
         arb_t a;
         arb_init(a);
         arb_set_d(a, 0.1);
         arb_set_d(e, 0.7);
         arb_sub(e, e, a, prec);
         arb_clear(a);
       },
       0.6},
  };
}

TEST(CertifiedIntegral, HoldsTheClosedFormsWithinTheAccuracyAsked) {
  for (const IntegrationRound round : {IntegrationRound{64, 28}, IntegrationRound{128, 64}}) {
    for (const Case& c : Cases()) {
      SCOPED_TRACE(c.name + " at " + std::to_string(round.precision) + " bits");
      for (const bool reversed : {false, true}) {
        const CertifiedIntegral r =
            reversed ? IntegrateCertified(c.f, c.b, c.a, round, [] { return false; })
                     : IntegrateCertified(c.f, c.a, c.b, round, [] { return false; });
        ASSERT_EQ(r.outcome, CertifiedIntegral::Outcome::Certified) << reversed;
        Ball exact;
        c.exact(exact.get(), 256);
        if (reversed) arb_neg(exact.get(), exact.get());
        EXPECT_TRUE(arb_overlaps(r.value.get(), exact.get()))
            << reversed << ": " << arb_get_str(r.value.get(), 30, 0) << " against "
            << arb_get_str(exact.get(), 30, 0);
        // The error bounds are shared out so that the whole is within about 2^-goal of the
        // integrand's size.
        const double width = 2 * mag_get_d(arb_radref(r.value.get()));
        EXPECT_LE(width, std::ldexp(c.size, int(2 - round.goal))) << reversed;
      }
    }
  }
}

TEST(CertifiedIntegral, IntegrandsWithNoBoundsOnTheRangeAreNotCertified) {
  const ComplexIntegrand inverse = [](acb_t out, const acb_t z, slong prec) {
    if (acb_contains_zero(z)) return false;
    acb_inv(out, z, prec);
    return Finite(out);
  };
  for (const auto& [f, a, b] : {std::tuple{inverse, -1.0, 1.0}, std::tuple{SqrtFrom(0), -1.0, 1.0},
                                std::tuple{SqrtFrom(0), 0.0, 1.0}}) {
    const CertifiedIntegral r = IntegrateCertified(f, a, b, {64, 28}, [] { return false; });
    EXPECT_EQ(r.outcome, CertifiedIntegral::Outcome::NotHolomorphic) << a << " " << b;
  }
  // The work allowance is reported as such, whatever the integral came to.
  const CertifiedIntegral spent =
      IntegrateCertified(SqrtFrom(-1), 0, 1, {64, 28}, [] { return true; });
  EXPECT_EQ(spent.outcome, CertifiedIntegral::Outcome::OutOfWork);
}

}  // namespace
