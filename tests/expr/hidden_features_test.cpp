// The search for features between a curve's points, on curves and boxes made by hand: a spike
// found from a box that does not show which way it goes, the work it may take, stretches it
// passes over.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

#include "expr/hidden_features.h"

using namespace curvanta;

namespace {

// y = 0 but for a spike of height 1 over [3.29, 3.31], a tent peaking at 3.3.
std::optional<CurvePoint> Spiked(double t) {
  const double d = std::fabs(t - 3.3);
  return CurvePoint{t, d < 0.01 ? 1 - d / 0.01 : 0.0};
}

// A box that holds the spike as a box of interval arithmetic might: [-1, 1] wherever the
// piece meets the spike (its centre lies on the flat curve), the flat line elsewhere.
std::optional<CurveBox> SpikeBox(double from, double to) {
  const bool meets = to > 3.29 && from < 3.31;
  return CurveBox{Interval{from, to}, meets ? Interval{-1, 1} : Interval{0, 0}};
}

std::vector<std::optional<CurvePoint>> PointsAt(const std::vector<double>& at) {
  std::vector<std::optional<CurvePoint>> points;
  for (const double t : at) points.push_back(Spiked(t));
  return points;
}

TEST(FindHiddenFeatures, FindsASpikeBetweenThePoints) {
  const std::vector<double> at = {0, 2.5, 5, 7.5, 10};
  const double threshold = 1e-7 * 10;
  const std::vector<FoundPoint> found = FindHiddenFeatures(at, PointsAt(at), Spiked, {SpikeBox, {}, {}}, threshold);
  ASSERT_FALSE(found.empty());
  // The polyline through the points found climbs most of the spike (of length 2.0001).
  std::vector<CurvePoint> line = {{0, 0}};
  for (const FoundPoint& p : found) {
    EXPECT_TRUE(p.at > 2.5 && p.at < 5) << p.at;
    EXPECT_EQ(p.point.y, Spiked(p.at)->y);
    line.push_back(p.point);
  }
  line.push_back({10, 0});
  double length = 0;
  for (size_t k = 1; k < line.size(); ++k)
    length += std::hypot(line[k].x - line[k - 1].x, line[k].y - line[k - 1].y);
  EXPECT_GT(length, 10 + 1.5);
}

// A box that never narrows (a flat curve whose boxes overestimate everywhere) costs at most
// the boxes allowed per stretch, and in all; nothing is found on it.
TEST(FindHiddenFeatures, TheWorkIsBounded) {
  int boxes = 0;
  const CurveBoxOver wide = [&boxes](double from, double to) -> std::optional<CurveBox> {
    ++boxes;
    return CurveBox{Interval{from, to}, Interval{-1, 1}};
  };
  const CurveAt flat = [](double t) -> std::optional<CurvePoint> { return CurvePoint{t, 0}; };
  for (const size_t count : {size_t(3), size_t(20001)}) {
    std::vector<double> at;
    std::vector<std::optional<CurvePoint>> points;
    for (size_t k = 0; k < count; ++k) {
      at.push_back(double(k));
      points.push_back(CurvePoint{double(k), 0});
    }
    boxes = 0;
    bool complete = false;
    EXPECT_TRUE(FindHiddenFeatures(at, points, flat, {wide, {}, {}}, 1e-6, &complete).empty());
    EXPECT_EQ(boxes, std::min<int>(int(count - 1) * kBoxesPerStretch, kBoxesInAll)) << count;
    // Cut short where the boxes in all ran out before every stretch was searched.
    EXPECT_EQ(complete, count == 3) << count;
  }
}

// A smooth piece's box stands off its chord in proportion to its width: its halves, whose bound
// halves with them, are not searched further, and each stretch takes its own box and its two
// halves' (a line, boxed a quarter of the width above and below).
TEST(FindHiddenFeatures, SmoothPiecesAreNotSearchedFurther) {
  int boxes = 0;
  const CurveBoxOver standingOff = [&boxes](double from, double to) -> std::optional<CurveBox> {
    ++boxes;
    const double off = (to - from) / 4;
    return CurveBox{Interval{from, to}, Interval{from - off, to + off}};
  };
  const CurveAt line = [](double t) -> std::optional<CurvePoint> { return CurvePoint{t, t}; };
  const std::vector<double> at = {0, 1, 2, 3, 4};
  std::vector<std::optional<CurvePoint>> points;
  for (const double t : at) points.push_back(line(t));
  EXPECT_TRUE(FindHiddenFeatures(at, points, line, {standingOff, {}, {}}, 1e-9).empty());
  EXPECT_EQ(boxes, 4 * 3);
}

// Stretches whose ends fail, or whose box cannot be had, are passed over.
TEST(FindHiddenFeatures, PassesOverWhatCannotBeBounded) {
  const std::vector<double> at = {0, 5, 10};
  std::vector<std::optional<CurvePoint>> points = PointsAt(at);
  points[0].reset();
  EXPECT_TRUE(FindHiddenFeatures(at, points, Spiked, {SpikeBox, {}, {}}, 1e-6).empty());
  const CurveBoxOver none = [](double, double) -> std::optional<CurveBox> { return std::nullopt; };
  EXPECT_TRUE(FindHiddenFeatures(at, PointsAt(at), Spiked, {none, {}, {}}, 1e-6).empty());
}

// The velocity's bound against the curve that turns most within its box: straight along one
// corner of the box for half the width, then along another. Its middle point lengthens the chord
// by exactly w |u| (1 - cos(theta / 2)) for corners u and v of equal length at angle theta, and
// the bound, w |u| (1 - cos theta) / 2, lies within twice that.
TEST(VelocityGainBound, HoldsTheCurveThatTurnsMost) {
  for (const double slope : {0.01, 0.3, 2.0}) {
    // Corners (1, -slope) and (1, slope) of the box x in [1, 1], y in [-slope, slope].
    const CurveBox velocity{Interval{1, 1}, Interval{-slope, slope}};
    const double w = 0.5, speed = std::hypot(1.0, slope), theta = 2 * std::atan(slope);
    const double middleGain = w * speed - w;  // the legs w/2 * speed each, the chord w
    const double bound = VelocityGainBound(velocity, w);
    EXPECT_GE(bound, middleGain) << slope;
    EXPECT_LE(bound, 2 * middleGain * (1 + 1e-9)) << slope;
    EXPECT_NEAR(middleGain, w * speed * (1 - std::cos(theta / 2)), 1e-12);
  }
  // A box that holds 0 bounds nothing.
  EXPECT_EQ(VelocityGainBound(CurveBox{Interval{-1, 1}, Interval{-1, 1}}, 1), INFINITY);
}

// The acceleration's bound against the curves that lengthen their chord most for it: t -> (e t,
// a t (w - t) / 2), whose acceleration is a throughout, bent off its chord by a w^2 / 8 at the
// middle. Far from its chord (e small) the middle lengthens it by about a w^2 / 4, the bound met
// to a part in a thousand; along it (e = 1) by about a^2 w^3 / 32, within half the bound (which
// leaves room for the curve to be pushed along its chord as well).
TEST(AccelerationGainBound, HoldsTheCurvesThatBendMost) {
  const double w = 0.25, a = 0.04;
  for (const double e : {1e-6, 1e-3, 0.01, 0.1, 0.5, 1.0, 4.0}) {
    const CurvePoint ends[] = {{0, 0}, {e * w, 0}};
    const double chord = e * w;
    double mostGain = 0;
    for (int k = 1; k < 64; ++k) {
      const double t = w * k / 64;
      const CurvePoint m{e * t, a * t * (w - t) / 2};
      mostGain = std::max(mostGain, std::hypot(m.x - ends[0].x, m.y) + std::hypot(ends[1].x - m.x, m.y) - chord);
    }
    const double bound = AccelerationGainBound(w, chord, a);
    EXPECT_GE(bound, mostGain) << e;
    if (e == 1e-6) {
      EXPECT_LE(bound, 1.001 * mostGain);
    }
    if (e == 1.0) {
      EXPECT_LE(bound, 2.01 * mostGain);
    }
  }
  EXPECT_EQ(AccelerationGainBound(1, 1, INFINITY), INFINITY);
}

// A smooth curve's stretches are passed over in one group by one box of its velocity; a spike
// between the points is still found where the velocity's box is wide.
TEST(FindHiddenFeatures, SmoothStretchesArePassedOverInGroups) {
  int velocityBoxes = 0, pointBoxes = 0;
  // y = 0.001 t^2 on [0, 10] at 1000 points, velocity (1, 0.002 t).
  const CurveAt parabola = [](double t) -> std::optional<CurvePoint> { return CurvePoint{t, 0.001 * t * t}; };
  const CurveBounds bounds{
      [&](double from, double to) -> std::optional<CurveBox> {
        ++pointBoxes;
        return CurveBox{Interval{from, to}, Interval{0.001 * from * from, 0.001 * to * to}};
      },
      [&](double from, double to) -> std::optional<CurveBox> {
        ++velocityBoxes;
        return CurveBox{Interval{1, 1}, Interval{0.002 * from, 0.002 * to}};
      },
      {}};
  std::vector<double> at;
  std::vector<std::optional<CurvePoint>> points;
  for (int k = 0; k <= 1000; ++k) {
    at.push_back(k / 100.0);
    points.push_back(parabola(at.back()));
  }
  bool complete = false;
  EXPECT_TRUE(FindHiddenFeatures(at, points, parabola, bounds, 1e-5, &complete).empty());
  EXPECT_TRUE(complete);
  EXPECT_EQ(velocityBoxes, 1);
  EXPECT_EQ(pointBoxes, 0);

  // The spike: its velocity's box over any piece that meets it holds slopes of -100 and 100.
  const std::vector<double> coarse = {0, 2.5, 5, 7.5, 10};
  const CurveBounds spiked{SpikeBox, [](double from, double to) -> std::optional<CurveBox> {
                             const bool meets = to > 3.29 && from < 3.31;
                             return CurveBox{Interval{1, 1}, meets ? Interval{-100, 100} : Interval{0, 0}};
                           },
                           {}};
  const std::vector<FoundPoint> found = FindHiddenFeatures(coarse, PointsAt(coarse), Spiked, spiked, 1e-6);
  ASSERT_FALSE(found.empty());
  for (const FoundPoint& p : found) EXPECT_TRUE(p.at > 2.5 && p.at < 5) << p.at;
}

// With a box of the acceleration, the smooth curve takes one box in all, however many stretches
// it has, and none of its velocity or points; a spike, whose acceleration's box is wide wherever
// a piece meets it, is still found.
TEST(FindHiddenFeatures, SmoothStretchesArePassedOverByTheAcceleration) {
  int accelerationBoxes = 0, otherBoxes = 0;
  const CurveAt parabola = [](double t) -> std::optional<CurvePoint> { return CurvePoint{t, 0.001 * t * t}; };
  const CurveBoxOver counted = [&](double, double) -> std::optional<CurveBox> {
    ++otherBoxes;
    return std::nullopt;
  };
  const CurveBoxOver bent = [&](double, double) -> std::optional<CurveBox> {
    ++accelerationBoxes;
    return CurveBox{Interval{0, 0}, Interval{0.002, 0.002}};
  };
  std::vector<double> at;
  std::vector<std::optional<CurvePoint>> points;
  for (int k = 0; k <= 10000; ++k) {
    at.push_back(k / 1000.0);
    points.push_back(parabola(at.back()));
  }
  bool complete = false;
  EXPECT_TRUE(FindHiddenFeatures(at, points, parabola, {counted, counted, bent}, 1e-12, &complete).empty());
  EXPECT_TRUE(complete);
  EXPECT_EQ(accelerationBoxes, 1);
  EXPECT_EQ(otherBoxes, 0);

  const std::vector<double> coarse = {0, 2.5, 5, 7.5, 10};
  const CurveBoxOver spikeAcceleration = [](double from, double to) -> std::optional<CurveBox> {
    const bool meets = to > 3.29 && from < 3.31;
    return CurveBox{Interval{0, 0}, meets ? Interval{-1e4, 1e4} : Interval{0, 0}};
  };
  const std::vector<FoundPoint> found =
      FindHiddenFeatures(coarse, PointsAt(coarse), Spiked, {SpikeBox, {}, spikeAcceleration}, 1e-6);
  ASSERT_FALSE(found.empty());
  for (const FoundPoint& p : found) EXPECT_TRUE(p.at > 2.5 && p.at < 5) << p.at;
}

}  // namespace
