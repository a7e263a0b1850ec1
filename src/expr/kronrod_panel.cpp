// The 15-point Kronrod rule on one panel (nodes and weights from Boost.Math) and its error
// estimate from the highest Legendre coefficients of the polynomial through its values.
#include "expr/kronrod_panel.h"

#include <array>
#include <cmath>
#include <utility>

#include <boost/math/quadrature/gauss_kronrod.hpp>

namespace curvanta {

namespace {

constexpr int kNodes = 15;

// The 15 Kronrod nodes on [-1, 1] in increasing order with their weights.
struct Rule {
  std::array<double, kNodes> node{}, kronrodWeight{};
  Rule() {
    using Kronrod = boost::math::quadrature::gauss_kronrod<double, kNodes>;
    // Boost lists the nodes from 0 outwards.
    constexpr int middle = kNodes / 2;
    for (int k = 0; k <= middle; ++k) {
      for (const int side : {-1, 1}) {
        node[size_t(middle + side * k)] = side * Kronrod::abscissa()[size_t(k)];
        kronrodWeight[size_t(middle + side * k)] = Kronrod::weights()[size_t(k)];
      }
    }
  }
};

// Where, within the panel's half-width from its middle, the end value of each side is taken:
// the first of these that lies inside the panel. Past the outermost node the polynomial through
// the nodes no longer follows a kink or a jump, so the value there tells it from the curve
// almost up to the end; in a panel a few hundred thousand doubles wide the nearer place rounds
// onto the end, and the farther one is taken.
constexpr std::array<double, 2> kEndChecks = {0.99999, 0.999};

// The Legendre coefficients of the polynomial through the values that the error estimate reads:
// from kFirstTailCoefficient up, the highest, which bound the Kronrod rule's error across a
// kink, a jump or a cusp; from kFirstFallCoefficient up, those whose fall tells a smooth panel.
constexpr int kFirstFallCoefficient = 7;
constexpr int kFirstTailCoefficient = 11;
constexpr int kTailCoefficients = kNodes - kFirstFallCoefficient;
// Wherever a kink, a jump or a cusp lies between the outermost nodes, the largest of these
// coefficients (times the half-width) is at least 3.4 times the Kronrod rule's error across a
// kink |x|, 2.6 times across a jump, 1.5 times across a cusp sqrt|x| and 0.23 times across an
// infinite one 1/sqrt|x|: five times it bounds them all.
constexpr double kTailFactor = 5;
// An integrand smooth across the panel (analytic about it) has Legendre coefficients that fall
// geometrically, by rho^-2 every two degrees, and the rule, exact to degree 22, is then off by
// about the coefficient of degree 23, some rho^-12 times the highest read. Where every pair of
// coefficients from degree 7 up is at most kSmoothFall times the pair before, the estimate is
// scaled by the largest such fall q squared, which leaves it q^-4 (at least 256) times that.
// A kink, a jump or a cusp, or a kink of a higher derivative, gives falls as a power of the
// degree that wander with its place: one pair may fall by 16 where it lies near a zero of the
// next polynomials, never three pairs in a row.
constexpr double kSmoothFall = 0.25;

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

// Where the end values are taken, on [-1, 1]: each check on either side.
constexpr int kEndPoints = 2 * int(kEndChecks.size());
constexpr double EndPoint(int k) { return (k % 2 == 0 ? -1 : 1) * kEndChecks[size_t(k / 2)]; }

// The polynomial through values at the nodes: the rows that give its highest Legendre
// coefficients, and those that give its values at the end points.
struct Interpolation {
  std::array<std::array<double, kNodes>, kTailCoefficients> tail{};
  std::array<std::array<double, kNodes>, kEndPoints> atEnd{};

