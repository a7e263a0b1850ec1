// Certified integration by Gauss-Legendre panels, each panel's error bounded from the
// integrand's size on a complex ellipse about it; the panels' widths follow the integrand.
#include "expr/certified_integral.h"

#include <arb_hypgeom.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

namespace curvanta {

namespace {

// The most evaluations of the integrand one integral may make (the rest is then bounded from
// the integrand's bounds over it), and the narrowest panel, as a part of the range (2^-60:
// far below any feature seven digits can see).
constexpr slong kEvaluationLimit = 300000;
constexpr double kNarrowestPanel = 0x1p-60;
// The integrand's size is first judged from its values at this many points.
constexpr int kSizeSamples = 8;

// The rules' numbers of nodes: close steps where panels usually fall, so that a rule has
// few more nodes than its error bound needs.
constexpr std::array<slong, 30> kNodeCounts = {1,  2,  3,  4,  5,  6,  7,  8,  9,  10,
                                               11, 12, 13, 14, 15, 16, 18, 20, 24, 28,
                                               32, 40, 48, 64, 90, 128, 182, 256, 362, 512};

// The ellipse a panel's error is bounded on: foci at the panel's ends, its half axes
// kEllipseX and sqrt(kEllipseX² - 1) times the panel's half width. A narrow ellipse keeps off
// singular points beside the real line (so the panels can be wide); a wide one makes the
// rule converge faster. 1.5 costs the fewest evaluations on the integrands of arc lengths
// measured, from entire ones to those with branch points 0.1 from the line.
constexpr double kEllipseX = 1.5;
// After a panel is taken the next is kWidening times wider, or kWideningFast times after three
// panels taken in a row or one that needed at most kFewNodes nodes (the integrand is then
// smooth at this scale, or the walk leaves a singular point); after a panel is refused, the
// next is kNarrowing^k times narrower, k the panels refused in a row.
constexpr double kWidening = 1.4;
constexpr double kWideningFast = 2.0;
constexpr slong kFewNodes = 8;
constexpr double kNarrowing = 0.7;

// The nodes in [0, 1) and their weights of the Gauss-Legendre rule with kNodeCounts[index]
// nodes (the others are their mirror images), computed once per precision.
struct Rule {
  slong precision = 0;
  std::vector<Ball> nodes, weights;
};

const Rule& RuleOf(size_t index, slong prec) {
  thread_local std::array<Rule, kNodeCounts.size()> rules;
  Rule& rule = rules[index];
  if (rule.precision < prec) {
    const slong n = kNodeCounts[index];
    const slong half = (n + 1) / 2;
    rule.nodes.assign(size_t(half), Ball());
    rule.weights.assign(size_t(half), Ball());
    for (slong k = 0; k < half; ++k) {
      arb_hypgeom_legendre_p_ui_root(rule.nodes[size_t(k)].get(), rule.weights[size_t(k)].get(),
                                     ulong(n), ulong(k), prec + 30);
    }
    rule.precision = prec;
  }
  return rule;
}

class Integrator {
 public:
  Integrator(const ComplexIntegrand& f, double a, double b, const IntegrationRound& round)
      : f_(f), a_(a), b_(b), prec_(round.precision), goal_(round.goal) {
    acb_init(value_);
    acb_init(z_);
    acb_init(mid_);
    acb_init(delta_);
    acb_init(sum_);
    acb_init(total_);
    // No rule with more nodes than this is tried (as many as the accuracy asked needs).
    mostNodes_ = slong(0.5 * double(std::min(goal_, prec_))) + 60;
  }
  ~Integrator() {
    acb_clear(value_);
    acb_clear(z_);
    acb_clear(mid_);
    acb_clear(delta_);
    acb_clear(sum_);
    acb_clear(total_);
  }
  Integrator(const Integrator&) = delete;
  Integrator& operator=(const Integrator&) = delete;

