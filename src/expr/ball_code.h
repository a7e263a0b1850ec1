// The code the ball evaluators run: a program's row code with the operations that cannot
// change a ball's value taken out (the 1* and 0*x the derivative texts are full of).
#pragma once

#include <vector>

#include "expr/expression_parser.h"

namespace curvanta {

// The row code `rowCode` (closed by kEnd) with, bottom up: a product by the exact constant 1,
// a sum with 0, a difference less 0, a quotient by 1 and a power 1 dropped; a product by 0 of
// an operand every ball evaluation gives bounds for (variables, constants, and sums,
// products, whole powers, sines, cosines and exponentials of them) made 0; operations on
// whole constants folded where the result is a whole number a double holds exactly. Each
// change gives the same value at every ball where the original has one, and the same
// refusals. Code it does not know (random numbers, raised tokens) is returned as it is.
std::vector<PostfixProgram::Instr> SimplifiedForBalls(const std::vector<PostfixProgram::Instr>& rowCode);

}  // namespace curvanta
