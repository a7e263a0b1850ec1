// The seven significant digits a ball fixes: the text every number in it rounds to.
#pragma once

#include <optional>
#include <string>

#include "expr/ball.h"

namespace curvanta {

// The text (as FormatSevenDigits writes it) of the seven significant digits every number of
// the ball rounds to, "0" for an exact zero; nothing where they differ (the ball holds a half
// of the seventh digit, or 0), or the ball is not finite or beyond doubles. Balls within a
// unit in the last place of a double of such a half are decided in ball arithmetic.
std::optional<std::string> SevenDigitsOfBall(const Ball& b);

}  // namespace curvanta
