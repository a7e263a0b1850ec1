// The end of an arc-length range where the curve's slope becomes infinite (a vertical
// tangent): the integrand grows like a power of the distance to the end, and the last small
// piece is integrated from that power law instead of from values, which cannot reach the end.
#pragma once

#include <cstdint>
#include <functional>

#include "expr/kronrod_panel.h"

namespace curvanta {

struct SingularEnd {
  bool failed = false;     // a value failed: the integral cannot be taken
  bool powerLaw = false;   // the integrand grows like a power of the distance to the end
  bool integrable = true;  // false: it grows like 1/distance or faster, the integral is infinite
  double inner = 0;        // where the rest of the range begins (the end itself without a power law)
  double piece = 0;        // the integral over the piece between the end and `inner`
  double error = 0;        // what `piece` may be off by
  double beyond = 0;       // the integral of the power law from its singular point to the end
  // What the law's integral from its singular point to `inner` (piece + beyond) may be off by
  // (0 where `error` counts it already).
  double fromThePointError = 0;
  double power = 0;        // the power of the distance the integrand grows by
  // With a power law: how far beyond the end its singular point lies (at most 0 where it lies
  // at the end or inside the range), and, where it lies beyond, the law's integral over the
  // distances [t1, t2] beyond the end, 0 <= t1 <= t2 <= shift.
  double shift = 0;
  std::function<double(double t1, double t2)> lawBeyond;
};

// Looks at the integrand near `end` of the range [end, other] (either order). Five values at
// distances d, d/4, d/16, d/64, d/256 from the end (d a millionth of the range, or 1024 doubles
// where doubles are coarser; each distance is the one the double evaluated at lies from the end)
// are fitted by log f = log C + p log u + c u, u the distance from a singular point at the end,
// beyond it or just inside it: at the end itself where the first four fit so, otherwise at the
// distance that makes them fit (a range typed as 1.4142 stops 1.4e-5 short of the vertical
// tangent of sqr(2-x^2); a range split beside a vertical tangent ends a little way off it).
// Where the fifth value agrees with the fit to a millionth and the integrand grows
// (p < -0.05), the piece [0, d] is the integral of C u^p e^(c u), taken from the first three
// terms of the exponential, and `inner` lies at distance d. Its error is its difference from
// the same fit through the four nearest values (the law is taken far below them, where a power
// near -1 puts most of the piece), and so is that of the law's integral from its singular point
// to `inner`, which a step beside the end takes with it. A power of -1 or
// below at the end itself is not integrable; beyond the end it is, where the fit places that
// point. Where the values grow but give no power law, or one whose piece is not known to 1e-10
// of itself (the curve's slope is not yet steep enough there: x^0.0000001 from 0), the end is
// looked at again 2^10 times nearer, and last 1024 doubles from the end, while the panels that
// take over at the nearer look can still follow the law: each value they take is off by its
// slope times the rounding of its abscissa to a double, which adds up to half that rounding
// times the value at `inner`, and this must stay within 1e-9 of the law's integral over the
// range (a look too near for that is taken again as near as it allows, and ends the looking). Anything else (a smooth
// end, a slower growth) leaves the end to the panels. Where the power law does not hold because
// the curve's own slope adds to a square root (sqr(4-x)+x: the integrand is u^(-1/2) times a
// series in u^(1/2)), the first four terms of that series are fitted to values at d / 2^k,
// k < 9, with the singular point solved for by the nearest; the piece is taken from the fit
// through the values at d, d/4, d/16, d/64 and its error is its difference from the fit through
// those at d/2, ..., d/128, or that of the law's integral from its singular point, where that is
// more. It is used where the integrand grows at least fourfold over the
// values and the root's term carries most of the nearest one.
SingularEnd ExamineEnd(const Integrand& f, double end, double other);

}  // namespace curvanta
