// The Gauss-Kronrod 7/15 pair on one panel, with every value moved back from the float
// abscissa it was taken at to the rule's exact node.
#include "expr/kronrod_panel.h"

#include <array>
#include <utility>
#include <cmath>

namespace curvanta {

namespace {

constexpr int kNodes = 15;

// The Kronrod nodes on [-1, 1] in increasing order; the Gauss nodes are those at odd indices.
constexpr std::array<double, kNodes> kNode = {
    -0.991455371120812639206854697526329, -0.949107912342758524526189684047851,
    -0.864864423359769072789712788640926, -0.741531185599394439863864773280788,
    -0.586087235467691130294144845693013, -0.405845151377397166906606412076961,
    -0.207784955007898467600689403773245, 0.0,
    0.207784955007898467600689403773245,  0.405845151377397166906606412076961,
    0.586087235467691130294144845693013,  0.741531185599394439863864773280788,
    0.864864423359769072789712788640926,  0.949107912342758524526189684047851,
    0.991455371120812639206854697526329};

constexpr std::array<double, kNodes> kKronrodWeight = {
    0.022935322010529224963732008058970, 0.063092092629978553290700663189204,
    0.104790010322250183839876322541518, 0.140653259715525918745189590510238,
    0.169004726639267902826583426598550, 0.190350578064785409913256402421014,
    0.204432940075298892414161999234649, 0.209482141084727828012999174891714,
    0.204432940075298892414161999234649, 0.190350578064785409913256402421014,
    0.169004726639267902826583426598550, 0.140653259715525918745189590510238,
    0.104790010322250183839876322541518, 0.063092092629978553290700663189204,
    0.022935322010529224963732008058970};

// Weights of the Gauss nodes kNode[1], kNode[3], ..., kNode[13].
constexpr std::array<double, 7> kGaussWeight = {
    0.129484966168869693270611432679082, 0.279705391489276667901467771423780,
    0.381830050505118944950369775488975, 0.417959183673469387755102040816327,
    0.381830050505118944950369775488975, 0.279705391489276667901467771423780,
    0.129484966168869693270611432679082};

// Where, within the panel's half-width from its middle, the two end values are taken.
// The nearer one sees a kink or a jump in the outer 0.1 % as well, where a difference at
// the other is too small to tell from the curve.
constexpr std::array<double, 2> kEndChecks = {0.999, 0.99999};
// The part of the half-width beyond the outermost node that the rule does not see.
constexpr double kUnseen = 1.0 - 0.991455371120812639206854697526329;
// The rounding of a value, relative: the engine's double result carries a few units of a
// double's last place. And how many of those the end values may differ from the polynomial by
// without a kink.
constexpr double kValueRounding = 0x1p-48;
constexpr double kRoundingsSeen = 16;
// A node moved by more than this (in half-widths) by the rounding of its abscissa leaves
// the polynomial through the values too far from the one through the exact nodes.
constexpr double kMaxNodeShift = 0.002;

// The Legendre coefficients of the polynomial whose highest ones bound the Kronrod rule's
// error across a kink, a jump or a cusp.
constexpr int kFirstTailCoefficient = 11;
constexpr int kTailCoefficients = kNodes - kFirstTailCoefficient;
// Wherever a kink, a jump or a cusp lies between the outermost nodes, the largest of these
// coefficients (times the half-width) is at least 3.4 times the Kronrod rule's error across a
// kink |x|, 2.6 times across a jump, 1.5 times across a cusp sqrt|x| and 0.23 times across an
// infinite one 1/sqrt|x|: five times it bounds them all.
constexpr double kTailFactor = 5;

// The Legendre polynomial of degree n at t.
double Legendre(int n, double t) {
  double before = 1, current = t;
  if (n == 0) return before;
  for (int k = 1; k < n; ++k) {
    const double next = ((2 * k + 1) * t * current - k * before) / (k + 1);
    before = current;
    current = next;
  }
  return current;
}

// The polynomial through values at the nodes: its barycentric weights, the matrix that gives
// its slope at every node from the values there, and the rows that give its highest Legendre
// coefficients.
struct Interpolation {
  std::array<double, kNodes> weight{};
  std::array<std::array<double, kNodes>, kNodes> slope{};
  std::array<std::array<double, kNodes>, kTailCoefficients> tail{};

  Interpolation() {
    // The coefficients are the inverse of the matrix of P_k(t_j), by Gauss-Jordan elimination.
    std::array<std::array<double, 2 * kNodes>, kNodes> m{};
    for (int j = 0; j < kNodes; ++j) {
      for (int k = 0; k < kNodes; ++k) m[j][k] = Legendre(k, kNode[j]);
      m[j][kNodes + j] = 1;
    }
    for (int c = 0; c < kNodes; ++c) {
      int pivot = c;
      for (int r = c + 1; r < kNodes; ++r)
        if (std::fabs(m[r][c]) > std::fabs(m[pivot][c])) pivot = r;
      std::swap(m[c], m[pivot]);
      const double p = m[c][c];
      for (double& v : m[c]) v /= p;
      for (int r = 0; r < kNodes; ++r) {
        if (r == c || m[r][c] == 0) continue;
        const double factor = m[r][c];
        for (int k = 0; k < 2 * kNodes; ++k) m[r][k] -= factor * m[c][k];
      }
    }
    for (int i = 0; i < kTailCoefficients; ++i)
      for (int j = 0; j < kNodes; ++j) tail[i][j] = m[kFirstTailCoefficient + i][kNodes + j];

    for (int k = 0; k < kNodes; ++k) {
      double product = 1;
      for (int i = 0; i < kNodes; ++i)
        if (i != k) product *= kNode[k] - kNode[i];
      weight[k] = 1 / product;
    }
    for (int j = 0; j < kNodes; ++j) {
      double diagonal = 0;
      for (int k = 0; k < kNodes; ++k) {
        if (k == j) continue;
        slope[j][k] = weight[k] / weight[j] / (kNode[j] - kNode[k]);
        diagonal -= slope[j][k];
      }
      slope[j][j] = diagonal;
    }
  }

