// The controls of the 2D table dialog: the names they are found by (their objectName), each under a
// name that says what the control is; nothing else spells them. Its data page:
// point_table_data_controls.h.
#pragma once

namespace curvanta::table_2d_controls {

inline constexpr char kPages[] = "SSTab1";
inline constexpr char kShowLine[] = "Check1";
inline constexpr char kLineColour[] = "Picture1";
inline constexpr char kLineWidth[] = "Combo1";
inline constexpr char kShowScatter[] = "Check2";
inline constexpr char kScatterColour[] = "Picture2";
inline constexpr char kScatterSize[] = "Combo2";
inline constexpr char kScatterMarker[] = "Combo4";
inline constexpr char kShowSmoothCurve[] = "Check3";
inline constexpr char kSmoothCurveColour[] = "Picture4";
inline constexpr char kSmoothCurveWidth[] = "Combo3";
inline constexpr char kOk[] = "Command3";
inline constexpr char kCancel[] = "Command4";

}  // namespace curvanta::table_2d_controls
