// The controls of the step and stem dialog: the names they are found by (their objectName), each
// under a name that says what the control is; nothing else spells them.
#pragma once

namespace curvanta::step_stem_controls {

inline constexpr char kPages[] = "SSTab1";
// Page "函数".
inline constexpr char kNameLabel[] = "Label1";
inline constexpr char kName[] = "Text1";
inline constexpr char kFunctionLabel[] = "Label2";
inline constexpr char kFunction[] = "Text2";
inline constexpr char kMinXLabel[] = "Label4";
inline constexpr char kMinX[] = "Text4";
inline constexpr char kMaxXLabel[] = "Label5";
inline constexpr char kMaxX[] = "Text5";
inline constexpr char kSegmentsLabel[] = "Label6";
inline constexpr char kSegments[] = "Text6";
// Page "阶梯图".
inline constexpr char kShowStep[] = "Check2";
inline constexpr char kStepColourLabel[] = "Label7";
inline constexpr char kStepColour[] = "Picture1";
inline constexpr char kStepWidthLabel[] = "Label8";
inline constexpr char kStepWidth[] = "Combo2";
// Page "火柴杆图": the heads, then the stems.
inline constexpr char kShowStem[] = "Check1";
inline constexpr char kStemHeadColourLabel[] = "Label9";
inline constexpr char kStemHeadColour[] = "Picture2";
inline constexpr char kStemHeadSizeLabel[] = "Label10";
inline constexpr char kStemHeadSize[] = "Combo1";
inline constexpr char kStemHeadSymbolLabel[] = "Label11";
inline constexpr char kStemHeadSymbol[] = "Combo3";
inline constexpr char kStemBodyColourLabel[] = "Label12";
inline constexpr char kStemBodyColour[] = "Picture3";
inline constexpr char kStemBodyWidthLabel[] = "Label13";
inline constexpr char kStemBodyWidth[] = "Combo4";

}  // namespace curvanta::step_stem_controls
