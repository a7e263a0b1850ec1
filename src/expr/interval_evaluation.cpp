// Interval arithmetic over the row code of a compiled program: each operation maps the
// intervals of its operands to one that holds its results, the functions by their monotone
// pieces, turns and poles, each bound computed as the engine computes the value there.
#include "expr/interval_evaluation.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <csetjmp>
#include <vector>

#include "expr/postfix_ops.h"

namespace curvanta {

using namespace postfix;

namespace {

using Bound = std::optional<Interval>;

constexpr double kInfinity = HUGE_VAL;
const double kPi = 4 * std::atan(1.0);

// Units in the last place each result is widened by: none is needed for the correctly
// rounded operations (rounding is monotone, so the rounded bounds hold the rounded values)
// but one is given anyway; the library's functions are within an ulp or two of the truth;
// whole powers by repeated squaring round at each of up to eight products.
constexpr int kArithmeticUlps = 1;
constexpr int kFunctionUlps = 4;
constexpr int kPowerUlps = 16;

// Beyond this magnitude the turns of the periodic functions are not located.
constexpr double kLargestPeriodicOperand = 1e9;

// v moved outward by at least `ulps` units in its last place: |v| * 2^-52 is at least one
// unit, so the step is `ulps` units or more (the rounding of the sum takes at most half a
// unit back, and the smallest subnormal moves 0).
double Down(double v, int ulps) {
  if (ulps == 0) return v;
  return v - (std::fabs(v) * (ulps + 1) * DBL_EPSILON + DBL_TRUE_MIN);
}
double Up(double v, int ulps) {
  if (ulps == 0) return v;
  return v + (std::fabs(v) * (ulps + 1) * DBL_EPSILON + DBL_TRUE_MIN);
}

// The interval widened outward. A bound of either sign (or 0) keeps it where `keepSign`:
// results that are rounded faithfully have the sign of the exact result.
Bound Widened(double lo, double hi, int ulps, bool keepSign) {
  if (!std::isfinite(lo) || !std::isfinite(hi)) return {};
  if (lo > hi) std::swap(lo, hi);
  double wideLo = Down(lo, ulps), wideHi = Up(hi, ulps);
  if (keepSign) {
    if (lo >= 0) wideLo = std::max(wideLo, 0.0);
    if (hi <= 0) wideHi = std::min(wideHi, 0.0);
  }
  if (!std::isfinite(wideLo) || !std::isfinite(wideHi)) return {};
  return Interval{wideLo, wideHi};
}

// The interval cut to a function's range [lo, hi].
Interval Within(Interval x, double lo, double hi) {
  return Interval{std::max(x.lo, lo), std::min(x.hi, hi)};
}

bool HoldsZero(Interval x) { return x.lo <= 0 && x.hi >= 0; }

// Whether phase + k * period lies in x for some whole k, erring towards yes.
bool HoldsPhase(Interval x, double phase, double period) {
  const double margin = 1e-9 * (1 + std::max(std::fabs(x.lo), std::fabs(x.hi)));
  return std::ceil((x.lo - margin - phase) / period) <= std::floor((x.hi + margin - phase) / period);
}

// The engine's value of f at x (radians), nothing where it faults.
std::optional<double> EngineValue(Function f, double x) {
  try {
    double out = 0;
    if (!Apply(f, x, false, out) || !std::isfinite(out)) return std::nullopt;
    return out;
  } catch (const ArithmeticError&) {
    return std::nullopt;
  }
}

// A function that rises (or falls) over all of x: its values at the ends.
Bound Monotone(Function f, Interval x, int ulps = kFunctionUlps) {
  const std::optional<double> a = EngineValue(f, x.lo), b = EngineValue(f, x.hi);
  if (!a || !b) return {};
  return Widened(std::min(*a, *b), std::max(*a, *b), ulps, false);
}

// An even function of x that falls (rises) with |x|: over an x holding 0 its value at 0 is
// the other bound.
Bound EvenAboutZero(Function f, Interval x) {
  if (!HoldsZero(x)) return Monotone(f, x);
  const double far = std::max(-x.lo, x.hi);
  const std::optional<double> atZero = EngineValue(f, 0), atFar = EngineValue(f, far);
  if (!atZero || !atFar) return {};
  return Widened(std::min(*atZero, *atFar), std::max(*atZero, *atFar), kFunctionUlps, false);
}

// A monotone function with a pole or gap at 0: x must keep to one side.
Bound MonotoneBesideZero(Function f, Interval x) {
  if (HoldsZero(x)) return {};
  return Monotone(f, x);
}

Bound Reciprocal(Bound x) {
  if (!x || HoldsZero(*x)) return {};
  return Widened(1 / x->hi, 1 / x->lo, kArithmeticUlps, true);
}

Bound ToRadians(Interval x) {
  // Chk(x * 3.1416) / 180, two correctly rounded steps that keep the order.
  return Widened(x.lo * 3.1416 / 180, x.hi * 3.1416 / 180, kArithmeticUlps, true);
}

Interval Periodic(Interval x, double (*fn)(double), double maxPhase) {
  if (!(std::fabs(x.lo) <= kLargestPeriodicOperand && std::fabs(x.hi) <= kLargestPeriodicOperand) ||
      x.hi - x.lo >= 2 * kPi)
    return Interval{-1, 1};
  const double a = fn(x.lo), b = fn(x.hi);
  double lo = std::min(a, b), hi = std::max(a, b);
  if (HoldsPhase(x, maxPhase, 2 * kPi)) hi = 1;
  if (HoldsPhase(x, maxPhase + kPi, 2 * kPi)) lo = -1;
  return Within(*Widened(lo, hi, kFunctionUlps, false), -1, 1);
}

double Sine(double x) { return std::sin(x); }
double Cosine(double x) { return std::cos(x); }

Bound Tangent(Interval x) {
  if (!(std::fabs(x.lo) <= kLargestPeriodicOperand && std::fabs(x.hi) <= kLargestPeriodicOperand) ||
      x.hi - x.lo >= kPi || HoldsPhase(x, kPi / 2, kPi))
    return {};
  return Monotone(Function::TAN, x);
}

// Powers of a base with a constant exponent, as Power takes them.
Bound PowerByConstant(Interval base, double exponent) {
  if (IsSmallWhole(exponent)) {
    const int n = int(exponent);
    if (n == 0) return Interval{1, 1};
    auto at = [n](double b) -> std::optional<double> {
      try {
        const double v = IntPower(b, n);
        if (!std::isfinite(v)) return std::nullopt;
        return v;
      } catch (const ArithmeticError&) {
        return std::nullopt;
      }
    };
    if (HoldsZero(base)) {
      if (n < 0) return {};
      const std::optional<double> a = at(base.lo), b = at(base.hi);
      if (!a || !b) return {};
      if (n % 2 == 0) return Widened(0, std::max(*a, *b), kPowerUlps, true);
      return Widened(*a, *b, kPowerUlps, true);
    }
    const std::optional<double> a = at(base.lo), b = at(base.hi);
    if (!a || !b) return {};
    return Widened(std::min(*a, *b), std::max(*a, *b), kPowerUlps, true);
  }
  const bool whole = exponent == std::floor(exponent);
  if (!whole && base.lo < 0) return {};  // a negative base faults
  if (exponent < 0 && HoldsZero(base)) return {};
  const double a = std::pow(base.lo, exponent), b = std::pow(base.hi, exponent);
  if (whole && HoldsZero(base) && std::fmod(exponent, 2) == 0)
    return Widened(0, std::max(a, b), kFunctionUlps, true);
  return Widened(std::min(a, b), std::max(a, b), kFunctionUlps, true);
}

Bound PowerOf(Interval base, Interval exponent) {
  if (exponent.lo == exponent.hi) return PowerByConstant(base, exponent.lo);
  // b^e = exp(e ln b) for b > 0: e ln b is bilinear, so its extremes lie at the corners;
  // whole exponents inside are taken by repeated squaring, within kPowerUlps of pow.
  if (!(base.lo > 0)) return {};
  double lo = kInfinity, hi = -kInfinity;
  for (const double b : {base.lo, base.hi}) {
    for (const double e : {exponent.lo, exponent.hi}) {
      const double v = std::pow(b, e);
      lo = std::min(lo, v);
      hi = std::max(hi, v);
    }
  }
  return Widened(lo, hi, kPowerUlps, true);
}

Bound Binary(uint8_t op, Interval a, Interval b) {
  switch (op) {
    case kAdd: return Widened(a.lo + b.lo, a.hi + b.hi, kArithmeticUlps, true);
    case kSub: return Widened(a.lo - b.hi, a.hi - b.lo, kArithmeticUlps, true);
    case kMul: return EncloseProduct(a, b);
    case kDiv: {
      // A divisor of 0 either stops the evaluation or becomes 0.00001: no bound either way.
      if (HoldsZero(b)) return {};
      const double c[4] = {a.lo / b.lo, a.lo / b.hi, a.hi / b.lo, a.hi / b.hi};
      return Widened(*std::min_element(c, c + 4), *std::max_element(c, c + 4), kArithmeticUlps,
                     true);
    }
    case kPow: return PowerOf(a, b);
  }
  return {};
}

}  // namespace

VariableBox PointBox(const VarValues& vars) {
  const float v[8] = {vars.U, vars.V, vars.X, vars.Y, vars.A, vars.R, vars.B, vars.T};
  VariableBox box;
  for (size_t k = 0; k < 8; ++k) box[k] = Interval{double(v[k]), double(v[k])};
  return box;
}

VariableBox PointBox(const PreciseVarValues& vars) {
  const double v[8] = {vars.U, vars.V, vars.X, vars.Y, vars.A, vars.R, vars.B, vars.T};
  VariableBox box;
  for (size_t k = 0; k < 8; ++k) box[k] = Interval{v[k], v[k]};
  return box;
}

Interval EncloseSine(Interval x) { return Periodic(x, Sine, kPi / 2); }
Interval EncloseCosine(Interval x) { return Periodic(x, Cosine, 0); }

std::optional<Interval> EncloseSum(Interval a, Interval b) { return Binary(kAdd, a, b); }
std::optional<Interval> EncloseDifference(Interval a, Interval b) { return Binary(kSub, a, b); }
std::optional<Interval> EncloseQuotient(Interval a, Interval b) { return Binary(kDiv, a, b); }

std::optional<Interval> EncloseProduct(Interval a, Interval b) {
  const double c[4] = {a.lo * b.lo, a.lo * b.hi, a.hi * b.lo, a.hi * b.hi};
  return Widened(*std::min_element(c, c + 4), *std::max_element(c, c + 4), kArithmeticUlps, true);
}

std::optional<Interval> EncloseFunction(Function f, Interval x, bool degree) {
  const bool trigonometric = f == Function::SIN || f == Function::COS || f == Function::TAN ||
                             f == Function::SEC || f == Function::CSEC || f == Function::CTAN;
  if (degree && trigonometric) {
    const Bound radians = ToRadians(x);
    if (!radians) return {};
    x = *radians;
  }
  switch (f) {
    case Function::SIN: return EncloseSine(x);
    case Function::COS: return EncloseCosine(x);
    case Function::TAN: return Tangent(x);
    case Function::SEC: return Reciprocal(EncloseCosine(x));
    case Function::CSEC: return Reciprocal(EncloseSine(x));
    case Function::CTAN: return Reciprocal(Tangent(x));
    case Function::LOG:
      if (!(x.lo > 0)) return {};
      return Monotone(f, x);
    case Function::EXP: {
      const Bound e = Monotone(f, x);
      if (!e) return {};
      return Within(*e, 0, kInfinity);
    }
    case Function::ABS:
      if (HoldsZero(x)) return Interval{0, std::max(-x.lo, x.hi)};
      return Interval{std::min(std::fabs(x.lo), std::fabs(x.hi)),
                      std::max(std::fabs(x.lo), std::fabs(x.hi))};
    case Function::INT: return Interval{std::floor(x.lo), std::floor(x.hi)};
    case Function::RND: return {};
    case Function::SQR: {
      if (x.lo < 0) return {};
      return Widened(std::sqrt(x.lo), std::sqrt(x.hi), kArithmeticUlps, true);
    }
    case Function::ASIN:
    case Function::ACOS:
    case Function::ATANH:
      if (!(x.lo >= -1 && x.hi <= 1)) return {};
      if (f == Function::ATANH && !(x.lo > -1 && x.hi < 1)) return {};
      return Monotone(f, x);
    case Function::ASEC:
    case Function::ACSEC:
      if (!(x.lo >= 1 || x.hi <= -1)) return {};
      return Monotone(f, x);
    case Function::ACTANH:
      if (!(x.lo > 1 || x.hi < -1)) return {};
      return Monotone(f, x);
    case Function::ACOSH:
      if (!(x.lo >= 1)) return {};
      return Monotone(f, x);
    case Function::ASECH:
      if (!(x.lo > 0 && x.hi <= 1)) return {};
      return Monotone(f, x);
    case Function::ATN:
    case Function::ACTAN:
    case Function::SINH:
    case Function::ASINH:
      return Monotone(f, x);
    case Function::TANH: {
      const Bound t = Monotone(f, x);
      if (!t) return {};
      return Within(*t, -1, 1);
    }
    case Function::COSH:
    case Function::SECH: {
      const Bound e = EvenAboutZero(f, x);
      if (!e) return {};
      return Within(*e, 0, kInfinity);
    }
    case Function::CTANH:
    case Function::CSECH:
    case Function::ACSECH:
      return MonotoneBesideZero(f, x);
  }
  return {};
}

std::optional<Interval> EncloseValues(const PostfixProgram& program, bool degree,
                                      const VariableBox& box) {
  const std::vector<PostfixProgram::Instr>& code = program.RowCode();
  if (code.empty()) return {};
  // The engine's own functions are called at the bounds: their faults are raised here, never
  // taken as the end of a quiet evaluation that may be under way.
  struct Restore {
    std::jmp_buf* outer = tQuietStop;
    ~Restore() { tQuietStop = outer; }
  } restore;
  tQuietStop = nullptr;
  // The stack, kept for the next enclosure on this thread.
  thread_local std::vector<Interval> stack;
  stack.clear();
  for (const PostfixProgram::Instr& in : code) {
    Bound result;
    switch (in.op) {
      case kConst:
        stack.push_back(Interval{in.value, in.value});
        continue;
      case kVar:
        stack.push_back(box[in.arg]);
        continue;
      case kNeg:
        stack.back() = Interval{-stack.back().hi, -stack.back().lo};
        continue;
      case kAdd: case kSub: case kMul: case kDiv: case kPow: {
        const Interval b = stack.back();
        stack.pop_back();
        result = Binary(in.op, stack.back(), b);
        break;
      }
      case kFunc:
        result = EncloseFunction(Function(in.arg), stack.back(), degree);
        break;
      case kAddC: case kSubC: case kMulC: case kDivC: case kPowC:
        result = Binary(uint8_t(kAdd + (in.op - kAddC)), stack.back(), Interval{in.value, in.value});
        break;
      case kPowIntC:
        result = PowerByConstant(stack.back(), double(int32_t(in.arg)));
        break;
      case kAddV: case kSubV: case kMulV: case kDivV: case kPowV:
        result = Binary(uint8_t(kAdd + (in.op - kAddV)), stack.back(), box[in.arg]);
        break;
      case kEnd: {
        const Interval top = stack.back();
        // The engine refuses a result beyond the float range.
        if (!(std::max(-top.lo, top.hi) < kFloatOverflow)) return {};
        return top;
      }
      default:
        return {};  // raising tokens
    }
    if (!result) return {};
    stack.back() = *result;
  }
  return {};
}

}  // namespace curvanta
