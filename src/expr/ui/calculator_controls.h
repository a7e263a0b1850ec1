// The controls of the calculator: the names they are found by (their objectName), each under a name
// that says what the control is; nothing else spells them.
#pragma once

namespace curvanta::calculator_controls {

inline constexpr char kExpressionLabel[] = "Label1";
inline constexpr char kExpression[] = "Text1";
inline constexpr char kFunctionsLabel[] = "Label2";
inline constexpr char kFunctions[] = "List1";
inline constexpr char kResultLabel[] = "Label3";
inline constexpr char kResult[] = "Text2";
inline constexpr char kRule[] = "Line1";
// The keypad.
inline constexpr char kDigit1[] = "Command1";
inline constexpr char kDigit2[] = "Command2";
inline constexpr char kDigit3[] = "Command3";
inline constexpr char kDigit4[] = "Command4";
inline constexpr char kDigit5[] = "Command5";
inline constexpr char kDigit6[] = "Command6";
inline constexpr char kDigit7[] = "Command7";
inline constexpr char kDigit8[] = "Command8";
inline constexpr char kDigit9[] = "Command9";
inline constexpr char kDigit0[] = "Command10";
inline constexpr char kPoint[] = "Command11";
inline constexpr char kPower[] = "Command12";
inline constexpr char kPlus[] = "Command13";
inline constexpr char kMinus[] = "Command14";
inline constexpr char kTimes[] = "Command15";
inline constexpr char kDivide[] = "Command16";
inline constexpr char kOpenParen[] = "Command24";
inline constexpr char kCloseParen[] = "Command23";
inline constexpr char kBackspace[] = "Command21";
// The other buttons.
inline constexpr char kInsert[] = "Command17";
inline constexpr char kCompute[] = "Command18";
inline constexpr char kClear[] = "Command19";
inline constexpr char kCancel[] = "Command20";
// A name no control of this calculator takes (its keys skip it).
inline constexpr char kUnusedName[] = "Command22";

}  // namespace curvanta::calculator_controls
