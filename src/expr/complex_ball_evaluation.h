// The values of a compiled program over complex balls of its position variable, for the
// certified integrator: each operation of the language continued to complex arguments where
// it is holomorphic, and refused where a ball meets a pole, a branch cut or a point where the
// real function is not analytic (abs and int at their corners and steps).
#pragma once

#include <acb.h>

#include "expr/expression_parser.h"

namespace curvanta {

// The program's value at the complex ball z of the variable `positionVariable` (index into U V X
// Y A R B T), the others at their values in `vars`, at `prec` bits, into `out`. False where the
// text is not holomorphic on the whole ball, or is undefined there, or draws random numbers.
bool EvaluateHolomorphic(const PostfixProgram& program, const PreciseVarValues& vars,
                         int positionVariable, const acb_t z, acb_t out, slong prec);

}  // namespace curvanta