  // The integral from a to b (a < b) into out; false where a panel as narrow as allowed finds
  // the integrand not holomorphic.
  bool Run(arb_t out) {
    // The integrand's size, for the panels' share of the error allowed: its mean size at a
    // few points at first, then the panels' integrals.
    double sizes = 0;
    for (int k = 0; k < kSizeSamples; ++k) {
      acb_set_d(z_, a_ + (b_ - a_) * (k + 0.5) / kSizeSamples);
      ++evaluations_;
      if (f_(value_, z_, prec_) && acb_is_finite(value_)) sizes += MagnitudeOf(value_);
    }
    density_ = sizes / kSizeSamples;
    // Walked from each end to the middle: the ends are where the integrand is most often
    // singular (the pieces of a length stop beside its singular points), and panels leaving
    // a singular point can widen as fast as its distance grows, where panels coming to one
    // would have to guess how fast to narrow.
    const double middle = a_ + (b_ - a_) / 2;
    const bool bounded = Walk(a_, middle) && Walk(b_, middle);
    arb_set(out, acb_realref(total_));
    return bounded && arb_is_finite(out) != 0;
  }

 private:
  // Adds the integral over the stretch between `from` and `end` to total_, in panels from
  // `from` on. A panel's ends are `from` moved by a distance (exact: panels close to a
  // singular point may be narrower than the doubles next to it are apart).
  bool Walk(double from, double end) {
    const double narrowest = (b_ - a_) * kNarrowestPanel;
    const double length = std::fabs(end - from);
    double done = 0, width = length;
    int failures = 0;   // panels refused in a row
    int successes = 0;  // panels taken in a row
    while (done < length) {
      double next = length - done <= width * 1.25 ? length : done + width;
      // The length is the ends' distance rounded: a panel ending within its rounding error
      // of it ends at the walk's end.
      if (length - next <= length * 0x1p-50) next = length;
      if (!(next > done)) return false;  // narrower than the doubles allow
      if (evaluations_ >= kEvaluationLimit) {
        // Out of work: the rest bounded by the integrand's bounds over it, however wide.
        SetEnds(from, end, done, length, true);
        if (!Crude()) return false;
        acb_add(total_, total_, value_, prec_);
        return true;
      }
      SetEnds(from, end, done, next, next == length);
      const double allowed = std::ldexp(density_ * (next - done), int(-goal_));
      if (const slong nodes = Panel(allowed)) {
        acb_add(total_, total_, value_, prec_);
        measured_ += MagnitudeOf(value_);
        covered_ += next - done;
        density_ = measured_ / covered_;
        done = next;
        failures = 0;
        width *= ++successes >= 3 || nodes <= kFewNodes ? kWideningFast : kWidening;
        continue;
      }
      // The integrand's bounds over the real stretch alone may do where no ellipse fits (a
      // constant beside a corner, a panel already narrower than the error allowed).
      successes = 0;
      if (++failures >= 2 && Crude() && MagnitudeOfRadius(value_) <= allowed) {
        acb_add(total_, total_, value_, prec_);
        done = next;
        continue;
      }
      if (next - done <= narrowest) return false;
      // Narrowed faster while the panels are refused: a singular point may be far nearer.
      width = (next - done) * std::pow(kNarrowing, failures);
    }
    return true;
  }

  // The panel from `from` moved by `near` to `from` moved by `far` towards `end` (to `end`
  // itself where `last`): its middle and half width into mid_ and delta_.
  void SetEnds(double from, double end, double near, double far, bool last) {
    const bool rightwards = end > from;
    arf_t lo, hi, step;
    arf_init(lo);
    arf_init(hi);
    arf_init(step);
    arf_set_d(lo, from);
    arf_set_d(hi, from);
    arf_set_d(step, rightwards ? near : -far);
    arf_add(lo, lo, step, ARF_PREC_EXACT, ARF_RND_DOWN);
    arf_set_d(step, rightwards ? far : -near);
    arf_add(hi, hi, step, ARF_PREC_EXACT, ARF_RND_DOWN);
    if (last) arf_set_d(rightwards ? hi : lo, end);
    acb_zero(mid_);
    acb_zero(delta_);
    arb_set_arf(acb_realref(mid_), hi);
    arb_set_arf(acb_realref(delta_), lo);
    acb_sub(delta_, mid_, delta_, prec_);  // hi - lo
    acb_mul_2exp_si(delta_, delta_, -1);
    arb_set_arf(acb_realref(mid_), lo);
    acb_add(mid_, mid_, delta_, prec_);    // lo + (hi - lo) / 2
    arf_clear(step);
    arf_clear(lo);
    arf_clear(hi);
  }

