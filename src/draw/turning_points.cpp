// Turning points where a derivative's sign, decided in balls, changes between the samples.
#include "draw/turning_points.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <optional>

#include "common/number_text.h"
#include "draw/derivative_sign.h"
#include "expr/seven_digits_of_ball.h"
#include "expr/split_point.h"

namespace curvanta {

namespace {

// The most bisection steps a bracket takes: from a segment to neighbouring doubles takes at
// most about 60 for a bracket far from 0, and a zero at or near 0 needs up to 1100 more
// halvings of the exponent's range; past this the turn is undecided.
constexpr int kMostSteps = 1200;

ReportedNumber Reported(const Ball& b) {
  bool fixed = false;
  return ReportedNumber::Checked(b, fixed);
}

// Two positions, lo <= hi.
struct Bracket {
  double lo, hi;
};

bool Settled(const Ball& b) { return SevenDigitsOfBall(b).has_value(); }

class TurnFinder {
 public:
  TurnFinder(PlaneAnalysisFunctions& f, PlaneFn derivative)
      : f_(f), fn_(derivative), signs_(f, derivative) {}

  template <typename Listed>
  void Find(const std::vector<double>& samples, const Listed& listed) {
    std::vector<double> xs = samples;
    if (!std::is_sorted(xs.begin(), xs.end())) std::sort(xs.begin(), xs.end());
    xs.erase(std::unique(xs.begin(), xs.end()), xs.end());
    known_.assign(xs.size(), 0);
    if (!xs.empty()) top_ = xs.back();
    if (!xs.empty()) SignsOver(xs, 0, xs.size() - 1);
    if (f_.RanOutOfWork()) return;
    int lastSign = 0;
    double lastX = 0;
    for (size_t j = 0; j < xs.size(); ++j) {
      const double x = xs[j];
      const SignsBeside s = known_[j] != 0 ? SignsBeside::Same(known_[j]) : signs_.AtSample(x);
      if (f_.RanOutOfWork()) return;
      if (s.broken) {
        lastSign = 0;
        continue;
      }
      // The sign the derivative arrives with (just below the sample, or just above where it is
      // 0 below, as at the end of a flat stretch) and the one it leaves with.
      const int arriving = s.below != 0 ? s.below : s.above;
      const int leaving = s.above != 0 ? s.above : s.below;
      if (arriving != 0 && lastSign != 0 && arriving != lastSign) {
        const std::optional<TurningPoint> turn = Examine(lastX, lastSign, x, arriving);
        if (f_.RanOutOfWork()) return;
        if (turn) listed(*turn);
      }
      // A change at the sample itself (a hole or pole of the derivative there).
      if (s.below != 0 && s.above != 0 && s.below != s.above) {
        const std::optional<TurningPoint> turn = AtExactly(x, s.below, s.above);
        if (f_.RanOutOfWork()) return;
        if (turn) listed(*turn);
      }
      if (leaving != 0) {
        lastSign = leaving;
        lastX = x;
      }
      // The rest of a stretch whose bounds fixed one sign holds no change.
      if (known_[j] != 0) {
        while (j + 1 < xs.size() && known_[j + 1] == known_[j]) ++j;
        lastX = xs[j];
      }
    }
  }

