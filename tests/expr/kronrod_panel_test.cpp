// One Kronrod panel's error estimate against the exact integrals of kinks, jumps and cusps at
// every place between its ends.
#include <gtest/gtest.h>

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
// times five, and the values just inside the ends.
TEST(EvaluatePanel, TheErrorHoldsKinksJumpsAndCuspsAnywhere) {
  const Singular cases[] = {
      {"kink |u|", [](double u) { return std::fabs(u); }, [](double a, double b) { return (a * a + b * b) / 2; }},
      {"jump", [](double u) { return u > 0 ? 1.0 : 0.0; }, [](double, double b) { return b; }},
      {"cusp sqrt|u|", [](double u) { return std::sqrt(std::fabs(u)); },
       [](double a, double b) { return 2 * (std::pow(-a, 1.5) + std::pow(b, 1.5)) / 3; }},
      {"1/sqrt|u|", [](double u) { return 1 / std::sqrt(std::fabs(u)); },
       [](double a, double b) { return 2 * (std::sqrt(-a) + std::sqrt(b)); }},
  };
  for (const Singular& s : cases) {
    for (int k = 1; k < 2000; ++k) {
      const double c = -1 + k / 1000.0 + 0.000123;
      const KronrodPanel panel = EvaluatePanel([&](double x) -> std::optional<double> { return s.f(x - c); }, -1, 1);
      ASSERT_FALSE(panel.failed);
      const double exact = s.integral(-1 - c, 1 - c);
      EXPECT_GE(panel.error, std::fabs(panel.kronrod - exact)) << s.name << " at " << c;
    }
  }
}
