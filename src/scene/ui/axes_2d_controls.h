// The controls of the coordinate-system dialog of 2D documents: the names they are found by (their
// objectName), each under a name that says what the control is; nothing else spells them.
#pragma once

namespace curvanta::axes_2d_controls {

inline constexpr char kPages[] = "SSTab1";
inline constexpr char kShowAxes[] = "Check1";
inline constexpr char kAxisColourLabel[] = "Label1";
inline constexpr char kAxisColour[] = "Picture1";
inline constexpr char kAxisWidthLabel[] = "Label2";
inline constexpr char kAxisWidth[] = "Combo1";
inline constexpr char kBetterFonts[] = "Check2";

}  // namespace curvanta::axes_2d_controls
