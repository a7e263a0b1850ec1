// A power-law fit of the integrand at an end of the range (or a root times a series in the
// root of the distance), and its integral over the last small piece.
#include "expr/singular_end.h"

#include <array>
#include <cmath>
#include <functional>
#include <optional>

#include <boost/math/tools/toms748_solve.hpp>

namespace curvanta {

namespace {

constexpr int kPoints = 5;
// How far the first point lies from the end: this part of the range, or, where doubles are
// coarser, this many doubles next to the end (so that the nearest points are well apart).
constexpr double kDoublesFromEnd = 1024;
constexpr double kPartOfRange = 1.0 / (1 << 20);
// The piece is at most this part of the range.
constexpr double kMostOfRange = 1.0 / 64;
// How far a value may lie from the fit through the others, in its logarithm.
constexpr double kFitAgreement = 1e-6;
// The least growth that counts as a power law. At a power of -1 or below the integral
// diverges; nearer -1 the piece is ever more sensitive to the fitted power, and the fit's own
// error says whether it is known.
constexpr double kLeastGrowth = -0.05;
constexpr double kDivergent = -1.0;
// Where the end is not known well enough from the values at kPartOfRange of the range (the
// curve's slope is not yet steep enough there for the power law to hold), it is looked at again
// this many times nearer, and last at kDoublesFromEnd doubles from the end.
constexpr double kCloserLook = 1.0 / (1 << 10);
// An end piece known to this part of itself needs no closer look.
constexpr double kWellKnownPiece = 1e-10;
// A singular point beyond the end is placed by the fit to the precision of the values only
// where it lies at least this part of the nearest point's distance away; closer, a power
// that diverges leaves the piece to that precision unknown.
constexpr double kPlacedSingularity = 0.01;
// The law is used only where c u is at most this over the piece: its integral is taken from the
// first three terms of e^(c u), and what is left out, at most (c u)^3 / 6 = 1.7e-10 of it, is
// far within any tolerance the piece is taken to.
constexpr double kMostExponent = 1e-3;

// log f = logC + p log u + c u, u = s + shift, the distance from a singular point `shift`
// beyond the end.
struct PowerLaw {
  double logC = 0, p = 0, c = 0, shift = 0;
  bool valid = false;
  double LogAt(double s) const { return logC + p * std::log(s + shift) + c * (s + shift); }
};

// The power law about a point `shift` beyond the end through the three points from `first` on.
PowerLaw FitThroughThree(const std::array<double, kPoints>& distance,
                         const std::array<double, kPoints>& logValue, int first, double shift) {
  PowerLaw law;
  law.shift = shift;
  const int i0 = first, i1 = first + 1, i2 = first + 2;
  const double l0 = std::log(distance[i0] + shift), l1 = std::log(distance[i1] + shift),
               l2 = std::log(distance[i2] + shift);
  const double a11 = l0 - l1, a12 = distance[i0] - distance[i1];
  const double a21 = l1 - l2, a22 = distance[i1] - distance[i2];
  const double b1 = logValue[i0] - logValue[i1], b2 = logValue[i1] - logValue[i2];
  const double determinant = a11 * a22 - a12 * a21;
  if (!(determinant != 0) || !std::isfinite(determinant)) return law;
  law.p = (b1 * a22 - a12 * b2) / determinant;
  law.c = (a11 * b2 - b1 * a21) / determinant;
  law.logC = logValue[i0] - law.p * l0 - law.c * (distance[i0] + shift);
  law.valid = std::isfinite(law.logC) && std::isfinite(law.p) && std::isfinite(law.c);
  return law;
}

// The integral of u^q from `from` to `to` (from may be 0 where q > -1).
double PowerIntegral(double q, double from, double to) {
  if (q == -1) return std::log(to / from);
  return (std::pow(to, q + 1) - (from > 0 ? std::pow(from, q + 1) : 0.0)) / (q + 1);
}

// The shift that makes `miss` vanish: 0 where it is within `agreement` there, otherwise the
// first on a geometric grid beyond the end (up to 64 times the farthest distance) or just inside
// it (short of the nearest value: a range split beside a vertical tangent) where `miss` changes
// sign, then solved for to the precision of a double (TOMS 748 on that bracket); nothing where
// no shift does.
std::optional<double> FindShift(const std::function<double(double)>& miss, double nearest,
                                double farthest, double agreement) {
  const double atEnd = miss(0);
  if (!std::isfinite(atEnd)) return std::nullopt;
  if (std::fabs(atEnd) <= agreement) return 0.0;
  for (const double direction : {1.0, -1.0}) {
    double below = 0;
    for (int k = 0; k < 60; ++k) {
      const double shift = direction > 0 ? nearest * 1e-6 * std::ldexp(1.0, k)
                                         : -nearest * std::fmin(1e-6 * std::ldexp(1.0, k), 1 - std::ldexp(1.0, -(k - 19)));
      if (direction > 0 && shift > 64 * farthest) break;
      if (direction < 0 && !(shift > -nearest)) break;
      const double m = miss(shift);
      if (!std::isfinite(m)) break;
      if ((m > 0) != (atEnd > 0)) {
        const double missBelow = below == 0 ? atEnd : miss(below);
        boost::uintmax_t iterations = 100;
        const auto [lo, hi] = boost::math::tools::toms748_solve(
            miss, std::fmin(below, shift), std::fmax(below, shift),
            below < shift ? missBelow : m, below < shift ? m : missBelow,
            boost::math::tools::eps_tolerance<double>(50), iterations);
        return (lo + hi) / 2;
      }
      below = shift;
    }
  }
  return std::nullopt;
}

// The fit through the four points from `first` on: through the first three, with the shift
// that puts the fourth on it.
PowerLaw FitThroughFour(const std::array<double, kPoints>& distance,
                        const std::array<double, kPoints>& logValue, int first) {
  auto miss = [&](double shift) {
    const PowerLaw law = FitThroughThree(distance, logValue, first, shift);
    return law.valid ? law.LogAt(distance[first + 3]) - logValue[first + 3] : std::nan("");
  };
  const std::optional<double> shift = FindShift(miss, distance[kPoints - 1], distance[0], kFitAgreement);
  return shift ? FitThroughThree(distance, logValue, first, *shift) : PowerLaw{};
}

// The integral of C u^p e^(c u) over u from the shift (or, from a singular point inside the
// range, 0) to d + shift, by the first three terms of the exponential: what is left out is at
// most (c u)^3 / 6 of it. The part of the range between its end and a singular point inside it
// belongs to the power law on the other side of that point.
double LawIntegral(const PowerLaw& law, double from, double to) {
  return std::exp(law.logC) *
         (PowerIntegral(law.p, from, to) + law.c * PowerIntegral(law.p + 1, from, to) +
          law.c * law.c / 2 * PowerIntegral(law.p + 2, from, to));
}

double PieceOf(const PowerLaw& law, double d) {
  return LawIntegral(law, std::fmax(law.shift, 0.0), d + law.shift);
}

// The integral of the law from its singular point to distance d from the end: the piece with
// the part beyond the end. Unlike either part, it changes little with where the fit places the
// point: a point placed a little farther takes from the piece what it adds beyond the end.
double FromThePoint(const PowerLaw& law, double d) { return LawIntegral(law, 0, d + law.shift); }

// A vertical tangent of the square-root kind with a slope of its own added (sqr(4-x)+x): the
// integrand is u^(-1/2) times a series in u^(1/2), which the law C u^p e^(c u) does not
// follow. Its first terms, sum c_k u^((k-1)/2) for k < kSeriesTerms, are fitted instead to
// values at distances d / 2^k from the end, k < kSeriesPoints.
constexpr int kSeriesTerms = 4;
constexpr int kSeriesPoints = 9;
// How far a value may lie from the series through the others, as a part of it.
constexpr double kSeriesAgreement = 1e-7;

struct RootSeries {
  std::array<double, kSeriesTerms> c{};
  double shift = 0;  // the singular point lies this far beyond the end (inside it where < 0)
  bool valid = false;
  double At(double s) const {
    const double u = s + shift, root = std::sqrt(u);
    double sum = 0, power = 1 / root;
    for (const double ck : c) {
      sum += ck * power;
      power *= root;
    }
    return sum;
  }
  // The integral over u from `from` to `to`, both at least 0.
  double Integral(double from, double to) const {
    double sum = 0;
    for (int k = 0; k < kSeriesTerms; ++k) {
      const double q = (k + 1) / 2.0;  // the power of the antiderivative
      sum += c[size_t(k)] / q * (std::pow(to, q) - std::pow(from, q));
    }
    return sum;
  }
};

using SeriesValues = std::array<double, kSeriesPoints>;

// The series about a point `shift` beyond the end through the values at `through`.
RootSeries FitSeries(const SeriesValues& distance, const SeriesValues& value,
                     const std::array<int, kSeriesTerms>& through, double shift) {
  RootSeries series;
  series.shift = shift;
  // Each equation divided by its value: sum c_k u^((k-1)/2) / v = 1.
  std::array<std::array<double, kSeriesTerms + 1>, kSeriesTerms> m{};
  for (int i = 0; i < kSeriesTerms; ++i) {
    const int at = through[size_t(i)];
    const double u = distance[size_t(at)] + shift;
    if (!(u > 0)) return series;
    const double root = std::sqrt(u);
    double power = 1 / root;
    for (int k = 0; k < kSeriesTerms; ++k, power *= root) m[size_t(i)][size_t(k)] = power / value[size_t(at)];
    m[size_t(i)][kSeriesTerms] = 1;
  }
  // Gaussian elimination with the largest pivot of each column.
  for (size_t k = 0; k < kSeriesTerms; ++k) {
    size_t pivot = k;
    for (size_t i = k + 1; i < kSeriesTerms; ++i)
      if (std::fabs(m[i][k]) > std::fabs(m[pivot][k])) pivot = i;
    std::swap(m[k], m[pivot]);
    if (!(m[k][k] != 0)) return series;
    for (size_t i = k + 1; i < kSeriesTerms; ++i) {
      const double factor = m[i][k] / m[k][k];
      for (size_t j = k; j <= kSeriesTerms; ++j) m[i][j] -= factor * m[k][j];
    }
  }
  for (size_t k = kSeriesTerms; k-- > 0;) {
    double sum = m[k][kSeriesTerms];
    for (size_t j = k + 1; j < kSeriesTerms; ++j) sum -= m[k][j] * series.c[j];
    series.c[k] = sum / m[k][k];
  }
  series.valid = true;
  for (const double ck : series.c) series.valid = series.valid && std::isfinite(ck);
  return series;
}

// The series through the values at `through` with the shift that puts the value at `nearest`
// on it, where every value from the first of `through` on lies on it to kSeriesAgreement.
RootSeries FitSeriesWithShift(const SeriesValues& distance, const SeriesValues& value,
                              const std::array<int, kSeriesTerms>& through, int nearest) {
  auto miss = [&](double shift) {
    const RootSeries series = FitSeries(distance, value, through, shift);
    return series.valid ? series.At(distance[nearest]) / value[nearest] - 1 : std::nan("");
  };
  // The shift is always solved for: a miss within the agreement at the end itself can stand
  // for a singular point a little way beyond it, whose root is the piece's leading
  // term.
  const std::optional<double> shift = FindShift(miss, distance[kSeriesPoints - 1], distance[0], 0);
  if (!shift) return {};
  const RootSeries series = FitSeries(distance, value, through, *shift);
  for (int k = through[0]; k < kSeriesPoints && series.valid; ++k)
    if (!(std::fabs(series.At(distance[size_t(k)]) / value[size_t(k)] - 1) <= kSeriesAgreement)) return {};
  return series;
}

// The end as a square-root vertical tangent with a slope of its own: the piece [0, d] from the
// series through the values at d, d/4, d/16, d/64, and its error from the series through those
// at d/2, d/8, d/32, d/128 (each placing the singular point by the value at d/256).
bool ExamineRootSeriesEnd(const Integrand& f, double end, double direction, double first,
                          SingularEnd& result) {
  SeriesValues distance{}, value{};
  double inner = end;
  for (int k = 0; k < kSeriesPoints; ++k) {
    const double x = end + direction * std::ldexp(first, -k);
    distance[size_t(k)] = std::fabs(x - end);
    if (k == 0) inner = x;
    if (!(distance[size_t(k)] > 0) || (k > 0 && !(distance[size_t(k)] < distance[size_t(k - 1)]))) return false;
    const std::optional<double> v = f(x);
    if (!v || !(*v > 0) || !std::isfinite(*v)) return false;
    value[size_t(k)] = *v;
  }
  // A root grows by 16 over the points; a smooth end that merely rises is left to the panels.
  if (!(value[kSeriesPoints - 1] > 4 * value[0])) return false;
  const RootSeries even = FitSeriesWithShift(distance, value, {0, 2, 4, 6}, 8);
  const RootSeries odd = FitSeriesWithShift(distance, value, {1, 3, 5, 7}, 8);
  if (!even.valid || !odd.valid) return false;
  // And the root's term carries most of the nearest value.
  constexpr size_t nearest = kSeriesPoints - 1;
  if (!(even.c[0] / std::sqrt(distance[nearest] + even.shift) > 0.5 * value[nearest])) return false;
  const double d = distance[0];
  // The piece from the end's side of the singular point, and the part between that point and
  // the end where it lies beyond (it fills the step across a point split there).
  auto piece = [d](const RootSeries& s) { return s.Integral(std::fmax(s.shift, 0.0), d + s.shift); };
  auto beyond = [](const RootSeries& s) { return s.shift > 0 ? s.Integral(0, s.shift) : 0.0; };
  const double pieceValue = piece(even), beyondValue = beyond(even);
  // The piece's error counts what the law's integral from its singular point may be off by too,
  // so that a step filled up to that point adds nothing to it.
  const double fromThePointError = std::fabs(piece(odd) + beyond(odd) - pieceValue - beyondValue);
  const double error = std::fmax(std::fabs(piece(odd) - pieceValue), fromThePointError);
  if (!std::isfinite(pieceValue) || !std::isfinite(beyondValue) || !std::isfinite(error)) return false;
  result.piece = pieceValue;
  result.beyond = beyondValue;
  result.shift = even.shift;
  if (even.shift > 0) {
    result.lawBeyond = [even](double t1, double t2) {
      return even.Integral(std::fmax(even.shift - t2, 0.0), std::fmax(even.shift - t1, 0.0));
    };
  }
  result.error = error;
  result.powerLaw = true;
  result.power = -0.5;
  result.inner = inner;
  return true;
}

}  // namespace

// The end examined from values at distances `first` / 4^k; `grew` tells whether they grow
// towards the end.
static SingularEnd ExamineEndFrom(const Integrand& f, double end, double direction, double first,
                           bool& grew) {
  SingularEnd result;
  result.inner = end;
  grew = false;
  std::array<double, kPoints> x{};
  std::array<double, kPoints> distance{}, logValue{};
  for (int k = 0; k < kPoints; ++k) {
    x[k] = end + direction * std::ldexp(first, -2 * k);
    distance[k] = std::fabs(x[k] - end);
    if (!(distance[k] > 0) || (k > 0 && !(distance[k] < distance[k - 1]))) return result;
    const std::optional<double> v = f(x[k]);
    if (!v) {
      result.failed = true;
      return result;
    }
    if (!(*v > 0) || !std::isfinite(*v)) return result;
    logValue[k] = std::log(*v);
  }
  if (!(logValue[kPoints - 1] > logValue[0])) return result;  // no growth towards the end
  grew = true;

  const PowerLaw law = FitThroughFour(distance, logValue, 0);
  if (!law.valid || std::fabs(law.LogAt(distance[4]) - logValue[4]) > kFitAgreement) {
    ExamineRootSeriesEnd(f, end, direction, first, result);
    return result;
  }
  if (!(law.p < kLeastGrowth)) return result;

  result.powerLaw = true;
  result.power = law.p;
  const double d = distance[0];
  if (law.p <= kDivergent && !(law.shift >= kPlacedSingularity * distance[kPoints - 1])) {
    result.integrable = false;  // infinite, or beyond what the values can tell
    return result;
  }
  if (!(std::fabs(law.c) * (d + law.shift) <= kMostExponent)) {
    result.powerLaw = false;  // no power law that the piece could be taken from
    return result;
  }
  result.piece = PieceOf(law, d);
  // The piece rests on the law far below the nearest value: the same fit through the four
  // nearest values must give it too, and the difference is what the piece may be off by.
  const PowerLaw nearer = FitThroughFour(distance, logValue, 1);
  result.error = nearer.valid ? std::fabs(PieceOf(nearer, d) - result.piece) : INFINITY;
  result.fromThePointError = nearer.valid ? std::fabs(FromThePoint(nearer, d) - FromThePoint(law, d)) : INFINITY;
  result.shift = law.shift;
  if (law.shift > 0) {
    result.beyond = LawIntegral(law, 0, law.shift);
    result.lawBeyond = [law](double t1, double t2) {
      return LawIntegral(law, std::fmax(law.shift - t2, 0.0), std::fmax(law.shift - t1, 0.0));
    };
  }
  if (!std::isfinite(result.piece) || !std::isfinite(result.beyond)) {
    result.integrable = false;
    return result;
  }
  result.inner = x[0];
  return result;
}

// The panels that take over at distance d from the end take each value at an abscissa rounded
// to doubles `spacing` apart, off by its slope times half the spacing: over the law from d on,
// half the spacing times the value at d, (p + 1) piece / d. This may be at most this part of the
// law's integral over the whole range, piece (range / d)^(p + 1): a tenth of the tolerance of
// seven digits.
constexpr double kPanelRounding = 1e-9;

// The nearest distance from the end at which the panels can follow the law of `look`, as above.
static double NearestFollowed(const SingularEnd& look, double spacing, double range) {
  const double p = look.power;
  return std::pow(spacing * (p + 1) / (2 * kPanelRounding * std::pow(range, p + 1)), -1 / p);
}

SingularEnd ExamineEnd(const Integrand& f, double end, double other) {
  const double range = std::fabs(other - end);
  const double direction = other > end ? 1.0 : -1.0;
  const double spacing = std::fabs(std::nextafter(end, other) - end);
  const double nearest = kDoublesFromEnd * spacing;
  double first = std::fmax(nearest, kPartOfRange * range);
  if (!(range > 0) || first > kMostOfRange * range) {
    SingularEnd smooth;
    smooth.inner = end;
    return smooth;
  }
  bool grew = false;
  SingularEnd result = ExamineEndFrom(f, end, direction, first, grew);
  // Where the values grew but gave no power law, or one whose piece is not well known
  // (x^0.0000001 from 0, whose slope passes 1 at 1e-7 and follows its power law only well
  // inside that), look again nearer.
  while (!result.failed && result.integrable && grew &&
         (!result.powerLaw || !(result.error <= kWellKnownPiece * std::fabs(result.piece))) &&
         first > nearest) {
    first = std::fmax(first * kCloserLook, nearest);
    bool closerGrew = false;
    const SingularEnd closer = ExamineEndFrom(f, end, direction, first, closerGrew);
    // Values may fail nearer in (where they overflow): the law found farther out stands.
    if (closer.failed && result.powerLaw) break;
    if (closer.failed || !closer.integrable) return closer;
    if (closer.powerLaw && first < NearestFollowed(closer, spacing, range)) {
      // Too near for the panels: one more look, as near as they follow.
      const double followed = NearestFollowed(closer, spacing, range);
      if (!(followed < first / kCloserLook)) break;
      first = followed;
      const SingularEnd last = ExamineEndFrom(f, end, direction, first, closerGrew);
      if (!last.failed && last.integrable && last.powerLaw &&
          (!result.powerLaw || last.error < result.error))
        result = last;
      break;
    }
    if (closer.powerLaw && (!result.powerLaw || closer.error < result.error)) result = closer;
    grew = closerGrew;
  }
  return result;
}

}  // namespace curvanta
