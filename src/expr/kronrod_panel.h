// One panel of the arc-length quadrature: the 15-point Kronrod rule over [from, to], with an
// error estimate that sees kinks and jumps.
#pragma once

#include <functional>
#include <optional>

namespace curvanta {

// The integrand: its value at a parameter value, in double precision; nothing where the
// evaluation fails.
using Integrand = std::function<std::optional<double>(double)>;

struct KronrodPanel {
  double from = 0, to = 0;
  double kronrod = 0;    // the 15-point estimate of the integral over the panel
  double error = 0;      // what the estimate may be off by (see EvaluatePanel)
  double nearFrom = 0, nearTo = 0;  // the values taken nearest the ends
  bool failed = false;   // a value failed: the integral cannot be taken
};

// The rule's values are taken at its own nodes. The error is five times the largest of the
// Legendre coefficients of degree 11 to 14 of the polynomial through the 15 values: they cannot
// all vanish by chance across a kink, a jump or a cusp, and five times the largest bounds the
// Kronrod rule's error there, while |Kronrod - embedded Gauss|, the usual estimate, is 0.454
// times the coefficient of degree 14 and so within it (and may vanish by chance). Added to it
// are the differences between the polynomial and two more values on each side, just inside the
// panel's ends, times the part of the panel beyond the outermost node (the nodes leave the outer
// 0.85 % of the panel unseen, and a kink or a jump there shows as such a difference, so that
// the panel is split).
KronrodPanel EvaluatePanel(const Integrand& f, double from, double to);

}  // namespace curvanta
