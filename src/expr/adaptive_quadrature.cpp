// The adaptive loop over Kronrod panels (always the panel with the largest error is halved),
// and the split of the range into pieces where the integrand jumps or grows without bound.
#include "expr/adaptive_quadrature.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <queue>
#include <vector>

#include "expr/singular_end.h"

namespace curvanta {

namespace {

constexpr int kFirstPanels = 32;
constexpr size_t kMostPanels = 2000;
// At most this many steps split a range.
constexpr size_t kMostSteps = 24;
// A panel is halved no narrower than this many doubles: its nodes and the values just inside
// its ends must stay apart.
constexpr double kNarrowestDoubles = 1024;

// What one piece of the range gives.
struct Piece {
  double lo = 0, hi = 0;
  double value = 0, error = 0;
  bool anyValueFailed = false;
  bool settled = false;
  // The power laws at its ends, where the integrand grows without bound (a singular point at
  // the end, beyond it or just inside).
  SingularEnd endLo, endHi;
  // The panel too narrow to be halved, where the integration stopped.
  std::optional<KronrodPanel> unresolved;
};

// Whether the panel is too narrow to be halved.
bool TooNarrow(const KronrodPanel& panel) {
  const double farther = std::fmax(std::fabs(panel.from), std::fabs(panel.to));
  return panel.to - panel.from < kNarrowestDoubles * (std::nextafter(farther, INFINITY) - farther);
}

// The integrals of the power laws at the ends of a piece, or why there are none.
struct Ends {
  double value = 0, error = 0;
  double innerLo = 0, innerHi = 0;  // where the panels take over
};

bool IntegrateEnds(const Integrand& f, Piece& piece, Ends& ends) {
  ends.innerLo = piece.lo;
  ends.innerHi = piece.hi;
  for (const bool atLow : {true, false}) {
    const SingularEnd end = atLow ? ExamineEnd(f, piece.lo, piece.hi) : ExamineEnd(f, piece.hi, piece.lo);
    if (end.failed) {
      piece.anyValueFailed = true;
      return false;
    }
    if (!end.integrable) return false;
    ends.value += end.piece;
    ends.error += end.error;
    (atLow ? piece.endLo : piece.endHi) = end;
    (atLow ? ends.innerLo : ends.innerHi) = end.inner;
  }
  return true;
}

// The panels of a piece between its end pieces, halved worst first.
class PanelSet {
 public:
  explicit PanelSet(double total, double error) : total_(total), error_(error) {
    panels_.reserve(2 * kMostPanels);
  }

  bool Add(const KronrodPanel& panel) {
    if (panel.failed) return false;
    panels_.push_back(panel);
    worst_.push(panels_.size() - 1);
    total_ += panel.kronrod;
    error_ += panel.error;
    ++live_;
    return true;
  }
  // Takes the worst panel out of the sums and gives it.
  KronrodPanel TakeWorst() {
    const size_t index = worst_.top();
    worst_.pop();
    const KronrodPanel parent = panels_[index];
    total_ -= parent.kronrod;
    error_ -= parent.error;
    panels_[index].kronrod = panels_[index].error = 0;  // stays in the list, counted no more
    --live_;
    return parent;
  }
  const KronrodPanel& Worst() const { return panels_[worst_.top()]; }
  double Total() const { return total_; }
  double Error() const { return error_; }
  size_t Live() const { return live_; }
  // The running sums lose a little to every subtraction: the sums afresh.
  void SumAfresh(double& total, double& error) const {
    for (const KronrodPanel& panel : panels_) {
      total += panel.kronrod;
      error += panel.error;
    }
  }

