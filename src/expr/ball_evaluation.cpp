// Ball arithmetic over the row code of a compiled program: each operation of the language
// computed by the ball library at a chosen precision, with the language's domains.
#include "expr/ball_evaluation.h"

#include <arb_hypgeom.h>
#include <flint/fmpz.h>

#include <charconv>
#include <cmath>
#include <string>
#include <vector>

#include "expr/postfix_ops.h"

namespace curvanta {

using namespace postfix;

namespace {

// A temporary ball for the steps of one function.
struct Scratch {
  // The one ball, set up by the constructor and cleared by the destructor; copying is deleted so
  // that no ball is ever cleared twice.
  arb_t b;
  Scratch() { arb_init(b); }
  ~Scratch() { arb_clear(b); }
  Scratch(const Scratch&) = delete;
  Scratch& operator=(const Scratch&) = delete;
};

bool Finite(const arb_srcptr x) { return arb_is_finite(x) != 0; }

// 1/x, false where x holds 0.
bool Reciprocal(arb_t out, const arb_srcptr x, slong prec) {
  // A ball that merely touches 0 is refused before the division, so the result is never an
  // unbounded ball.
  if (arb_contains_zero(x)) return false;
  arb_inv(out, x, prec);
  return Finite(out);
}

// |x| <= 1 for every point of the ball.
bool WithinUnit(const arb_srcptr x) {
  Scratch a;
  arb_abs(a.b, x);
  arb_t one;
  arb_init(one);
  arb_one(one);
  // arb_le is true only when every point of |x| is at most 1, so a ball such as [0.9, 1.1] is
  // refused even though part of it lies inside.
  const bool inside = arb_le(a.b, one);
  arb_clear(one);
  return inside;
}

// |x| < 1 (or > 1) for every point of the ball.
bool InsideUnit(const arb_srcptr x) {
  Scratch a;
  arb_abs(a.b, x);
  // Subtracting 1 keeps the ball enclosing |x| - 1, so the sign test is certain: 0.5±0.1 gives
  // [-0.6, -0.4], which is negative, while a ball holding ±1 is neither inside nor outside.
  arb_sub_ui(a.b, a.b, 1, 64);
  return arb_is_negative(a.b);
}
// For -2±0.5, |x| is [1.5, 2.5] and |x| - 1 is positive at every point.
bool OutsideUnit(const arb_srcptr x) {
  Scratch a;
  arb_abs(a.b, x);
  arb_sub_ui(a.b, a.b, 1, 64);
  return arb_is_positive(a.b);
}
// Unlike OutsideUnit, this also takes |x| = 1 exactly, the edge of the domains of asec and acsec.
bool AtLeastUnit(const arb_srcptr x) {
  Scratch a;
  arb_abs(a.b, x);
  arb_sub_ui(a.b, a.b, 1, 64);
  return arb_is_nonnegative(a.b);
}

// The sine and cosine of the last operand either was asked of: a derivative's text takes
// both of one argument (sin(x) + x*cos(x)), and the library gives the pair for about the cost
// of one.
struct TrigPair {
  // arg is the operand last passed to Of, sin and cos are its values, and known says whether they
  // still belong to it.
  Ball arg, sin, cos;
  bool known = false;
  // Of does not compare precisions, so the cache must be forgotten before an evaluation that may
  // run at a different prec.
  void Forget() { known = false; }
  void Of(const arb_srcptr x, slong prec) {
    // arb_equal needs the same midpoint and radius, so values are reused only for an identical
    // ball, as in sin(x) next to cos(x).
    if (known && arb_equal(arg.get(), x)) return;
    arb_sin_cos(sin.get(), cos.get(), x, prec);
    arb_set(arg.get(), x);
    known = true;
  }
};

// Whether every point of the ball lies strictly between two neighbouring whole numbers
// (where int is constant).
bool BetweenWholeNumbers(const arb_srcptr x) {
  if (!arb_is_finite(x)) return false;
  arf_t lo, hi, floorLo, floorHi;
  arf_init(lo);
  arf_init(hi);
  arf_init(floorLo);
  arf_init(floorHi);
  // The ends are taken exactly, so rounding cannot move an end across a whole number.
  arb_get_lbound_arf(lo, x, ARF_PREC_EXACT);
  arb_get_ubound_arf(hi, x, ARF_PREC_EXACT);
  arf_floor(floorLo, lo);
  arf_floor(floorHi, hi);
  // [2.3, 2.9] has both floors 2 with 2.3 not whole, so it gives true. [2, 2.5] gives false
  // because its lower end is whole. [2.9, 3.1] gives false because its floors differ.
  const bool between = arf_equal(floorLo, floorHi) && !arf_equal(floorLo, lo);
  arf_clear(lo);
  arf_clear(hi);
  arf_clear(floorLo);
  arf_clear(floorHi);
  return between;
}

}  // namespace

void SetConstant(arb_t out, double value, slong prec) {
  // A whole number below 2^53 is exact as a double, so it is set as it is (3.0 becomes exactly 3).
  if (value == std::floor(value) && std::fabs(value) < 0x1p53) {
    arb_set_d(out, value);
    return;
  }
  char text[64];
  // With no precision given, to_chars writes the shortest digits that read back as the same
  // double: 0.1 becomes 1e-01, and 2.5 becomes 2.5e+00.
  const auto written = std::to_chars(text, text + sizeof text, value, std::chars_format::scientific);
  if (written.ec != std::errc()) {
    // If formatting fails, the double's own binary value is used instead.
    arb_set_d(out, value);
    return;
  }
  // d.ddddde±x: the digits as a whole number and the power of ten they are scaled by.
  std::string digits;
  const char* p = text;
  const bool negative = *p == '-';
  if (negative) ++p;
  int fraction = 0;
  bool afterPoint = false;
  for (; p < written.ptr && *p != 'e'; ++p) {
    if (*p == '.') {
      afterPoint = true;
      continue;
    }
    digits += *p;
    if (afterPoint) ++fraction;
  }
  long exponent = 0;
  // from_chars takes a leading minus but not a plus, so a '+' after the 'e' is skipped.
  if (p < written.ptr && *p == 'e') std::from_chars(p + 1 + (p[1] == '+'), written.ptr, exponent);
  // For 2.5e+00 the digits are "25", fraction is 1 and exponent is 0, so power is -1 and the value
  // is 25/10.
  const long power = exponent - fraction;
  fmpz_t whole, scale;
  fmpz_init(whole);
  fmpz_init(scale);
  fmpz_set_str(whole, digits.c_str(), 10);
  if (negative) fmpz_neg(whole, whole);
  fmpz_set_ui(scale, 10);
  // Large whole numbers land here too: 1e20 gives digits "1" and power 20, and the product is then
  // rounded to prec.
  if (power >= 0) {
    fmpz_pow_ui(scale, scale, ulong(power));
    fmpz_mul(whole, whole, scale);
    arb_set_round_fmpz(out, whole, prec);
  } else {
    fmpz_pow_ui(scale, scale, ulong(-power));
    // The quotient by a power of ten is inexact in binary, so it comes back as a ball holding the
    // exact decimal: 0.1 becomes a ball about one tenth, not the double nearest it.
    arb_fmpz_div_fmpz(out, whole, scale, prec);
  }
  fmpz_clear(whole);
  fmpz_clear(scale);
}

BallVariables BallsAt(const PreciseVarValues& vars) {
  const double v[8] = {vars.U, vars.V, vars.X, vars.Y, vars.A, vars.R, vars.B, vars.T};
  BallVariables balls;
  // Each variable becomes an exact point ball of its double, in the order of BallVariables.
  for (size_t k = 0; k < 8; ++k) arb_set_d(balls[k].get(), v[k]);
  return balls;
}

bool QuotientInBalls(arb_t out, const arb_srcptr a, const arb_srcptr b, slong prec) {
  if (arb_contains_zero(b)) return false;
  arb_div(out, a, b, prec);
  return Finite(out);
}

bool PowerInBalls(arb_t out, const arb_srcptr base, const arb_srcptr exponent, slong prec,
                  bool analytic) {
  // An exact whole exponent goes through arb_pow_fmpz, which accepts a negative base: (-2)^3 gives
  // -8.
  if (arb_is_exact(exponent) && arb_is_int(exponent)) {
    fmpz_t n;
    fmpz_init(n);
    // The ball is exact and whole, so rounding its midpoint down gives n exactly.
    arf_get_fmpz(n, arb_midref(exponent), ARF_RND_DOWN);
    const bool negative = fmpz_sgn(n) < 0;
    bool ok = true;
    // A negative power of a base that reaches 0 would be unbounded.
    if (negative && arb_contains_zero(base)) {
      ok = false;
    } else {
      arb_pow_fmpz(out, base, n, prec);
      ok = Finite(out);
    }
    fmpz_clear(n);
    return ok;
  }
  if (arb_is_positive(base)) {
    arb_pow(out, base, exponent, prec);
    return Finite(out);
  }
  // A base reaching 0 (never below) with an exponent above 0: from 0 to the top's power.
  if (!analytic && arb_is_nonnegative(base) && arb_is_positive(exponent)) {
    if (arb_is_zero(base)) {
      arb_zero(out);
      return true;
    }
    Scratch top;
    // Because x^y grows with x for y > 0, the power of the base's upper end bounds every value.
    // Base [0, 4] with exponent 0.5 gives 2, so the result is [0, 2].
    arb_get_ubound_arf(arb_midref(top.b), base, prec);
    mag_zero(arb_radref(top.b));
    arb_pow(top.b, top.b, exponent, prec);
    if (!Finite(top.b)) return false;
    arf_t upper, zero;
    arf_init(upper);
    arf_init(zero);
    arb_get_ubound_arf(upper, top.b, prec);
    // zero was just initialised to 0 by arf_init, so the ball runs from 0 up to the bound.
    arb_set_interval_arf(out, zero, upper, prec);
    arf_clear(upper);
    arf_clear(zero);
    return true;
  }
  // Refused cases include a base reaching below 0 with an exponent that is not an exact whole
  // number.
  return false;
}

bool ApplyInBalls(Function f, arb_t out, const arb_srcptr x, slong prec, bool analytic) {
  Scratch t;
  switch (f) {
    case Function::SIN: arb_sin(out, x, prec); break;
    case Function::COS: arb_cos(out, x, prec); break;
    case Function::TAN:
      arb_cos(t.b, x, prec);
      // A cos ball holding 0 holds a pole of tan.
      if (arb_contains_zero(t.b)) return false;
      arb_tan(out, x, prec);
      break;
    case Function::SEC:
      arb_cos(t.b, x, prec);
      return Reciprocal(out, t.b, prec);
    case Function::CSEC:
      arb_sin(t.b, x, prec);
      return Reciprocal(out, t.b, prec);
    case Function::CTAN:
      // 1 / tan x: undefined where sin x or cos x is 0.
      arb_sin(t.b, x, prec);
      if (arb_contains_zero(t.b)) return false;
      arb_cos(t.b, x, prec);
      if (arb_contains_zero(t.b)) return false;
      arb_cot(out, x, prec);
      break;
    case Function::LOG:
      if (!arb_is_positive(x)) return false;
      arb_log(out, x, prec);
      break;
    case Function::EXP: arb_exp(out, x, prec); break;
    case Function::ABS:
      // In plain mode the result is r±r, where r is at least half the largest |x|, so it runs from
      // exactly 0. x = [-1, 3] gives 1.5±1.5, which is [0, 3].
      if (arb_contains_zero(x)) {
        if (analytic) return false;
        // [0, the larger end]: a ball from 0 that reaches no number below it.
        arf_t top;
        arf_init(top);
        arb_get_abs_ubound_arf(top, x, prec);
        arf_mul_2exp_si(top, top, -1);
        arf_get_mag(arb_radref(out), top);
        arf_set_mag(arb_midref(out), arb_radref(out));
        arf_clear(top);
        break;
      }
      arb_abs(out, x);
      break;
    case Function::ATN: arb_atan(out, x, prec); break;
    case Function::INT:
      // In analytic mode floor must be constant on the whole ball, which BetweenWholeNumbers
      // checks.
      if (analytic && !BetweenWholeNumbers(x)) return false;
      arb_floor(out, x, prec);
      break;
    // Random numbers have no ball value, so they are always refused.
    case Function::RND: return false;
    case Function::SQR:
      if (analytic ? !arb_is_positive(x) : !arb_is_nonnegative(x)) return false;
      arb_sqrt(out, x, prec);
      break;
    case Function::ASIN:
      if (analytic ? !InsideUnit(x) : !WithinUnit(x)) return false;
      arb_asin(out, x, prec);
      break;
    case Function::ACOS:
      if (analytic ? !InsideUnit(x) : !WithinUnit(x)) return false;
      arb_acos(out, x, prec);
      break;
    case Function::ASEC:  // acos(1/x), |x| >= 1
      if (analytic ? !OutsideUnit(x) : !AtLeastUnit(x)) return false;
      if (!Reciprocal(t.b, x, prec)) return false;
      arb_acos(out, t.b, prec);
      break;
    case Function::ACSEC:  // asin(1/x), |x| >= 1
      if (analytic ? !OutsideUnit(x) : !AtLeastUnit(x)) return false;
      if (!Reciprocal(t.b, x, prec)) return false;
      arb_asin(out, t.b, prec);
      break;
    case Function::ACTAN:  // pi/2 - atan x
      arb_atan(t.b, x, prec);
      arb_const_pi(out, prec);
      // Halving π with a power-of-two scaling is exact.
      arb_mul_2exp_si(out, out, -1);
      arb_sub(out, out, t.b, prec);
      break;
    case Function::SINH: arb_sinh(out, x, prec); break;
    case Function::COSH: arb_cosh(out, x, prec); break;
    case Function::TANH: arb_tanh(out, x, prec); break;
    case Function::CTANH:
      if (arb_contains_zero(x)) return false;
      arb_coth(out, x, prec);
      break;
    case Function::SECH: arb_sech(out, x, prec); break;
    case Function::CSECH:
      if (arb_contains_zero(x)) return false;
      arb_csch(out, x, prec);
      break;
    case Function::ASINH: arb_asinh(out, x, prec); break;
    case Function::ACOSH: {
      Scratch below;
      arb_sub_ui(below.b, x, 1, prec);
      // The check is x - 1 > 0 (analytic) or x - 1 ≥ 0, so acosh's branch point at 1 is excluded
      // in analytic mode.
      if (analytic ? !arb_is_positive(below.b) : !arb_is_nonnegative(below.b)) return false;
      arb_acosh(out, x, prec);
      break;
    }
    case Function::ATANH:
      // ±1 are poles of atanh, so both modes need |x| < 1 strictly.
      if (!InsideUnit(x)) return false;
      arb_atanh(out, x, prec);
      break;
    case Function::ASECH: {  // acosh(1/x), 0 < x <= 1
      if (!arb_is_positive(x) || (analytic ? !InsideUnit(x) : !WithinUnit(x))) return false;
      if (!Reciprocal(t.b, x, prec)) return false;
      arb_acosh(out, t.b, prec);
      break;
    }
    case Function::ACSECH:  // asinh(1/x), x != 0
      if (!Reciprocal(t.b, x, prec)) return false;
      arb_asinh(out, t.b, prec);
      break;
    case Function::ACTANH:  // atanh(1/x), |x| > 1
      if (!OutsideUnit(x) || !Reciprocal(t.b, x, prec)) return false;
      arb_atanh(out, t.b, prec);
      break;
  }
  // Cases that break, rather than return, still refuse a result that overflowed.
  return Finite(out);
}

namespace {

// The evaluation of both: `position` is the variable analyticity is asked about, -1 for none.
std::optional<Ball> Evaluate(const PostfixProgram& program, const BallVariables& vars, int position,
                             slong prec) {
  const std::vector<PostfixProgram::Instr>& code = program.BallCode();
  // Empty code gives nothing.
  if (code.empty()) return std::nullopt;
  const bool analytic = position >= 0;
  // The stack's balls are kept for the next evaluation on this thread: the analysis makes
  // thousands.
  thread_local std::vector<Ball> pool;
  // Whether each of the stack's values varies with `position`.
  thread_local std::vector<uint8_t> varies;
  thread_local Ball operand;
  thread_local TrigPair trig;
  // The pools only grow: each instruction pushes at most one value, so code.size() + 1 slots
  // always hold the stack.
  if (pool.size() < code.size() + 1) pool.resize(code.size() + 1);
  if (varies.size() < code.size() + 1) varies.resize(code.size() + 1);
  // The cache may hold a ball from an earlier evaluation at another precision.
  trig.Forget();
  size_t n = 0;  // the stack's height
  // A whole exponent takes any base; one that varies does not stay whole about the point.
  auto power = [prec, analytic](Ball& base, const arb_srcptr exponent, bool exponentVaries) {
    // In (-2)^x at x = 3 the value -8 exists, but (-2)^x has no real values at points near 3, so a
    // varying exponent needs a base above 0.
    if (analytic && exponentVaries && !arb_is_positive(base.get())) return false;
    return PowerInBalls(base.get(), base.get(), exponent, prec, analytic);
  };
  auto binary = [prec, &power](uint8_t op, Ball& left, const arb_srcptr right, bool rightVaries) {
    switch (op) {
      case kAdd: arb_add(left.get(), left.get(), right, prec); return left.IsFinite();
      case kSub: arb_sub(left.get(), left.get(), right, prec); return left.IsFinite();
      case kMul: arb_mul(left.get(), left.get(), right, prec); return left.IsFinite();
      case kDiv: return QuotientInBalls(left.get(), left.get(), right, prec);
      case kPow: return power(left, right, rightVaries);
    }
    return false;
  };
  for (const PostfixProgram::Instr& in : code) {
    switch (in.op) {
      case kConst:
        varies[n] = false;
        SetConstant(pool[n++].get(), in.value, prec);
        continue;
      case kVar:
        // Only the variable analyticity is asked about varies; with position -1 none does.
        varies[n] = int(in.arg) == position;
        arb_set(pool[n++].get(), vars[in.arg].get());
        continue;
      case kNeg:
        if (n == 0) return std::nullopt;
        arb_neg(pool[n - 1].get(), pool[n - 1].get());
        continue;
      case kAdd: case kSub: case kMul: case kDiv: case kPow:
        if (n < 2) return std::nullopt;
        --n;
        if (!binary(in.op, pool[n - 1], pool[n].get(), varies[n])) return std::nullopt;
        // The result varies if either operand did; the right operand's flag is read before its
        // slot is reused.
        varies[n - 1] = varies[n - 1] || varies[n];
        continue;
      case kFunc: {
        if (n == 0) return std::nullopt;
        Ball& top = pool[n - 1];
        const Function f = Function(in.arg);
        if (f == Function::SIN || f == Function::COS) {
          trig.Of(top.get(), prec);
          // Both sin and cos are taken from the shared pair, and the top is overwritten with the
          // asked one.
          arb_set(top.get(), f == Function::SIN ? trig.sin.get() : trig.cos.get());
          if (!top.IsFinite()) return std::nullopt;
          continue;
        }
        // The operand is copied so that ApplyInBalls writes `out` into a ball distinct from `x`.
        arb_set(operand.get(), top.get());
        if (!ApplyInBalls(f, top.get(), operand.get(), prec, analytic)) return std::nullopt;
        continue;
      }
      case kAddC: case kSubC: case kMulC: case kDivC: case kPowC:
        SetConstant(operand.get(), in.value, prec);
        // The mapping kAdd + (op - kAddC) relies on the constant forms being listed in the same
        // order as kAdd through kPow. A constant never varies.
        if (n == 0 || !binary(uint8_t(kAdd + (in.op - kAddC)), pool[n - 1], operand.get(), false))
          return std::nullopt;
        continue;
      case kPowIntC:
        // The whole exponent is held in arg as a signed 32-bit number.
        arb_set_si(operand.get(), int32_t(in.arg));
        if (n == 0 || !power(pool[n - 1], operand.get(), false)) return std::nullopt;
        continue;
      case kAddV: case kSubV: case kMulV: case kDivV: case kPowV: {
        if (n == 0) return std::nullopt;
        const bool operandVaries = int(in.arg) == position;
        if (!binary(uint8_t(kAdd + (in.op - kAddV)), pool[n - 1], vars[in.arg].get(), operandVaries))
          return std::nullopt;
        varies[n - 1] = varies[n - 1] || operandVaries;
        continue;
      }
      case kEnd:
        // Only the top of the stack is returned, and a stack left empty gives nothing.
        if (n == 0 || !pool[n - 1].IsFinite()) return std::nullopt;
        return pool[n - 1];
      default:
        return std::nullopt;  // raising tokens
    }
  }
  // Code that never reaches kEnd gives nothing.
  return std::nullopt;
}

}  // namespace

std::optional<Ball> EvaluateInBalls(const PostfixProgram& program, const BallVariables& vars,
                                    slong prec) {
  // A position of -1 turns analytic mode off, and then no value varies.
  return Evaluate(program, vars, -1, prec);
}

std::optional<Ball> EvaluateAnalytic(const PostfixProgram& program, const BallVariables& vars,
                                     int position, slong prec) {
  // A position of 0 or more makes every operation use the analytic rules and tracks which values
  // vary with that variable.
  return Evaluate(program, vars, position, prec);
}

}  // namespace curvanta
