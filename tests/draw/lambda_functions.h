// Test helper: a 2D curve given by C++ functions in place of expression texts, with its
// derivative samples and a simple arc-length integral, for checking the analysis against
// mathematics without the parser.
#pragma once

#include <cmath>
#include <functional>
#include <optional>
#include <vector>

#include "draw/plane_analysis.h"

using namespace curvanta;

namespace curvanta::testing_support {

using Fn = std::function<double(double)>;

struct LambdaCurve : PlaneAnalysisFunctions {
  Fn xOf = [](double p) { return p; };  // ExpressY
  Fn yOf;                               // ExpressZ
  Fn dx = [](double) { return 1.0; };   // D1y
  Fn dy;                                // D1z
  Fn d2y;                               // D2z
  Fn dq;                                // Dq
  Fn d2x;                               // the second derivative of ExpressY (0 where not given)
  Fn d3y;                               // the third derivative of ExpressZ, where given
  bool firstOk = true, secondOk = true;
  std::function<std::optional<double>(double, double)> arcLength;

  const Fn* FunctionOf(PlaneFn fn) const {
    const Fn* f = nullptr;
    switch (fn) {
      case PlaneFn::ExpressY: f = &xOf; break;
      case PlaneFn::ExpressZ: f = &yOf; break;
      case PlaneFn::D1y: f = &dx; break;
      case PlaneFn::D1z: f = &dy; break;
      case PlaneFn::D2z: f = &d2y; break;
      case PlaneFn::Dq: f = &dq; break;
    }
    return f && *f ? f : nullptr;
  }
  bool PrepareFirst() override { return firstOk; }
  bool PrepareSecond() override { return secondOk; }
  std::optional<double> Evaluate(PlaneFn fn, double p, double) override {
    const Fn* f = FunctionOf(fn);
    if (!f) return std::nullopt;
    const double v = (*f)(p);
    if (!std::isfinite(v)) return std::nullopt;
    return v;
  }
  // At one position the value within a few units of its last place, as the rounding of a
  // double computation leaves it; no bounds over a stretch.
  std::optional<Ball> EvaluateBall(PlaneFn fn, const Ball& at, slong) override {
    if (at.Lower() != at.Upper()) return std::nullopt;
    const std::optional<double> v = Evaluate(fn, at.Lower(), 0);
    if (!v) return std::nullopt;
    Ball b(*v);
    mag_set_d(arb_radref(b.get()), std::fabs(*v) * 0x1p-50);
    return b;
  }
  // The Taylor expansion to s² from the functions and their derivatives at the position, each
  // coefficient within a few units of its last place (0 exactly); where a derivative is not
  // given, to the terms before it.
  std::optional<OneSidedSeries> Expand(PlaneFn fn, double p, int side,
                                       const ExpansionSettings&) override {
    const Fn* chain[3] = {nullptr, nullptr, nullptr};
    static const Fn kZero = [](double) { return 0.0; };
    if (fn == PlaneFn::ExpressY) {
      chain[0] = &xOf;
      chain[1] = dx ? &dx : nullptr;
      chain[2] = d2x ? &d2x : &kZero;
    } else if (fn == PlaneFn::ExpressZ) {
      chain[0] = yOf ? &yOf : nullptr;
      chain[1] = dy ? &dy : nullptr;
      chain[2] = d2y ? &d2y : nullptr;
    } else if (fn == PlaneFn::D1z) {
      chain[0] = dy ? &dy : nullptr;
      chain[1] = d2y ? &d2y : nullptr;
      chain[2] = d3y ? &d3y : nullptr;
    } else if (fn == PlaneFn::D2z) {
      chain[0] = d2y ? &d2y : nullptr;
      chain[1] = d3y ? &d3y : nullptr;
    } else {
      return std::nullopt;
    }
    std::vector<Ball> coeffs;
    const double scale[3] = {1.0, double(side), 0.5};
    if (!chain[0]) return std::nullopt;
    for (int k = 0; k < 3 && chain[k]; ++k) {
      const double v = (*chain[k])(p) * scale[k];
      if (!std::isfinite(v)) {
        if (k == 0) return std::nullopt;
        break;
      }
      Ball b(v);
      if (v != 0) mag_set_d(arb_radref(b.get()), std::fabs(v) * 0x1p-50);
      coeffs.push_back(b);
    }
    const int64_t order = int64_t(coeffs.size());
    return SeriesOfCoefficients(std::move(coeffs), order);
  }
  std::optional<double> ArcLength(double a, double b) override {
    if (arcLength) return arcLength(a, b);
    return std::nullopt;
  }
};

// Explicit Cartesian options over [lo, hi] with `steps` segments: the sample positions.
inline PlaneAnalysisOptions ExplicitOptions(const LambdaCurve&, double lo, double hi, int steps) {
  PlaneAnalysisOptions o;
  o.graphType = 0;
  o.coordType = 1;
  o.funForm = 2;
  for (int j = 0; j <= steps; ++j) {
    // The ends exactly (lo + (hi - lo) loses a range's tiny end), the others between.
    o.samples.push_back(static_cast<float>(j == steps ? hi : lo + j * (hi - lo) / steps));
  }
  return o;
}

}  // namespace curvanta::testing_support
