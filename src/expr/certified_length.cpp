// Certified arc lengths: singular points located by bisection on balls of the speed, pieces
// between them integrated by the certified integrator, pieces about them bounded between their
// chord and their coordinates' changes (or the speed's bounds where a coordinate turns).
#include "expr/certified_length.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <iterator>
#include <vector>

#include "common/number_text.h"
#include "expr/seven_digits_of_ball.h"
#include "expr/split_point.h"

namespace curvanta {

namespace {

// The range is first looked at in this many pieces.
constexpr int kFirstPieces = 64;
// Beyond this many points where the speed has no bounds, or this many balls looked at to find
// them, the length is not measured.
constexpr size_t kMostSingularPoints = 64;
constexpr int kMostLocatingBalls = 20000;
// A piece about a singular point is first 2^-32 of the range wide on each side, and narrowed
// 2^8 times at a time while its bounds are too wide for the length's seventh digit.
constexpr double kFirstReach = 0x1p-32;
constexpr double kNarrowing = 0x1p-8;
constexpr int kMostNarrowings = 8;
// The integrals between the pieces: first at 64 bits, asked for 28 bits of relative accuracy
// (four beyond the 24 seven digits need, so that the length fixes them unless it lies within
// about 2^-28 of a rounding tie); then closer while the integrals leave it too wide.
constexpr IntegrationRound kRounds[] = {{64, 28}, {128, 64}, {256, 128}};
// The pieces about a point are bounded from balls over dyadic stretches that close in on it:
// this many on each side.
constexpr int kDyadicSteps = 48;
// A singular point between two doubles is closed in on by this many halvings below them, at a
// precision that keeps the halves apart (and the text's decimal numbers exact enough).
constexpr int kRefinements = 96;
constexpr slong kFinePrecision = 256;
// A hole of the speed: its stretch reaches this part of the range each way (less where other
// points or the ends are nearer), its expansions have this many terms, and the circle the
// remainder is bounded on has twice the stretch's radius, covered by this many balls at first
// (an arc's ball that is refused is halved up to kCircleSplits times).
constexpr double kHoleReach = 0x1p-6;
constexpr int kHoleTerms = 48;
constexpr int kCircleBalls = 128;
constexpr int kCircleSplits = 6;
constexpr slong kHolePrecision = 128;
// The stretches stop this many doubles from the point.
constexpr double kGapInDoubles = 64;

double Ulp(double x) { return std::nextafter(std::fabs(x), HUGE_VAL) - std::fabs(x); }

struct Stretch {
  double lo, hi;
};

class Measure {
 public:
  Measure(const LengthCurve& c, double lo, double hi) : c_(c), lo_(lo), hi_(hi) {}

