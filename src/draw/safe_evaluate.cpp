// Evaluation that never throws on the drawing path.
#include "draw/safe_evaluate.h"

#include <cmath>

namespace curvanta {

namespace {

template <typename Variables>
std::optional<double> Unrounded(const PostfixProgram& program, const Variables& vars) {
  double result = 0;
  bool faulted = false;
  // A fault is learnt without an exception, so a region of failing points costs about what
  // evaluating it does.
  if (!program.EvaluateQuietlyUnrounded(false, result, vars, faulted)) return std::nullopt;
  if (!std::isfinite(result)) return std::nullopt;
  return result;
}

}  // namespace

std::optional<double> SafeEvaluateUnrounded(const PostfixProgram& program, const VarValues& vars) {
  return Unrounded(program, vars);
}

std::optional<double> SafeEvaluateUnrounded(const PostfixProgram& program,
                                            const PreciseVarValues& vars) {
  return Unrounded(program, vars);
}

std::optional<float> SafeEvaluate(const PostfixProgram& program, const VarValues& vars) {
  // The engine refuses a result beyond the float range, so the rounding of a finite value is
  // finite too.
  const std::optional<double> value = SafeEvaluateUnrounded(program, vars);
  if (!value) return std::nullopt;
  return static_cast<float>(*value);
}

}  // namespace curvanta
