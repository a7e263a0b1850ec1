// One panel of the arc-length quadrature: the 15-point Kronrod rule and its embedded 7-point
// Gauss rule over [from, to], taken on an integrand that is evaluated at float abscissae.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>

namespace curvanta {

// The integrand as the expression engine gives it: its value at a float abscissa (the engine
// takes its variables as floats), in double precision before any rounding to single; nothing
// where the evaluation fails.
using FloatIntegrand = std::function<std::optional<double>(float)>;

struct KronrodPanel {
  double from = 0, to = 0;
  double kronrod = 0;  // the 15-point estimate of the integral over the panel
  double error = 0;    // what the estimate may be off by (see EvaluatePanel)
  bool failed = false;      // a value failed: the integral cannot be taken
  bool resolvable = true;   // the floats between the ends are dense enough for the rule
};

// The rule's nodes are not floats, and the engine rounds every abscissa to one before it
// evaluates: near x = 70 that moves a node by up to 3.8e-6, an error in the 7th digit of the
// integral. Each value is therefore moved back from the float where it was taken to the
// exact node along the polynomial through the panel's 15 values (whose slope at the node is
// what moves it). A panel whose nodes are so close that rounding moves one by more than a
// five-hundredth of the panel's half-width is not resolvable: its floats are too coarse for
// the rule, and it is not split further.
//
// The error is |Kronrod - Gauss| beyond what the rounding of the values (half their last
// place) can make of it, or five times the largest of the polynomial's Legendre coefficients
// of degree 11 to 14, whichever is larger. The two rules must agree for the first to be
// small, but across a kink, a jump or a cusp they can agree by chance while both are off;
// the highest coefficients cannot all vanish by chance, and five times the largest bounds
// the Kronrod rule's error there wherever the kink lies between the outermost nodes. Two
// more values, just inside the panel's ends, are compared with the polynomial there: the
// nodes leave the outer 0.85 % of the panel on each side unseen, and a kink or a jump there
// shows as a difference that is added to the error (so that the panel is split).
KronrodPanel EvaluatePanel(const FloatIntegrand& f, double from, double to);

}  // namespace curvanta
