// Number text: formatting and reading independent of the process locale.
#include <gtest/gtest.h>

#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <random>
#include <vector>
#include <locale.h>
#include <cmath>
#include <limits>
#include <string>

#include "common/number_text.h"

using namespace curvanta;

TEST(FormatSingle, GeneralForm) {
  struct Case { float v; const char* text; };
  const Case cases[] = {
      {0.5f, "0.5"},         {1.570796f, "1.570796"}, {1e7f, "1E+07"},       {1.5e-5f, "1.5E-05"},
      {-1.5e-5f, "-1.5E-05"}, {-0.0f, "0"},           {0.0f, "0"},           {12345678.f, "1.234568E+07"},
      {1234567.f, "1234567"}, {0.0001f, "0.0001"},   {0.00001f, "1E-05"},   {100000.f, "100000"},
      {1.f / 3.f, "0.3333333"}, {-2.f, "-2"},         {3.4028235e38f, "3.402823E+38"}, {9999999.f, "9999999"},
      {0.1f, "0.1"},
  };
  for (const Case& c : cases) EXPECT_EQ(FormatSingle(c.v), c.text) << c.v;
}

TEST(FormatDouble, FifteenDigits) {
  EXPECT_EQ(FormatDouble(0.1), "0.1");
  EXPECT_EQ(FormatDouble(M_PI), "3.14159265358979");
  EXPECT_EQ(FormatDouble(1e15), "1E+15");
  EXPECT_EQ(FormatDouble(123456789012345.0), "123456789012345");
  EXPECT_EQ(FormatDouble(-2.5e-7), "-2.5E-07");
}

// A number known to an interval: the seven digits every number of it rounds to; where they
// differ, "0" when the interval holds 0 and the value's own seven digits otherwise (never
// fewer digits, which would read as exact).
TEST(FormatSevenDigitsWithin, SevenDigitsAlways) {
  struct Case {
    double value, lo, hi;
    const char* text;
    bool fixed;
  };
  const Case cases[] = {
      {0.36787944117144233, 0.3678794411714423, 0.36787944117144245, "0.3678794", true},
      {22026.465794806718, 22026.4657948067, 22026.4657948068, "22026.47", true},
      {1.00000004, 0.99999996, 1.00000004, "1", true},
      {1.2345675, 1.23456749, 1.23456751, "1.234568", false},  // the bounds straddle a tie
      {3.0000014, 2.9999, 3.0001, "3.000001", false},
      {-2.5e-5, -2.50000001e-5, -2.49999999e-5, "-2.5E-05", true},
      {1234567.6, 1234567.5, 1234567.9, "1234568", true},
      {12345678.0, 12345670.0, 12345690.0, "1.234568E+07", false},
      {1e-9, -1e-9, 3e-9, "0", false},
      {0.0, 0.0, 0.0, "0", true},
      {-0.0, -0.0, 0.0, "0", true},
      // the widest bounds that round alike: nearly a unit of the seventh digit apart
      {1.234568, 1.2345675000001, 1.2345684999999, "1.234568", true},
      {1e7, 9999999.6, 10000004.9, "1E+07", true},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(FormatSevenDigitsWithin(c.value, c.lo, c.hi), c.text) << c.value;
    EXPECT_EQ(SevenDigitsFixed(c.lo, c.hi), c.fixed) << c.value;
  }
  // A value known exactly prints as FormatSevenDigits does.
  for (const double v : {0.1, -299.4985, 1e-42, 3.402823466e38, 61.878466})
    EXPECT_EQ(FormatSevenDigitsWithin(v, v, v), FormatSevenDigits(v)) << v;
}