 private:
  struct LargerError {
    const std::vector<KronrodPanel>* panels;
    bool operator()(size_t a, size_t b) const { return (*panels)[a].error < (*panels)[b].error; }
  };
  std::vector<KronrodPanel> panels_;
  std::priority_queue<size_t, std::vector<size_t>, LargerError> worst_{LargerError{&panels_}};
  double total_, error_;
  size_t live_ = 0;
};

// One piece [lo, hi], lo < hi: the power-law pieces at its ends, then the panels.
Piece IntegratePiece(const Integrand& f, double lo, double hi, double tolerance) {
  Piece piece;
  piece.lo = lo;
  piece.hi = hi;
  Ends ends;
  if (!IntegrateEnds(f, piece, ends)) return piece;

  PanelSet panels(ends.value, ends.error);
  const double width = ends.innerHi - ends.innerLo;
  for (int i = 0; i < kFirstPanels; ++i) {
    const double from = ends.innerLo + width * i / kFirstPanels;
    const double to = i + 1 == kFirstPanels ? ends.innerHi : ends.innerLo + width * (i + 1) / kFirstPanels;
    if (!panels.Add(EvaluatePanel(f, from, to))) {
      piece.anyValueFailed = true;
      return piece;
    }
  }
  while (!(panels.Error() <= tolerance * std::fabs(panels.Total()))) {
    if (panels.Live() + 1 > kMostPanels || !std::isfinite(panels.Total())) return piece;
    // No panel can make up for ends that are not known well enough.
    if (!(ends.error <= tolerance * std::fabs(panels.Total()))) return piece;
    if (TooNarrow(panels.Worst())) {
      piece.unresolved = panels.Worst();
      return piece;
    }
    const KronrodPanel parent = panels.TakeWorst();
    const double middle = (parent.from + parent.to) / 2;
    if (!panels.Add(EvaluatePanel(f, parent.from, middle)) || !panels.Add(EvaluatePanel(f, middle, parent.to))) {
      piece.anyValueFailed = true;
      return piece;
    }
  }
  double sum = ends.value, errorSum = ends.error;
  panels.SumAfresh(sum, errorSum);
  piece.value = sum;
  piece.error = errorSum;
  piece.settled = std::isfinite(sum) && errorSum <= tolerance * std::fabs(sum);
  return piece;
}

// The integral over a step between two pieces, and what it may be off by.
struct StepIntegral {
  double value = 0, error = 0;
};

// What one side fills of a step, from its end over `reach` into it: its power law up to the
// singular point it places (nothing where that lies at or inside its end), or without a law the
// value `nearest` its end.
double Fill(const SingularEnd& end, double nearest, double reach) {
  if (!(reach > 0)) return 0;
  if (!end.powerLaw) return nearest * reach;
  if (!end.lawBeyond) return 0;
  return end.lawBeyond(0, std::fmin(reach, end.shift));
}

// Whether a side's power law places its singular point in the step, or a little past it (the
// fit's own rounding, or a point at the far side of the step).
bool PlacesItsPoint(const SingularEnd& end, double step) { return end.powerLaw && end.shift <= 2 * step; }

// What a side whose law places its singular point fills: its law from its end up to that point,
// all of it (nothing where the point lies at or inside its end). Near a power close to -1 the law
// holds much of the length in a sliver beside its point, so that the step is never cut at a place
// of the other side's choosing: two fits of one point differ by far less than a double, and the
// law between them may still hold a tenth of the length.
double UpToItsPoint(const SingularEnd& end) { return end.shift > 0 ? end.beyond : 0; }

// What a side's fill up to its point adds to the error its piece counts: its end piece and the
// fill together are the law's integral from its point, off by fromThePointError, of which the
// piece has counted its own error.
double ErrorUpToItsPoint(const SingularEnd& end) { return std::fmax(end.fromThePointError - end.error, 0.0); }

// Whether two singular points `apart` from each other in the step lie within a double of each
// other: no value taken can tell them apart, and they are one point seen from either side.
bool OnePoint(double apart, const KronrodPanel& step) {
  const double farther = std::fmax(std::fabs(step.from), std::fabs(step.to));
  return apart <= std::nextafter(farther, INFINITY) - farther;
}

// A side's law over `width` next to its singular point, or over all of its part beyond its end
// where that is narrower.
double NextToItsPoint(const SingularEnd& end, double width) {
  return end.lawBeyond ? end.lawBeyond(std::fmax(end.shift - width, 0.0), end.shift) : 0;
}

// Where both sides place a singular point, each filling up to its own: the fill is off by what
// each law's integral from its point may be off by. Points farther apart than a double are two (a
// jump within the step between two laws, each with a point of its own): the integrand passes from
// one law to the other somewhere between them, and the fill may be off by either law's integral
// over the distance between them next to its point.
StepIntegral BothPlaced(const SingularEnd& left, const SingularEnd& right, const KronrodPanel& step) {
  const double apart = std::fabs(left.shift + right.shift - (step.to - step.from));
  double error = ErrorUpToItsPoint(left) + ErrorUpToItsPoint(right);
  if (!OnePoint(apart, step)) error += NextToItsPoint(left, apart) + NextToItsPoint(right, apart);
  return {UpToItsPoint(left) + UpToItsPoint(right), error};
}

// What the other side's fill over `reach` next to a singular point may be off by: it may rise
// towards the point as the placing side's law does, and fill nearest * reach / (p + 1) (where
// it has no law of its own, the point's law is not seen from there), and it strays from its
// nearest value by what its own law adds.
double RestError(const SingularEnd& placing, double rest, double nearest, double reach) {
  if (!(reach > 0)) return 0;
  const double asThePoint = nearest * reach * std::fabs(placing.power) / (placing.power + 1);
  return std::fmax(asThePoint, std::fabs(rest - nearest * reach));
}

// Where only the `placing` side places a singular point, at q from its own end: it fills up to
// q, the other side the rest of the step from its own end, and the fill is off by what the
// placing side's fill may be, by the law's part past the step where its point lies beyond it, and
// by what the other side's fill may be (RestError).
StepIntegral OnePlaced(const SingularEnd& placing, double placingNearest, const SingularEnd& other,
                       double otherNearest, double step) {
  const double q = std::fmin(placing.shift, step);
  const double own = Fill(placing, placingNearest, q), rest = Fill(other, otherNearest, step - q);
  return {own + rest, ErrorUpToItsPoint(placing) + (UpToItsPoint(placing) - own) +
                          RestError(placing, rest, otherNearest, step - q)};
}

// The step [panel.from, panel.to] between a piece whose upper end law is `left` and one whose
// lower end law is `right`. Somewhere in the step the integrand passes from the left side's
// values to the right side's: where a side's power law places its singular point in the step,
// that is the place, and each side fills the step up to it (see BothPlaced and OnePlaced).
// Where neither does (a jump, or a steep but finite rise on a side) the place is unknown: the
// step is filled half by each side, and it is off by what the fill changes by with the place at
// either side of the step (half the jump times the step, across a jump between two values).
StepIntegral AcrossTheStep(const SingularEnd& left, const SingularEnd& right, const KronrodPanel& panel) {
  const double step = panel.to - panel.from;
  const bool leftPlaces = PlacesItsPoint(left, step), rightPlaces = PlacesItsPoint(right, step);
  if (leftPlaces && rightPlaces) return BothPlaced(left, right, panel);
  if (leftPlaces) return OnePlaced(left, panel.nearFrom, right, panel.nearTo, step);
  if (rightPlaces) return OnePlaced(right, panel.nearTo, left, panel.nearFrom, step);
  // The step filled with the place at distance q from its lower side.
  auto filled = [&](double q) { return Fill(left, panel.nearFrom, q) + Fill(right, panel.nearTo, step - q); };
  const double middle = filled(step / 2);
  return {middle, std::fmax(std::fabs(filled(0) - middle), std::fabs(filled(step) - middle))};
}

// The pieces of the range in order, with the step between each two.
struct Split {
  std::vector<Piece> pieces;
  std::vector<KronrodPanel> steps;  // steps[k] lies between pieces[k] and pieces[k + 1]
};

// The first piece that stopped at a panel too narrow to halve, or the number of pieces.
size_t FirstUnresolved(const Split& split) {
  for (size_t k = 0; k < split.pieces.size(); ++k)
    if (split.pieces[k].unresolved) return k;
  return split.pieces.size();
}

}  // namespace

AdaptiveIntegral IntegrateAdaptively(const Integrand& f, double a, double b, double tolerance) {
  AdaptiveIntegral result;
  if (!std::isfinite(a) || !std::isfinite(b) || std::isnan(tolerance)) return result;
  if (a == b) {
    result.settled = true;
    return result;
  }
  Split split;
  split.pieces.push_back(IntegratePiece(f, std::fmin(a, b), std::fmax(a, b), tolerance));
  for (;;) {
    for (const Piece& piece : split.pieces) {
      if (piece.anyValueFailed) {
        result.anyValueFailed = true;
        return result;
      }
      if (!piece.settled && !piece.unresolved) return result;
    }
    const size_t k = FirstUnresolved(split);
    if (k == split.pieces.size()) break;
    if (split.steps.size() == kMostSteps) return result;
    // The panel too narrow to halve holds a jump or a point of unbounded growth: the piece is
    // split there, the panel a step of its own.
    const Piece whole = split.pieces[k];
    const KronrodPanel step = *whole.unresolved;
    if (!(step.from > whole.lo) || !(step.to < whole.hi)) return result;
    split.pieces[k] = IntegratePiece(f, whole.lo, step.from, tolerance);
    split.pieces.insert(split.pieces.begin() + std::ptrdiff_t(k) + 1,
                        IntegratePiece(f, step.to, whole.hi, tolerance));
    split.steps.insert(split.steps.begin() + std::ptrdiff_t(k), step);
  }
  double sum = 0, error = 0;
  for (const Piece& piece : split.pieces) {
    sum += piece.value;
    error += piece.error;
  }
  for (size_t k = 0; k < split.steps.size(); ++k) {
    const StepIntegral across = AcrossTheStep(split.pieces[k].endHi, split.pieces[k + 1].endLo, split.steps[k]);
    sum += across.value;
    error += across.error;
  }
  result.value = (b < a ? -1.0 : 1.0) * sum;
  result.settled = std::isfinite(sum) && error <= tolerance * std::fabs(sum);
  return result;
}

}  // namespace curvanta