  CertifiedLength Run() {
    CertifiedLength out;
    std::vector<Stretch> singular;
    const double step = (hi_ - lo_) / kFirstPieces;
    for (int k = 0; k < kFirstPieces && !failed_; ++k) {
      const double p = k == 0 ? lo_ : lo_ + step * k, q = k + 1 == kFirstPieces ? hi_ : lo_ + step * (k + 1);
      Locate(p, q, singular);
    }
    if (c_.outOfWork()) return OutOfWork();
    if (failed_) return out;
    // Touching stretches are one point's.
    std::vector<Stretch> merged;
    for (const Stretch& s : singular) {
      if (!merged.empty() && s.lo <= merged.back().hi) {
        merged.back().hi = std::max(merged.back().hi, s.hi);
      } else {
        merged.push_back(s);
      }
    }
    holes_.assign(merged.size(), false);
    points_.assign(merged.size(), NAN);
    for (size_t i = 0; i < merged.size(); ++i) {
      points_[i] = PointOf(merged[i]);
      const double m = points_[i];
      const bool singularAtM = !std::isnan(m);
      // A pole makes the length infinite, and a jump leaves it undefined, however the rest is
      // measured.
      if (singularAtM && !c_.pointAt(m) && c_.runsOff(m)) {
        out.outcome = CertifiedLength::Outcome::Infinite;
        return out;
      }
      if (singularAtM && c_.jumpsAt(m)) {
        out.outcome = CertifiedLength::Outcome::Jumps;
        return out;
      }
      holes_[i] = singularAtM && IsHoleOfSpeed(m);
    }
    double reach = kFirstReach * (hi_ - lo_);
    size_t round = 0;
    for (int narrowings = 0;;) {
      Widths widths;
      const std::optional<Ball> total = Total(merged, reach, kRounds[round], widths);
      if (c_.outOfWork()) return OutOfWork();
      if (!total) return out;
      if (SevenDigitsOfBall(*total)) {
        out.outcome = CertifiedLength::Outcome::Certified;
        out.value = *total;
        return out;
      }
      // Narrow what made the ball too wide: the pieces about the singular points, the
      // integrals between them, or both.
      const double whole = widths.pieces + widths.integrals;
      bool narrowed = false;
      if (widths.pieces >= whole / 4 && narrowings < kMostNarrowings) {
        reach *= kNarrowing;
        ++narrowings;
        narrowed = true;
      }
      if (widths.integrals >= whole / 4 && round + 1 < std::size(kRounds)) {
        ++round;
        narrowed = true;
      }
      if (!narrowed) return out;
    }
  }

 private:
  // The double of a singular stretch at which the speed has no bounds (its simplest one, or an
  // end); NaN where the point lies between doubles.
  double PointOf(const Stretch& s) {
    if (s.lo == s.hi) return s.lo;
    for (const double d : {SimplestBetween(s.lo, s.hi), s.lo, s.hi})
      if (!c_.speedBounded(Ball(d), kFirstPrecision)) return d;
    return NAN;
  }

  static CertifiedLength OutOfWork() {
    CertifiedLength out;
    out.outcome = CertifiedLength::Outcome::OutOfWork;
    return out;
  }

  // The stretches of [p, q] where the speed has no bounds, halved down to neighbouring doubles.
  // A speed whose balls stay unbounded over most of the range (a step of int whose operand's
  // balls are wide there) ends the search after kMostLocatingBalls balls.
  void Locate(double p, double q, std::vector<Stretch>& found) {
    if (failed_ || c_.outOfWork()) return;
    if (++locatingBalls_ > kMostLocatingBalls) {
      failed_ = true;
      return;
    }
    if (c_.speedBounded(Ball::Spanning(p, q), kFirstPrecision)) return;
    const double m = SplitPoint(p, q);
    if (!(m > p && m < q)) {
      found.push_back({p, q});
      if (found.size() > 2 * kMostSingularPoints) failed_ = true;
      return;
    }
    Locate(p, m, found);
    Locate(m, q, found);
  }

  using Point = std::pair<Ball, Ball>;

