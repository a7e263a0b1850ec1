// Turning points where a derivative's fixed sign changes between the drawing's samples.
#include "draw/turning_points.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>

#include "draw/derivative_sign.h"
#include "draw/plane_geometry.h"
#include "draw/side_limit.h"

namespace curvanta {

namespace {

// How narrow a zero's bracket becomes, as a part of the samples' range: a turn is then known
// to far more than the digits printed, and one that near 0 prints as 0.
constexpr double kResolution = 0x1p-64;
// How far from a zero, as a part of its size, the bounds beside it are first looked at: far
// beyond the rounding of most derivatives there, and far below the digits printed.
constexpr double kFirstLook = 0x1p-40;
// Bounds on the function over a turn's stretch fix its value where they are at most this part
// of the function's size about the turn; wider ones (a jump inside) leave it to the sides.
constexpr double kNarrowBounds = 0x1p-30;
// The approach to a turn from its sides starts this many widths of its stretch away, and at
// least this part of the samples' range.
constexpr double kReachInWidths = 16;
constexpr double kLeastReach = 0x1p-20;
// How finely, as a part of their size, the ends of a flat stretch are found; and how closely
// about 0 a flat derivative is bounded, as a part of its values beside the stretch.
constexpr double kEdgeResolution = 0x1p-50;
constexpr double kFlatBounds = 0x1p-40;

double Ulp(double x) {
  const double a = std::fabs(x);
  return std::nextafter(a, std::numeric_limits<double>::infinity()) - a;
}

class TurnFinder {
 public:
  TurnFinder(PlaneAnalysisFunctions& f, PlaneFn derivative, const std::vector<PlanePoint>& samples)
      : f_(f), fn_(derivative) {
    samples_.reserve(samples.size());
    for (const PlanePoint& p : samples) samples_.push_back({double(p.x), p.y});
    auto ascending = [](const Sample& a, const Sample& b) { return a.x < b.x; };
    if (!std::is_sorted(samples_.begin(), samples_.end(), ascending))
      std::stable_sort(samples_.begin(), samples_.end(), ascending);
    if (!samples_.empty()) {
      lo_ = samples_.front().x;
      hi_ = samples_.back().x;
    }
    width_ = hi_ - lo_;
    sign_.assign(samples_.size(), kNotLooked);
    fixedBelow_.assign(samples_.size(), kNotLooked);
    fixedAbove_.assign(samples_.size(), kNotLooked);
  }

  // Each segment of the drawn derivative that crosses the axis from axisMin to axisMax (a
  // segment on the axis is flat, no crossing) is examined in turn: between the nearest samples
  // drawn on either side of it with other values than 0, where those have opposite signs.
  template <typename Listed>
  void Find(float axisMin, float axisMax, const Listed& listed) {
    SignBracket last;
    for (size_t j = 0; j + 1 < samples_.size(); ++j) {
      if (!CrossesTheAxis(j, axisMin, axisMax)) continue;
      const std::optional<size_t> drawnBelow = NearestDrawn(j, -1), drawnAbove = NearestDrawn(j + 1, +1);
      if (!drawnBelow || !drawnAbove ||
          (samples_[*drawnBelow].drawn > 0) == (samples_[*drawnAbove].drawn > 0))
        continue;
      const std::optional<size_t> below = NearestFixed(*drawnBelow, -1);
      const std::optional<size_t> above = NearestFixed(*drawnAbove, +1);
      if (f_.RanOutOfWork()) return;
      if (!below || !above) continue;
      const SignBracket bracket{samples_[*below].x, samples_[*above].x, SignOf(*below),
                                SignOf(*above)};
      // A zero on a sample is crossed from both segments beside it, and samples whose signs the
      // bounds do not fix can join two crossings into one bracket: each is examined once.
      if (bracket.signLo == bracket.signHi || (bracket.lo == last.lo && bracket.hi == last.hi))
        continue;
      last = bracket;
      const std::optional<TurningPoint> turn = Examine(bracket);
      if (f_.RanOutOfWork()) return;  // a turn examined in part is not listed
      if (turn) listed(*turn);
    }
  }

 private:
  struct Sample {
    double x;
    float drawn;  // the derivative as the drawing rounded it
  };
  static constexpr int64_t kNotLooked = -2, kNone = -1;

  std::optional<double> Value(double x) { return f_.Evaluate(fn_, x, 0); }
  std::optional<Interval> Bounds(double x) { return f_.Enclose(fn_, x, x, 0); }