 private:
  // Where the derivative's bounds over the samples i .. j fix one sign, every sample there has
  // it (and no change lies between them); otherwise the halves are looked at, down to samples
  // next to each other, whose signs are then decided one by one. Where the signs at i and j
  // are already known to differ, the bounds over i .. j hold both signs and are not asked.
  void SignsOver(const std::vector<double>& xs, size_t i, size_t j) {
    if (f_.RanOutOfWork() || j <= i + 1) return;
    const bool differ = known_[i] != 0 && known_[j] != 0 && known_[i] != known_[j];
    // The whole range is looked at in halves: a ball reaches a little beyond one of its ends.
    if (!differ && !(i == 0 && j + 1 == xs.size())) {
      const std::optional<Ball> bounds = f_.EvaluateBall(fn_, Over(xs[i], xs[j]), kFirstPrecision);
      const int sign = bounds ? bounds->Sign() : 0;
      if (sign != 0) {
        std::fill(known_.begin() + std::ptrdiff_t(i), known_.begin() + std::ptrdiff_t(j) + 1, int8_t(sign));
        return;
      }
    }
    const size_t m = i + (j - i) / 2;
    // The half that likely keeps one sign is looked at first: where its bounds fix it, the
    // sign at m is known, and the other half's bounds are not asked when its ends differ.
    if (RightHalfFirst(xs[m], known_[i], known_[j])) {
      SignsOver(xs, m, j);
      SignsOver(xs, i, m);
    } else {
      SignsOver(xs, i, m);
      SignsOver(xs, m, j);
    }
  }

  // Whether the samples from the middle m to the right end likely share a sign, and those
  // from the left end to m do not: told from the derivative's sign at m in doubles, which
  // only orders the work. The left half goes first where no end's sign is known.
  bool RightHalfFirst(double m, int8_t left, int8_t right) {
    if (left == 0 && right == 0) return false;
    const std::optional<double> v = f_.Evaluate(fn_, m, 0);
    if (!v || *v == 0) return false;
    const int sign = *v > 0 ? 1 : -1;
    return left != 0 ? sign != left : sign == right;
  }

  // A ball over [lo, hi] that keeps within the sampled range: one ending at its top where hi
  // is the top.
  Ball Over(double lo, double hi) const { return hi >= top_ ? Ball::SpanningTo(lo, hi) : Ball::Spanning(lo, hi); }

  // The turn at exactly p, where the derivative's sign changes from `before` to `after`: the
  // function's value there, or the one its sides close on; nothing at a pole or a jump;
  // undecided where neither can be had.
  std::optional<TurningPoint> AtExactly(double p, int before, int after) {
    TurningPoint turn;
    turn.before = before;
    turn.after = after;
    turn.x = ReportedNumber::Exact(p);
    const std::optional<Ball> y = ValueAt(p);
    if (f_.RanOutOfWork()) return std::nullopt;
    if (y) {
      turn.y = Reported(*y);
      return turn;
    }
    const Closed closed = ClosedOn(p);
    if (f_.RanOutOfWork() || closed.kind == Closed::Kind::Breaks) return std::nullopt;
    if (closed.kind == Closed::Kind::Unknown) {
      turn.decided = false;
      return turn;
    }
    turn.y = Reported(closed.value);
    return turn;
  }

  // The function's value at p in balls, raised until it fixes seven digits (or to the last
  // precision); nothing where it has none there.
  std::optional<Ball> ValueAt(double p) {
    std::optional<Ball> best;
    for (slong prec = kFirstPrecision; prec <= kLastPrecision; prec *= 2) {
      std::optional<Ball> b = f_.EvaluateBall(PlaneFn::ExpressZ, Ball(p), prec);
      if (f_.RanOutOfWork()) return std::nullopt;
      if (!b) continue;
      if (Settled(*b)) return b;
      best = std::move(b);
    }
    return best;
  }

