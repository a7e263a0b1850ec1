// A power-law fit of the integrand at an end of the range, and its integral over the last
// small piece.
#include "expr/singular_end.h"

#include <array>
#include <cmath>

namespace curvanta {

namespace {

constexpr int kPoints = 4;
// How far the first point lies from the end, in floats next to the end.
constexpr double kFloatsFromEnd = 1024;
// ... or at least this part of the range, where floats are denser.
constexpr double kPartOfRange = 1.0 / (1 << 20);
// The piece is at most this part of the range.
constexpr double kMostOfRange = 1.0 / 64;
// How far the fourth value may lie from the fit, in its logarithm.
constexpr double kFitAgreement = 1e-6;
// The least growth that counts as a power law. At a power of -1 the integral diverges; one
// within the fit's reach of -1 cannot be told from that.
constexpr double kLeastGrowth = -0.05;
constexpr double kDivergent = -0.98;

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
  std::array<double, kPoints> distance{}, logDistance{}, logValue{};
  for (int k = 0; k < kPoints; ++k) {
    x[k] = static_cast<float>(double(end) + direction * first / std::pow(4.0, k));
    distance[k] = std::fabs(double(x[k]) - double(end));  // exact: both are floats
    if (!(distance[k] > 0) || (k > 0 && !(distance[k] < distance[k - 1]))) return result;
    const std::optional<float> v = f(x[k]);
    ++result.evaluations;
    if (!v) {
      result.failed = true;
      return result;
    }
    if (!(*v > 0) || !std::isfinite(*v)) return result;
    logDistance[k] = std::log(distance[k]);
    logValue[k] = std::log(double(*v));
  }

  // log f = logC + p log s + c s through the first three points: two differences give p and c.
  const double a11 = logDistance[0] - logDistance[1], a12 = distance[0] - distance[1];
  const double a21 = logDistance[1] - logDistance[2], a22 = distance[1] - distance[2];
  const double b1 = logValue[0] - logValue[1], b2 = logValue[1] - logValue[2];
  const double determinant = a11 * a22 - a12 * a21;
  if (determinant == 0) return result;
  const double p = (b1 * a22 - a12 * b2) / determinant;
  const double c = (a11 * b2 - b1 * a21) / determinant;
  const double logC = logValue[0] - p * logDistance[0] - c * distance[0];
  const double predicted = logC + p * logDistance[3] + c * distance[3];
  if (!std::isfinite(predicted) || std::fabs(predicted - logValue[3]) > kFitAgreement) return result;
  if (!(p < kLeastGrowth)) return result;

  result.powerLaw = true;
  if (p <= kDivergent) {
    result.integrable = false;
    return result;
  }
  // The integral of C s^p (1 + c s) from 0 to d, with C d^p taken from the fit.
  const double d = distance[0];
  const double atD = std::exp(logC + p * logDistance[0]);
  result.piece = atD * d * (1 / (p + 1) + c * d / (p + 2));
  result.inner = x[0];
  return result;
}

}  // namespace curvanta
