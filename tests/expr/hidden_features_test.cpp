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
  const std::vector<FoundPoint> found = FindHiddenFeatures(at, PointsAt(at), Spiked, {SpikeBox, {}}, threshold);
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
    EXPECT_TRUE(FindHiddenFeatures(at, points, flat, {wide, {}}, 1e-6, &complete).empty());
    EXPECT_EQ(boxes, std::min<int>(int(count - 1) * kBoxesPerStretch, kBoxesInAll)) << count;
    // Cut short where the boxes in all ran out before every stretch was searched.
    EXPECT_EQ(complete, count == 3) << count;
  }
}

// Stretches whose ends fail, or whose box cannot be had, are passed over.
TEST(FindHiddenFeatures, PassesOverWhatCannotBeBounded) {
  const std::vector<double> at = {0, 5, 10};
  std::vector<std::optional<CurvePoint>> points = PointsAt(at);
  points[0].reset();
  EXPECT_TRUE(FindHiddenFeatures(at, points, Spiked, {SpikeBox, {}}, 1e-6).empty());
  const CurveBoxOver none = [](double, double) -> std::optional<CurveBox> { return std::nullopt; };
  EXPECT_TRUE(FindHiddenFeatures(at, PointsAt(at), Spiked, {none, {}}, 1e-6).empty());
}

}  // namespace
