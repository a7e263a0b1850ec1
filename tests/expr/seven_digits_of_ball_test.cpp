// The seven digits a ball fixes, against the decimal expansion of the numbers it holds: balls
// far from a half of the seventh digit, balls closer to one than doubles resolve on either
// side, balls holding one, at powers of ten, negative, exact zero, and beyond doubles.
#include "expr/seven_digits_of_ball.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

using namespace curvanta;

namespace {

// The ball of the decimal `text` at 256 bits, widened by `radius`.
Ball Decimal(const char* text, double radius = 0) {
  Ball b;
  EXPECT_EQ(arb_set_str(b.get(), text, 256), 0) << text;
  if (radius > 0) {
    mag_t r;
    mag_init(r);
    mag_set_d(r, radius);
    arb_add_error_mag(b.get(), r);
    mag_clear(r);
  }
  return b;
}

TEST(SevenDigitsOfBall, TheDigitsEveryNumberOfTheBallRoundsTo) {
  struct Row {
    const char* value;
    double radius;
    const char* text;  // nullptr: not fixed
  };
  const Row rows[] = {
      {"3.14159265358979", 1e-12, "3.141593"},
      {"2.5", 1e-3, nullptr},  // 2.499 .. 2.501: 2.499 and 2.501 differ in the fourth digit
      {"2.5", 1e-9, "2.5"},
      // 10^-25 beside a half of the seventh digit: doubles cannot part it from the half.
      {"0.12345675000000000000000001", 0, "0.1234568"},
      {"0.12345674999999999999999999", 0, "0.1234567"},
      {"-0.12345675000000000000000001", 0, "-0.1234568"},
      {"-0.12345674999999999999999999", 0, "-0.1234567"},
      {"12345.675000000000000000000001", 0, "12345.68"},
      {"1234567.4999999999999999999999", 0, "1234567"},
      {"1.2345668e-200", 1e-230, "1.234567E-200"},
      {"1.23456649999999999999999999e-200", 0, "1.234566E-200"},
      // A half itself, or a ball reaching it: never fixed.
      {"0.12345675", 0, nullptr},
      // A half a double holds, alone: to even.
      {"1234568.5", 0, "1234568"},
      {"0.12345675000000000000000001", 1e-24, nullptr},
      // About powers of ten: 9999999.5 rounds up to 1E+07, 9999999.49... down.
      {"9999999.5000000000000000000001", 0, "1E+07"},
      {"9999999.4999999999999999999999", 0, "9999999"},
      {"0.99999995000000000000000001", 0, "1"},
      {"0.99999994999999999999999999", 0, "0.9999999"},
      {"1.0000000000000000000000001", 0, "1"},
      {"0.99999999999999999999999999", 0, "1"},
      {"100000049.999999999999999999", 0, "1E+08"},
      {"100000050.000000000000000001", 0, "1.000001E+08"},
      // A ball holding 0, and beyond doubles: nothing.
      {"0", 1e-30, nullptr},
      {"1e400", 0, nullptr},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(std::string(row.value) + " +- " + std::to_string(row.radius));
    const std::optional<std::string> text = SevenDigitsOfBall(Decimal(row.value, row.radius));
    if (row.text) {
      ASSERT_TRUE(text.has_value());
      EXPECT_EQ(*text, row.text);
    } else {
      EXPECT_FALSE(text.has_value()) << *text;
    }
  }
  EXPECT_EQ(SevenDigitsOfBall(Ball(0.0)), std::optional<std::string>("0"));
  // A ball from that half upwards, exactly: not fixed (the half rounds to even, the rest up).
  Ball fromHalf(1234568.5);
  Ball step(0x1p-40);
  arb_add(fromHalf.get(), fromHalf.get(), step.get(), 256);  // exact: 1234568.5 + 2^-40
  arb_add_error_2exp_si(fromHalf.get(), -40);
  EXPECT_FALSE(SevenDigitsOfBall(fromHalf).has_value());
}

}  // namespace
