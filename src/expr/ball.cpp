// Conversions of balls to doubles, rounded so that the doubles still hold the exact value.
#include "expr/ball.h"

#include <cmath>

namespace curvanta {

namespace {

double Rounded(const arf_t x, arf_rnd_t direction) { return arf_get_d(x, direction); }

}  // namespace

Ball Ball::Spanning(double lo, double hi) { return Spanning(lo, hi, false); }
Ball Ball::SpanningTo(double lo, double hi) { return Spanning(lo, hi, true); }

Ball Ball::Spanning(double lo, double hi, bool toHi) {
  // The radius is (hi - lo) / 2 rounded up; the midpoint lo + radius exactly, so that the ball
  // starts at lo itself (a ball from 0 holds no number below 0) and ends at or beyond hi; or
  // hi - radius, so that it ends at hi itself.
  Ball b;
  arf_t a, c, r;
  arf_init(a);
  arf_init(c);
  arf_init(r);
  arf_set_d(a, lo);
  arf_set_d(c, hi);
  arf_sub(c, c, a, ARF_PREC_EXACT, ARF_RND_DOWN);
  arf_mul_2exp_si(c, c, -1);
  arf_get_mag(arb_radref(b.b_), c);
  arf_set_mag(r, arb_radref(b.b_));
  if (toHi) {
    arf_set_d(c, hi);
    arf_sub(arb_midref(b.b_), c, r, ARF_PREC_EXACT, ARF_RND_DOWN);
  } else {
    arf_add(arb_midref(b.b_), a, r, ARF_PREC_EXACT, ARF_RND_DOWN);
  }
  arf_clear(a);
  arf_clear(c);
  arf_clear(r);
  return b;
}

double Ball::Mid() const { return Rounded(arb_midref(b_), ARF_RND_NEAR); }

double Ball::Lower() const {
  arf_t x;
  arf_init(x);
  arb_get_lbound_arf(x, b_, 2 * kLastPrecision);
  const double v = Rounded(x, ARF_RND_FLOOR);
  arf_clear(x);
  return v;
}

double Ball::Upper() const {
  arf_t x;
  arf_init(x);
  arb_get_ubound_arf(x, b_, 2 * kLastPrecision);
  const double v = Rounded(x, ARF_RND_CEIL);
  arf_clear(x);
  return v;
}

bool Ball::LooseBounds(double& lo, double& mid, double& hi) const {
  if (!arb_is_finite(b_)) return false;
  // Each end is m -+ spread, rounded to nearest. The spread covers the radius (as a double, at
  // least the radius), the midpoint's rounding (at most |m| 2^-53, or 2^-1075 among the
  // subnormal doubles), the end's own rounding (at most (|m| + spread) 2^-53 or 2^-1075), and
  // the spread's three roundings.
  const double m = mid = Mid();
  const double r = mag_get_d(arb_radref(b_));
  const double spread = (r + std::fabs(m) * 0x1p-51 + 0x1p-1021) * (1 + 0x1p-50);
  lo = m - spread;
  hi = m + spread;
  return std::isfinite(lo) && std::isfinite(hi);
}

int Ball::Sign() const {
  if (!arb_is_finite(b_)) return 0;
  if (arb_is_positive(b_)) return 1;
  if (arb_is_negative(b_)) return -1;
  return 0;
}

}  // namespace curvanta
