// The adaptive loop over Kronrod panels: always the panel with the largest error is halved.
#include "expr/adaptive_quadrature.h"

#include <cmath>
#include <queue>
#include <vector>

#include "expr/singular_end.h"

namespace curvanta {

namespace {

constexpr int kFirstPanels = 32;
constexpr size_t kMostPanels = 2000;

struct LargerError {
  const std::vector<KronrodPanel>* panels;
  bool operator()(size_t a, size_t b) const { return (*panels)[a].error < (*panels)[b].error; }
};

}  // namespace

AdaptiveIntegral IntegrateAdaptively(const FloatIntegrand& f, float a, float b, double tolerance) {
  AdaptiveIntegral result;
  if (!std::isfinite(a) || !std::isfinite(b) || std::isnan(tolerance)) return result;
  if (a == b) {
    result.settled = true;
    return result;
  }
  const float lo = std::fmin(a, b), hi = std::fmax(a, b);
  const double sign = b < a ? -1.0 : 1.0;

  double ends = 0, endsError = 0;
  float innerLo = lo, innerHi = hi;
  for (const bool atLow : {true, false}) {
    const SingularEnd end = atLow ? ExamineEnd(f, lo, hi) : ExamineEnd(f, hi, lo);
    result.evaluations += end.evaluations;
    if (end.failed) {
      result.anyValueFailed = true;
      return result;
    }
    if (!end.integrable) return result;
    ends += end.piece;
    endsError += end.error;
    (atLow ? innerLo : innerHi) = end.inner;
  }

  std::vector<KronrodPanel> panels;
  panels.reserve(2 * kMostPanels);
  std::priority_queue<size_t, std::vector<size_t>, LargerError> worst(LargerError{&panels});
  double total = ends, error = endsError;
  size_t live = 0;  // panels that count: a halved panel gives way to its two halves
  auto add = [&](const KronrodPanel& panel) {
    result.evaluations += panel.evaluations;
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
    if (!panels[index].resolvable) return result;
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
  result.value = sign * sum;
  result.settled = std::isfinite(sum) && errorSum <= tolerance * std::fabs(sum);
  return result;
}

}  // namespace curvanta