  static double MagnitudeOf(const acb_t v) {
    mag_t m;
    mag_init(m);
    acb_get_mag(m, v);
    const double d = mag_get_d(m);
    mag_clear(m);
    return d;
  }
  static double MagnitudeOfRadius(const acb_t v) {
    mag_t m;
    mag_init(m);
    mag_hypot(m, arb_radref(acb_realref(v)), arb_radref(acb_imagref(v)));
    const double d = mag_get_d(m);
    mag_clear(m);
    return d;
  }

  // The panel's width times the integrand's bounds over it into value_.
  bool Crude() {
    acb_set(z_, mid_);
    mag_t r;
    mag_init(r);
    arb_get_mag(r, acb_realref(delta_));
    arb_add_error_mag(acb_realref(z_), r);
    mag_clear(r);
    ++evaluations_;
    const bool ok = f_(value_, z_, prec_) && acb_is_finite(value_);
    if (ok) {
      acb_mul(value_, value_, delta_, prec_);
      acb_mul_2exp_si(value_, value_, 1);
      arb_zero(acb_imagref(value_));
    }
    return ok;
  }

  // The panel's integral into value_ by the rule with the fewest nodes whose error bound is
  // within `allowed`, and that rule's number of nodes; 0 where the integrand is not
  // holomorphic on the ellipse, or no rule will do.
  slong Panel(double allowed) {
    // The box about the ellipse.
    const double x = kEllipseX, y = std::sqrt(x * x - 1);
    acb_zero(z_);
    mag_set_d(arb_radref(acb_realref(z_)), x);
    mag_set_d(arb_radref(acb_imagref(z_)), y * (1 + 0x1p-40));
    acb_mul(z_, z_, delta_, prec_);
    acb_add(z_, z_, mid_, prec_);
    ++evaluations_;
    if (!f_(value_, z_, prec_) || !acb_is_finite(value_)) return 0;
    // The rule's error is at most (64/15) M / ((rho - 1) rho^(2n - 1)), M the integrand's
    // bound on the ellipse times the half width and rho = x + y the ellipse's size.
    mag_t m, t, bound, rho, rhoLess1;
    mag_init(m);
    mag_init(t);
    mag_init(bound);
    mag_init(rho);
    mag_init(rhoLess1);
    acb_get_mag(m, value_);
    acb_get_mag(t, delta_);
    mag_mul(m, m, t);
    if (allowed == 0) {
      // An integrand 0 wherever it was looked at: its bound on the panel is all there is to
      // compare with (2 M holds the panel's integral).
      allowed = std::ldexp(2 * mag_get_d(m), int(-goal_));
    }
    mag_set_d_lower(rho, (x + y) * (1 - 0x1p-40));
    mag_set_d_lower(rhoLess1, (x + y - 1) * (1 - 0x1p-40));
    mag_t allowedMag;
    mag_init(allowedMag);
    mag_set_d_lower(allowedMag, allowed);
    // The bound falls as the rule grows: the search starts at the largest rule whose bound,
    // computed in doubles, is plainly above the error allowed (the bounds' checks decide).
    size_t first = 0;
    const double need = std::log(64 * mag_get_d(m) / (15 * (x + y - 1) * allowed)) / std::log(x + y);
    if (std::isfinite(need)) {
      while (first + 1 < kNodeCounts.size() && double(2 * kNodeCounts[first + 1] - 1) < need - 2) ++first;
    }
    size_t chosen = kNodeCounts.size();
    for (size_t i = first; i < kNodeCounts.size() && kNodeCounts[i] <= mostNodes_; ++i) {
      mag_pow_ui_lower(t, rho, ulong(2 * kNodeCounts[i] - 1));
      mag_mul_lower(t, t, rhoLess1);
      mag_mul_ui_lower(t, t, 15);
      mag_div(bound, m, t);
      mag_mul_2exp_si(bound, bound, 6);
      if (mag_cmp(bound, allowedMag) <= 0) {
        chosen = i;
        break;
      }
    }
    const bool found = chosen < kNodeCounts.size();
    if (found) {
      // The nodes lie on the real line, where the integrand is real: the panel's middle and
      // half width, the nodes and the sum are real balls. The nodes come in pairs mid ± delta
      // times a root (and the middle itself, for an odd count), the pair's values summed
      // before they are weighted.
      const Rule& rule = RuleOf(chosen, prec_);
      const slong n = kNodeCounts[chosen];
      const arb_srcptr mid = acb_realref(mid_), delta = acb_realref(delta_);
      const arb_ptr x = acb_realref(z_), sum = acb_realref(sum_);
      arb_t offset, pair;
      arb_init(offset);
      arb_init(pair);
      acb_zero(z_);
      arb_zero(sum);
      for (slong k = 0; k < (n + 1) / 2; ++k) {
        const bool middle = 2 * k + 1 == n;
        arb_mul(offset, delta, rule.nodes[size_t(k)].get(), prec_);
        arb_add(x, mid, offset, prec_);
        evaluations_ += middle ? 1 : 2;
        if (!f_(value_, z_, prec_)) {
          arb_indeterminate(sum);
          break;
        }
        if (middle) {
          arb_set(pair, acb_realref(value_));
        } else {
          arb_swap(pair, acb_realref(value_));
          arb_sub(x, mid, offset, prec_);
          if (!f_(value_, z_, prec_)) {
            arb_indeterminate(sum);
            break;
          }
          arb_add(pair, pair, acb_realref(value_), prec_);
        }
        arb_addmul(sum, pair, rule.weights[size_t(k)].get(), prec_);
      }
      arb_clear(offset);
      arb_clear(pair);
      acb_zero(value_);
      arb_mul(acb_realref(value_), sum, delta, prec_);
      arb_add_error_mag(acb_realref(value_), bound);
    }
    mag_clear(m);
    mag_clear(t);
    mag_clear(bound);
    mag_clear(rho);
    mag_clear(rhoLess1);
    mag_clear(allowedMag);
    return found && acb_is_finite(value_) ? kNodeCounts[chosen] : 0;
  }

  const ComplexIntegrand& f_;
  const double a_, b_;
  const slong prec_, goal_;
  slong mostNodes_;
  slong evaluations_ = 0;
  double density_ = 0;
  double measured_ = 0, covered_ = 0;
  acb_t value_, z_, mid_, delta_, sum_, total_;
};

}  // namespace

CertifiedIntegral IntegrateCertified(const ComplexIntegrand& f, double a, double b,
                                     const IntegrationRound& round,
                                     const std::function<bool()>& outOfWork) {
  CertifiedIntegral result;
  if (a == b) {
    result.outcome = CertifiedIntegral::Outcome::Certified;
    return result;
  }
  Integrator integrator(f, std::min(a, b), std::max(a, b), round);
  const bool bounded = integrator.Run(result.value.get());
  if (b < a) arb_neg(result.value.get(), result.value.get());
  if (outOfWork()) {
    result.outcome = CertifiedIntegral::Outcome::OutOfWork;
  } else if (!bounded) {
    // Unbounded where the integrand is not holomorphic somewhere along the range.
    result.outcome = CertifiedIntegral::Outcome::NotHolomorphic;
  } else {
    result.outcome = CertifiedIntegral::Outcome::Certified;
  }
  return result;
}

}  // namespace curvanta