  // The polynomial with `values` at the nodes, at t (which is no node).
  double At(const std::array<double, kNodes>& values, double t) const {
    double numerator = 0, denominator = 0;
    for (int k = 0; k < kNodes; ++k) {
      const double w = weight[k] / (t - kNode[k]);
      numerator += w * values[k];
      denominator += w;
    }
    return numerator / denominator;
  }
};

const Interpolation& TheInterpolation() {
  static const Interpolation interpolation;
  return interpolation;
}

}  // namespace

KronrodPanel EvaluatePanel(const FloatIntegrand& f, double from, double to) {
  KronrodPanel panel;
  panel.from = from;
  panel.to = to;
  const Interpolation& poly = TheInterpolation();
  const double middle = (from + to) / 2, half = (to - from) / 2;

  std::array<double, kNodes> value{}, shift{};
  bool shifted = false;
  for (int j = 0; j < kNodes; ++j) {
    const double exact = middle + half * kNode[j];
    const float x = static_cast<float>(exact);
    const std::optional<double> v = f(x);
    if (!v) {
      panel.failed = true;
      return panel;
    }
    value[j] = *v;
    shift[j] = (double(x) - exact) / half;
    if (std::fabs(shift[j]) > kMaxNodeShift) panel.resolvable = false;
    shifted = shifted || shift[j] != 0;
  }

  // The values at the exact nodes: v = p(t + shift) ~ p(t) + shift p'(t), solved for p(t) by
  // two rounds of substitution (the shifts are small, so each round gains their size).
  std::array<double, kNodes> exactValue = value;
  if (shifted && panel.resolvable) {
    for (int round = 0; round < 2; ++round) {
      std::array<double, kNodes> next{};
      for (int j = 0; j < kNodes; ++j) {
        double slope = 0;
        for (int k = 0; k < kNodes; ++k) slope += poly.slope[j][k] * exactValue[k];
        next[j] = value[j] - shift[j] * slope;
      }
      exactValue = next;
    }
  }

  double kronrod = 0, gauss = 0;
  for (int j = 0; j < kNodes; ++j) kronrod += kKronrodWeight[j] * exactValue[j];
  for (int g = 0; g < 7; ++g) gauss += kGaussWeight[g] * exactValue[2 * g + 1];
  panel.kronrod = kronrod * half;
  // |Kronrod - Gauss| measures how well the panel resolves the integrand, but the values
  // carry the engine's rounding, which alone makes the two rules differ by up to the sum
  // below: that much of the difference says nothing about the panel.
  double rounding = 0;
  for (int j = 0; j < kNodes; ++j) {
    const double gaussWeight = j % 2 == 1 ? kGaussWeight[j / 2] : 0.0;
    rounding += std::fabs(kKronrodWeight[j] - gaussWeight) * std::fabs(value[j]) * kValueRounding;
  }
  double error = std::fmax(0.0, std::fabs(kronrod - gauss) - rounding);
  // Where the integrand is not smooth the two rules can agree by chance while both are off;
  // the polynomial's highest coefficients cannot all vanish by chance.
  for (int i = 0; i < kTailCoefficients; ++i) {
    double coefficient = 0, coefficientRounding = 0;
    for (int j = 0; j < kNodes; ++j) {
      coefficient += poly.tail[i][j] * exactValue[j];
      coefficientRounding += std::fabs(poly.tail[i][j] * value[j]) * kValueRounding;
    }
    error = std::fmax(error, kTailFactor * (std::fabs(coefficient) - coefficientRounding));
  }
  error *= std::fabs(half);

  for (const double side : {-1.0, 1.0}) {
    for (const double check : kEndChecks) {
      const float x = static_cast<float>(middle + side * half * check);
      if (!(double(x) > std::fmin(from, to) && double(x) < std::fmax(from, to))) continue;
      const std::optional<double> v = f(x);
      if (!v) {
        panel.failed = true;
        return panel;
      }
      const double t = (double(x) - middle) / half;
      // A difference within the rounding of the values (which the polynomial carries a few
      // times over at the ends) is no kink.
      const double rounding = kRoundingsSeen * std::fabs(*v) * kValueRounding;
      const double difference = std::fabs(*v - poly.At(exactValue, t)) - rounding;
      if (difference > 0) error += difference * std::fabs(half) * kUnseen;
    }
  }
  panel.error = error;
  return panel;
}

}  // namespace curvanta
