// The values of a compiled program in ball arithmetic: every operation of the language on
// balls, so that the result holds the exact value of the text at the variables' values (or at
// every value of variables given as wider balls).
#pragma once

#include <array>
#include <cstdint>
#include <optional>

#include "expr/ball.h"
#include "expr/expression_parser.h"
#include "expr/function_table.h"

namespace curvanta {

// The eight variables in the order U V X Y A R B T.
using BallVariables = std::array<Ball, 8>;
BallVariables BallsAt(const PreciseVarValues& vars);

// A constant of a text as a ball: the decimal number it was written as (the shortest decimal
// that reads back as the same double: 0.1 is one tenth), exact where that is a double.
void SetConstant(arb_t out, double value, slong prec);

// The program's value in radians at `prec` bits: nothing where the text is empty, draws
// random numbers, raises, or where an operation is undefined or unbounded for some value
// of its operands' balls (a divisor that holds 0, a logarithm of a ball reaching 0, a square
// root of one reaching below 0, a pole of tan): at a higher precision the balls may be
// narrow enough to decide.
std::optional<Ball> EvaluateInBalls(const PostfixProgram& program, const BallVariables& vars,
                                    slong prec);
// The same, and nothing where an operation is not analytic somewhere on its operand's ball
// (abs at 0, int at a whole number, sqr at 0, asin at ±1, a fractional power of a base reaching
// 0, a power of a base below 0 whose exponent varies with the variable `position`): a value had
// so shows the text analytic about every point of `position`'s ball, its two sides there one
// Taylor series.
std::optional<Ball> EvaluateAnalytic(const PostfixProgram& program, const BallVariables& vars,
                                     int position, slong prec);

// One of the 30 functions (radians) of a ball, as the language defines it; false where it is
// undefined or unbounded somewhere on the ball, or, where `analytic` is set, not analytic.
bool ApplyInBalls(Function f, arb_t out, const arb_srcptr x, slong prec, bool analytic = false);
// base ^ exponent as the language defines it: a whole exponent takes any base (not 0 when
// negative); any other needs a base above 0, or at least 0 with an exponent above 0 (above 0
// alone where `analytic` is set).
bool PowerInBalls(arb_t out, const arb_srcptr base, const arb_srcptr exponent, slong prec,
                  bool analytic = false);
// a / b: false where b holds 0.
bool QuotientInBalls(arb_t out, const arb_srcptr a, const arb_srcptr b, slong prec);

}  // namespace curvanta
