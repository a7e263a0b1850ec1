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

namespace {

// exp on [0, 1], walked from each end to 1/2 in one panel each: a panel of half width h about
// c has the error bound (64/15) M / ((rho - 1) rho^(2n - 1)), M = h exp(c + 1.5 h) (exp's
// largest modulus on the box about the ellipse), rho = 1.5 + sqrt(1.25), to be within the
// panel's share of 2^-28 times the integral's size: the mean of exp at 8 points at first
// (about e - 1), then the integral over the first panel (2 (sqrt(e) - 1)) a unit of length.
// That asks for 11 nodes on [0, 1/2] and 12 on [1/2, 1]: with the 8 points and the two boxes,
// 33 evaluations. A larger rule would do, and cost more.
TEST(CertifiedIntegral, EachPanelTakesTheSmallestRuleItsBoundAllows) {
  int evaluations = 0;
  const ComplexIntegrand f = [&evaluations](acb_t out, const acb_t z, slong prec) {
    ++evaluations;
    acb_exp(out, z, prec);
    return Finite(out);
  };
  const CertifiedIntegral r = IntegrateCertified(f, 0, 1, {64, 28}, [] { return false; });
  ASSERT_EQ(r.outcome, CertifiedIntegral::Outcome::Certified);
  const double rho = 1.5 + std::sqrt(1.25);
  auto nodes = [rho](double c, double h, double density) {
    const double m = h * std::exp(c + 1.5 * h);
    const double allowed = density * 2 * h * std::ldexp(1.0, -28);
    int n = 1;
    while (64.0 / 15 * m / ((rho - 1) * std::pow(rho, 2 * n - 1)) > allowed) ++n;
    return n;
  };
  const int first = nodes(0.25, 0.25, std::exp(1.0) - 1), second = nodes(0.75, 0.25, 2 * (std::exp(0.5) - 1));
  EXPECT_EQ(first, 11);
  EXPECT_EQ(second, 12);
  EXPECT_EQ(evaluations, 8 + 2 + first + second);
}

}  // namespace
