// Holomorphic continuations of the language's operations on complex balls.
#include "expr/complex_ball_evaluation.h"

#include <vector>

#include "expr/ball_evaluation.h"
#include "expr/postfix_ops.h"

namespace curvanta {

using namespace postfix;

namespace {

// An owning handle on an acb_t.
struct Complex {
  acb_t c;
  Complex() { acb_init(c); }
  // The copy initialises its own ball before setting it, so the per-thread vector of these can
  // grow and copy its items; assignment writes into the ball already initialised, and the
  // destructor frees it.
  Complex(const Complex& o) {
    acb_init(c);
    acb_set(c, o.c);
  }
  Complex& operator=(const Complex& o) {
    acb_set(c, o.c);
    return *this;
  }
  ~Complex() { acb_clear(c); }
};

bool Finite(const acb_t z) { return acb_is_finite(z) != 0; }

// |Im z| < 1 on the whole ball: off the branch cuts of atan and asinh.
bool ImaginaryWithinUnit(const acb_t z) {
  arb_t a;
  arb_init(a);
  arb_abs(a, acb_imagref(z));
  // |Im z| - 1 at 64 bits, which is negative only when every point of the ball has |Im z| < 1: Im
  // z = 0.5 ± 0.6 reaches 1.1, the difference straddles 0 and the test fails.
  arb_sub_ui(a, a, 1, 64);
  const bool inside = arb_is_negative(a);
  arb_clear(a);
  return inside;
}

// |Re z| < 1 on the whole ball: off the branch cuts of asin, acos and atanh.
bool RealWithinUnit(const acb_t z) {
  arb_t a;
  arb_init(a);
  arb_abs(a, acb_realref(z));
  arb_sub_ui(a, a, 1, 64);
  const bool inside = arb_is_negative(a);
  arb_clear(a);
  return inside;
}

// Re z > 1 on the whole ball: off the branch cut of acosh.
bool RealAboveUnit(const acb_t z) {
  arb_t a;
  arb_init(a);
  // Positive only when the whole ball lies right of 1: Re z = 1.2 ± 0.3 reaches 0.9 and is
  // refused.
  arb_sub_ui(a, acb_realref(z), 1, 64);
  const bool above = arb_is_positive(a);
  arb_clear(a);
  return above;
}

bool Inverse(acb_t out, const acb_t z, slong prec) {
  // A ball holding zero has no bounded inverse, so it is refused before dividing.
  if (acb_contains_zero(z)) return false;
  acb_inv(out, z, prec);
  return Finite(out);
}

// The sine and cosine of the last operand either was asked of (as in the real evaluation).
struct ComplexTrigPair {
  Complex arg, sin, cos;
  bool known = false;
  void Of(const acb_t z, slong prec) {
    // acb_equal is exact equality of midpoints and radii, so sin and cos of one ball are computed
    // once for both functions; the caller clears known at the start of each evaluation.
    if (known && acb_equal(arg.c, z)) return;
    acb_sin_cos(sin.c, cos.c, z, prec);
    acb_set(arg.c, z);
    known = true;
  }
};

// Writes f(z) into out; false where the ball meets a pole or cut that the case checks, or where
// the result is not finite; t holds intermediate balls.
bool Apply(Function f, acb_t out, const acb_t z, slong prec) {
  Complex t;
  switch (f) {
    case Function::SIN: acb_sin(out, z, prec); break;
    case Function::COS: acb_cos(out, z, prec); break;
    case Function::TAN: acb_tan(out, z, prec); break;
    case Function::SEC: acb_sec(out, z, prec); break;
    case Function::CSEC: acb_csc(out, z, prec); break;
    case Function::CTAN:
      acb_sin(t.c, z, prec);
      // cot is cos/sin: refused where the sine's ball holds zero.
      if (acb_contains_zero(t.c)) return false;
      acb_cot(out, z, prec);
      break;
    // With the analytic flag set the library gives a non-finite result where z meets the
    // function's cut or non-analytic points (log and sqrt on the non-positive reals, abs at Re z =
    // 0, floor at integers), which the final Finite check refuses.
    case Function::LOG: acb_log_analytic(out, z, 1, prec); break;
    case Function::EXP: acb_exp(out, z, prec); break;
    case Function::ABS: acb_real_abs(out, z, 1, prec); break;
    case Function::INT: acb_real_floor(out, z, 1, prec); break;
    // Random numbers have no holomorphic continuation.
    case Function::RND: return false;
    case Function::SQR: acb_sqrt_analytic(out, z, 1, prec); break;
    case Function::ATN:
      if (!ImaginaryWithinUnit(z)) return false;
      acb_atan(out, z, prec);
      break;
    case Function::ACTAN:  // pi/2 - atan z
      if (!ImaginaryWithinUnit(z)) return false;
      acb_atan(t.c, z, prec);
      acb_const_pi(out, prec);
      // Halves pi by shifting its exponent, giving pi/2 before atan z is subtracted.
      acb_mul_2exp_si(out, out, -1);
      acb_sub(out, out, t.c, prec);
      break;
    case Function::ASIN:
    case Function::ACOS:
      if (!RealWithinUnit(z)) return false;
      f == Function::ASIN ? acb_asin(out, z, prec) : acb_acos(out, z, prec);
      break;
    case Function::ASEC:
    case Function::ACSEC:
      // acos(1/z) and asin(1/z): z = 2 gives 1/z = 0.5, inside; z = 0.5 gives 2 and is refused.
      if (!Inverse(t.c, z, prec) || !RealWithinUnit(t.c)) return false;
      f == Function::ASEC ? acb_acos(out, t.c, prec) : acb_asin(out, t.c, prec);
      break;
    case Function::SINH: acb_sinh(out, z, prec); break;
    case Function::COSH: acb_cosh(out, z, prec); break;
    case Function::TANH: acb_tanh(out, z, prec); break;
    case Function::CTANH:
      if (acb_contains_zero(z)) return false;
      acb_coth(out, z, prec);
      break;
    case Function::SECH: acb_sech(out, z, prec); break;
    case Function::CSECH:
      if (acb_contains_zero(z)) return false;
      acb_csch(out, z, prec);
      break;
    case Function::ASINH:
      if (!ImaginaryWithinUnit(z)) return false;
      acb_asinh(out, z, prec);
      break;
    case Function::ACOSH:
      if (!RealAboveUnit(z)) return false;
      acb_acosh(out, z, prec);
      break;
    case Function::ATANH:
      if (!RealWithinUnit(z)) return false;
      acb_atanh(out, z, prec);
      break;
    case Function::ASECH:  // acosh(1/z)
      if (!Inverse(t.c, z, prec) || !RealAboveUnit(t.c)) return false;
      acb_acosh(out, t.c, prec);
      break;
    case Function::ACSECH:  // asinh(1/z)
      if (!Inverse(t.c, z, prec) || !ImaginaryWithinUnit(t.c)) return false;
      acb_asinh(out, t.c, prec);
      break;
    case Function::ACTANH:  // atanh(1/z)
      if (!Inverse(t.c, z, prec) || !RealWithinUnit(t.c)) return false;
      acb_atanh(out, t.c, prec);
      break;
  }
  // Catches overflow and the non-finite balls the analytic functions return.
  return Finite(out);
}

bool Power(acb_t base, const acb_t exponent, slong prec) {
  // An exact integer exponent takes the integer power, defined for every base: (-2)^3 = -8.
  // Otherwise the principal power, refused on its cut, so (-2)^0.5 fails.
  if (acb_is_real(exponent) && arb_is_exact(acb_realref(exponent)) && arb_is_int(acb_realref(exponent))) {
    fmpz_t n;
    fmpz_init(n);
    // The midpoint is already an exact integer, so rounding down loses nothing.
    arf_get_fmpz(n, arb_midref(acb_realref(exponent)), ARF_RND_DOWN);
    bool ok = true;
    // A negative power of a ball holding zero is unbounded.
    if (fmpz_sgn(n) < 0 && acb_contains_zero(base)) {
      ok = false;
    } else {
      acb_pow_fmpz(base, base, n, prec);
      ok = Finite(base);
    }
    fmpz_clear(n);
    return ok;
  }
  Complex b;
  // base is both input and output, so its value is copied to b first.
  acb_set(b.c, base);
  acb_pow_analytic(base, b.c, exponent, 1, prec);
  return Finite(base);
}

// Combines left with right in place; false for a refused or non-finite result or an op it does not
// know.
bool Binary(uint8_t op, acb_t left, const acb_t right, slong prec) {
  switch (op) {
    case kAdd: acb_add(left, left, right, prec); return Finite(left);
    case kSub: acb_sub(left, left, right, prec); return Finite(left);
    case kMul: acb_mul(left, left, right, prec); return Finite(left);
    case kDiv:
      if (acb_contains_zero(right)) return false;
      acb_div(left, left, right, prec);
      return Finite(left);
    case kPow: return Power(left, right, prec);
  }
  return false;
}

}  // namespace

bool EvaluateHolomorphic(const PostfixProgram& program, const PreciseVarValues& vars,
                         int positionVariable, const acb_t z, acb_t out, slong prec) {
  const std::vector<PostfixProgram::Instr>& code = program.BallCode();
  if (code.empty()) return false;
  // Indexed as the variables are numbered: U V X Y A R B T.
  const double values[8] = {vars.U, vars.V, vars.X, vars.Y, vars.A, vars.R, vars.B, vars.T};
  // The stack's balls are kept for the next evaluation on this thread: the integrator makes
  // many thousands.
  thread_local std::vector<Complex> pool;
  thread_local Complex operand;
  thread_local ComplexTrigPair trig;
  // Each instruction pushes at most one ball, so the depth never exceeds the code's length; the
  // pool only grows, and its balls are reused without clearing.
  if (pool.size() < code.size() + 1) pool.resize(code.size() + 1);
  trig.known = false;
  // A view on the pool: emplace_back only raises the count, so the new top holds a stale ball
  // until the push writes it, which every push does at once.
  struct Stack {
    std::vector<Complex>& items;
    size_t n = 0;
    bool empty() const { return n == 0; }
    size_t size() const { return n; }
    Complex& back() { return items[n - 1]; }
    void emplace_back() { ++n; }
    void pop_back() { --n; }
  } stack{pool};
  auto variable = [&](uint32_t index, acb_t into) {
    // Only the position variable takes the complex ball; the others are real points.
    if (int(index) == positionVariable) {
      acb_set(into, z);
    } else {
      acb_set_d(into, values[index]);
    }
  };
  auto constant = [&](double value, acb_t into) {
    // Constants are real: the imaginary part is zeroed.
    arb_zero(acb_imagref(into));
    SetConstant(acb_realref(into), value, prec);
  };
  for (const PostfixProgram::Instr& in : code) {
    switch (in.op) {
      case kConst:
        stack.emplace_back();
        constant(in.value, stack.back().c);
        continue;
      case kVar:
        stack.emplace_back();
        variable(in.arg, stack.back().c);
        continue;
      case kNeg:
        if (stack.empty()) return false;
        acb_neg(stack.back().c, stack.back().c);
        continue;
      case kAdd: case kSub: case kMul: case kDiv: case kPow: {
        if (stack.size() < 2) return false;
        // Still valid after the pop, which only lowers the count and leaves the ball in the pool.
        Complex& right = stack.back();
        stack.pop_back();
        if (!Binary(in.op, stack.back().c, right.c, prec)) return false;
        continue;
      }
      case kFunc:
        if (stack.empty()) return false;
        if (Function(in.arg) == Function::SIN || Function(in.arg) == Function::COS) {
          trig.Of(stack.back().c, prec);
          acb_set(stack.back().c, Function(in.arg) == Function::SIN ? trig.sin.c : trig.cos.c);
          if (!Finite(stack.back().c)) return false;
          continue;
        }
        // Apply takes the argument and the result as separate balls, so the top is copied into
        // operand, which lives per thread like the pool.
        acb_set(operand.c, stack.back().c);
        if (!Apply(Function(in.arg), stack.back().c, operand.c, prec)) return false;
        continue;
      case kAddC: case kSubC: case kMulC: case kDivC: case kPowC:
        if (stack.empty()) return false;
        constant(in.value, operand.c);
        // Maps each fused op to its plain op by its distance from kAddC, which holds only while
        // both groups keep the same order.
        if (!Binary(uint8_t(kAdd + (in.op - kAddC)), stack.back().c, operand.c, prec)) return false;
        continue;
      case kPowIntC:
        if (stack.empty()) return false;
        // The whole exponent is set exactly, so Power takes its integer path.
        acb_set_si(operand.c, int32_t(in.arg));
        if (!Power(stack.back().c, operand.c, prec)) return false;
        continue;
      case kAddV: case kSubV: case kMulV: case kDivV: case kPowV:
        if (stack.empty()) return false;
        variable(in.arg, operand.c);
        if (!Binary(uint8_t(kAdd + (in.op - kAddV)), stack.back().c, operand.c, prec)) return false;
        continue;
      case kEnd:
        if (stack.empty()) return false;
        // The top is the result; anything beneath it is ignored.
        acb_set(out, stack.back().c);
        return Finite(out);
      default:
        return false;
    }
  }
  // Code without kEnd gives no value.
  return false;
}

}  // namespace curvanta
