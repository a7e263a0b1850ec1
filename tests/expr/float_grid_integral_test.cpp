// The integral over every float of a short range against closed forms, with an error estimate
// that holds the true error; ranges it refuses and values that fail.
#include <gtest/gtest.h>

#include <cmath>
#include <optional>

#include "expr/float_grid_integral.h"

using namespace curvanta;

namespace {

TEST(IntegrateOverEveryFloat, ClosedForms) {
  const struct {
    const char* name;
    double (*f)(double);
    double (*antiderivative)(double);
    float a, b;
  } cases[] = {
      {"exp on [1, 1.01]", [](double x) { return std::exp(x); }, [](double x) { return std::exp(x); },
       1, 1.01f},
      // A turn 2e-4 wide: the length element of y = 5000 (x-c)^2 near its vertex.
      {"sqrt(1+(10000(x-123.4))^2) on [123.39, 123.41]",
       [](double x) { return std::sqrt(1 + 1e8 * (x - 123.4) * (x - 123.4)); },
       [](double x) {
         const double u = 1e4 * (x - 123.4);
         return (u * std::sqrt(1 + u * u) + std::asinh(u)) / 2e4;
       },
       123.39f, 123.41f},
  };
  for (const auto& c : cases) {
    const FloatIntegrand f = [&](float x) -> std::optional<double> { return c.f(x); };
    const FloatGridIntegral integral = IntegrateOverEveryFloat(f, c.a, c.b, 1 << 17);
    ASSERT_FALSE(integral.notTaken || integral.anyValueFailed) << c.name;
    const double exact = c.antiderivative(double(c.b)) - c.antiderivative(double(c.a));
    EXPECT_LE(std::fabs(integral.value - exact), integral.error + 1e-15 * std::fabs(exact))
        << c.name << ": " << integral.value << " for " << exact;
    EXPECT_LE(integral.error, 1e-9 * std::fabs(exact)) << c.name;
  }
}

TEST(IntegrateOverEveryFloat, RefusesAndFails) {
  const FloatIntegrand one = [](float) -> std::optional<double> { return 1.0; };
  EXPECT_TRUE(IntegrateOverEveryFloat(one, 0, 1, 1 << 17).notTaken) << "too many floats";
  EXPECT_TRUE(IntegrateOverEveryFloat(one, 1, std::nextafter(1.0f, 2.0f), 100).notTaken)
      << "too few";
  EXPECT_TRUE(IntegrateOverEveryFloat(one, 2, 1, 100).notTaken) << "backwards";
  const FloatIntegrand failing = [](float x) -> std::optional<double> {
    if (x > 1.0001f) return std::nullopt;
    return 1.0;
  };
  EXPECT_TRUE(IntegrateOverEveryFloat(failing, 1, 1.001f, 1 << 17).anyValueFailed);
  // The ends themselves are never evaluated.
  const FloatIntegrand noEnds = [](float x) -> std::optional<double> {
    if (x == 1.0f || x == 1.001f) return std::nullopt;
    return 1.0;
  };
  const FloatGridIntegral inner = IntegrateOverEveryFloat(noEnds, 1, 1.001f, 1 << 17);
  EXPECT_FALSE(inner.anyValueFailed);
  EXPECT_NEAR(inner.value, double(1.001f) - 1, 1e-15);
}

}  // namespace
