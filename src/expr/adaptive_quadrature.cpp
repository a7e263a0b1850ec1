// The adaptive loop over Kronrod panels (always the panel with the largest error is halved),
// and the split of the range where the integrand jumps or grows without bound.
#include "expr/adaptive_quadrature.h"

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <queue>
#include <vector>

#include "expr/singular_end.h"

namespace curvanta {

namespace {

constexpr int kFirstPanels = 32;
constexpr size_t kMostPanels = 2000;
// At most this many points where the integrand jumps or grows without bound split a range.
constexpr int kMostSplits = 24;
// The most floats searched for the point where the integrand jumps or grows without bound.
constexpr int32_t kMostScanned = 4096;

// What one piece of the range gives.
struct Piece {
  double value = 0, error = 0;
  bool anyValueFailed = false;
  bool settled = false;
  // The power laws at its ends, where the integrand grows without bound (a singular point at
  // the end, beyond it or just inside).
  SingularEnd endLo, endHi;
  // The panel that could not be halved, where the integration stopped.
  std::optional<KronrodPanel> unresolved;
};

struct LargerError {
  const std::vector<KronrodPanel>* panels;
  bool operator()(size_t a, size_t b) const { return (*panels)[a].error < (*panels)[b].error; }
};

}  // namespace

// The integral across the float step of width `step` between two pieces. Across a point of
// unbounded growth the power laws at the ends that face it fill the step, each from the
// singular point it places there. Across a jump the step is its trapezoid: where in the step
// the jump lies no float can tell, and the trapezoid is off by at most half the jump times the
// step (a few parts in 1e8 of the range's scale), which is not counted. A law that places its
// point more than two floats past the step, inside the other piece, describes a steep but
// finite rise beside the split: it fills only what the other side's law leaves of the step
// (half the step where neither places a point there), never what the other piece integrated.
static double AcrossTheStep(const SingularEnd& left, const SingularEnd& right, double step,
                            double trapezoid) {
  if (!left.powerLaw && !right.powerLaw) return trapezoid;
  auto placed = [step](const SingularEnd& end) { return end.powerLaw && end.shift <= 3 * step; };
  // The law's integral over the distances [0, reach] beyond its end.
  auto fill = [](const SingularEnd& end, double reach) {
    if (!end.powerLaw || !end.lawBeyond || !(reach > 0)) return 0.0;
    return end.lawBeyond(0, std::fmin(reach, end.shift));
  };
  const bool leftPlaced = placed(left), rightPlaced = placed(right);
  if (leftPlaced && !rightPlaced) return left.beyond + fill(right, step - std::fmax(left.shift, 0.0));
  if (rightPlaced && !leftPlaced) return right.beyond + fill(left, step - std::fmax(right.shift, 0.0));
  if (!leftPlaced && !rightPlaced) return fill(left, step / 2) + fill(right, step / 2);
  return left.beyond + right.beyond;
}

// One piece [lo, hi] of the range, lo < hi: the power-law pieces at its ends, then the panels.
static Piece IntegratePiece(const FloatIntegrand& f, float lo, float hi, double tolerance) {
  Piece result;

  double ends = 0, endsError = 0;
  float innerLo = lo, innerHi = hi;
  for (const bool atLow : {true, false}) {
    const SingularEnd end = atLow ? ExamineEnd(f, lo, hi) : ExamineEnd(f, hi, lo);
    if (end.failed) {
      result.anyValueFailed = true;
      return result;
    }
    if (!end.integrable) return result;
    ends += end.piece;
    endsError += end.error;
    (atLow ? result.endLo : result.endHi) = end;
    (atLow ? innerLo : innerHi) = end.inner;
  }

  std::vector<KronrodPanel> panels;
  panels.reserve(2 * kMostPanels);
  std::priority_queue<size_t, std::vector<size_t>, LargerError> worst(LargerError{&panels});
  double total = ends, error = endsError;
  size_t live = 0;  // panels that count: a halved panel gives way to its two halves
  auto add = [&](const KronrodPanel& panel) {
    if (panel.failed) return false;
    panels.push_back(panel);
    worst.push(panels.size() - 1);
    total += panel.kronrod;
    error += panel.error;
    ++live;
    return true;
  };
  const double width = double(innerHi) - double(innerLo);
  for (int i = 0; i < kFirstPanels; ++i) {
    const double from = double(innerLo) + width * i / kFirstPanels;
    const double to = i + 1 == kFirstPanels ? double(innerHi) : double(innerLo) + width * (i + 1) / kFirstPanels;
    if (!add(EvaluatePanel(f, from, to))) {
      result.anyValueFailed = true;
      return result;
    }
  }

  while (!(error <= tolerance * std::fabs(total))) {
    if (live + 1 > kMostPanels || !std::isfinite(total)) return result;
    // No panel can make up for ends that are not known well enough.
    if (!(endsError <= tolerance * std::fabs(total))) return result;
    const size_t index = worst.top();
    if (!panels[index].resolvable) {
      result.unresolved = panels[index];
      return result;
    }
    worst.pop();
    const KronrodPanel parent = panels[index];
    total -= parent.kronrod;
    error -= parent.error;
    panels[index].kronrod = panels[index].error = 0;  // stays in the list, counted no more
    --live;
    const double middle = (parent.from + parent.to) / 2;
    if (!add(EvaluatePanel(f, parent.from, middle)) || !add(EvaluatePanel(f, middle, parent.to))) {
      result.anyValueFailed = true;
      return result;
    }
  }

  // The running sums lose a little to every subtraction: the result is summed afresh.
  double sum = ends, errorSum = endsError;
  for (const KronrodPanel& panel : panels) {
    sum += panel.kronrod;
    errorSum += panel.error;
  }
  result.value = sum;
  result.error = errorSum;
  result.settled = std::isfinite(sum) && errorSum <= tolerance * std::fabs(sum);
  return result;
}


namespace {

// Floats in their order as integers: neighbouring floats differ by 1 (0 and -0 are one).
int32_t FloatOrder(float x) {
  const int32_t bits = std::bit_cast<int32_t>(x);
  return bits >= 0 ? bits : std::numeric_limits<int32_t>::min() - bits;
}

float FloatAtOrder(int32_t order) {
  return std::bit_cast<float>(order >= 0 ? order : std::numeric_limits<int32_t>::min() - order);
}

// Two neighbouring floats with the point where the integrand jumps or grows without bound
// between them, at one of them or a float beside them, and the values there.
struct SingularPoint {
  float left = 0, right = 0;
  std::optional<double> leftValue, rightValue;
};

// Where in [from, to] the integrand jumps or grows without bound: the two neighbouring floats
// across which it changes most (a value that fails counts as an infinite change). The range is
// a panel too narrow to be halved and its neighbours, a few thousand floats at most, and every
// float of it is evaluated: halving it would follow the larger change, which a value at the
// point itself (0/0 in a derivative) can lead astray.
SingularPoint FindSingularPoint(const FloatIntegrand& f, double from, double to) {
  SingularPoint point;
  int32_t lo = FloatOrder(static_cast<float>(from)), hi = FloatOrder(static_cast<float>(to));
  if (double(FloatAtOrder(lo)) < from) ++lo;
  if (double(FloatAtOrder(hi)) > to) --hi;
  if (hi - lo > kMostScanned) {
    const int32_t middle = lo + (hi - lo) / 2;
    lo = middle - kMostScanned / 2;
    hi = middle + kMostScanned / 2;
  }
  double largest = -1;
  std::optional<double> before = f(FloatAtOrder(lo));
  point.left = FloatAtOrder(lo);
  point.right = FloatAtOrder(std::min(lo + 1, hi));
  for (int32_t k = lo + 1; k <= hi; ++k) {
    const std::optional<double> value = f(FloatAtOrder(k));
    const double change = before && value ? std::fabs(*value - *before) : INFINITY;
    if (change > largest) {
      largest = change;
      point.left = FloatAtOrder(k - 1);
      point.right = FloatAtOrder(k);
      point.leftValue = before;
      point.rightValue = value;
    }
    before = value;
  }
  return point;
}

}  // namespace

AdaptiveIntegral IntegrateAdaptively(const FloatIntegrand& f, float a, float b, double tolerance) {
  AdaptiveIntegral result;
  if (!std::isfinite(a) || !std::isfinite(b) || std::isnan(tolerance)) return result;
  if (a == b) {
    result.settled = true;
    return result;
  }
  const double sign = b < a ? -1.0 : 1.0;
  // The range from lo to hi as pieces between the points found so far; each piece is
  // integrated with those points as its ends, where the integrand is smooth or a power law.
  std::vector<float> ends = {std::fmin(a, b), std::fmax(a, b)};
  // The trapezoid of the float step across each point found (between pieces k and k + 1).
  std::vector<double> steps;
  for (int split = 0;; ++split) {
    double sum = 0, error = 0;
    std::optional<KronrodPanel> unresolved;
    size_t unresolvedPiece = 0;
    std::vector<Piece> pieces;
    for (size_t i = 0; i + 1 < ends.size(); i += 2) {
      Piece piece = IntegratePiece(f, ends[i], ends[i + 1], tolerance);
      if (piece.anyValueFailed) {
        result.anyValueFailed = true;
        return result;
      }
      if (!piece.settled && !piece.unresolved) return result;
      sum += piece.value;
      error += piece.error;
      if (piece.unresolved && !unresolved) {
        unresolved = piece.unresolved;
        unresolvedPiece = i;
      }
      pieces.push_back(piece);
    }
    for (size_t k = 0; k + 1 < pieces.size(); ++k)
      sum += AcrossTheStep(pieces[k].endHi, pieces[k + 1].endLo,
                           double(ends[2 * k + 2]) - double(ends[2 * k + 1]), steps[k]);
    if (!unresolved) {
      result.value = sign * sum;
      result.settled = std::isfinite(sum) && error <= tolerance * std::fabs(sum);
      return result;
    }
    if (split == kMostSplits) return result;
    // The panel that floats are too coarse to halve holds a jump or a point of unbounded
    // growth: the piece is split there, and the float step across it is a gap of its own.
    // The point may lie just beside the panel: its neighbours are searched too.
    const double width = unresolved->to - unresolved->from;
    const SingularPoint point =
        FindSingularPoint(f, std::fmax(unresolved->from - width, double(ends[unresolvedPiece])),
                          std::fmin(unresolved->to + width, double(ends[unresolvedPiece + 1])));
    if (!(point.left > ends[unresolvedPiece]) || !(point.right < ends[unresolvedPiece + 1])) return result;
    ends.insert(ends.begin() + std::ptrdiff_t(unresolvedPiece) + 1, {point.left, point.right});
    const double step = double(point.right) - double(point.left);
    steps.insert(steps.begin() + std::ptrdiff_t(unresolvedPiece / 2),
                 point.leftValue && point.rightValue
                     ? step * (*point.leftValue + *point.rightValue) / 2
                     : std::numeric_limits<double>::quiet_NaN());
  }
}

}  // namespace curvanta
