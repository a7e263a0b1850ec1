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
  float at = 0;
  CurvePoint point;
};

// Points of the curve between neighbouring points of the polyline given (parameters `at` in
// ascending order, `points` the curve's point at each where it evaluates) that lengthen the
// polyline by more than `threshold`. A point m between polyline points A and C lengthens it by
// |Am| + |mC| - |AC|, a convex function of m, so over a box it is at most its largest value at
// the box's corners. The stretches whose first box allows more than `threshold` are searched
// in the order of that bound, each by halving the piece of largest bound and evaluating the
// curve at its middle (a half is searched on while its bound stays above `threshold` and above
// 0.6 of its piece's: a smooth piece's bound halves with its width, a hidden feature's does
// not); a middle point that lengthens the polyline through the pieces' ends by
// more than `threshold` is found, with the middles of the pieces it lies in (the polyline its
// gain was measured on). Stretches whose ends or boxes cannot be had are passed over. Ascending.
// *complete, when given, tells whether every stretch was boxed and every one whose box allows
// more than `threshold` searched (false when the boxes in all ran out first).
std::vector<FoundPoint> FindHiddenFeatures(const std::vector<float>& at,
                                           const std::vector<std::optional<CurvePoint>>& points,
                                           const CurveAt& curve, const CurveBoxOver& boxOver,
                                           double threshold, bool* complete = nullptr);

}  // namespace curvanta