  // What the function's sides do at p, from its expansions: close on one value, break (run
  // off, or part: a pole or a jump), or neither can be told.
  struct Closed {
    enum class Kind { Value, Breaks, Unknown };
    Kind kind = Kind::Unknown;
    Ball value;
  };
  Closed ClosedOn(double p) {
    static constexpr ExpansionSettings kLadder[] = {
        {4, kFirstPrecision}, {8, 4 * kFirstPrecision}, {16, 16 * kFirstPrecision}, {32, kLastPrecision}};
    Closed out;
    for (const ExpansionSettings& s : kLadder) {
      std::optional<Ball> sides[2];
      bool undefined[2] = {false, false};
      for (const int side : {-1, 1}) {
        const std::optional<OneSidedSeries> series = f_.Expand(PlaneFn::ExpressZ, p, side, s);
        if (f_.RanOutOfWork()) return out;
        if (!series) {
          undefined[side > 0] = true;
          continue;
        }
        const SeriesLimit limit = LimitOf(*series);
        if (limit.kind == SeriesLimit::Kind::Infinite) {
          out.kind = Closed::Kind::Breaks;  // a pole
          return out;
        }
        if (limit.kind == SeriesLimit::Kind::Finite) sides[side > 0] = limit.value;
      }
      const bool last = s.prec == kLastPrecision;
      std::optional<Ball> value;
      if (sides[0] && sides[1]) {
        if (!sides[0]->Overlaps(*sides[1])) {
          out.kind = Closed::Kind::Breaks;  // a jump
          return out;
        }
        value = sides[1];
      } else if (sides[0] && undefined[1]) {
        value = sides[0];  // defined on one side only
      } else if (sides[1] && undefined[0]) {
        value = sides[1];
      }
      if (value && (Settled(*value) || last)) {
        out.kind = Closed::Kind::Value;
        out.value = *value;
        return out;
      }
    }
    return out;
  }

  // The function's value over [lo, hi], at rising precision until it fixes seven digits;
  // nothing where it has no bounds there, or where a higher precision no longer narrows them
  // (their width is the span's: the bracket must narrow first).
  std::optional<Ball> SettledOver(double lo, double hi) {
    const Ball span = Over(lo, hi);
    double width = HUGE_VAL;
    for (slong prec = kFirstPrecision; prec <= kLastPrecision; prec *= 4) {
      const std::optional<Ball> b = f_.EvaluateBall(PlaneFn::ExpressZ, span, prec);
      if (!b) return std::nullopt;
      if (Settled(*b)) return b;
      const double w = b->Upper() - b->Lower();
      if (!(w < width / 2)) return std::nullopt;
      width = w;
    }
    return std::nullopt;
  }

  // Where the bracket [lo, hi] is split next: halved (at its simplest number) until the
  // derivative's values at two points are known; then at a simple number just below, and next
  // just above, where the line through the last two values meets 0 (the secant), within the
  // distance the last two such estimates lay apart: where the derivative is smooth the two
  // points close the bracket about its zero. A pair of such points that left more than half
  // the bracket before them is followed by a halving.
  struct Splitter {
    double xa = NAN, va = NAN, xb = NAN, vb = NAN;  // the last two points split at, and values
    double lastEstimate = NAN;
    bool below = true;      // the next guided point's side of the estimate
    bool halveNext = false;
    bool guided = false;    // the last split was guided
    double pairBefore = 0;  // the bracket's width before the pair of guided points
    double Next(double lo, double hi) {
      const double halved = SplitPoint(lo, hi);
      guided = false;
      if (halveNext || !std::isfinite(va) || !std::isfinite(vb) || va == vb) {
        halveNext = false;
        return halved;
      }
      // An estimate a little outside (a zero closer to an end than the values' rounding
      // shows) is taken at that end.
      double estimate = xb - vb * ((xb - xa) / (vb - va));
      if (!(estimate > lo - (hi - lo) && estimate < hi + (hi - lo))) return halved;
      estimate = std::clamp(estimate, lo, hi);
      double reach = std::isfinite(lastEstimate) ? std::fabs(estimate - lastEstimate) : (hi - lo) / 16;
      reach = std::min(std::max(reach, std::fabs(estimate) * 0x1p-50), (hi - lo) / 4);
      lastEstimate = estimate;
      const double m = below ? SimplestBetween(std::max(lo, estimate - reach), estimate)
                             : SimplestBetween(estimate, std::min(hi, estimate + reach));
      if (!(m > lo && m < hi)) return halved;
      if (below) pairBefore = hi - lo;
      guided = true;
      return m;
    }
    // The split at m, where the derivative's value is `value` (NaN where not known), left the
    // bracket [lo, hi].
    void Took(double lo, double hi, double m, double value) {
      xa = xb;
      va = vb;
      xb = m;
      vb = value;
      if (!guided) return;
      if (!below) halveNext = hi - lo > pairBefore / 2;
      below = !below;
    }
  };

