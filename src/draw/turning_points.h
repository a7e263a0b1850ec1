// Maxima, minima and inflection points on the real line: where a derivative's sign, decided in
// ball arithmetic, changes between two of the drawing's samples, isolated until its seven
// digits are fixed, with the function's value there.
#pragma once

#include <vector>

#include "draw/plane_analysis.h"
#include "draw/report_builder.h"

namespace curvanta {

struct TurningPoint {
  int before = 0, after = 0;  // the derivative's signs below and above the point
  ReportedNumber x, y;
  // False where the derivative certainly changes sign but where, or whether the function is
  // continuous there, could not be decided: y is then not set.
  bool decided = true;
};

// The points where `derivative` (the curve's first or second derivative, evaluated with the
// second variable at 0) changes sign, in ascending order. The samples' positions bracket the
// changes: each sample's sign is decided in ball arithmetic (samples where it holds 0 have none
// and are passed over; samples where the derivative has no value and no expansions break the
// run). In each bracket the change is isolated by splits decided on the signs (halvings, and
// points placed from the derivative's values where they are known) until its position fixes
// seven digits and the function's value over it does too; a change exactly at a point
// (a hole or a pole of the derivative, or an exact zero) is found there and the function's value
// is its own or, at a hole, the one its sides close on. A pole or a jump of the function is
// no turning point. Once the functions' work runs out, only the points examined whole are given.
std::vector<TurningPoint> FindTurningPoints(PlaneAnalysisFunctions& functions, PlaneFn derivative,
                                            const std::vector<double>& samples);

}  // namespace curvanta