  // Over [from, to] split into dyadic stretches closing in on `toward` (one of its ends): the
  // ball of the stretch nearest the point, and whether each coordinate keeps one strict sign
  // of its rate on all of them (then it is monotone there, but for the last few doubles before
  // the point, where the curve is taken to cross straight). Where it is not monotone, the
  // length over the stretches: at most each stretch's width times the speed's bound on it.
  // Nothing where a ball has no bounds.
  struct Side {
    bool monotone = true;
    bool looked = true;  // false where the side is too near the point for any stretch
    Point innermost;     // the ball of the stretch nearest the point
    Ball travel;         // where not monotone: a bound on the length over the stretches
  };
  std::optional<Side> ClosingIn(double from, double to, double toward) {
    const double far = toward == from ? to : from;
    std::vector<Ball> stretches;
    for (int k = 1; k <= kDyadicSteps; ++k) {
      const double inner = toward + (far - toward) * std::ldexp(1.0, -k);
      const double outer = k == 1 ? far : toward + (far - toward) * std::ldexp(1.0, 1 - k);
      // Within a few doubles of the point no stretch is narrow enough beside its distance
      // from it to decide anything: the rest is the gap the curve is taken to cross straight.
      if (std::fabs(inner - toward) <= kGapInDoubles * Ulp(toward)) break;
      stretches.push_back(Ball::Spanning(std::min(inner, outer), std::max(inner, outer)));
    }
    Side side;
    if (stretches.empty()) {
      side.looked = false;
      return side;
    }
    int signX = 0, signY = 0;
    for (const Ball& piece : stretches) {
      const std::optional<Point> b = c_.point(piece, kFirstPrecision);
      if (!b) return std::nullopt;
      side.innermost = *b;
      if (side.monotone) {
        const auto [sx, sy] = c_.directionSigns(piece);
        if (sx == 0 || sy == 0 || (signX != 0 && sx != signX) || (signY != 0 && sy != signY)) side.monotone = false;
        signX = sx;
        signY = sy;
      }
    }
    if (side.monotone) return side;
    for (const Ball& piece : stretches) {
      const std::optional<Ball> speed = c_.speedOver(piece, kFirstPrecision);
      if (!speed) return std::nullopt;
      arb_t part;
      arb_init(part);
      arf_t top;
      arf_init(top);
      arb_get_ubound_arf(top, speed->get(), kLastPrecision);
      arb_set_arf(part, top);
      // The stretch's width is twice its radius.
      arf_set_mag(top, arb_radref(piece.get()));
      arf_mul_2exp_si(top, top, 1);
      arb_mul_arf(part, part, top, kLastPrecision);
      arb_add(side.travel.get(), side.travel.get(), part, kLastPrecision);
      arf_clear(top);
      arb_clear(part);
    }
    return side;
  }

  // |a - b| bounded below and above.
  static void Gap(const Ball& a, const Ball& b, arf_t low, arf_t high) {
    arb_t d;
    arb_init(d);
    arb_sub(d, a.get(), b.get(), kLastPrecision);
    arb_get_abs_lbound_arf(low, d, kLastPrecision);
    arb_get_abs_ubound_arf(high, d, kLastPrecision);
    arb_clear(d);
  }

  // Adds to `low` the chord from A to M: no curve between them is shorter.
  static void AddChord(const Point& a, const Point& m, arb_t low) {
    arf_t xl, xh, yl, yh;
    arf_init(xl);
    arf_init(xh);
    arf_init(yl);
    arf_init(yh);
    Gap(a.first, m.first, xl, xh);
    Gap(a.second, m.second, yl, yh);
    arb_t chord, t;
    arb_init(chord);
    arb_init(t);
    arb_set_arf(chord, xl);
    arb_sqr(chord, chord, kLastPrecision);
    arb_set_arf(t, yl);
    arb_sqr(t, t, kLastPrecision);
    arb_add(chord, chord, t, kLastPrecision);
    arb_sqrtpos(chord, chord, kLastPrecision);
    arf_t c;
    arf_init(c);
    arb_get_lbound_arf(c, chord, kLastPrecision);
    arb_set_arf(t, c);
    arb_add(low, low, t, kLastPrecision);
    arf_clear(c);
    arb_clear(chord);
    arb_clear(t);
    arf_clear(xl);
    arf_clear(xh);
    arf_clear(yl);
    arf_clear(yh);
  }

  // Adds to `high` |dx| + |dy| from A to M: the most a curve monotone in both coordinates
  // between them travels.
  static void AddSpans(const Point& a, const Point& m, arb_t high) {
    arf_t xl, xh, yl, yh;
    arf_init(xl);
    arf_init(xh);
    arf_init(yl);
    arf_init(yh);
    Gap(a.first, m.first, xl, xh);
    Gap(a.second, m.second, yl, yh);
    arb_t t;
    arb_init(t);
    arb_set_arf(t, xh);
    arb_add(high, high, t, kLastPrecision);
    arb_set_arf(t, yh);
    arb_add(high, high, t, kLastPrecision);
    arb_clear(t);
    arf_clear(xl);
    arf_clear(xh);
    arf_clear(yl);
    arf_clear(yh);
  }