  // The turn in the bracket [lo, hi] whose ends have the opposite signs sLo and sHi.
  std::optional<TurningPoint> Examine(double lo, int sLo, double hi, int sHi) {
    TurningPoint turn;
    turn.before = sLo;
    turn.after = sHi;
    Splitter splitter;
    for (int step = 0; step < kMostSteps; ++step) {
      if (SevenDigitsFixed(lo, hi)) {
        const std::optional<Ball> y = SettledOver(lo, hi);
        if (f_.RanOutOfWork()) return std::nullopt;
        if (y) {
          turn.x = ReportedNumber::In(lo + (hi - lo) / 2, lo, hi);
          turn.y = Reported(*y);
          return turn;
        }
      }
      const double m = splitter.Next(lo, hi);
      if (!(m > lo && m < hi)) break;  // neighbouring doubles
      const SignsBeside s = signs_.AtPoint(m);
      if (f_.RanOutOfWork()) return std::nullopt;
      if (s.below == sLo && s.above == sHi) return AtExactly(m, sLo, sHi);
      if (s.below == 0 && s.above == 0 && !s.broken) {
        // 0 at m and on both sides of it: a flat stretch between the signs.
        return FlatStretch(lo, m, hi, sLo, sHi);
      }
      if (s.below == sLo && s.above == sLo) {
        lo = m;
        splitter.Took(lo, hi, m, s.value);
      } else if (s.below == sHi && s.above == sHi) {
        hi = m;
        splitter.Took(lo, hi, m, s.value);
      } else {
        break;  // no sign decided at m, or changes on both sides of it
      }
    }
    // Between neighbouring doubles: the function's value over them, to the last precision; one
    // that holds 0 prints 0. None (a pole or a jump between them): no turn there.
    if (!(SplitPoint(lo, hi) > lo && SplitPoint(lo, hi) < hi)) {
      const std::optional<Ball> y = NarrowestOver(lo, hi);
      if (!y) return std::nullopt;
      turn.x = ReportedNumber::In(lo + (hi - lo) / 2, lo, hi);
      turn.y = Reported(*y);
      return turn;
    }
    // The change could not be placed.
    turn.decided = false;
    turn.x = ReportedNumber::In(lo + (hi - lo) / 2, lo, hi);
    return turn;
  }

  // Where the derivative is 0 (to the last precision) about m, between lo and hi of opposite
  // signs: the stretch's edges on either side, found to neighbouring doubles (or exactly, at a
  // point where the derivative has no value, as at a corner), and the turn at its middle, with
  // the function's value there. Where the derivative takes the other sign between an end and
  // the stretch, the stretch lies between like signs and is no turn: the change between that
  // end and the other sign is. Undecided where an edge cannot be placed.
  std::optional<TurningPoint> FlatStretch(double lo, double m, double hi, int sLo, int sHi) {
    double otherSign = NAN;
    const std::optional<Bracket> below = EdgeOfZeros(lo, m, sLo, otherSign);
    if (f_.RanOutOfWork()) return std::nullopt;
    if (!std::isnan(otherSign)) return Examine(lo, sLo, otherSign, -sLo);
    const std::optional<Bracket> above = below ? EdgeOfZeros(hi, m, sHi, otherSign) : std::nullopt;
    if (f_.RanOutOfWork()) return std::nullopt;
    if (!std::isnan(otherSign)) return Examine(otherSign, -sHi, hi, sHi);
    TurningPoint turn;
    turn.before = sLo;
    turn.after = sHi;
    if (!below || !above) {
      turn.decided = false;
      turn.x = ReportedNumber::Exact(m);
      return turn;
    }
    const double middle = below->lo / 2 + above->hi / 2;
    turn.x = ReportedNumber::In(middle, below->lo / 2 + above->lo / 2, below->hi / 2 + above->hi / 2);
    const std::optional<Ball> y = ValueAt(middle);
    if (f_.RanOutOfWork()) return std::nullopt;
    if (!y) {
      turn.decided = false;
      return turn;
    }
    turn.y = Reported(*y);
    return turn;
  }

