// The controls of the point and animated point dialogs: the names they are found by (their
// objectName), each under a name that says what the control is; nothing else spells them. The two
// dialogs give a few names to different controls.
#pragma once

namespace curvanta::point_controls {

inline constexpr char kPages[] = "SSTab1";
inline constexpr char kNameLabel[] = "Label1";
inline constexpr char kName[] = "Text1";
inline constexpr char kCoordSystemLabel[] = "Label2";
inline constexpr char kCoordSystem[] = "Combo1";
inline constexpr char kCoordinateFrame[] = "Frame1";
inline constexpr char kXLabel[] = "Label3";
inline constexpr char kX[] = "Text2";
inline constexpr char kYLabel[] = "Label4";
inline constexpr char kY[] = "Text3";
inline constexpr char kZLabel[] = "Label5";
inline constexpr char kZ[] = "Text4";
inline constexpr char kSolid[] = "Option1";
inline constexpr char kHollow[] = "Option2";
inline constexpr char kColour[] = "Picture1";
inline constexpr char kSize[] = "Combo2";

// The point dialog's own.
inline constexpr char kHollowFrame[] = "Frame2";
inline constexpr char kColourLabel[] = "Label6";
inline constexpr char kSizeLabel[] = "Label7";

// The animated point dialog's own: its t range, and the look page's names after it.
inline constexpr char kTRangeFrame[] = "Frame2";
inline constexpr char kMinTLabel[] = "Label6";
inline constexpr char kMinT[] = "Text5";
inline constexpr char kMaxTLabel[] = "Label7";
inline constexpr char kMaxT[] = "Text6";
inline constexpr char kSegmentsTLabel[] = "Label8";
inline constexpr char kSegmentsT[] = "Text7";
inline constexpr char kAnimatedHollowFrame[] = "Frame3";
inline constexpr char kAnimatedColourLabel[] = "Label9";
inline constexpr char kAnimatedSizeLabel[] = "Label10";

}  // namespace curvanta::point_controls