  // Both, for a side monotone from A to M.
  static void AddMonotone(const Point& a, const Point& m, arb_t low, arb_t high) {
    AddChord(a, m, low);
    AddSpans(a, m, high);
  }

  // Adds twice the widths of a hull (the most a curve that turns at most once in each
  // coordinate travels inside it) to `high`.
  static void AddVariation(const Point& hull, arb_t high) {
    arb_t w;
    arb_init(w);
    mag_add(arb_radref(w), arb_radref(hull.first.get()), arb_radref(hull.second.get()));
    arf_t top;
    arf_init(top);
    arb_get_ubound_arf(top, w, kLastPrecision);
    arf_mul_2exp_si(top, top, 2);
    arb_set_arf(w, top);
    arb_add(high, high, w, kLastPrecision);
    arf_clear(top);
    arb_clear(w);
  }

  // The exact ball [lo, hi] between two exact balls: the radius rounded up, the midpoint lo +
  // radius exactly, so that it holds no number below lo.
  static Ball Between(const Ball& lo, const Ball& hi) {
    Ball out;
    arf_t d;
    arf_init(d);
    arf_sub(d, arb_midref(hi.get()), arb_midref(lo.get()), ARF_PREC_EXACT, ARF_RND_DOWN);
    arf_mul_2exp_si(d, d, -1);
    arf_get_mag(arb_radref(out.get()), d);
    arf_set_mag(d, arb_radref(out.get()));
    arf_add(arb_midref(out.get()), arb_midref(lo.get()), d, ARF_PREC_EXACT, ARF_RND_DOWN);
    arf_clear(d);
    return out;
  }

  // Adds bounds on the length from P(jlo) to P(jhi), neighbouring doubles with a singular point
  // between them: the point is closed in on below the doubles (in balls of the parameter at
  // higher precision) to a stretch S where the curve has a ball M; each side from its double
  // to M is taken to be monotone (it lies within a double of the point), and M's own travel
  // is added. False where the curve has no bounds there.
  bool AddThrough(double jlo, double jhi, arb_t low, arb_t high) {
    Ball lo(jlo), hi(jhi);
    for (int step = 0; step < kRefinements; ++step) {
      Ball mid;
      arf_add(arb_midref(mid.get()), arb_midref(lo.get()), arb_midref(hi.get()), ARF_PREC_EXACT, ARF_RND_DOWN);
      arf_mul_2exp_si(arb_midref(mid.get()), arb_midref(mid.get()), -1);
      if (c_.speedBounded(Between(lo, mid), kFinePrecision)) {
        lo = mid;
      } else if (c_.speedBounded(Between(mid, hi), kFinePrecision)) {
        hi = mid;
      } else {
        break;  // the point is at mid, or the curve is singular on both sides
      }
      if (c_.outOfWork()) return false;
    }
    const std::optional<Point> m = c_.point(Between(lo, hi), kFinePrecision);
    const std::optional<Point> a = c_.pointAt(jlo), b = c_.pointAt(jhi);
    if (!m || !a || !b) return false;
    AddMonotone(*a, *m, low, high);
    AddMonotone(*m, *b, low, high);
    AddVariation(*m, high);
    return true;
  }