  explicit Interpolation(const std::array<double, kNodes>& node) {
    // The coefficients are the inverse of the matrix of P_k(t_j), by Gauss-Jordan elimination.
    std::array<std::array<double, 2 * kNodes>, kNodes> m{};
    for (int j = 0; j < kNodes; ++j) {
      for (int k = 0; k < kNodes; ++k) m[j][k] = Legendre(k, node[j]);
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
      for (int j = 0; j < kNodes; ++j) tail[i][j] = m[kFirstFallCoefficient + i][kNodes + j];
    // The Lagrange basis at each end point, from the barycentric weights.
    std::array<double, kNodes> weight{};
    for (int k = 0; k < kNodes; ++k) {
      double product = 1;
      for (int i = 0; i < kNodes; ++i)
        if (i != k) product *= node[k] - node[i];
      weight[k] = 1 / product;
    }
    for (int e = 0; e < kEndPoints; ++e) {
      double denominator = 0;
      for (int k = 0; k < kNodes; ++k) denominator += weight[k] / (EndPoint(e) - node[k]);
      for (int k = 0; k < kNodes; ++k) atEnd[e][k] = weight[k] / (EndPoint(e) - node[k]) / denominator;
    }
  }

  // The polynomial with `values` at the nodes, at end point e.
  double AtEnd(int e, const std::array<double, kNodes>& values) const {
    double sum = 0;
    for (int k = 0; k < kNodes; ++k) sum += atEnd[e][k] * values[k];
    return sum;
  }
};

struct PanelRule {
  Rule rule;
  Interpolation poly{rule.node};
};

const PanelRule& ThePanelRule() {
  static const PanelRule panelRule;
  return panelRule;
}

// The largest fall of the coefficients' pairs from degree kFirstFallCoefficient up (each pair
// over the one before), or infinity where one does not fall.
double LargestFall(const std::array<double, kTailCoefficients>& coefficient) {
  double largest = 0;
  for (int i = 2; i + 1 < kTailCoefficients; i += 2) {
    const double before = std::fabs(coefficient[i - 2]) + std::fabs(coefficient[i - 1]);
    const double pair = std::fabs(coefficient[i]) + std::fabs(coefficient[i + 1]);
    if (pair == 0) continue;
    largest = std::fmax(largest, before > 0 ? pair / before : INFINITY);
  }
  return largest;
}

// kTailFactor times the largest of the highest Legendre coefficients, scaled down where the
// coefficients fall as a smooth integrand's do.
double TailBound(const Interpolation& poly, const std::array<double, kNodes>& value) {
  std::array<double, kTailCoefficients> coefficient{};
  for (int i = 0; i < kTailCoefficients; ++i)
    for (int j = 0; j < kNodes; ++j) coefficient[i] += poly.tail[i][j] * value[j];
  double most = 0;
  for (int i = kFirstTailCoefficient - kFirstFallCoefficient; i < kTailCoefficients; ++i)
    most = std::fmax(most, kTailFactor * std::fabs(coefficient[i]));
  const double fall = LargestFall(coefficient);
  return fall <= kSmoothFall ? most * fall * fall : most;
}

}  // namespace

KronrodPanel EvaluatePanel(const Integrand& f, double from, double to) {
  KronrodPanel panel;
  panel.from = from;
  panel.to = to;
  const PanelRule& the = ThePanelRule();
  const double middle = (from + to) / 2, half = (to - from) / 2;

  std::array<double, kNodes> value{};
  for (int j = 0; j < kNodes; ++j) {
    const std::optional<double> v = f(middle + half * the.rule.node[j]);
    if (!v) {
      panel.failed = true;
      return panel;
    }
    value[j] = *v;
  }
  double kronrod = 0;
  for (int j = 0; j < kNodes; ++j) kronrod += the.rule.kronrodWeight[j] * value[j];
  panel.kronrod = kronrod * half;
  double error = TailBound(the.poly, value) * std::fabs(half);

  // The part of the half-width beyond the outermost node, which the rule does not see.
  const double unseen = 1 - the.rule.node[kNodes - 1];
  panel.nearFrom = value[0];
  panel.nearTo = value[kNodes - 1];
  bool checkedFrom = false, checkedTo = false;
  for (int e = 0; e < kEndPoints; ++e) {
    const double x = middle + half * EndPoint(e);
    const bool sideDone = EndPoint(e) < 0 ? checkedFrom : checkedTo;
    if (sideDone || !(x > std::fmin(from, to) && x < std::fmax(from, to))) continue;
    const std::optional<double> v = f(x);
    if (!v) {
      panel.failed = true;
      return panel;
    }
    error += std::fabs(*v - the.poly.AtEnd(e, value)) * std::fabs(half) * unseen;
    (EndPoint(e) < 0 ? panel.nearFrom : panel.nearTo) = *v;
    (EndPoint(e) < 0 ? checkedFrom : checkedTo) = true;
  }
  panel.error = error;
  return panel;
}

}  // namespace curvanta