  // Where the derivative's sign `sign` at `signed` gives way to its zeros at `zero`: the
  // interval (a point where it is exact) holding the edge. Nothing where the derivative takes
  // the other sign on the way, at `otherSign` (NaN where not), or where the sides of a point
  // with no value cannot be told.
  std::optional<Bracket> EdgeOfZeros(double signedAt, double zeroAt, int sign, double& otherSign) {
    otherSign = NAN;
    double a = signedAt, b = zeroAt;  // a has the sign, b is 0
    for (int step = 0; step < kMostSteps; ++step) {
      const double t = SplitPoint(std::min(a, b), std::max(a, b));
      if (!(t > std::min(a, b) && t < std::max(a, b))) break;
      const int at = SignOrZero(t);
      if (f_.RanOutOfWork()) return std::nullopt;
      if (at == sign) {
        a = t;
      } else if (at == 0) {
        b = t;
      } else if (at == kNoValue) {
        // No value at t (a corner): the edge, if the sign reaches t on its side and the zeros
        // on theirs; the other sign on either side of it puts a change between the end and t.
        const SignsBeside sides = signs_.AtPoint(t);
        if (f_.RanOutOfWork()) return std::nullopt;
        const int towardSign = signedAt < t ? sides.below : sides.above;
        const int towardZero = signedAt < t ? sides.above : sides.below;
        if (towardSign == sign && towardZero == 0) return Bracket{t, t};
        if (towardSign == -sign || towardZero == -sign) otherSign = t;
        return std::nullopt;
      } else {
        otherSign = t;  // the other sign inside: not one flat stretch
        return std::nullopt;
      }
    }
    return Bracket{std::min(a, b), std::max(a, b)};
  }

  // The derivative's sign at p, 0 where its ball holds 0 to the last precision, kNoValue where
  // it has none.
  static constexpr int kNoValue = 2;
  int SignOrZero(double p) {
    bool any = false;
    for (slong prec = kFirstPrecision; prec <= kLastPrecision; prec *= 4) {
      const std::optional<Ball> b = f_.EvaluateBall(fn_, Ball(p), prec);
      if (!b) continue;
      any = true;
      if (b->Sign() != 0) return b->Sign();
      if (b->IsExactZero()) return 0;
    }
    return any ? 0 : kNoValue;
  }

  // The function's value over [lo, hi] at the highest precision that still narrows it.
  std::optional<Ball> NarrowestOver(double lo, double hi) {
    const Ball span = Over(lo, hi);
    std::optional<Ball> best;
    for (slong prec = kFirstPrecision; prec <= kLastPrecision; prec *= 4) {
      std::optional<Ball> b = f_.EvaluateBall(PlaneFn::ExpressZ, span, prec);
      if (!b) return best;
      if (Settled(*b)) return b;
      if (best && !(b->Upper() - b->Lower() < (best->Upper() - best->Lower()) / 2)) return b;
      best = std::move(b);
    }
    return best;
  }

  PlaneAnalysisFunctions& f_;
  PlaneFn fn_;
  DerivativeSigns signs_;
  // The samples' signs where a stretch's bounds fixed them, 0 where none did.
  std::vector<int8_t> known_;
  double top_ = 0;  // the top of the sampled range
};

}  // namespace

std::vector<TurningPoint> FindTurningPoints(PlaneAnalysisFunctions& functions, PlaneFn derivative,
                                            const std::vector<double>& samples) {
  std::vector<TurningPoint> found;
  TurnFinder(functions, derivative).Find(samples, [&found](const TurningPoint& turn) {
    found.push_back(turn);
  });
  return found;
}

}  // namespace curvanta