  // Bounds on the length of the piece [from, to] about a singular stretch [jlo, jhi]. Where the
  // stretch holds a double at which the speed has no bounds, that is the point, and M is the
  // curve's value there (or the one its sides close on); otherwise the point lies between the
  // neighbouring doubles jlo and jhi (AddThrough). Each side from its end to the point (or to
  // jlo, jhi): chord and |dx| + |dy| where both coordinates are monotone on it, else the chord
  // and the speed's bounds over it.
  std::optional<Ball> PieceAbout(double from, double jlo, double jhi, double to, double point) {
    double mlo = jlo, mhi = jhi;
    std::optional<Point> mLow, mHigh;
    arb_t low, high;
    arb_init(low);
    arb_init(high);
    bool ok = true;
    if (!std::isnan(point)) {
      mlo = mhi = point;
      mLow = mHigh = c_.pointAt(mlo);  // (poles were ruled out before)
    } else {
      // Neighbouring doubles, one by one.
      for (double d = jlo; ok && d < jhi; d = std::nextafter(d, HUGE_VAL)) {
        ok = AddThrough(d, std::nextafter(d, HUGE_VAL), low, high);
        if (std::nextafter(d, HUGE_VAL) < jhi && !c_.speedBounded(Ball(std::nextafter(d, HUGE_VAL)), kFirstPrecision)) ok = false;
      }
      mLow = c_.pointAt(jlo);
      mHigh = c_.pointAt(jhi);
    }
    for (const bool below : {true, false}) {
      if (!ok) break;
      const double end = below ? from : to, inner = below ? mlo : mhi;
      if (end == inner) continue;
      const std::optional<Side> side = below ? ClosingIn(from, mlo, mlo) : ClosingIn(mhi, to, mhi);
      // Where the curve has no point at the point itself (the end of log's domain in x*log(x)),
      // it is taken to end within the ball of the stretch nearest it.
      std::optional<Point> known = below ? mLow : mHigh;
      if (!known && side && side->looked) {
        known = side->innermost;
        AddVariation(side->innermost, high);
      }
      if (!known) {
        ok = false;
        break;
      }
      const Point& m = *known;
      const std::optional<Point> a = c_.pointAt(end);
      if (!a) {
        ok = false;
        break;
      }
      if (!side) {
        ok = false;  // the curve has no bounds beside the point: a pole
        break;
      }
      if (!side->looked || side->monotone) {
        // No stretch far enough from the point to look at: the side lies within a few doubles
        // of it and is taken to be monotone, as are the last doubles of every side.
        AddMonotone(*a, m, low, high);
      } else {
        // At least the chord; at most the travel over the stretches and, across the last
        // doubles, |dx| + |dy| from the innermost stretch to the point.
        AddChord(*a, m, low);
        arb_add(high, high, side->travel.get(), kLastPrecision);
        AddSpans(side->innermost, m, high);
      }
    }
    Ball bound;
    if (ok) {
      arf_t l, h;
      arf_init(l);
      arf_init(h);
      arb_get_lbound_arf(l, low, kLastPrecision);
      arb_get_ubound_arf(h, high, kLastPrecision);
      if (arf_cmp(l, h) > 0) arf_set(l, h);
      arb_set_interval_arf(bound.get(), l, h, kLastPrecision);
      arf_clear(l);
      arf_clear(h);
    }
    arb_clear(low);
    arb_clear(high);
    if (!ok || !bound.IsFinite()) return std::nullopt;
    return bound;
  }

  // Whether the speed has a removable hole at m: both sides' expansions bounded and agreeing.
  bool IsHoleOfSpeed(double m) {
    std::optional<OneSidedSeries> sides[2];
    for (const int side : {-1, 1}) {
      sides[side > 0] = c_.speedSeries(m, side, 8, kHolePrecision);
      if (!sides[side > 0] || sides[side > 0]->kind != OneSidedSeries::Kind::Powers ||
          sides[side > 0]->q != 1 || !sides[side > 0]->HasLeading() || sides[side > 0]->v < 0)
        return false;
    }
    // Equal values, and derivatives of opposite signs (s runs the other way below).
    const OneSidedSeries& lo = *sides[0];
    const OneSidedSeries& hi = *sides[1];
    for (int64_t k = 0; k < 3; ++k) {
      const int64_t il = k - lo.v, ih = k - hi.v;
      Ball a = il >= 0 && il < int64_t(lo.coeffs.size()) ? lo.coeffs[size_t(il)] : Ball(0.0);
      const Ball b = ih >= 0 && ih < int64_t(hi.coeffs.size()) ? hi.coeffs[size_t(ih)] : Ball(0.0);
      if (k % 2 == 1) arb_neg(a.get(), a.get());
      if (!a.Overlaps(b)) return false;
    }
    return true;
  }

