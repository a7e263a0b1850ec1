// A number the analysis combines from the texts' values together with bounds that hold its
// exact value: sums, differences, products, quotients and functions of such numbers.
#pragma once

#include <cmath>
#include <optional>

#include "draw/report_builder.h"
#include "expr/function_table.h"
#include "expr/interval_evaluation.h"

namespace curvanta {

struct Bounded {
  double value = 0;
  Interval bounds;
  ReportedNumber Reported() const { return ReportedNumber::In(value, bounds); }
  bool HoldsZero() const { return bounds.lo <= 0 && bounds.hi >= 0; }
};

inline Bounded Exactly(double v) { return Bounded{v, Interval{v, v}}; }

// A combination's value with the combination's bounds (which take the value in); nothing where
// no bounds can be had or the value is not finite.
inline std::optional<Bounded> Combined(double value, const std::optional<Interval>& bounds) {
  if (!bounds || !std::isfinite(value)) return std::nullopt;
  return Bounded{value, Interval{std::fmin(bounds->lo, value), std::fmax(bounds->hi, value)}};
}
inline std::optional<Bounded> Sum(const Bounded& a, const Bounded& b) {
  return Combined(a.value + b.value, EncloseSum(a.bounds, b.bounds));
}
inline std::optional<Bounded> Difference(const Bounded& a, const Bounded& b) {
  return Combined(a.value - b.value, EncloseDifference(a.bounds, b.bounds));
}
inline std::optional<Bounded> Product(const Bounded& a, const Bounded& b) {
  return Combined(a.value * b.value, EncloseProduct(a.bounds, b.bounds));
}
inline std::optional<Bounded> Quotient(const Bounded& a, const Bounded& b) {
  return Combined(a.value / b.value, EncloseQuotient(a.bounds, b.bounds));
}
// One of the language's functions (in radians) of a bounded number, `exact` its value.
inline std::optional<Bounded> Applied(Function f, double (*exact)(double), const Bounded& a) {
  return Combined(exact(a.value), EncloseFunction(f, a.bounds, false));
}

}  // namespace curvanta
