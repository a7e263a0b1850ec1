// How much evaluation work the analysis report of a 2D function item may spend beside the
// drawing of its curve, and the budget that keeps the count. Work is counted in program
// instructions run: an evaluation costs the length of its program.
#pragma once

#include <cstdint>
#include <limits>

namespace curvanta {

// What a budget holds when nothing limits it (an item not sampled by GetPoints).
inline constexpr uint64_t kUnlimitedWork = std::numeric_limits<uint64_t>::max();

// Beside twice the curve's own work, a fixed allowance: the derivative texts of ordinary
// curves are several times longer than the curves' own texts (x*sin(x)+x^2/10 runs 6
// instructions, its second derivative 48), their signs at every sample are decided in ball
// arithmetic (each operation counting as many as it takes of double ones), and a certified
// length of a curve that turns often takes many evaluations (sin(x^2) on [0, 30]: 160,000 of
// the speed). Two hundred million instructions take some tenths of a second.
inline constexpr uint64_t kFixedReportWork = 200'000'000;

// The work the report may spend when drawing the curve takes `curveWork`.
inline uint64_t ReportWorkAllowance(uint64_t curveWork) {
  const uint64_t twice = curveWork > (kUnlimitedWork - kFixedReportWork) / 2
                             ? kUnlimitedWork - kFixedReportWork
                             : 2 * curveWork;
  return twice + kFixedReportWork;
}

// The work left to spend. Once a piece of work does not fit, the budget has run out and
// refuses everything after it, however small, so that what is examined is examined whole.
class WorkBudget {
 public:
  explicit WorkBudget(uint64_t work) : left_(work), ranOut_(work == 0) {}

  // Takes `work` from what is left; false, taking nothing, when it does not fit or the
  // budget has run out before.
  bool Spend(uint64_t work) {
    if (ranOut_ || work > left_) {
      ranOut_ = true;
      return false;
    }
    left_ -= work;
    return true;
  }
  bool RanOut() const { return ranOut_; }
  uint64_t Left() const { return ranOut_ ? 0 : left_; }

 private:
  uint64_t left_;
  bool ranOut_;
};

}  // namespace curvanta
