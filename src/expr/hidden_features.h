// The search for features of a curve that hide between its points (a spike narrower than the
// samples, where every value evaluated shows a flat curve): boxes that bound the curve over
// parameter intervals, bisected best first where a point inside could lengthen the polyline.
#pragma once

#include <optional>
#include <vector>

#include "expr/curve_points.h"

namespace curvanta {

// The most boxes the search takes over one stretch between neighbouring points, and in all
// (the first box of every stretch included).
inline constexpr int kBoxesPerStretch = 40;
inline constexpr int kBoxesInAll = 16384;

// A point of the curve found between the points given.
struct FoundPoint {
  double at = 0;
  CurvePoint point;
};

// The bounds the search takes on the curve over parameter intervals: boxes of its points and,
// where given, of its velocity (the velocity's box holds its values only where the curve is
// continuous: nothing where it may jump) and of its acceleration (the second derivatives of x
// and y by the parameter: a box only where the velocity is continuous and has these
// derivatives throughout).
struct CurveBounds {
  CurveBoxOver points;
  CurveBoxOver velocity;
  CurveBoxOver acceleration;
};

// The most boxes of the acceleration the search takes.
inline constexpr int kAccelerationBoxes = 256;

// The most any point of the stretch from a to c (curve points `width` apart in the parameter)
// lengthens the chord between them, from a box of the curve's velocity over the stretch: a
// point at parameter distances s and width - s from the ends lies at s v1 from a and
// (width - s) v2 from c, v1 and v2 means of the velocity and so in the box, and the gain
// |p| + |q| - |p + q| of the two legs is at most (|p| + |q|) (1 - cos theta) / 2, theta the
// largest angle between two vectors of the box. Infinite where the box holds 0.
double VelocityGainBound(const CurveBox& velocity, double width);

// The most any point of a stretch `width` wide in the parameter, whose chord is `chord` long,
// lengthens the chord, where the curve's acceleration is at most `acceleration` in size over
// it. A point at parameter distances s and width - s from the ends lies within
// |d| <= s (width - s) acceleration / 2 of the point at the same part of the chord, so the legs
// to it are at most 2 |d| <= width^2 acceleration / 4 longer than the chord. Where the chord is
// at least width^2 acceleration long, each leg keeps at least half its part of the chord, and
// only the part of d across the chord lengthens them: by at most
// |d|^2 / (chord s (width - s) / width^2) <= width^4 acceleration^2 / (16 chord).
double AccelerationGainBound(double width, double chord, double acceleration);

// Points of the curve between neighbouring points of the polyline given (parameters `at` in
// ascending order, `points` the curve's point at each where it evaluates) that lengthen the
// polyline by more than `threshold`. A point m between polyline points A and C lengthens it by
// |Am| + |mC| - |AC|, a convex function of m, so over a box of the curve's points it is at most
// its largest value at the box's corners; a box of the velocity bounds it as VelocityGainBound
// does, and a piece it keeps within `threshold` is passed over (for a smooth piece that bound
// shrinks with the cube of the width, the points' box's only with the width). First, groups of
// neighbouring stretches whose one box of the acceleration keeps AccelerationGainBound of each
// within `threshold` are passed over as smooth, the group halved where some of its stretches
// are not while the halves' boxes narrow (at most kAccelerationBoxes boxes); then, among the
// others, groups whose one box of the velocity keeps the bound of each within `threshold`,
// halved down to single stretches while that may still come about. The other stretches whose bound exceeds `threshold` are searched in the order of
// that bound, each by halving the piece of largest bound and evaluating the curve at its middle
// (a half is searched on while its points' box's bound stays above `threshold` and above 0.6 of
// its piece's: a smooth piece's bound halves with its width, a hidden feature's does not); a
// middle point that lengthens the polyline through the pieces' ends by more than `threshold` is
// found, with the middles of the pieces it lies in (the polyline its gain was measured on).
// Stretches whose ends or boxes cannot be had are passed over. Ascending. *complete, when
// given, tells whether every stretch was bounded and every one whose bound exceeds `threshold`
// searched (false when the boxes in all ran out first).
std::vector<FoundPoint> FindHiddenFeatures(const std::vector<double>& at,
                                           const std::vector<std::optional<CurvePoint>>& points,
                                           const CurveAt& curve, const CurveBounds& bounds,
                                           double threshold, bool* complete = nullptr);

}  // namespace curvanta
