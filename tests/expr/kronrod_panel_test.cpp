// One Kronrod panel's error estimate against the exact integrals of kinks, jumps and cusps at
// every place between its ends.
#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <functional>
#include <optional>

#include "expr/kronrod_panel.h"

using namespace curvanta;

namespace {

// A singular integrand on [-1, 1] about a point c, with its integral there.
struct Singular {
  const char* name;
  std::function<double(double u)> f;             // of u = x - c
  std::function<double(double a, double b)> integral;  // of f over u in [a, b], a < 0 < b
};

}  // namespace

// Wherever a kink, a jump or a cusp lies in the panel, beside the nodes or between them and the
// ends, the error estimate holds the Kronrod rule's own error: the highest Legendre coefficients
// times five, and the values just inside the ends; it is never taken for a smooth panel's.
TEST(EvaluatePanel, TheErrorHoldsKinksJumpsAndCuspsAnywhere) {
  const Singular cases[] = {
      {"kink |u|", [](double u) { return std::fabs(u); }, [](double a, double b) { return (a * a + b * b) / 2; }},
      {"jump", [](double u) { return u > 0 ? 1.0 : 0.0; }, [](double, double b) { return b; }},
      {"cusp sqrt|u|", [](double u) { return std::sqrt(std::fabs(u)); },
       [](double a, double b) { return 2 * (std::pow(-a, 1.5) + std::pow(b, 1.5)) / 3; }},
      {"1/sqrt|u|", [](double u) { return 1 / std::sqrt(std::fabs(u)); },
       [](double a, double b) { return 2 * (std::sqrt(-a) + std::sqrt(b)); }},
      // Smooth joins whose coefficients still fall only as a power of the degree.
      {"kink of the derivative max(u, 0)^2", [](double u) { return u > 0 ? u * u : 0.0; },
       [](double, double b) { return b * b * b / 3; }},
      {"kink of the second derivative max(u, 0)^3", [](double u) { return u > 0 ? u * u * u : 0.0; },
       [](double, double b) { return b * b * b * b / 4; }},
  };
  for (const Singular& s : cases) {
    // In a panel some ten thousand doubles wide the nearest end values round onto its ends, and
    // those a little farther in see what lies beyond the outermost nodes up to them.
    const double from = 1, to = 1 + 10000 * DBL_EPSILON;
    for (int k = 1; k < 2000; ++k) {
      const double c = from + (to - from) * (0.0005 + k * 0.0004995);
      const KronrodPanel panel = EvaluatePanel([&](double x) -> std::optional<double> { return s.f(x - c); }, from, to);
      ASSERT_FALSE(panel.failed);
      if (!std::isfinite(panel.kronrod)) continue;  // a node on the pole itself
      const double exact = s.integral(from - c, to - c);
      EXPECT_GE(panel.error, std::fabs(panel.kronrod - exact)) << s.name << " at " << (c - from) / (to - from);
    }
    for (int k = 1; k < 2000; ++k) {
      const double c = -1 + k / 1000.0 + 0.000123;
      const KronrodPanel panel = EvaluatePanel([&](double x) -> std::optional<double> { return s.f(x - c); }, -1, 1);
      ASSERT_FALSE(panel.failed);
      const double exact = s.integral(-1 - c, 1 - c);
      EXPECT_GE(panel.error, std::fabs(panel.kronrod - exact)) << s.name << " at " << c;
    }
  }
}
