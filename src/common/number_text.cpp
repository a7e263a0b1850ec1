// Locale-free number formatting and reading on std::to_chars / std::from_chars.
#include "common/number_text.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <optional>

namespace curvanta {

namespace {

struct Decomposed {
  bool negative = false;
  std::string digits;  // significant digits, no trailing zeros, at least one digit
  int exponent = 0;    // decimal exponent of the first digit
};

// Rounds |value| to `digits` significant digits and splits it into digits and exponent, from
// the exact decimal expansion of the double.
Decomposed DecomposeExactly(double value, int digits) {
  Decomposed d;
  char buf[64];
  // d.ddde±x (d alone where one digit is asked).
  const auto res = std::to_chars(buf, buf + sizeof buf, std::fabs(value), std::chars_format::scientific,
                                 digits - 1);
  const char* e = std::find(static_cast<const char*>(buf), static_cast<const char*>(res.ptr), 'e');
  d.negative = std::signbit(value);
  d.digits.assign(buf, 1);
  if (e - buf > 2) d.digits.append(buf + 2, size_t(e - (buf + 2)));
  const char* exponent = e + 1;
  if (exponent < res.ptr && *exponent == '+') ++exponent;
  std::from_chars(exponent, res.ptr, d.exponent);
  while (d.digits.size() > 1 && d.digits.back() == '0') d.digits.pop_back();
  if (d.digits == "0") d.negative = false;
  return d;
}

// Seven digits in double arithmetic, where that is exact: |value| times or over a power of ten
// a double holds exactly (10^0 .. 10^22) is rounded once, into the 1,000,000 .. 9,999,999.x
// the exact product lands in. A half D + 1/2 there is a double and rounding is monotone, so
// the rounded product lies on the same side of every half as the exact one, or on the half
// itself: rounding it to a whole number is exact but there. False there, and for numbers
// beyond the powers' reach (about 1e-16 to 1e28), zero and non-finite ones.
bool DecomposeSevenQuickly(double value, Decomposed& d) {
  static constexpr double kPowers[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                       1e8,  1e9,  1e10, 1e11, 1e12, 1e13, 1e14, 1e15,
                                       1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
  const double a = std::fabs(value);
  if (!(a >= 1e-16 && a < 1e28)) return false;
  // The decimal exponent from the binary one: log10(2) e2 <= log10(a) < log10(2) (e2 + 1),
  // so this is the exponent or one below it.
  int exponent = int(std::floor(std::ilogb(a) * 0.30102999566398120));
  double scaled = 0;
  for (int attempt = 0; attempt < 3; ++attempt) {
    const int k = 6 - exponent;  // scaled = a * 10^k
    if (k > 22 || k < -22) return false;
    scaled = k >= 0 ? a * kPowers[k] : a / kPowers[-k];
    // Rounding is monotone, so scaled lies in [1e6, 1e7) exactly where the exact product does.
    if (scaled < 1e6) {
      --exponent;
    } else if (scaled >= 1e7) {
      ++exponent;
    } else {
      break;
    }
  }
  if (!(scaled >= 1e6 && scaled < 1e7)) return false;
  const double whole = std::floor(scaled);
  const double fraction = scaled - whole;  // exact
  if (fraction == 0.5) return false;
  auto digits = static_cast<uint32_t>(whole) + (fraction > 0.5 ? 1u : 0u);
  if (digits == 10000000u) {
    digits = 1000000u;
    ++exponent;
  }
  while (digits % 10 == 0) digits /= 10;
  char buf[8];
  const auto res = std::to_chars(buf, buf + sizeof buf, digits);
  d.negative = std::signbit(value);
  d.digits.assign(buf, res.ptr);
  d.exponent = exponent;
  return true;
}

Decomposed Decompose(double value, int digits) {
  Decomposed d;
  if (digits == 7 && DecomposeSevenQuickly(value, d)) return d;
  return DecomposeExactly(value, digits);
}

std::string Plain(const Decomposed& d) {
  std::string out;
  if (d.negative) out.push_back('-');
  const int n = int(d.digits.size());
  if (d.exponent < 0) {
    out += "0.";
    out.append(size_t(-d.exponent - 1), '0');
    out += d.digits;
  } else if (d.exponent + 1 >= n) {
    out += d.digits;
    out.append(size_t(d.exponent + 1 - n), '0');
  } else {
    out.append(d.digits, 0, size_t(d.exponent + 1));
    out.push_back('.');
    out.append(d.digits, size_t(d.exponent + 1), std::string::npos);
  }
  return out;
}

// The general text of a decomposed number: plain, or with an exponent where that is below -4
// or at least `exponentFrom`.
std::string GeneralOf(const Decomposed& d, int exponentFrom) {
  if (d.digits == "0") return "0";
  if (d.exponent < -4 || d.exponent >= exponentFrom) {
    std::string out;
    if (d.negative) out.push_back('-');
    out.push_back(d.digits[0]);
    if (d.digits.size() > 1) {
      out.push_back('.');
      out.append(d.digits, 1, std::string::npos);
    }
    out.push_back('E');
    out.push_back(d.exponent < 0 ? '-' : '+');
    int ae = std::abs(d.exponent);
    if (ae < 10) out.push_back('0');
    out += std::to_string(ae);  // digits only: std::to_string of an int is locale-free
    return out;
  }
  return Plain(d);
}

std::string General(double value, int digits) {
  if (std::isnan(value)) return "NaN";
  if (std::isinf(value)) return value < 0 ? "-Infinity" : "Infinity";
  if (value == 0) return "0";
  return GeneralOf(Decompose(value, digits), digits);
}

}  // namespace

std::string FormatSingle(float value) { return General(double(value), 7); }

std::string FormatSevenDigits(double value) { return General(value, 7); }

namespace {

// The seven digits both ends round to, where they round alike (rounding is monotone: so does
// every number between them).
std::optional<Decomposed> SevenDigitsOf(double lo, double hi) {
  if (!std::isfinite(lo) || !std::isfinite(hi)) return std::nullopt;
  // Numbers that round alike lie within a unit of their seventh digit, at most a millionth
  // of the larger: ends further apart are not written out.
  if (std::fabs(hi - lo) > 2e-6 * std::max(std::fabs(lo), std::fabs(hi))) return std::nullopt;
  Decomposed a = Decompose(lo, 7);
  const Decomposed b = Decompose(hi, 7);
  if (a.negative != b.negative || a.digits != b.digits || a.exponent != b.exponent) return std::nullopt;
  return a;
}

}  // namespace

bool SevenDigitsFixed(double lo, double hi) { return SevenDigitsOf(lo, hi).has_value(); }

std::optional<std::string> SevenDigitsTextWithin(double lo, double hi) {
  if (const std::optional<Decomposed> d = SevenDigitsOf(lo, hi)) return GeneralOf(*d, 7);
  return std::nullopt;
}

std::string SevenDigitsText(bool negative, uint32_t digits, int exponent) {
  while (digits % 10 == 0 && digits > 0) digits /= 10;
  Decomposed d;
  d.negative = negative;
  d.digits = std::to_string(digits);
  d.exponent = exponent;
  return GeneralOf(d, 7);
}

std::string FormatSevenDigitsWithin(double value, double lo, double hi) {
  if (std::optional<std::string> text = SevenDigitsTextWithin(lo, hi)) return std::move(*text);
  if (lo <= 0 && hi >= 0) return "0";
  return General(value, 7);
}

std::string FormatDouble(double value) { return General(value, 15); }

std::string FormatPlainDecimal(double value, int digits) {
  if (!std::isfinite(value)) return General(value, digits);
  if (value == 0) return "0";
  Decomposed d = Decompose(value, digits);
  if (d.digits == "0") return "0";
  return Plain(d);
}

std::string FormatFieldSingle(float value) { return FormatPlainDecimal(double(value), 7); }

size_t LeadingNumberLength(std::string_view text, bool commaToo) {
  size_t i = 0;
  while (i < text.size() && (text[i] == ' ' || text[i] == '\t')) ++i;
  const size_t start = i;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
  size_t mantissaDigits = 0;
  while (i < text.size() && IsAsciiDigit(text[i])) ++i, ++mantissaDigits;
  if (i < text.size() && (text[i] == '.' || (commaToo && text[i] == ','))) {
    size_t j = i + 1;
    size_t frac = 0;
    while (j < text.size() && IsAsciiDigit(text[j])) ++j, ++frac;
    if (mantissaDigits + frac > 0) {
      i = j;
      mantissaDigits += frac;
    }
  }
  if (mantissaDigits == 0) return 0;
  if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
    size_t j = i + 1;
    if (j < text.size() && (text[j] == '+' || text[j] == '-')) ++j;
    size_t expDigits = 0;
    while (j < text.size() && IsAsciiDigit(text[j])) ++j, ++expDigits;
    if (expDigits > 0) i = j;
  }
  return i - start == 0 ? 0 : i;
}

namespace {

// The decimal exponent of the first significant digit of an unsigned number text ("12.5"
// 1, "0.05" -2, "3e-400" -400), saturated; 0 for a text without a non-zero digit.
int64_t DecimalMagnitude(const std::string& num) {
  constexpr int64_t kLimit = int64_t(1) << 40;
  const size_t e = num.find_first_of("eE");
  const std::string_view mantissa = std::string_view(num).substr(0, e);
  int64_t magnitude = 0;
  bool found = false;
  int64_t place = 0;  // decimal exponent of the current digit
  const size_t point = mantissa.find('.');
  const size_t intDigits = point == std::string_view::npos ? mantissa.size() : point;
  place = int64_t(intDigits) - 1;
  for (char c : mantissa) {
    if (c == '.') continue;
    if (c != '0') {
      magnitude = place;
      found = true;
      break;
    }
    --place;
  }
  if (!found) return 0;
  if (e != std::string::npos) {
    size_t j = e + 1;
    bool negative = false;
    if (j < num.size() && (num[j] == '+' || num[j] == '-')) negative = num[j++] == '-';
    int64_t exponent = 0;
    for (; j < num.size() && exponent < kLimit; ++j) exponent = exponent * 10 + (num[j] - '0');
    magnitude += negative ? -exponent : exponent;
  }
  return magnitude;
}

}  // namespace

double LeadingNumber(std::string_view text, bool commaToo) {
  size_t end = LeadingNumberLength(text, commaToo);
  if (end == 0) return 0.0;
  size_t i = 0;
  while (text[i] == ' ' || text[i] == '\t') ++i;
  std::string num(text.substr(i, end - i));
  bool negative = false;
  if (num[0] == '+' || num[0] == '-') {
    negative = num[0] == '-';
    num.erase(0, 1);
  }
  for (char& c : num)
    if (c == ',') c = '.';
  double v = 0.0;
  auto res = std::from_chars(num.data(), num.data() + num.size(), v);
  if (res.ec == std::errc::result_out_of_range) {
    // Either an overflow or an underflow: tell them apart by the decimal magnitude, the
    // place of the first significant digit plus the exponent ("0.000…1" is tiny too).
    v = DecimalMagnitude(num) < 0 ? 0.0 : std::numeric_limits<double>::infinity();
  }
  return negative ? -v : v;
}

double RoundHalfEven(double value) { return std::nearbyint(value); }

double LeadingCount(std::string_view text) { return RoundHalfEven(LeadingNumber(text)); }

std::string AsciiUpper(std::string_view text) {
  std::string out(text);
  for (char& c : out) c = AsciiUpper(c);
  return out;
}

std::string AsciiLower(std::string_view text) {
  std::string out(text);
  for (char& c : out) c = AsciiLower(c);
  return out;
}

}  // namespace curvanta