  // Whether the drawn segment from sample j to j + 1 meets the axis at one point.
  bool CrossesTheAxis(size_t j, float axisMin, float axisMax) const {
    // Ends of one strict sign cannot meet the axis between them.
    if ((samples_[j].drawn > 0 && samples_[j + 1].drawn > 0) ||
        (samples_[j].drawn < 0 && samples_[j + 1].drawn < 0))
      return false;
    float x1 = float(samples_[j].x), y1 = samples_[j].drawn;
    float x2 = float(samples_[j + 1].x), y2 = samples_[j + 1].drawn;
    float ax0 = axisMin, ay0 = 0, ax1 = axisMax, ay1 = 0, ix = 0, iy = 0, jx = 0, jy = 0;
    const int16_t kind = IntersectSegments(x1, y1, x2, y2, ax0, ay0, ax1, ay1, ix, iy, jx, jy);
    const bool flat = samples_[j].drawn == 0 && samples_[j + 1].drawn == 0;
    return kind != 0 && !flat && std::isfinite(ix) && std::isfinite(iy);
  }

  // The nearest sample from j on (downwards or upwards) drawn with a value other than 0.
  std::optional<size_t> NearestDrawn(size_t j, int step) const {
    for (size_t k = j;; k += size_t(step)) {
      if (samples_[k].drawn != 0 && std::isfinite(samples_[k].drawn)) return k;
      if (step < 0 ? k == 0 : k + 1 == samples_.size()) return std::nullopt;
    }
  }

  // The sign the bounds fix at sample j (0: none), looked at once.
  int SignOf(size_t j) {
    if (sign_[j] == kNotLooked) sign_[j] = FixedSign(Bounds(samples_[j].x));
    return int(sign_[j]);
  }

  // The nearest sample from j on (downwards or upwards) whose sign the bounds fix. What each
  // sample passed over found is kept, so that runs of samples the bounds fix no sign at (an
  // identity's noise) are looked through once.
  std::optional<size_t> NearestFixed(size_t j, int step) {
    std::vector<int64_t>& known = step < 0 ? fixedBelow_ : fixedAbove_;
    std::vector<size_t> passed;
    int64_t found = kNone;
    for (size_t k = j;; k += size_t(step)) {
      if (known[k] != kNotLooked) {
        found = known[k];
        break;
      }
      passed.push_back(k);
      if (SignOf(k) != 0) {
        found = int64_t(k);
        break;
      }
      if (step < 0 ? k == 0 : k + 1 == samples_.size()) break;
    }
    for (const size_t k : passed) known[k] = found;
    if (found == kNone) return std::nullopt;
    return size_t(found);
  }

  // Where in the bracket the derivative's sign changes: the stretch between the nearest
  // positions whose signs are fixed on either side of where its values change sign, and that
  // position. Nothing where the derivative fails inside or the work runs out. Not placed where
  // the signs fixed beside that position are not the bracket's (the values changed sign in
  // noise away from the zero): somewhere in the bracket, but not known where.
  struct Stretch {
    double lo = 0, hi = 0, at = 0;
    bool placed = false;
    // The positions looked at before each end, whose signs were not fixed (`at` itself where
    // the first looked at was).
    double unfixedBelow = 0, unfixedAbove = 0;
  };
  std::optional<Stretch> LocateChange(const SignBracket& bracket) {
    const DerivativeBounds bounds = [this](double x) { return Bounds(x); };
    const double resolution = kResolution * width_;
    const RefinedZero zero =
        RefineZero([this](double x) { return Value(x); }, bracket.lo, bracket.hi, resolution);
    if (zero.failed || f_.RanOutOfWork()) return std::nullopt;
    // The values near the zero are rounding: the nearest positions on either side whose signs
    // the bounds fix bound it (far out where the derivative is within its rounding of 0 over a
    // stretch, as about a hole).
    const double m = zero.estimate;
    const double first = std::max({resolution, 4 * Ulp(m), kFirstLook * std::fabs(m)});
    const FixedSide below = FirstFixedSign(bounds, m, bracket.lo, first);
    const FixedSide above = FirstFixedSign(bounds, m, bracket.hi, first);
    if (below.sign == 0 || above.sign == 0) return std::nullopt;
    const bool placed = below.sign == bracket.signLo && above.sign == bracket.signHi;
    if (!placed) return Stretch{bracket.lo, bracket.hi, m, false, m, m};
    return Stretch{below.at, above.at, m, true, below.unfixedAt, above.unfixedAt};
  }

  // The turn in a bracket of fixed opposite signs: nothing where the function breaks there (a
  // pole, a jump) or the derivative fails.
  std::optional<TurningPoint> Examine(const SignBracket& bracket) {
    const std::optional<Stretch> stretch = LocateChange(bracket);
    if (!stretch) return std::nullopt;
    TurningPoint turn;
    turn.before = bracket.signLo;
    turn.after = bracket.signHi;
    turn.x = ReportedNumber::In(stretch->at, Interval{stretch->lo, stretch->hi});
    if (!stretch->placed) {
      turn.decided = false;
      return turn;
    }
    const std::optional<ReportedNumber> middle = MiddleOfFlat(*stretch);
    if (middle) turn.x = *middle;
    if (!ValueAtTurn(bracket, *stretch, middle.has_value(), turn)) return std::nullopt;
    return turn;
  }

