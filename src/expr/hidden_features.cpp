// Best-first bisection of the stretches between a curve's points by the bound its boxes put
// on how much a point inside could lengthen the polyline.
#include "expr/hidden_features.h"

#include <algorithm>
#include <cmath>

namespace curvanta {

namespace {

double Distance(const CurvePoint& a, const CurvePoint& b) {
  const double dx = a.x - b.x, dy = a.y - b.y;
  const double d = std::sqrt(dx * dx + dy * dy);
  // The squares overflow only for points beyond 1e154: hypot is slower but has no such limit.
  return std::isfinite(d) ? d : std::hypot(dx, dy);
}

// How much the polyline from a to c lengthens through m.
double Gain(const CurvePoint& a, const CurvePoint& m, const CurvePoint& c) {
  return Distance(a, m) + Distance(m, c) - Distance(a, c);
}

// The most any point of the box lengthens the polyline from a to c: the gain is convex in
// the point, so its largest value over the box is at a corner.
double GainBound(const CurvePoint& a, const CurveBox& box, const CurvePoint& c) {
  double most = 0;
  for (const double x : {box.x.lo, box.x.hi})
    for (const double y : {box.y.lo, box.y.hi})
      most = std::max(most, Distance(a, CurvePoint{x, y}) + Distance(CurvePoint{x, y}, c));
  return std::max(0.0, most - Distance(a, c));
}

}  // namespace

double VelocityGainBound(const CurveBox& velocity, double width) {
  const CurvePoint corners[] = {{velocity.x.lo, velocity.y.lo}, {velocity.x.lo, velocity.y.hi},
                                {velocity.x.hi, velocity.y.lo}, {velocity.x.hi, velocity.y.hi}};
  if (velocity.x.Holds(0) && velocity.y.Holds(0)) return INFINITY;
  double speed = 0;
  CurvePoint unit[4];
  for (int k = 0; k < 4; ++k) {
    const double norm = std::hypot(corners[k].x, corners[k].y);
    speed = std::max(speed, norm);
    unit[k] = {corners[k].x / norm, corners[k].y / norm};
  }
  // 1 - cos theta = |u - v|^2 / 2 for unit vectors u and v, exact to rounding for small angles.
  double spread = 0;
  for (int i = 0; i < 4; ++i) {
    for (int j = i + 1; j < 4; ++j) {
      const double dx = unit[i].x - unit[j].x, dy = unit[i].y - unit[j].y;
      spread = std::max(spread, (dx * dx + dy * dy) / 2);
    }
  }
  return width * speed * spread / 2;
}

double AccelerationGainBound(double width, double chord, double acceleration) {
  const double spread = width * width * acceleration;
  const double alongTheLegs = spread / 4;
  if (!(chord >= spread)) return alongTheLegs;
  return std::fmin(alongTheLegs, spread * spread / (16 * chord));
}

namespace {

// A half whose bound is at most this part of its piece's is not searched further: the box of
// a smooth piece stands off its chord in proportion to its width, so halving it halves the
// bound, while a feature hidden in it keeps its bound (or raises it) as the pieces narrow.
constexpr double kSmoothShrink = 0.6;

// A parameter interval to search, with the curve's points at its ends.
struct Piece {
  double bound = 0;
  double from = 0, to = 0;
  CurvePoint a, c;
  int parent = -1;  // the middle point (index into the evaluated ones) it was cut at
  bool operator<(const Piece& other) const { return bound < other.bound; }
};

struct Middle {
  FoundPoint found;
  int parent = -1;
  bool kept = false;
};

// The bound on what a point of the piece from `from` to `to` (with the curve's points a and c at
// its ends) can add to the polyline: the velocity's where that keeps it within the threshold,
// else the points' box's (whose shrinking as the piece is halved tells a smooth piece from a
// feature). Nothing where no box keeps it within the threshold or the points' box cannot be had.
std::optional<double> BoundOver(const CurveBounds& bounds, double from, double to,
                                const CurvePoint& a, const CurvePoint& c, double threshold) {
  if (bounds.velocity) {
    if (const std::optional<CurveBox> v = bounds.velocity(from, to)) {
      const double bound = VelocityGainBound(*v, to - from);
      if (bound <= threshold) return bound;
    }
  }
  if (const std::optional<CurveBox> box = bounds.points(from, to)) return GainBound(a, *box, c);
  return std::nullopt;
}

// Marks smooth the stretches from index k0 to k1 (of their first points) where one box of the
// velocity over all of them keeps the gain of each within the threshold, halving the group where
// it does not. A smooth group's bound falls with the square of its parts' angles as it is halved:
// where even single stretches would not come within the threshold so, the halving stops and the
// stretches are left to their own bounds (a box that holds 0, over a turn, says nothing of that).
void MarkSmoothGroups(const std::vector<double>& at, const CurveBoxOver& velocity, size_t k0,
                      size_t k1, double threshold, int& boxesLeft, std::vector<bool>& smooth) {
  if (k1 - k0 < 2 || boxesLeft <= 0) return;
  --boxesLeft;
  double widest = 0;
  for (size_t k = k0; k < k1; ++k) widest = std::max(widest, at[k + 1] - at[k]);
  const std::optional<CurveBox> box = velocity(at[k0], at[k1]);
  if (!box) return;
  const double bound = VelocityGainBound(*box, widest);
  if (bound <= threshold) {
    std::fill(smooth.begin() + std::ptrdiff_t(k0), smooth.begin() + std::ptrdiff_t(k1), true);
    return;
  }
  const double parts = double(k1 - k0);
  if (std::isfinite(bound) && bound > threshold * parts * parts) return;
  const size_t middle = k0 + (k1 - k0) / 2;
  MarkSmoothGroups(at, velocity, k0, middle, threshold, boxesLeft, smooth);
  MarkSmoothGroups(at, velocity, middle, k1, threshold, boxesLeft, smooth);
}

// A half of a group whose box of the acceleration is not below this part of the group's holds
// a turn of the curve's own, which narrower boxes do not bound better.
constexpr double kAccelerationNarrowing = 0.75;

// The size of the largest acceleration in the box: infinite where there is no box.
double LargestSize(const std::optional<CurveBox>& box) {
  if (!box) return INFINITY;
  return std::hypot(std::fmax(std::fabs(box->x.lo), std::fabs(box->x.hi)),
                    std::fmax(std::fabs(box->y.lo), std::fabs(box->y.hi)));
}

// The stretches between a curve's points that one search looks at.
struct Stretches {
  const std::vector<double>& at;
  const std::vector<std::optional<CurvePoint>>& points;
  std::vector<bool>& smooth;
};

// Marks smooth the stretches from index k0 to k1 (of their first points) whose gain one box of
// the acceleration over them keeps within the threshold, and looks at the group's halves for the
// others while boxes are left and the halves' boxes narrow (a group without a box is halved:
// the point where the velocity is not continuous lies in one half).
void MarkSmoothByAcceleration(Stretches& s, const CurveBoxOver& acceleration, size_t k0, size_t k1,
                              double threshold, double groupSize, int& boxesLeft) {
  if (k1 <= k0 || boxesLeft <= 0) return;
  --boxesLeft;
  const double size = LargestSize(acceleration(s.at[k0], s.at[k1]));
  bool allSmooth = true;
  for (size_t k = k0; k < k1; ++k) {
    if (s.smooth[k]) continue;
    const bool ends = s.points[k] && s.points[k + 1];
    const double chord = ends ? Distance(*s.points[k], *s.points[k + 1]) : 0;
    s.smooth[k] = ends && AccelerationGainBound(s.at[k + 1] - s.at[k], chord, size) <= threshold;
    allSmooth = allSmooth && s.smooth[k];
  }
  if (allSmooth || k1 - k0 < 2 || (std::isfinite(size) && !(size < kAccelerationNarrowing * groupSize))) return;
  const size_t middle = k0 + (k1 - k0) / 2;
  MarkSmoothByAcceleration(s, acceleration, k0, middle, threshold, size, boxesLeft);
  MarkSmoothByAcceleration(s, acceleration, middle, k1, threshold, size, boxesLeft);
}

// Marks smooth, as MarkSmoothGroups does, within each run of stretches not yet smooth.
void MarkSmoothRuns(const std::vector<double>& at, const CurveBoxOver& velocity, double threshold,
                    int& boxesLeft, std::vector<bool>& smooth) {
  for (size_t k = 0; k + 1 < at.size();) {
    size_t end = k;
    while (end + 1 < at.size() && !smooth[end]) ++end;
    if (end > k) MarkSmoothGroups(at, velocity, k, end, threshold, boxesLeft, smooth);
    k = end + 1;
  }
}

}  // namespace

std::vector<FoundPoint> FindHiddenFeatures(const std::vector<double>& at,
                                           const std::vector<std::optional<CurvePoint>>& points,
                                           const CurveAt& curve, const CurveBounds& bounds,
                                           double threshold, bool* complete) {
  std::vector<FoundPoint> found;
  if (complete) *complete = false;
  if (!bounds.points || !curve || at.size() < 2 || points.size() != at.size()) return found;
  int boxesLeft = kBoxesInAll;
  bool allSearched = true;
  std::vector<bool> smooth(at.size(), false);
  if (bounds.acceleration) {
    Stretches stretches{at, points, smooth};
    int accelerationBoxes = kAccelerationBoxes;
    MarkSmoothByAcceleration(stretches, bounds.acceleration, 0, at.size() - 1, threshold, INFINITY,
                             accelerationBoxes);
    boxesLeft -= kAccelerationBoxes - accelerationBoxes;
  }
  if (bounds.velocity) MarkSmoothRuns(at, bounds.velocity, threshold, boxesLeft, smooth);
  // The first box of every other stretch, and the stretches worth a search by their bound.
  std::vector<Piece> stretches;
  for (size_t k = 0; k + 1 < at.size(); ++k) {
    if (smooth[k] || !points[k] || !points[k + 1] || !(at[k] < at[k + 1])) continue;
    if (boxesLeft <= 0) {
      allSearched = false;
      break;
    }
    --boxesLeft;
    Piece piece{0, at[k], at[k + 1], *points[k], *points[k + 1], -1};
    const std::optional<double> bound = BoundOver(bounds, piece.from, piece.to, piece.a, piece.c, threshold);
    if (!bound) continue;
    piece.bound = *bound;
    if (piece.bound > threshold) stretches.push_back(piece);
  }
  std::stable_sort(stretches.begin(), stretches.end(),
                   [](const Piece& p, const Piece& q) { return p.bound > q.bound; });

  // The pieces of one stretch as a heap on their bound, and the middles evaluated in it.
  std::vector<Piece> pieces;
  std::vector<Middle> middles;
  for (const Piece& stretch : stretches) {
    if (boxesLeft <= 0) {
      allSearched = false;
      break;
    }
    int boxesHere = 1;
    middles.clear();
    pieces.assign(1, stretch);
    while (!pieces.empty() && boxesHere < kBoxesPerStretch && boxesLeft > 0) {
      std::pop_heap(pieces.begin(), pieces.end());
      const Piece piece = pieces.back();
      pieces.pop_back();
      const double mid = (piece.from + piece.to) / 2;
      if (!(mid > piece.from && mid < piece.to)) continue;
      const std::optional<CurvePoint> m = curve(mid);
      if (!m) continue;
      const int index = int(middles.size());
      middles.push_back(Middle{FoundPoint{mid, *m}, piece.parent, false});
      if (Gain(piece.a, *m, piece.c) > threshold) {
        // Kept with the middles it was measured between.
        for (int k = index; k >= 0 && !middles[size_t(k)].kept; k = middles[size_t(k)].parent)
          middles[size_t(k)].kept = true;
      }
      for (const Piece half : {Piece{0, piece.from, mid, piece.a, *m, index},
                               Piece{0, mid, piece.to, *m, piece.c, index}}) {
        if (boxesHere >= kBoxesPerStretch || boxesLeft <= 0) break;
        ++boxesHere;
        --boxesLeft;
        const std::optional<double> bound = BoundOver(bounds, half.from, half.to, half.a, half.c, threshold);
        if (!bound) continue;
        Piece bounded = half;
        bounded.bound = *bound;
        if (bounded.bound > threshold && bounded.bound > kSmoothShrink * piece.bound) {
          pieces.push_back(bounded);
          std::push_heap(pieces.begin(), pieces.end());
        }
      }
    }
    for (const Middle& middle : middles)
      if (middle.kept) found.push_back(middle.found);
  }
  std::sort(found.begin(), found.end(),
            [](const FoundPoint& p, const FoundPoint& q) { return p.at < q.at; });
  if (complete) *complete = allSearched;
  return found;
}

}  // namespace curvanta
