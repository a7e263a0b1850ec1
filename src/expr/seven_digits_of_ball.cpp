// The seven significant digits a ball fixes: told from bounds in doubles where they can part
// its ends from every half of the seventh digit, and in ball arithmetic where they cannot.
#include "expr/seven_digits_of_ball.h"

#include <flint/fmpz.h>

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "common/number_text.h"

namespace curvanta {

namespace {

// |b| (its ends of one sign) times 10^(6 - exponent), each end rounded to a whole number
// (halves up): the lower end's, and whether the upper end's is the same and the lower end is
// not a half itself (then every number of the ball rounds alike).
struct Scaled {
  int64_t lower = 0;
  bool alike = false;
};

Scaled ScaledDigits(const Ball& b, int exponent) {
  const slong prec = std::max<slong>(2 * arb_bits(b.get()), 128) + 64;
  arb_t s;
  arb_init(s);
  arb_abs(s, b.get());
  fmpz_t power;
  fmpz_init_set_ui(power, 10);
  fmpz_pow_ui(power, power, ulong(std::abs(6 - exponent)));
  if (exponent < 6) {
    arb_mul_fmpz(s, s, power, prec);
  } else if (exponent > 6) {
    arb_div_fmpz(s, s, power, prec);
  }
  arf_t lo, hi, half;
  arf_init(lo);
  arf_init(hi);
  arf_init(half);
  arf_set_d(half, 0.5);
  arb_get_lbound_arf(lo, s, prec);
  arb_get_ubound_arf(hi, s, prec);
  arf_add(lo, lo, half, ARF_PREC_EXACT, ARF_RND_DOWN);
  arf_add(hi, hi, half, ARF_PREC_EXACT, ARF_RND_DOWN);
  Scaled out;
  const bool lowerIsHalf = arf_is_int(lo);
  arf_floor(lo, lo);
  arf_floor(hi, hi);
  out.alike = !lowerIsHalf && arf_equal(lo, hi);
  // Whole numbers beyond 10^8 are only compared with the bounds of seven digits.
  fmpz_t d;
  fmpz_init(d);
  arf_get_fmpz(d, lo, ARF_RND_DOWN);
  out.lower = fmpz_cmp_ui(d, 100000000) >= 0 ? 100000000 : int64_t(fmpz_get_si(d));
  fmpz_clear(d);
  arf_clear(lo);
  arf_clear(hi);
  arf_clear(half);
  fmpz_clear(power);
  arb_clear(s);
  return out;
}

}  // namespace

std::optional<std::string> SevenDigitsOfBall(const Ball& b) {
  if (b.IsExactZero()) return "0";
  double lo = 0, mid = 0, hi = 0;
  if (b.LooseBounds(lo, mid, hi)) {
    if (std::optional<std::string> text = SevenDigitsTextWithin(lo, hi)) return text;
  }
  lo = b.Lower();
  hi = b.Upper();
  if (std::optional<std::string> text = SevenDigitsTextWithin(lo, hi)) return text;
  // Bounds in doubles cannot tell a ball within a unit in their last place of a half of the
  // seventh digit from one holding it: ends of one sign closer than a unit of the seventh
  // digit are looked at in balls.
  if (!std::isfinite(lo) || !std::isfinite(hi) || (lo <= 0 && hi >= 0)) return std::nullopt;
  const double small = std::min(std::fabs(lo), std::fabs(hi)), large = std::max(std::fabs(lo), std::fabs(hi));
  if (!(large - small <= 2e-6 * large) || !(small >= 0x1p-1000)) return std::nullopt;
  // The decimal exponent of the smaller end, or one off it: the lower end's digits then fall
  // below 1,000,000 or reach 10,000,000 (it rounds to the next power of ten) and the exponent
  // is moved.
  int exponent = int(std::floor(std::log10(small)));
  for (int attempt = 0; attempt < 3; ++attempt) {
    const Scaled scaled = ScaledDigits(b, exponent);
    if (scaled.lower < 1000000) {
      --exponent;
    } else if (scaled.lower >= 10000000) {
      ++exponent;
    } else {
      if (!scaled.alike) return std::nullopt;
      return SevenDigitsText(hi < 0, uint32_t(scaled.lower), exponent);
    }
  }
  return std::nullopt;
}

}  // namespace curvanta