  // Where the derivative is exactly 0 about the turn, and bounded as closely about 0 as a
  // rounding of the values it takes beside the stretch allows (a flat bottom, a derivative that
  // underflows there: exp(-1/x^2) at 0), the middle of the stretch where its sign is not fixed
  // stands for the turn, known to how finely the stretch's ends are found. Cancelling terms
  // (about a hole) give exact zeros too, with bounds as wide as their noise: the turn is then
  // known to the stretch alone.
  std::optional<ReportedNumber> MiddleOfFlat(const Stretch& stretch) {
    const std::optional<double> at = Value(stretch.at);
    if (!at || *at != 0) return std::nullopt;
    const std::optional<Interval> atBounds = Bounds(stretch.at);
    if (!atBounds) return std::nullopt;
    double beside = 0;
    for (const double end : {stretch.lo, stretch.hi})
      if (const std::optional<double> v = Value(end)) beside = std::max(beside, std::fabs(*v));
    if (!(atBounds->hi - atBounds->lo <= kFlatBounds * beside)) return std::nullopt;
    const DerivativeBounds bounds = [this](double x) { return Bounds(x); };
    auto resolution = [this](double x) {
      return std::max(kResolution * width_, kEdgeResolution * std::fabs(x));
    };
    const SignEdge below =
        EdgeOfFixedSign(bounds, stretch.unfixedBelow, stretch.lo, resolution(stretch.lo));
    const SignEdge above =
        EdgeOfFixedSign(bounds, stretch.unfixedAbove, stretch.hi, resolution(stretch.hi));
    const double middle = below.at + (above.at - below.at) / 2;
    return ReportedNumber::Within(middle, (below.uncertainty + above.uncertainty) / 2);
  }

  // The function's value at the turn: its value there within its bounds over the turn's
  // stretch, where they are narrow; otherwise what its sides close on (a removable hole), from
  // outside the stretch unless it is flat. False where it breaks there (a pole, a jump). Where
  // its sides do not settle either (its values there are noise), the bounds over the stretch,
  // however wide, are all that is known; without them the turn is undecided.
  bool ValueAtTurn(const SignBracket& bracket, const Stretch& stretch, bool flat,
                   TurningPoint& turn) {
    const ValueFunction function = [this](double x) { return f_.Evaluate(PlaneFn::ExpressZ, x, 0); };
    const double at = turn.x.value;
    const std::optional<double> value = function(at);
    double size = value ? std::fabs(*value) : 0;
    for (const double end : {bracket.lo, bracket.hi})
      if (const std::optional<double> v = function(end)) size = std::max(size, std::fabs(*v));
    const std::optional<Interval> bounds = f_.Enclose(PlaneFn::ExpressZ, stretch.lo, stretch.hi, 0);
    const bool bounded = value && bounds && bounds->Holds(*value);
    if (bounded && bounds->hi - bounds->lo <= kNarrowBounds * size) {
      turn.y = ReportedNumber::In(*value, *bounds);
      return true;
    }
    const double reach =
        std::max(kReachInWidths * (stretch.hi - stretch.lo), kLeastReach * width_);
    // Within the stretch the function's values carry the noise that hid the derivative's sign,
    // unless the derivative is 0 there.
    const double closest = flat ? 0 : std::max(at - stretch.lo, stretch.hi - at);
    bool breaks = false;
    const std::optional<ValueAtPoint> closed =
        ValueClosedOn(function, at, lo_, hi_, reach, closest, &breaks);
    if (closed) {
      turn.y = ReportedNumber::Within(closed->value, closed->uncertainty);
      return true;
    }
    if (breaks) return false;
    if (bounded) {
      turn.y = ReportedNumber::In(*value, *bounds);
    } else {
      turn.decided = false;
    }
    return true;
  }

  PlaneAnalysisFunctions& f_;
  PlaneFn fn_;
  std::vector<Sample> samples_;
  double lo_ = 0, hi_ = 0, width_ = 0;
  std::vector<int64_t> sign_, fixedBelow_, fixedAbove_;
};

}  // namespace

std::vector<TurningPoint> FindTurningPoints(PlaneAnalysisFunctions& functions, PlaneFn derivative,
                                            const std::vector<PlanePoint>& samples,
                                            float axisMin, float axisMax) {
  std::vector<TurningPoint> found;
  TurnFinder(functions, derivative, samples)
      .Find(axisMin, axisMax, [&found](const TurningPoint& turn) { found.push_back(turn); });
  return found;
}

}  // namespace curvanta