// Seven digits are the exact decimal value of the double correctly rounded (halves to even),
// as the C library's %.6e writes them: checked where the digits are computed quickly, at
// halves, a few units in the last place off them, and about powers of ten, and beyond.
TEST(FormatSevenDigits, CorrectlyRoundedEverywhere) {
  auto digitsOf = [](double v) {
    char text[64];
    std::snprintf(text, sizeof text, "%.6e", v);
    return std::strtod(text, nullptr);
  };
  std::vector<double> values;
  std::mt19937_64 random(7);
  for (int k = 0; k < 20000; ++k) {
    uint64_t bits = random();
    double v;
    std::memcpy(&v, &bits, sizeof v);
    if (std::isfinite(v)) values.push_back(v);
    values.push_back(std::ldexp(double(random() >> 11), int(random() % 200) - 160));
  }
  for (int k = 0; k < 20000; ++k) {
    // A half of the seventh digit: 7 digits and a 5, times a power of ten, and its neighbours.
    const double digits = double(1000000 + random() % 9000000);
    const int power = int(random() % 50) - 24;
    const double half = (digits + 0.5) * std::pow(10.0, power - 6);
    double v = half;
    for (int step = 0; step < 3; ++step) v = std::nextafter(v, 0.0);
    for (int step = 0; step < 7; ++step, v = std::nextafter(v, HUGE_VAL)) values.push_back(random() % 2 ? v : -v);
  }
  for (int power = -20; power <= 30; ++power) {
    const double p = std::pow(10.0, power);
    for (const double v : {p, std::nextafter(p, 0.0), std::nextafter(p, HUGE_VAL), p * 0.99999995,
                           p * 0.9999999500000001, p * 0.9999999499999999})
      values.push_back(v);
  }
  // Halves a double holds exactly: to even.
  for (const double v : {1234567.5, 1234568.5, 9999999.5, 12345675.0, 12345665.0, 0.12345675, 1e22 + 5e15})
    values.push_back(v);
  int checked = 0;
  for (const double v : values) {
    if (v == 0) continue;
    const std::string text = FormatSevenDigits(v);
    ASSERT_EQ(std::strtod(text.c_str(), nullptr), digitsOf(v)) << std::hexfloat << v << " " << text;
    ++checked;
  }
  EXPECT_GT(checked, 150000);
}

TEST(FormatFieldSingle, NeverExponent) {
  EXPECT_EQ(FormatFieldSingle(12345678.f), "12345680");
  EXPECT_EQ(FormatFieldSingle(0.00001f), "0.00001");
  EXPECT_EQ(FormatFieldSingle(-3.f), "-3");
  EXPECT_EQ(FormatFieldSingle(1e10f), "10000000000");
  EXPECT_EQ(FormatPlainDecimal(1e8, 7), "100000000");
}

TEST(LeadingNumber, Table) {
  struct Case { const char* text; double v; bool comma; };
  const Case cases[] = {
      {"12.5abc", 12.5, false}, {"  -3", -3, false}, {"+4.", 4, false}, {".5", 0.5, false},
      {"", 0, false},           {"-", 0, false},     {".", 0, false},   {"abc", 0, false},
      {"1e3", 1000, false},     {"1e", 1, false},    {"2E-2x", 0.02, false}, {"3,25", 3, false},
      {"3,25", 3.25, true},     {",5", 0.5, true},   {"1.2.3", 1.2, false}, {"-.5e+1", -5, false},
  };
  for (const Case& c : cases) EXPECT_DOUBLE_EQ(LeadingNumber(c.text, c.comma), c.v) << c.text;
  EXPECT_TRUE(std::isinf(LeadingNumber("1e999")));
  EXPECT_EQ(LeadingNumber("1e-999"), 0.0);
  // Beyond the double range without an exponent, or with one of the other sign.
  EXPECT_EQ(LeadingNumber("0." + std::string(400, '0') + "1"), 0.0);
  EXPECT_EQ(LeadingNumber("-0." + std::string(400, '0') + "1"), 0.0);
  EXPECT_TRUE(std::isinf(LeadingNumber("1" + std::string(400, '0') + "e-50")));
  EXPECT_EQ(LeadingNumber("0." + std::string(100, '0') + "1e-300"), 0.0);
}

TEST(RoundHalfEven, Halves) {
  EXPECT_EQ(RoundHalfEven(12.5), 12);
  EXPECT_EQ(RoundHalfEven(13.5), 14);
  EXPECT_EQ(RoundHalfEven(-2.5), -2);
  EXPECT_EQ(RoundHalfEven(2.6), 3);
}

TEST(NumberText, DecimalCommaLocaleChangesNothing) {
  const char* old = std::setlocale(LC_ALL, nullptr);
  std::string saved = old ? old : "C";
  if (!std::setlocale(LC_ALL, "de_DE.UTF-8")) FAIL() << "de_DE.UTF-8 missing (scripts/setup generates it)";
  ASSERT_STREQ(std::localeconv()->decimal_point, ",");  // the C library now writes "1,5"
  EXPECT_EQ(FormatSingle(1.5f), "1.5");
  EXPECT_EQ(FormatDouble(-2.25e-7), "-2.25E-07");
  EXPECT_DOUBLE_EQ(LeadingNumber("1.5"), 1.5);
  std::setlocale(LC_ALL, saved.c_str());
}