  // The integral of the speed over [m - h, m] (below) and [m, m + h] (above) about a hole m,
  // from its expansions on each side, with the remainder after kHoleTerms terms bounded by
  // Cauchy's estimate from the speed's size M on the circle |z - m| = 2h: at most
  // M 2^-n / (1 - 1/2) at each point.
  std::optional<Ball> AcrossHole(double m, double h, bool below, bool above) {
    Ball sum;
    for (const int side : {-1, 1}) {
      if (!(side < 0 ? below : above)) continue;
      const std::optional<OneSidedSeries> series = c_.speedSeries(m, side, kHoleTerms + 8, kHolePrecision);
      if (!series || series->kind != OneSidedSeries::Kind::Powers || series->q != 1 || series->v < 0 ||
          series->order < kHoleTerms)
        return std::nullopt;
      // sum of c_k h^(k+1) / (k+1)
      Ball power, term, hb(h);
      arb_pow_ui(power.get(), hb.get(), ulong(series->v + 1), kHolePrecision);
      for (size_t k = 0; k < series->coeffs.size() && int64_t(k) + series->v < kHoleTerms; ++k) {
        arb_mul(term.get(), series->coeffs[k].get(), power.get(), kHolePrecision);
        arb_div_ui(term.get(), term.get(), ulong(series->v + int64_t(k) + 1), kHolePrecision);
        arb_add(sum.get(), sum.get(), term.get(), kHolePrecision);
        arb_mul(power.get(), power.get(), hb.get(), kHolePrecision);
      }
    }
    // M on the circle of radius 2h, covered by balls that keep off m: an arc whose ball is
    // too wide for the speed's terms to be bounded is covered again by two halves, and so on
    // kCircleSplits times.
    const double rho = 2 * h;
    mag_t most;
    mag_init(most);
    mag_zero(most);
    acb_t z, g;
    acb_init(z);
    acb_init(g);
    const std::function<bool(int64_t, int)> cover = [&](int64_t j, int level) {
      if (c_.outOfWork()) return false;
      const double arcs = double(kCircleBalls) * std::ldexp(1.0, level);
      const double angle = 2 * 3.14159265358979323846 * (double(j) + 0.5) / arcs;
      acb_set_d_d(z, m + rho * std::cos(angle), rho * std::sin(angle));
      const double radius = 1.1 * rho * std::sin(3.14159265358979323846 / arcs) + std::fabs(m) * 0x1p-50;
      mag_set_d(arb_radref(acb_realref(z)), radius);
      mag_set_d(arb_radref(acb_imagref(z)), radius);
      if (c_.speed(g, z, kHolePrecision)) {
        mag_t a;
        mag_init(a);
        acb_get_mag(a, g);
        mag_max(most, most, a);
        mag_clear(a);
        return true;
      }
      return level < kCircleSplits && cover(2 * j, level + 1) && cover(2 * j + 1, level + 1);
    };
    bool ok = true;
    for (int64_t j = 0; j < kCircleBalls && ok; ++j) ok = cover(j, 0);
    acb_clear(z);
    acb_clear(g);
    if (ok) {
      // Over the 2h of the stretch, 2h M 2^-n / (1/2) = 4h M 2^-n.
      mag_mul_2exp_si(most, most, 2 - kHoleTerms);
      Ball hb(h);
      mag_t hm;
      mag_init(hm);
      arb_get_mag(hm, hb.get());
      mag_mul(most, most, hm);
      mag_add(arb_radref(sum.get()), arb_radref(sum.get()), most);
      mag_clear(hm);
    }
    mag_clear(most);
    if (!ok || !sum.IsFinite()) return std::nullopt;
    return sum;
  }

