// Series arithmetic on one side of a position: sums, products, quotients (whose leading terms
// that cancel exactly are divided out), powers with fractional exponents, and the language's
// functions composed with a series through the ball library's power series, or by their
// behaviour where the operand tends to 0, to a domain's edge or off to infinity.
#include "expr/one_sided_series.h"

#include <arb_poly.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <numeric>
#include <string>

#include "expr/postfix_ops.h"

namespace curvanta {

using namespace postfix;

namespace {

using Series = OneSidedSeries;
using Kind = OneSidedSeries::Kind;
// Marks a series known to every order, with no unknown rest; RelativeLength and AbsoluteLength
// carry it through instead of counting terms.
constexpr int64_t kEndless = OneSidedSeries::kEndless;

// The largest denominator of the fractional powers, and the most coefficients a series
// holds: beyond them the expansion is not had.
constexpr int64_t kMaxDenominator = 720;
constexpr int64_t kMaxCoefficients = 4096;

// State shared by one expansion. Terms bounds the kept length through Cap, prec is the working
// precision of every ball step, and ok turns false at the first step that cannot be had. Apply and
// Power then return at once, and each public entry returns nullopt.
struct Context {
  int terms;
  slong prec;
  bool ok = true;
};

// An owning handle on an arb_poly_t.
struct Poly {
  arb_poly_t p;
  Poly() { arb_poly_init(p); }
  ~Poly() { arb_poly_clear(p); }
  // Copying is deleted because two handles would clear the same arb_poly_t.
  Poly(const Poly&) = delete;
  Poly& operator=(const Poly&) = delete;
};

// Accepts only ±INT64_MAX and what lies between, so a narrowed numerator can always be negated, as
// Negated does, without leaving int64_t.
std::optional<int64_t> Narrow(__int128 v) {
  if (v > INT64_MAX || v < -INT64_MAX) return std::nullopt;
  return int64_t(v);
}

// Moves the sign into the numerator and divides both parts by their gcd, found by Euclid's loop on
// absolute values. Reduced(6, -4) becomes -6/4, then -3/2. A zero numerator ends with gcd = den,
// so 0/5 becomes 0/1. A zero denominator, or a part that still does not fit in int64_t, gives
// nothing.
std::optional<Fraction> Reduced(__int128 num, __int128 den) {
  if (den == 0) return std::nullopt;
  if (den < 0) num = -num, den = -den;
  __int128 a = num < 0 ? -num : num, b = den;
  while (b != 0) {
    const __int128 r = a % b;
    a = b;
    b = r;
  }
  if (a > 1) num /= a, den /= a;
  const auto n = Narrow(num), d = Narrow(den);
  if (!n || !d) return std::nullopt;
  return Fraction{*n, *d};
}

// Computes a/b ± c/d as (a·d ± c·b)/(b·d). Each product of two int64_t values fits in __int128,
// and so does their sum. An unknown operand leaves the exact value unknown.
std::optional<Fraction> FractionSum(const std::optional<Fraction>& a, const std::optional<Fraction>& b,
                                    int sign) {
  if (!a || !b) return std::nullopt;
  return Reduced(__int128(a->num) * b->den + sign * __int128(b->num) * a->den,
                 __int128(a->den) * b->den);
}
std::optional<Fraction> FractionProduct(const std::optional<Fraction>& a,
                                        const std::optional<Fraction>& b) {
  if (!a || !b) return std::nullopt;
  return Reduced(__int128(a->num) * b->num, __int128(a->den) * b->den);
}
// A zero divisor gives nothing. A negative divisor numerator lands in the denominator, and Reduced
// moves its sign back up.
std::optional<Fraction> FractionQuotient(const std::optional<Fraction>& a,
                                         const std::optional<Fraction>& b) {
  if (!a || !b || b->num == 0) return std::nullopt;
  return Reduced(__int128(a->num) * b->den, __int128(a->den) * b->num);
}

// The count of terms known past the leading exponent. For example, v = 2 and order = 5 give 3.
int64_t RelativeLength(const Series& s) { return s.order == kEndless ? kEndless : s.order - s.v; }
// The most terms (in powers of t) a result of this series keeps beyond its leading one.
int64_t Cap(const Context& c, int64_t q) { return int64_t(c.terms) * q + 1; }

// Whether the expansion under way is at the last precision: a coefficient that still holds 0
// there is taken to be 0, as a printed number is.
thread_local bool tAtLastPrecision = false;

// An exact zero always counts. At the last precision, a ball that merely contains 0 counts too, so
// rounding noise at that precision ends a series instead of posing as a leading term.
bool IsZero(const Ball& b) { return b.IsExactZero() || (tAtLastPrecision && b.HoldsZero()); }

// Leading coefficients that are 0 are divided out; an exact 0 is flat.
void Normalize(Series& s) {
  // Only power series are normalized; flat and runaway series carry no coefficients that matter.
  // For example, coefficients [0, 0, 3] at v = 1 become [3] at v = 3.
  if (s.kind != Kind::Powers) return;
  size_t zeros = 0;
  while (zeros < s.coeffs.size() && IsZero(s.coeffs[zeros])) ++zeros;
  if (zeros > 0) {
    s.coeffs.erase(s.coeffs.begin(), s.coeffs.begin() + ptrdiff_t(zeros));
    s.v += int64_t(zeros);
  }
  while (!s.coeffs.empty() && IsZero(s.coeffs.back())) s.coeffs.pop_back();
  // With every coefficient gone, an exact series is 0 and becomes flat. A truncated one keeps only
  // its O(t^order) rest, marked by v = order with no leading term.
  if (s.coeffs.empty()) {
    if (s.order == kEndless) {
      s.kind = Kind::Flat;  // exactly 0
      s.v = 0;
    } else {
      s.v = s.order;
    }
  }
}

// Sets tAtLastPrecision for one entry into the series arithmetic.
struct LastPrecision {
  // The value on entry is kept and restored on exit, so nested entries leave the outer setting as
  // they found it.
  bool outer = tAtLastPrecision;
  explicit LastPrecision(slong prec) { tAtLastPrecision = prec >= kLastPrecision; }
  ~LastPrecision() { tAtLastPrecision = outer; }
};

// A quantity that vanishes faster than every power of t, with the side it approaches from. A sign
// of 0 leaves the side unknown, as Sum gives for two flats of opposite sides. It carries no exact
// fraction.
Series Flat(int sign = 0) {
  Series s;
  s.kind = Kind::Flat;
  s.flatSign = sign;
  s.exact.reset();
  return s;
}

// A quantity that grows past every power of 1/t, toward the given sign.
Series RunsOff(int sign) {
  Series s;
  s.kind = Kind::RunsOff;
  s.runsOffSign = sign;
  return s;
}

// One coefficient at t^0. Normalize turns an exact zero, or a zero ball at the last precision,
// into a series without coefficients.
Series Constant(const Ball& b) {
  Series s;
  s.coeffs.push_back(b);
  Normalize(s);
  return s;
}

Series ConstantInt(slong n) {
  Ball b;
  arb_set_si(b.get(), n);
  return Constant(b);
}

// A flat series counts as constant. So does an exact single coefficient at t^0 with no unknown
// rest.
bool IsConstant(const Series& s) {
  return s.kind == Kind::Flat ||
         (s.kind == Kind::Powers && s.order == kEndless && s.v == 0 && s.coeffs.size() == 1);
}

// The series in t' with t = t'^m.
void Spread(Series& s, int64_t m) {
  // Exponents are indices in units of 1/q. Spreading by m multiplies q, v and order by m and puts
  // m - 1 zero slots between coefficients. For example, q = 1, v = 1, [a, b] with m = 3 gives q =
  // 3, v = 3, [a, 0, 0, b].
  if (m == 1 || s.kind != Kind::Powers) return;
  s.q *= m;
  s.v *= m;
  if (s.order != kEndless) s.order *= m;
  if (s.coeffs.size() > 1) {
    std::vector<Ball> spread(size_t(int64_t(s.coeffs.size() - 1) * m + 1));
    for (size_t k = 0; k < s.coeffs.size(); ++k) spread[size_t(int64_t(k) * m)] = std::move(s.coeffs[k]);
    s.coeffs = std::move(spread);
  }
}

// Brings two power series onto the least common denominator; q = 2 and q = 3 both become 6. It
// fails past kMaxDenominator. Other kinds need no alignment.
bool Align(Series& a, Series& b) {
  if (a.kind != Kind::Powers || b.kind != Kind::Powers || a.q == b.q) return true;
  const int64_t q = std::lcm(a.q, b.q);
  if (q > kMaxDenominator) return false;
  Spread(a, q / a.q);
  Spread(b, q / b.q);
  return true;
}

// The coefficients of t^from .. t^(from + len - 1) of s into a polynomial.
void Materialize(const Series& s, int64_t from, int64_t len, arb_poly_t out) {
  arb_poly_zero(out);
  if (len <= 0) return;
  arb_poly_fit_length(out, len);
  for (int64_t k = 0; k < len; ++k) arb_zero(out->coeffs + k);
  // A coefficient k of s sits at exponent s.v + k. Those outside [from, from + len) are dropped,
  // and slots below s.v stay 0; with s.v = 2 and from = 0, coefficient 0 lands at index 2.
  for (int64_t k = 0; k < int64_t(s.coeffs.size()); ++k) {
    const int64_t at = s.v + k - from;
    if (at >= 0 && at < len) arb_set(out->coeffs + at, s.coeffs[size_t(k)].get());
  }
  _arb_poly_set_length(out, len);
  // Trailing zeros are stripped, so the polynomial's length may be less than len.
  _arb_poly_normalise(out);
}

// The series t^v · poly (poly's coefficients 0 .. len - 1) known to t^order.
Series FromPoly(const arb_poly_t poly, int64_t v, int64_t len, int64_t order, int64_t q) {
  Series s;
  s.q = q;
  s.v = v;
  s.order = order;
  // Arb may hold fewer coefficients than len once trailing zeros are stripped, so only those are
  // copied. Normalize then moves leading zeros into v.
  const int64_t have = std::min<int64_t>(len, arb_poly_length(poly));
  s.coeffs.resize(size_t(std::max<int64_t>(have, 0)));
  for (int64_t k = 0; k < have; ++k) arb_set(s.coeffs[size_t(k)].get(), poly->coeffs + k);
  Normalize(s);
  return s;
}

// Reports whether the leading sign is known and nonzero. A runaway series always reports its sign.
// A power series without a known leading term, or whose leading ball has Sign 0, reports false.
bool LeadingSign(const Series& s, int& sign) {
  if (s.kind == Kind::RunsOff) {
    sign = s.runsOffSign;
    return true;
  }
  if (s.kind == Kind::Flat) {
    sign = s.flatSign;
    return sign != 0;
  }
  if (!s.HasLeading()) return false;
  sign = s.Leading().Sign();
  return sign != 0;
}

// Flips every sign the series carries, including the exact numerator, which Narrow keeps
// negatable.
Series Negated(Series s) {
  if (s.kind == Kind::RunsOff) s.runsOffSign = -s.runsOffSign;
  s.flatSign = -s.flatSign;
  for (Ball& c : s.coeffs) arb_neg(c.get(), c.get());
  if (s.exact) s.exact->num = -s.exact->num;
  return s;
}

Series Sum(Series a, Series b, int sign, Context& c) {
  // The exact value is taken before b is negated, because FractionSum applies the sign itself.
  const std::optional<Fraction> exact = FractionSum(a.exact, b.exact, sign);
  if (sign < 0) b = Negated(std::move(b));
  // A flat term lies below every power, so it vanishes against a power series. Two flats keep a
  // common side, and otherwise the side is unknown.
  if (a.kind == Kind::Flat && b.kind == Kind::Flat) return Flat(a.flatSign == b.flatSign ? a.flatSign : 0);
  if (a.kind == Kind::Flat) return b;
  if (b.kind == Kind::Flat) return a;
  // Two runaways of opposite sign give ∞ - ∞, which cannot be had.
  if (a.kind == Kind::RunsOff || b.kind == Kind::RunsOff) {
    if (a.kind == Kind::RunsOff && b.kind == Kind::RunsOff) {
      if (a.runsOffSign == b.runsOffSign) return a;
      c.ok = false;
      return a;
    }
    return a.kind == Kind::RunsOff ? a : b;
  }
  if (!Align(a, b)) {
    c.ok = false;
    return a;
  }
  // The sum starts at the lower leading exponent and is known to the lower order. For example, a =
  // c0 + c1·t + c2·t^2 + O(t^3) plus exact b = d1·t gives v = 0, order 3 and [c0, c1 + d1, c2].
  // When both are exact, the length spans both sets of coefficients.
  const int64_t v = std::min(a.v, b.v);
  int64_t order = std::min(a.order, b.order);
  int64_t len = order == kEndless ? std::max(a.v + int64_t(a.coeffs.size()), b.v + int64_t(b.coeffs.size())) - v
                                  : order - v;
  // Past the cap the tail is cut, and the result becomes known only to v + cap.
  const int64_t cap = Cap(c, a.q);
  if (len > cap) {
    len = cap;
    order = v + len;
  }
  if (len > kMaxCoefficients) {
    c.ok = false;
    return a;
  }
  Series s;
  s.q = a.q;
  s.v = v;
  s.order = order;
  s.coeffs.resize(size_t(std::max<int64_t>(len, 0)));
  for (int64_t k = 0; k < len; ++k) {
    const int64_t ia = v + k - a.v, ib = v + k - b.v;
    arb_ptr out = s.coeffs[size_t(k)].get();
    const bool hasA = ia >= 0 && ia < int64_t(a.coeffs.size());
    const bool hasB = ib >= 0 && ib < int64_t(b.coeffs.size());
    if (hasA && hasB) {
      arb_add(out, a.coeffs[size_t(ia)].get(), b.coeffs[size_t(ib)].get(), c.prec);
    } else if (hasA) {
      arb_set(out, a.coeffs[size_t(ia)].get());
    } else if (hasB) {
      arb_set(out, b.coeffs[size_t(ib)].get());
    }
  }
  Normalize(s);
  s.exact = exact;
  return s;
}

Series Product(Series a, Series b, Context& c) {
  const std::optional<Fraction> exact = FractionProduct(a.exact, b.exact);
  int sa = 0, sb = 0;
  // Runaway times flat is 0·∞. Runaway times a series of unknown sign leaves the sign
  // undetermined, so both fail.
  if (a.kind == Kind::RunsOff || b.kind == Kind::RunsOff) {
    if (a.kind == Kind::Flat || b.kind == Kind::Flat || !LeadingSign(a, sa) || !LeadingSign(b, sb)) {
      c.ok = false;
      return a;
    }
    return RunsOff(sa * sb);
  }
  // A flat factor drags any power series below every power. The sign is the product of the signs,
  // and is 0 where either is unknown.
  if (a.kind == Kind::Flat || b.kind == Kind::Flat) {
    LeadingSign(a, sa);
    LeadingSign(b, sb);
    return Flat(sa * sb);
  }
  if (!Align(a, b)) {
    c.ok = false;
    return a;
  }
  Series s;
  s.q = a.q;
  // A factor with no known term gives only a rest: O(t^order) times the other factor's leading
  // power. For example, O(t^3) times a series with v = 1 is O(t^4).
  if (a.coeffs.empty() || b.coeffs.empty()) {
    const int64_t oa = a.coeffs.empty() ? a.order + b.v : kEndless;
    const int64_t ob = b.coeffs.empty() ? b.order + a.v : kEndless;
    s.order = std::min(oa, ob);
    s.v = s.order;
    return s;
  }
  // Leading exponents add, and the known relative terms are the fewer of the two factors'. For
  // example, 3 known terms times an exact series keep 3. Two exact factors need size(a) + size(b)
  // - 1 terms.
  const int64_t v = a.v + b.v;
  int64_t len = std::min(RelativeLength(a), RelativeLength(b));
  int64_t order = len == kEndless ? kEndless : v + len;
  if (len == kEndless) len = int64_t(a.coeffs.size() + b.coeffs.size()) - 1;
  const int64_t cap = Cap(c, a.q);
  if (len > cap) {
    len = cap;
    order = v + len;
  }
  if (len > kMaxCoefficients) {
    c.ok = false;
    return a;
  }
  Poly pa, pb, pr;
  Materialize(a, a.v, std::min<int64_t>(len, int64_t(a.coeffs.size())), pa.p);
  Materialize(b, b.v, std::min<int64_t>(len, int64_t(b.coeffs.size())), pb.p);
  // The product is truncated to len terms, which is all that is known.
  arb_poly_mullow(pr.p, pa.p, pb.p, len, c.prec);
  s = FromPoly(pr.p, v, len, order, a.q);
  s.exact = exact;
  return s;
}

Series Quotient(Series a, Series b, Context& c) {
  const std::optional<Fraction> exact = FractionQuotient(a.exact, b.exact);
  int sa = 0, sb = 0;
  // A divisor that vanishes faster than every power gives no series. A runaway divisor makes any
  // power series or flat numerator flat, with the product of the signs.
  if (b.kind == Kind::Flat) {
    c.ok = false;
    return a;
  }
  if (b.kind == Kind::RunsOff) {
    if (a.kind == Kind::RunsOff) {
      c.ok = false;
      return a;
    }
    LeadingSign(a, sa);
    return Flat(sa * b.runsOffSign);
  }
  // The divisor's leading sign must be known and nonzero, so that its leading coefficient can be
  // divided by.
  if (!LeadingSign(b, sb)) {
    c.ok = false;
    return a;
  }
  if (a.kind == Kind::Flat) return Flat(a.flatSign * sb);
  if (a.kind == Kind::RunsOff) return RunsOff(a.runsOffSign * sb);
  if (!Align(a, b)) {
    c.ok = false;
    return a;
  }
  Series s;
  s.q = a.q;
  // A numerator with no known term leaves O(t^(order - b.v)).
  if (a.coeffs.empty()) {
    s.order = a.order == kEndless ? kEndless : a.order - b.v;
    s.v = s.order;
    return s;
  }
  (void)sa;
  // Both series are normalized, so the divisor's leading power is divided out here. For example,
  // (t^2 + t^3)/(t + t^2) starts at t^1 rather than dividing by a polynomial that vanishes at 0.
  const int64_t v = a.v - b.v;
  int64_t len = std::min({RelativeLength(a), RelativeLength(b), Cap(c, a.q)});
  if (len > kMaxCoefficients) {
    c.ok = false;
    return a;
  }
  // A constant divided by a constant stays one.
  const bool constant = IsConstant(a) && IsConstant(b);
  if (constant) len = 1;
  Poly pa, pb, pr;
  Materialize(a, a.v, std::min<int64_t>(len, int64_t(a.coeffs.size())), pa.p);
  Materialize(b, b.v, std::min<int64_t>(len, int64_t(b.coeffs.size())), pb.p);
  arb_poly_div_series(pr.p, pa.p, pb.p, len, c.prec);
  // A quotient of constants stays exact. Any other quotient is known to len relative terms.
  s = FromPoly(pr.p, v, len, constant ? kEndless : v + len, a.q);
  s.exact = exact;
  return s;
}

// The series of t^0 .. t^(len - 1) of an operand with v >= 0, and its length.
int64_t AbsoluteLength(const Series& u, const Context& c) {
  // The length counts from t^0, not from v, so an operand with v = 2, q = 1 and 5 terms gets 2 + 6
  // = 8 coefficients.
  const int64_t cap = u.v + Cap(c, u.q);
  return u.order == kEndless ? cap : std::min(u.order, cap);
}

using SeriesFunction = void (*)(arb_poly_t out, const arb_poly_t in, slong n, slong prec);

// f(u) for f analytic at u's value, given by its power series composed with u's.
Series Composed(const Series& u, SeriesFunction f, Context& c) {
  // Composition reads the operand from t^0, so the caller ensures v >= 0. A non-finite
  // coefficient, such as log at a ball containing 0, fails the expansion.
  const int64_t len = AbsoluteLength(u, c);
  if (len > kMaxCoefficients) {
    c.ok = false;
    return u;
  }
  Poly in, out;
  Materialize(u, 0, len, in.p);
  f(out.p, in.p, len, c.prec);
  for (slong k = 0; k < arb_poly_length(out.p); ++k)
    if (!arb_is_finite(out.p->coeffs + k)) {
      c.ok = false;
      return u;
    }
  // Even an exact operand yields only len known coefficients of the result, so the order becomes
  // len.
  return FromPoly(out.p, 0, len, u.order == kEndless ? len : u.order, u.q);
}

// These wrappers give each Arb series function the SeriesFunction signature that Composed takes.
void SinSeries(arb_poly_t out, const arb_poly_t in, slong n, slong prec) { arb_poly_sin_series(out, in, n, prec); }
void CosSeries(arb_poly_t out, const arb_poly_t in, slong n, slong prec) { arb_poly_cos_series(out, in, n, prec); }
void ExpSeries(arb_poly_t out, const arb_poly_t in, slong n, slong prec) { arb_poly_exp_series(out, in, n, prec); }
void LogSeries(arb_poly_t out, const arb_poly_t in, slong n, slong prec) { arb_poly_log_series(out, in, n, prec); }
void AtanSeries(arb_poly_t out, const arb_poly_t in, slong n, slong prec) { arb_poly_atan_series(out, in, n, prec); }
void AsinSeries(arb_poly_t out, const arb_poly_t in, slong n, slong prec) { arb_poly_asin_series(out, in, n, prec); }
void AcosSeries(arb_poly_t out, const arb_poly_t in, slong n, slong prec) { arb_poly_acos_series(out, in, n, prec); }
// Arb computes sinh and cosh together, and the unwanted one is thrown away with its handle.
void SinhSeries(arb_poly_t out, const arb_poly_t in, slong n, slong prec) {
  Poly other;
  arb_poly_sinh_cosh_series(out, other.p, in, n, prec);
}
void CoshSeries(arb_poly_t out, const arb_poly_t in, slong n, slong prec) {
  Poly other;
  arb_poly_sinh_cosh_series(other.p, out, in, n, prec);
}

Series HalfPi(slong prec) {
  Ball b;
  arb_const_pi(b.get(), prec);
  // Halves pi by scaling it by 2^-1.
  arb_mul_2exp_si(b.get(), b.get(), -1);
  return Constant(b);
}

Series Power(Series u, const Series& w, Context& c);
Series Apply(Function f, const Series& u, Context& c);

Series Reciprocal(const Series& u, Context& c) { return Quotient(ConstantInt(1), u, c); }

// f at 0 for an operand that is 0 to every order, where f is analytic there: f(0) to every
// order, or, where f(0) is 0, flat itself with the sign f gives it.
Series AtFlat(Function f, int sign, Context& c) {
  // SQR of a negative flat fails. sin, tan, atan, sinh, tanh, asin, asinh and atanh all vanish at
  // 0 with slope 1, so they keep the flat operand's side.
  switch (f) {
    case Function::SQR:
      if (sign < 0) break;
      return Flat(sign);
    case Function::ABS: return Flat(sign != 0 ? 1 : 0);
    case Function::SIN:
    case Function::TAN:
    case Function::ATN:
    case Function::SINH:
    case Function::TANH:
    case Function::ASIN:
    case Function::ASINH:
    case Function::ATANH:
      return Flat(sign);
    default: {
      // Other functions are evaluated at a zero ball; cos, for example, gives the constant 1.
      Ball zero, out;
      if (!ApplyInBalls(f, out.get(), zero.get(), c.prec)) break;
      return Constant(out);
    }
  }
  c.ok = false;
  return Flat();
}

// f of an operand that runs off faster than every power.
Series AtRunOff(Function f, int sign, Context& c) {
  // exp toward -∞ is flat from above. tanh and its reciprocal tend to ±1, and sech and csech
  // vanish faster than every power. The function named ACTAN tends to 0 from above at +∞ and is
  // taken as pi at -∞. Other functions fail.
  switch (f) {
    case Function::EXP: return sign > 0 ? RunsOff(1) : Flat(1);
    case Function::SQR:
      if (sign > 0) return RunsOff(1);
      break;
    case Function::ABS: return RunsOff(1);
    case Function::SINH: return RunsOff(sign);
    case Function::COSH: return RunsOff(1);
    case Function::TANH:
    case Function::CTANH: return ConstantInt(sign);
    case Function::SECH: return Flat(1);
    case Function::CSECH: return Flat(sign);
    case Function::ATN: {
      Series h = HalfPi(c.prec);
      return sign > 0 ? h : Negated(h);
    }
    case Function::ACTAN: {
      if (sign > 0) return Flat(1);
      Ball pi;
      arb_const_pi(pi.get(), c.prec);
      return Constant(pi);
    }
    default: break;
  }
  c.ok = false;
  return Flat();
}

// f of an operand that runs off like a power of s (v < 0), with its leading sign.
Series AtInfinity(Function f, const Series& u, int sign, Context& c) {
  switch (f) {
    case Function::ATN:
    case Function::ACTAN: {
      // atan u = ±pi/2 - atan(1/u)
      const Series inverse = Reciprocal(u, c);
      if (!c.ok) return u;
      Series h = HalfPi(c.prec);
      Series atan = Sum(sign > 0 ? h : Negated(h), Apply(Function::ATN, inverse, c), -1, c);
      if (f == Function::ATN) return atan;
      // ACTAN is taken as pi/2 minus atan here.
      return Sum(HalfPi(c.prec), atan, -1, c);
    }
    case Function::EXP: return sign > 0 ? RunsOff(1) : Flat(1);
    case Function::SINH: return RunsOff(sign);
    case Function::COSH: return RunsOff(1);
    case Function::TANH:
    case Function::CTANH: return ConstantInt(sign);
    case Function::SECH: return Flat(1);
    case Function::CSECH: return Flat(sign);
    // |u| of a series that runs off is u itself, with the sign made positive.
    case Function::ABS: return sign > 0 ? u : Negated(u);
    default: break;
  }
  c.ok = false;
  return u;
}

// floor(u): constant where u stays off the integers; at an integer, by the side u approaches.
Series Floor(const Series& u, Context& c) {
  if (u.kind == Kind::Flat) {
    c.ok = false;  // 0 approached from an unknown side
    return u;
  }
  // A pole, a runaway, a flat or an unknown value at the point leaves the floor undecided.
  if (u.kind == Kind::RunsOff || !u.HasLeading() || u.v < 0) {
    c.ok = false;
    return u;
  }
  // An operand tending to 0 floors to 0 from above and -1 from below; u = -t, for example, gives
  // -1. An unknown sign gives 0.
  if (u.v > 0) return ConstantInt(u.Leading().Sign() > 0 ? 0 : (u.Leading().Sign() < 0 ? -1 : 0));
  // v == 0: the value c0 and how u leaves it.
  Ball whole, above;
  // When c0 lies strictly above an exact integer, the floor is that integer near the point. For
  // example, 2.5 gives 2. A ball straddling an integer falls through and fails unless c0 is
  // exactly that integer.
  arb_floor(whole.get(), u.Leading().get(), c.prec);
  if (arb_is_exact(whole.get())) {
    // c0 strictly above the integer k below it: floor is k near the point.
    arb_sub(above.get(), u.Leading().get(), whole.get(), c.prec);
    if (above.Sign() > 0) return Constant(whole);
  }
  // At c0 = k exactly the next term decides.
  if (!arb_is_exact(u.Leading().get()) || !arb_is_int(u.Leading().get())) {
    c.ok = false;
    return u;
  }
  int next = 0;
  // At an exact integer k, the first nonzero later term decides the side. For example, 3 - t gives
  // next = -1 and floor 2. A term of unknown sign stops the search undecided.
  for (size_t k = 1; k < u.coeffs.size() && next == 0; ++k) {
    if (u.coeffs[k].IsExactZero()) continue;
    next = u.coeffs[k].Sign();
    if (next == 0) break;
  }
  if (next == 0) {
    if (u.order == kEndless && u.coeffs.size() == 1) return Constant(whole);  // exactly k
    c.ok = false;
    return u;
  }
  if (next < 0) arb_sub_ui(whole.get(), whole.get(), 1, c.prec);
  return Constant(whole);
}

// acos u = 2 atan(sqrt((1 - u) / (1 + u))), for u that reaches +-1.
Series AcosAtEdge(const Series& u, Context& c) {
  const Series one = ConstantInt(1);
  // At u → 1 the ratio tends to 0. For example, u = 1 - t gives t/(2 - t) with v = 1, so its
  // square root brings in half powers with q = 2. At u → -1 the ratio has a pole, which Apply
  // sends through AtInfinity.
  const Series ratio = Quotient(Sum(one, u, -1, c), Sum(one, u, 1, c), c);
  if (!c.ok) return u;
  Series half;
  half.coeffs.emplace_back();
  arb_set_d(half.coeffs[0].get(), 0.5);
  half.exact = Fraction{1, 2};
  Series root = Power(ratio, half, c);
  if (!c.ok) return u;
  Series angle = Apply(Function::ATN, root, c);
  return Sum(angle, angle, 1, c);
}

// Whether the leading value of u is known to lie strictly within (-1, 1).
bool InsideUnit(const Series& u) {
  if (u.kind == Kind::Flat) return true;
  if (!u.HasLeading()) return false;
  if (u.v > 0) return true;
  if (u.v < 0) return false;
  Ball a;
  arb_abs(a.get(), u.Leading().get());
  // Subtracting 1 from |c0| at 64 bits leaves a ball that is negative only if |c0| < 1 holds for
  // the whole ball.
  arb_sub_ui(a.get(), a.get(), 1, 64);
  return arb_is_negative(a.get());
}

// Whether the leading value of u is exactly +1 or -1.
bool AtUnitEdge(const Series& u) {
  if (!u.HasLeading() || u.v != 0) return false;
  const arb_srcptr c0 = u.Leading().get();
  if (!arb_is_exact(c0)) return false;
  Ball a;
  arb_abs(a.get(), c0);
  return arb_is_one(a.get());
}

Series Apply(Function f, const Series& u, Context& c) {
  if (!c.ok) return u;
  // RND gives no series here.
  if (f == Function::RND) {
    c.ok = false;
    return u;
  }
  if (u.kind == Kind::Flat) return AtFlat(f, u.flatSign, c);
  if (u.kind == Kind::RunsOff) return AtRunOff(f, u.runsOffSign, c);
  // A constant operand needs no expansion; the function is evaluated on its ball.
  if (IsConstant(u)) {
    Ball out;
    if (!ApplyInBalls(f, out.get(), u.Leading().get(), c.prec)) {
      c.ok = false;
      return u;
    }
    return Constant(out);
  }
  if (f == Function::INT) return Floor(u, c);
  int sign = 0;
  const bool signed_ = LeadingSign(u, sign);
  // An operand of unknown sign marks failure, yet still returns a series.
  if (f == Function::ABS) {
    if (!signed_) c.ok = false;
    return sign >= 0 ? u : Negated(u);
  }
  // The square root is the power 1/2 with an exact exponent, so Power takes its fractional path.
  if (f == Function::SQR) {
    Series half;
    half.coeffs.emplace_back();
    arb_set_d(half.coeffs[0].get(), 0.5);
    half.exact = Fraction{1, 2};
    return Power(u, half, c);
  }
  // Inverse functions through their reciprocal arguments.
  switch (f) {
    // asec u = acos(1/u), and likewise for the other reciprocal inverses.
    case Function::ASEC: return Apply(Function::ACOS, Reciprocal(u, c), c);
    case Function::ACSEC: return Apply(Function::ASIN, Reciprocal(u, c), c);
    case Function::ASECH: return Apply(Function::ACOSH, Reciprocal(u, c), c);
    case Function::ACSECH: return Apply(Function::ASINH, Reciprocal(u, c), c);
    case Function::ACTANH: return Apply(Function::ATANH, Reciprocal(u, c), c);
    default: break;
  }
  // An operand known only as O(t^order) with order <= 0 has no known value at the point.
  if (!u.HasLeading() && u.order <= 0) {
    c.ok = false;
    return u;
  }
  // A pole goes to the functions that AtInfinity knows at infinity, and needs its side.
  if (u.HasLeading() && u.v < 0) {
    if (!signed_) {
      c.ok = false;
      return u;
    }
    return AtInfinity(f, u, sign, c);
  }
  const Series one = ConstantInt(1);
  switch (f) {
    case Function::SIN: return Composed(u, SinSeries, c);
    case Function::COS: return Composed(u, CosSeries, c);
    case Function::TAN: return Quotient(Composed(u, SinSeries, c), Composed(u, CosSeries, c), c);
    case Function::SEC: return Reciprocal(Composed(u, CosSeries, c), c);
    case Function::CSEC: return Reciprocal(Composed(u, SinSeries, c), c);
    case Function::CTAN: return Quotient(Composed(u, CosSeries, c), Composed(u, SinSeries, c), c);
    case Function::EXP: return Composed(u, ExpSeries, c);
    case Function::LOG:
      // log needs a finite positive value at the point; an operand tending to 0 or below it fails.
      if (!(u.HasLeading() && u.v == 0 && sign > 0)) {
        c.ok = false;
        return u;
      }
      return Composed(u, LogSeries, c);
    case Function::ATN: return Composed(u, AtanSeries, c);
    case Function::ACTAN: return Sum(HalfPi(c.prec), Composed(u, AtanSeries, c), -1, c);
    case Function::ASIN:
    case Function::ACOS:
      // Inside (-1, 1) asin and acos are analytic. At ±1 they are not, and asin = pi/2 - acos is
      // taken from AcosAtEdge.
      if (InsideUnit(u)) return Composed(u, f == Function::ASIN ? AsinSeries : AcosSeries, c);
      if (AtUnitEdge(u)) {
        const Series acos = AcosAtEdge(u, c);
        return f == Function::ACOS ? acos : Sum(HalfPi(c.prec), acos, -1, c);
      }
      c.ok = false;
      return u;
    case Function::SINH: return Composed(u, SinhSeries, c);
    case Function::COSH: return Composed(u, CoshSeries, c);
    case Function::TANH: return Quotient(Composed(u, SinhSeries, c), Composed(u, CoshSeries, c), c);
    case Function::CTANH: return Quotient(Composed(u, CoshSeries, c), Composed(u, SinhSeries, c), c);
    case Function::SECH: return Reciprocal(Composed(u, CoshSeries, c), c);
    case Function::CSECH: return Reciprocal(Composed(u, SinhSeries, c), c);
    case Function::ASINH:
    case Function::ACOSH: {
      // log(u + sqrt(u^2 -+ 1))
      const Series square = Product(u, u, c);
      const Series inner = Sum(square, one, f == Function::ASINH ? 1 : -1, c);
      const Series root = Apply(Function::SQR, inner, c);
      return Apply(Function::LOG, Sum(u, root, 1, c), c);
    }
    case Function::ATANH: {
      // (log(1 + u) - log(1 - u)) / 2
      const Series up = Apply(Function::LOG, Sum(one, u, 1, c), c);
      const Series down = Apply(Function::LOG, Sum(one, u, -1, c), c);
      Series twice = Sum(up, down, -1, c);
      // Halves the difference by scaling each coefficient by 2^-1.
      for (Ball& b : twice.coeffs) arb_mul_2exp_si(b.get(), b.get(), -1);
      return twice;
    }
    default: break;
  }
  c.ok = false;
  return u;
}

Series Power(Series u, const Series& w, Context& c) {
  if (!c.ok) return u;
  // Two constants raise ball to ball. A flat base or exponent is not constant here, because it is
  // not a power series.
  if (IsConstant(u) && IsConstant(w) && u.kind == Kind::Powers && w.kind == Kind::Powers) {
    Ball out;
    if (!PowerInBalls(out.get(), u.Leading().get(), w.Leading().get(), c.prec)) {
      c.ok = false;
      return u;
    }
    Series s = Constant(out);
    return s;
  }
  const std::optional<Fraction> e = w.exact;
  int sign = 0;
  const bool signed_ = LeadingSign(u, sign);
  // An integer exponent n: even n (parity 1) makes any known sign positive.
  if (e && e->den == 1) {
    const int64_t n = e->num;
    if (n == 0) return ConstantInt(1);
    const int parity = (n % 2 == 0) ? 1 : 0;
    if (u.kind == Kind::Flat) {
      // A flat base under a positive power stays flat. A negative power fails.
      if (n > 0) return Flat(parity && u.flatSign != 0 ? 1 : u.flatSign);
      c.ok = false;
      return u;
    }
    if (u.kind == Kind::RunsOff) {
      // A runaway base under a negative power becomes flat, and under a positive one stays a
      // runaway.
      const int powered = parity ? 1 : u.runsOffSign;
      if (n < 0) return Flat(powered);
      return RunsOff(powered);
    }
    if (std::llabs(n) > kMaxCoefficients) {
      c.ok = false;
      return u;
    }
    if (!u.HasLeading()) {
      c.ok = false;
      return u;
    }
    // Raises the relative polynomial P in u = t^v·P by binary exponentiation, with v scaled by m.
    // For example, t + t^2 + O(t^3) cubed: P = 1 + t to 2 terms gives 1 + 3t, so t^3 + 3t^4 +
    // O(t^5).
    const uint64_t m = uint64_t(std::llabs(n));
    int64_t len = std::min(RelativeLength(u), Cap(c, u.q));
    Poly in, out;
    Materialize(u, u.v, std::min<int64_t>(len, int64_t(u.coeffs.size())), in.p);
    arb_poly_pow_ui_trunc_binexp(out.p, in.p, m, len, c.prec);
    Series power = FromPoly(out.p, u.v * int64_t(m), len, u.v * int64_t(m) + len, u.q);
    return n > 0 ? power : Reciprocal(power, c);
  }
  if (u.kind == Kind::Flat) {
    if (e && e->num > 0 && u.flatSign >= 0) return Flat(u.flatSign);
    c.ok = false;
    return u;
  }
  if (u.kind == Kind::RunsOff) {
    if (u.runsOffSign > 0 && e) return e->num > 0 ? RunsOff(1) : Flat(1);
    c.ok = false;
    return u;
  }
  // A fractional power needs a base above 0 on this side.
  if (!signed_ || sign < 0 || !u.HasLeading()) {
    c.ok = false;
    return u;
  }
  // u^(n/r) = t^(v·n/r)·P^(n/r). P^(n/r) is computed as a series, spread by r into units of
  // 1/(q·r), and starts at index v·n. For example, u = t to the power 1/2 gives q = 2, v = 1,
  // which is t^(1/2).
  if (e && u.v != 0) {
    const int64_t r = e->den;
    if (u.q * r > kMaxDenominator) {
      c.ok = false;
      return u;
    }
    const int64_t len = std::min(RelativeLength(u), Cap(c, u.q));
    Poly in, out;
    Materialize(u, u.v, std::min<int64_t>(len, int64_t(u.coeffs.size())), in.p);
    Ball exponent;
    arb_set_si(exponent.get(), e->num);
    arb_div_si(exponent.get(), exponent.get(), e->den, c.prec);
    arb_poly_pow_arb_series(out.p, in.p, exponent.get(), len, c.prec);
    Series s = FromPoly(out.p, 0, len, len, u.q);
    Spread(s, r);
    s.v = u.v * e->num;
    s.order = s.v + len * r;
    Normalize(s);
    return s;
  }
  // A non-rational exponent on a base that tends to 0 or off to infinity gives no series.
  if (u.v != 0) {
    c.ok = false;
    return u;
  }
  // u^w = exp(w log u) with u's value above 0.
  return Apply(Function::EXP, Product(w, Apply(Function::LOG, u, c), c), c);
}

// Maps the postfix binary op codes to series arithmetic. Any other op fails.
Series Binary(uint8_t op, Series a, Series b, Context& c) {
  switch (op) {
    case kAdd: return Sum(std::move(a), std::move(b), 1, c);
    case kSub: return Sum(std::move(a), std::move(b), -1, c);
    case kMul: return Product(std::move(a), std::move(b), c);
    case kDiv: return Quotient(std::move(a), std::move(b), c);
    case kPow: return Power(std::move(a), b, c);
  }
  c.ok = false;
  return a;
}

// The exact fraction lets Power recognise 0.5 as 1/2, and 3 as an integer.
Series ConstantOf(double value, slong prec) {
  Ball b;
  SetConstant(b.get(), value, prec);
  Series s = Constant(b);
  s.exact = FractionOf(value);
  return s;
}

}  // namespace

// Reads the shortest round-trip scientific text of the double. Its digits form the numerator, and
// the exponent minus the digits after the point forms the power of ten. For example, 1.25 prints
// as 1.25e+00: 125 with power -2 gives 125/100, that is 5/4.
std::optional<Fraction> FractionOf(double value) {
  if (!std::isfinite(value)) return std::nullopt;
  char text[64];
  const auto written = std::to_chars(text, text + sizeof text, value, std::chars_format::scientific);
  if (written.ec != std::errc()) return std::nullopt;
  const char* p = text;
  const bool negative = *p == '-';
  if (negative) ++p;
  __int128 digits = 0;
  int fraction = 0;
  bool afterPoint = false;
  for (; p < written.ptr && *p != 'e'; ++p) {
    if (*p == '.') {
      afterPoint = true;
      continue;
    }
    digits = digits * 10 + (*p - '0');
    if (afterPoint) ++fraction;
  }
  long exponent = 0;
  // std::from_chars takes a leading '-' but not a '+', so a '+' is skipped.
  if (p < written.ptr && *p == 'e') std::from_chars(p + 1 + (p[1] == '+'), written.ptr, exponent);
  long power = exponent - fraction;
  __int128 num = negative ? -digits : digits, den = 1;
  // For example, 1e40 gives power 40 and no fraction.
  if (power > 36 || power < -36) return std::nullopt;
  for (; power > 0; --power) num *= 10;
  for (; power < 0; ++power) den *= 10;
  return Reduced(num, den);
}

// Runs the program's ball code on a stack of series. The position variable becomes p + side·t and
// every other variable a constant. A short stack, an unknown op, a missing end or any failed step
// gives nothing.
std::optional<OneSidedSeries> ExpandOneSided(const PostfixProgram& program,
                                             const PreciseVarValues& vars, int positionVariable,
                                             double p, int side, const ExpansionSettings& settings) {
  const std::vector<PostfixProgram::Instr>& code = program.BallCode();
  if (code.empty()) return std::nullopt;
  Context c{settings.terms, settings.prec};
  // The last-precision rule holds for this whole expansion and is restored on return.
  const LastPrecision last(settings.prec);
  const BallVariables values = BallsAt(vars);
  auto variable = [&](uint32_t index) {
    if (int(index) != positionVariable) return Constant(values[index]);
    Series s;
    s.coeffs.resize(2);
    // For example, p = 2 and side = -1 give 2 - t. At p = 0, Normalize leaves side·t with v = 1.
    arb_set_d(s.coeffs[0].get(), p);
    arb_set_si(s.coeffs[1].get(), side);
    Normalize(s);
    return s;
  };
  std::vector<Series> stack;
  stack.reserve(16);
  for (const PostfixProgram::Instr& in : code) {
    switch (in.op) {
      case kConst:
        stack.push_back(ConstantOf(in.value, c.prec));
        break;
      case kVar:
        stack.push_back(variable(in.arg));
        break;
      case kNeg:
        if (stack.empty()) return std::nullopt;
        stack.back() = Negated(std::move(stack.back()));
        break;
      case kAdd: case kSub: case kMul: case kDiv: case kPow: {
        if (stack.size() < 2) return std::nullopt;
        Series right = std::move(stack.back());
        stack.pop_back();
        stack.back() = Binary(in.op, std::move(stack.back()), std::move(right), c);
        break;
      }
      case kFunc:
        if (stack.empty()) return std::nullopt;
        stack.back() = Apply(Function(in.arg), stack.back(), c);
        break;
      // The constant-operand ops map onto kAdd..kPow by their offset from kAddC, so both groups
      // are listed in the same order.
      case kAddC: case kSubC: case kMulC: case kDivC: case kPowC:
        if (stack.empty()) return std::nullopt;
        stack.back() = Binary(uint8_t(kAdd + (in.op - kAddC)), std::move(stack.back()),
                              ConstantOf(in.value, c.prec), c);
        break;
      case kPowIntC:
        if (stack.empty()) return std::nullopt;
        // The integer argument becomes a constant whose exact fraction has denominator 1, sending
        // Power down its integer path.
        stack.back() = Power(std::move(stack.back()), ConstantOf(double(int32_t(in.arg)), c.prec), c);
        break;
      case kAddV: case kSubV: case kMulV: case kDivV: case kPowV:
        if (stack.empty()) return std::nullopt;
        stack.back() = Binary(uint8_t(kAdd + (in.op - kAddV)), std::move(stack.back()),
                              variable(in.arg), c);
        break;
      case kEnd:
        if (stack.empty() || !c.ok) return std::nullopt;
        return std::move(stack.back());
      default:
        return std::nullopt;
    }
    // The first failing instruction ends the expansion.
    if (!c.ok) return std::nullopt;
  }
  return std::nullopt;
}

// Differentiates with respect to s, where index k stands for s^(k/q). For example, q = 2, v = 1,
// [c], which is c·s^(1/2), becomes (c/2)·s^(-1/2) at v = -1. Flat and runaway series are returned
// unchanged but without an exact fraction.
OneSidedSeries DerivativeOf(const OneSidedSeries& series) {
  Series d = series;
  d.exact.reset();
  if (series.kind != Kind::Powers) return d;  // flat stays flat; running off stays running off
  // d/ds t^k = (k/q) t^(k - q)
  for (size_t k = 0; k < d.coeffs.size(); ++k) {
    // The coefficients are scaled at twice the last precision.
    arb_mul_si(d.coeffs[k].get(), d.coeffs[k].get(), series.v + int64_t(k), 2 * kLastPrecision);
    arb_div_si(d.coeffs[k].get(), d.coeffs[k].get(), series.q, 2 * kLastPrecision);
  }
  d.v -= series.q;
  if (d.order != kEndless) d.order -= series.q;
  Normalize(d);
  if (d.kind == Kind::Flat && series.order != kEndless) {
    // Only the unknown rest was left: it is O(t^(order - q)).
    d.kind = Kind::Powers;
    d.coeffs.clear();
    d.order = series.order - series.q;
    d.v = d.order;
  }
  return d;
}

// Each public entry builds its own Context and last-precision setting around one operation, and
// returns nothing where that operation failed.
std::optional<OneSidedSeries> QuotientOf(const OneSidedSeries& a, const OneSidedSeries& b,
                                         const ExpansionSettings& settings) {
  Context c{settings.terms, settings.prec};
  const LastPrecision last(settings.prec);
  Series q = Quotient(a, b, c);
  if (!c.ok) return std::nullopt;
  return q;
}

std::optional<OneSidedSeries> SeriesSum(const OneSidedSeries& a, const OneSidedSeries& b, int sign,
                                        const ExpansionSettings& settings) {
  Context c{settings.terms, settings.prec};
  const LastPrecision last(settings.prec);
  Series s = Sum(a, b, sign, c);
  if (!c.ok) return std::nullopt;
  return s;
}

std::optional<OneSidedSeries> SeriesProduct(const OneSidedSeries& a, const OneSidedSeries& b,
                                            const ExpansionSettings& settings) {
  Context c{settings.terms, settings.prec};
  const LastPrecision last(settings.prec);
  Series s = Product(a, b, c);
  if (!c.ok) return std::nullopt;
  return s;
}

std::optional<OneSidedSeries> SeriesOf(Function f, const OneSidedSeries& a,
                                       const ExpansionSettings& settings) {
  Context c{settings.terms, settings.prec};
  const LastPrecision last(settings.prec);
  Series s = Apply(f, a, c);
  if (!c.ok) return std::nullopt;
  return s;
}

OneSidedSeries ConstantSeries(const Ball& value) { return Constant(value); }

// Coefficients at or past the order lie in the unknown rest and are dropped; a negative order
// keeps none. For example, four coefficients with order 2 keep two.
OneSidedSeries SeriesOfCoefficients(std::vector<Ball> coeffs, int64_t order) {
  Series s;
  s.order = order;
  s.coeffs = std::move(coeffs);
  if (int64_t(s.coeffs.size()) > order) s.coeffs.resize(size_t(std::max<int64_t>(order, 0)));
  Normalize(s);
  return s;
}

// A flat series has a finite limit, and a runaway an infinite one with its sign.
SeriesLimit LimitOf(const OneSidedSeries& series) {
  SeriesLimit limit;
  switch (series.kind) {
    case Kind::Flat:
      limit.kind = SeriesLimit::Kind::Finite;
      return limit;
    case Kind::RunsOff:
      limit.kind = SeriesLimit::Kind::Infinite;
      limit.sign = series.runsOffSign;
      return limit;
    case Kind::Powers:
      break;
  }
  // Only a rest O(t^order) with order > 0 is known to tend to 0. Otherwise the kind is left as it
  // was set.
  if (!series.HasLeading()) {
    if (series.order > 0) limit.kind = SeriesLimit::Kind::Finite;  // 0, to the order known
    return limit;
  }
  // A positive leading exponent tends to 0, a zero one to c0, and a negative one to infinity with
  // the leading sign.
  if (series.v > 0) {
    limit.kind = SeriesLimit::Kind::Finite;
  } else if (series.v == 0) {
    limit.kind = SeriesLimit::Kind::Finite;
    limit.value = series.Leading();
  } else {
    limit.kind = SeriesLimit::Kind::Infinite;
    limit.sign = series.Leading().Sign();
  }
  return limit;
}

}  // namespace curvanta
