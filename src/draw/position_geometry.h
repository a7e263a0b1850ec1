// What a curve is at a position the user chose (a tangent's, a normal's or a curvature
// circle's): its point, its slope and its second derivative, read from its texts' expansions
// on either side of the position, so that a hole gives the values its sides close on, a
// vertical tangent gives no slope, and a pole, a jump or a corner gives nothing.
#pragma once

#include <optional>

#include "draw/plane_analysis.h"
#include "expr/ball.h"
#include "expr/one_sided_series.h"

namespace curvanta {

enum class CurveForm { Explicit, Polar, Parametric };

struct PositionGeometry {
  Ball x, y;  // the curve's point
  Ball a, r;  // a polar curve's angle and radius there
  // The tangent is vertical (dx/dy tends to 0): no slope and no curvature circle.
  bool vertical = false;
  Ball slope;  // dy/dx
  // d²y/dx², where it is bounded at the position and both sides agree on it.
  bool hasSecond = false;
  Ball second;
  // Whether d²y/dx² could not be told at these settings (its expansion needs more terms),
  // as against being unbounded or differing between the sides.
  bool secondUnknown = false;
};

// The geometry at position p from both sides (one where the curve is defined on one side only):
// nothing where the sides do not meet in one point (a pole, a jump), their slopes differ (a
// corner), the direction vanishes on a parametric or polar curve, or the expansions cannot be
// had at these settings. Where the texts are analytic about p, an explicit curve's point,
// slope and (where `second` asks for it) second derivative are its text's and its
// derivatives' balls at p, at the settings' precision; the second derivative is otherwise
// not looked for there.
std::optional<PositionGeometry> GeometryAt(PlaneAnalysisFunctions& f, CurveForm form, double p,
                                           const ExpansionSettings& settings, bool second);

}  // namespace curvanta