  // The length with pieces `reach` wide on each side of each singular stretch.
  // The radii of the pieces' bounds and of the integrals a total is the sum of.
  struct Widths {
    double pieces = 0, integrals = 0;
  };
  static double Radius(const Ball& b) { return mag_get_d(arb_radref(b.get())); }

  std::optional<Ball> Total(const std::vector<Stretch>& singular, double reach, const IntegrationRound& round,
                            Widths& widths) {
    // The pieces about the singular points first, then the stretches between them: a piece
    // that cannot be bounded ends the measure before any integration is spent.
    Ball total;
    std::vector<Stretch> between;
    double from = lo_;
    for (size_t i = 0; i < singular.size(); ++i) {
      const Stretch& s = singular[i];
      // A hole of the speed at a double: across it (or up to it, at an end of the range) by
      // its expansions.
      const double m = points_[i];
      const bool atLo = m <= lo_, atHi = m >= hi_;
      const double room = std::min({atLo ? HUGE_VAL : m - std::max(lo_, from), atHi ? HUGE_VAL : hi_ - m,
                                    i + 1 < singular.size() ? (singular[i + 1].lo - m) / 2 : HUGE_VAL});
      if (holes_[i] && room > 0 && !(atLo && atHi)) {
        const double h = std::min(kHoleReach * (hi_ - lo_), room / 2);
        // Where the speed is not holomorphic about the point after all (its sides agree at a
        // corner of abs), the stretch is bounded as any other.
        const std::optional<Ball> across = AcrossHole(m, h, !atLo, !atHi);
        if (across) {
          if (!atLo) between.push_back({from, m - h});
          arb_add(total.get(), total.get(), across->get(), kLastPrecision);
          widths.pieces += Radius(*across);
          from = atHi ? hi_ : m + h;
          continue;
        }
        holes_[i] = false;
      }
      const double pieceLo = std::max(std::max(lo_, from), s.lo - reach);
      double pieceHi = std::min(hi_, s.hi + reach);
      if (i + 1 < singular.size()) pieceHi = std::min(pieceHi, (s.hi + singular[i + 1].lo) / 2);
      between.push_back({from, pieceLo});
      const std::optional<Ball> piece = PieceAbout(pieceLo, s.lo, s.hi, pieceHi, points_[i]);
      if (!piece) return std::nullopt;
      arb_add(total.get(), total.get(), piece->get(), kLastPrecision);
      widths.pieces += Radius(*piece);
      from = pieceHi;
    }
    between.push_back({from, hi_});
    for (const Stretch& b : between) {
      if (!(b.hi > b.lo)) continue;
      const CertifiedIntegral piece = IntegrateCertified(c_.speed, b.lo, b.hi, round, c_.outOfWork);
      if (piece.outcome != CertifiedIntegral::Outcome::Certified) return std::nullopt;
      arb_add(total.get(), total.get(), piece.value.get(), kLastPrecision);
      widths.integrals += Radius(piece.value);
    }
    return total;
  }

  const LengthCurve& c_;
  double lo_, hi_;
  bool failed_ = false;
  int locatingBalls_ = 0;
  std::vector<bool> holes_;     // which singular stretches are holes of the speed
  std::vector<double> points_;  // the double in each where the speed has no bounds, or NaN
};

}  // namespace

CertifiedLength MeasureCertified(const LengthCurve& curve, double a, double b) {
  CertifiedLength out;
  if (a == b) {
    out.outcome = CertifiedLength::Outcome::Certified;
    return out;
  }
  out = Measure(curve, std::min(a, b), std::max(a, b)).Run();
  if (b < a) arb_neg(out.value.get(), out.value.get());
  return out;
}

}  // namespace curvanta
