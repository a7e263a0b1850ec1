// A power-law fit of the integrand at an end of the range, and its integral over the last
// small piece.
#include "expr/singular_end.h"

#include <array>
#include <cmath>

namespace curvanta {

namespace {

constexpr int kPoints = 5;
// How far the first point lies from the end, in floats next to the end.
constexpr double kFloatsFromEnd = 1024;
// ... or at least this part of the range, where floats are denser.
constexpr double kPartOfRange = 1.0 / (1 << 20);
// The piece is at most this part of the range.
constexpr double kMostOfRange = 1.0 / 64;
// How far a value may lie from the fit through the others, in its logarithm.
constexpr double kFitAgreement = 1e-6;
// The least growth that counts as a power law. At a power of -1 the integral diverges; one
// within the fit's reach of -1 cannot be told from that.
constexpr double kLeastGrowth = -0.05;
constexpr double kDivergent = -0.98;
// A singular point beyond the end is placed by the fit to the precision of the values only
// where it lies at least this part of the nearest point's distance away; closer, a power
// that diverges leaves the piece to that precision unknown.
constexpr double kPlacedSingularity = 0.01;
// Where c u is at most this, C u^p (1 + c u) stands for C u^p e^(c u).
constexpr double kLinearCorrection = 1e-3;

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

// The fit through the four points from `first` on: through the first three, the pure power
// law where the fourth lies on it, otherwise the shift that puts it there: beyond the end
// (found on a geometric grid of shifts), or just inside it, short of the nearest value (a
// range split beside a vertical tangent), then halved down to the precision of a double;
// nothing where no shift does.
PowerLaw FitThroughFour(const std::array<double, kPoints>& distance,
                        const std::array<double, kPoints>& logValue, int first) {
  auto miss = [&](double shift) {
    const PowerLaw law = FitThroughThree(distance, logValue, first, shift);
    return law.valid ? law.LogAt(distance[first + 3]) - logValue[first + 3] : std::nan("");
  };
  const double atEnd = miss(0);
  if (!std::isfinite(atEnd)) return {};
  if (std::fabs(atEnd) <= kFitAgreement) return FitThroughThree(distance, logValue, first, 0);
  // Shifts away from 0, beyond the end and inside it; the first whose miss changes sign.
  const double nearest = distance[kPoints - 1];
  for (const double direction : {1.0, -1.0}) {
    double below = 0;
    for (int k = 0; k < 60; ++k) {
      const double shift = direction > 0 ? nearest * 1e-6 * std::ldexp(1.0, k)
                                         : -nearest * std::fmin(1e-6 * std::ldexp(1.0, k), 1 - std::ldexp(1.0, -(k - 19)));
      if (direction > 0 && shift > 64 * distance[0]) break;
      if (direction < 0 && !(shift > -nearest)) break;
      const double m = miss(shift);
      if (!std::isfinite(m)) break;
      if ((m > 0) != (atEnd > 0)) {
        double above = shift;
        for (int i = 0; i < 80 && std::fabs(above - below) > 1e-15 * std::fabs(above); ++i) {
          const double middle = direction > 0 && below > 0 ? std::sqrt(below * above) : (below + above) / 2;
          ((miss(middle) > 0) == (atEnd > 0) ? below : above) = middle;
        }
        return FitThroughThree(distance, logValue, first, above);
      }
      below = shift;
    }
  }
  return {};
}

// The integral of C u^p e^(c u) over u from the shift (or, from a singular point inside the
// range, 0) to d + shift, by the first three terms of the exponential: what is left out is at
// most (c u)^3 / 6 of it. The part of the range between its end and a singular point inside it
// belongs to the power law on the other side of that point.
double PieceOf(const PowerLaw& law, double d) {
  const double from = std::fmax(law.shift, 0.0), to = d + law.shift;
  return std::exp(law.logC) *
         (PowerIntegral(law.p, from, to) + law.c * PowerIntegral(law.p + 1, from, to) +
          law.c * law.c / 2 * PowerIntegral(law.p + 2, from, to));
}

}  // namespace

SingularEnd ExamineEnd(const FloatIntegrand& f, float end, float other) {
  SingularEnd result;
  result.inner = end;
  const double range = std::fabs(double(other) - double(end));
  const double direction = other > end ? 1.0 : -1.0;
  const double floatStep = std::fabs(double(std::nextafter(end, other)) - double(end));
  const double first = std::fmax(kFloatsFromEnd * floatStep, kPartOfRange * range);
  if (!(range > 0) || first > kMostOfRange * range) return result;

  std::array<float, kPoints> x{};
  std::array<double, kPoints> distance{}, logValue{};
  for (int k = 0; k < kPoints; ++k) {
    x[k] = static_cast<float>(double(end) + direction * first / std::pow(4.0, k));
    distance[k] = std::fabs(double(x[k]) - double(end));  // exact: both are floats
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

  const PowerLaw law = FitThroughFour(distance, logValue, 0);
  if (!law.valid || std::fabs(law.LogAt(distance[4]) - logValue[4]) > kFitAgreement) return result;
  if (!(law.p < kLeastGrowth)) return result;

  result.powerLaw = true;
  const double d = distance[0];
  if (law.p <= kDivergent && !(law.shift >= kPlacedSingularity * distance[kPoints - 1])) {
    result.integrable = false;  // infinite, or beyond what the values can tell
    return result;
  }
  if (!(std::fabs(law.c) * (d + law.shift) <= kLinearCorrection)) {
    result.powerLaw = false;  // no power law that the piece could be taken from
    return result;
  }
  result.piece = PieceOf(law, d);
  // The piece rests on the law far below the nearest value: the same fit through the four
  // nearest values must give it too, and the difference is what the piece may be off by.
  const PowerLaw nearer = FitThroughFour(distance, logValue, 1);
  const double cu = std::fabs(law.c) * (d + law.shift);
  result.error = (nearer.valid ? std::fabs(PieceOf(nearer, d) - result.piece) : INFINITY) +
                 std::fabs(result.piece) * cu * cu * cu / 6;
  if (law.shift > 0) {
    PowerLaw toEnd = law;
    toEnd.shift = 0;
    result.beyond = PieceOf(toEnd, law.shift);
  }
  if (!std::isfinite(result.piece) || !std::isfinite(result.beyond)) {
    result.integrable = false;
    return result;
  }
  result.inner = x[0];
  return result;
}

}  // namespace curvanta
