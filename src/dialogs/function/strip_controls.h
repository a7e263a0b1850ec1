// The controls of the 2.5D strip dialog: the names they are found by (their objectName), each under
// a name that says what the control is; nothing else spells them. Its colour, material and
// appearance pages: dialogs/common/surface_look_controls.h.
#pragma once

namespace curvanta::strip_controls {

inline constexpr char kPages[] = "SSTab1";
inline constexpr char kNameLabel[] = "Label12";
inline constexpr char kName[] = "Text1";
inline constexpr char kCoordSystemLabel[] = "Label13";
inline constexpr char kCoordSystem[] = "Combo1";
inline constexpr char kFormLabel[] = "Label9";
inline constexpr char kForm[] = "Combo2";
inline constexpr char kDefinitionFrame[] = "Frame3";
inline constexpr char kExpressionLabel[] = "Label2";
inline constexpr char kExpression[] = "Text2";
inline constexpr char kSecondExpressionLabel[] = "Label3";
inline constexpr char kSecondExpression[] = "Text3";
inline constexpr char kRangeFrame[] = "Frame4";
inline constexpr char kMinimumLabel[] = "Label17";
inline constexpr char kMinimum[] = "Text5";
inline constexpr char kMaximumLabel[] = "Label18";
inline constexpr char kMaximum[] = "Text6";
inline constexpr char kSegmentsLabel[] = "Label19";
inline constexpr char kSegments[] = "Text7";
inline constexpr char kMinTLabel[] = "Label4";
inline constexpr char kMinT[] = "Text4";
inline constexpr char kMaxTLabel[] = "Label6";
inline constexpr char kMaxT[] = "Text8";
inline constexpr char kStepsTLabel[] = "Label8";
inline constexpr char kStepsT[] = "Text9";

}  // namespace curvanta::strip_controls
