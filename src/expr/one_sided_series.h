// A text's expansion on one side of a position: its value at x = p + side·s for small s > 0 as
// a truncated series in fractional powers of s with ball coefficients, which says what the
// text does there: a value, a hole's limit, a pole, a corner, a vertical tangent, a jump.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "expr/ball.h"
#include "expr/ball_evaluation.h"
#include "expr/expression_parser.h"
#include "expr/function_table.h"

namespace curvanta {

// A fraction num/den (den > 0), for exponents known exactly.
struct Fraction {
  int64_t num = 0, den = 1;
};

// The fraction a double constant of a text was written as (its shortest decimal: 0.1 is
// 1/10, 0.5 is 1/2), reduced; nothing where it does not fit in 64 bits.
std::optional<Fraction> FractionOf(double value);

// value(s) = t^v · (c_0 + c_1 t + c_2 t² + ...) + O(t^order), with t = s^(1/q). c_0 is never
// exactly 0: a series whose known terms are all 0 has no coefficients and v = order. A flat
// series is 0 to every order (exp(-1/s)); one that runs off grows faster than every power
// (exp(1/s)), to +∞ or -∞.
struct OneSidedSeries {
  enum class Kind { Powers, Flat, RunsOff };
  static constexpr int64_t kEndless = int64_t(1) << 40;  // the order of a series known whole

  Kind kind = Kind::Powers;
  int runsOffSign = 0;  // +1 or -1 for RunsOff
  // For Flat: the sign of its values on this side, +1 or -1 where known (exp(-1/s) is above
  // 0); 0 where it is exactly 0 or its sign is not known.
  int flatSign = 0;
  int64_t q = 1;
  int64_t v = 0;
  int64_t order = kEndless;
  std::vector<Ball> coeffs;
  // The value exactly, where the series stands for a constant made of the text's numbers by
  // + - * / alone (an exponent such as 1/3).
  std::optional<Fraction> exact;

  bool HasLeading() const { return kind == Kind::Powers && !coeffs.empty(); }
  // The leading exponent v/q compared with 0: -1 (the value runs off like a power), 0 (a
  // finite non-zero limit), +1 (the value tends to 0). Meaningful where HasLeading().
  int LeadingExponentSign() const { return v < 0 ? -1 : (v > 0 ? 1 : 0); }
  const Ball& Leading() const { return coeffs.front(); }
};

// How far a text is expanded: `terms` terms in s beyond the leading one (more where fractional
// powers interleave), at `prec` bits.
struct ExpansionSettings {
  int terms = 4;
  slong prec = kFirstPrecision;
};

// The text's expansion on one side (+1: above p, -1: below) of position `p` of the variable
// `positionVariable` (index into U V X Y A R B T), the other variables at their values in
// `vars`. Nothing where the text is undefined on that side next to p, or its expansion cannot
// be had at this precision and length (a leading coefficient that holds 0 but is not 0, a
// logarithmic or oscillating singularity, random numbers).
std::optional<OneSidedSeries> ExpandOneSided(const PostfixProgram& program,
                                             const PreciseVarValues& vars, int positionVariable,
                                             double p, int side, const ExpansionSettings& settings);

// Arithmetic on series of one side, as the texts' expansions use it: nothing where the result
// cannot be had at this precision and length.
std::optional<OneSidedSeries> SeriesSum(const OneSidedSeries& a, const OneSidedSeries& b, int sign,
                                        const ExpansionSettings& settings);
std::optional<OneSidedSeries> SeriesProduct(const OneSidedSeries& a, const OneSidedSeries& b,
                                            const ExpansionSettings& settings);
std::optional<OneSidedSeries> SeriesOf(Function f, const OneSidedSeries& a,
                                       const ExpansionSettings& settings);
// A constant as a series.
OneSidedSeries ConstantSeries(const Ball& value);
// The series c_0 + c_1 s + c_2 s² + ... + O(s^order) in whole powers of s.
OneSidedSeries SeriesOfCoefficients(std::vector<Ball> coeffs, int64_t order);

// The series' derivative with respect to s.
OneSidedSeries DerivativeOf(const OneSidedSeries& series);
// a / b as series; nothing where b's leading coefficient is not known to differ from 0.
std::optional<OneSidedSeries> QuotientOf(const OneSidedSeries& a, const OneSidedSeries& b,
                                         const ExpansionSettings& settings);

// What a series tends to as s -> 0 from its side.
struct SeriesLimit {
  enum class Kind { Finite, Infinite, Unknown };
  Kind kind = Kind::Unknown;
  Ball value;    // Finite: the limit (0 exactly where the series tends to 0)
  int sign = 0;  // Infinite: its sign, 0 where not known
};
SeriesLimit LimitOf(const OneSidedSeries& series);

}  // namespace curvanta
