// The controls of the coordinate-system dialog of 2.5D and 3D documents: the names they are found
// by (their objectName), each under a name that says what the control is; nothing else spells them.
#pragma once

namespace curvanta::axes_3d_controls {

inline constexpr char kPages[] = "SSTab1";
inline constexpr char kShowAxes[] = "Check1";
// Page "面板": each plane's panel.
inline constexpr char kXYPanelFrame[] = "Frame3";
inline constexpr char kShowXYPanel[] = "Check2";
inline constexpr char kXYPanelColourLabel[] = "Label2";
inline constexpr char kXYPanelColour[] = "Picture1";
inline constexpr char kXYPanelMaterialLabel[] = "Label3";
inline constexpr char kXYPanelMaterial[] = "Combo1";
inline constexpr char kXZPanelFrame[] = "Frame4";
inline constexpr char kShowXZPanel[] = "Check3";
inline constexpr char kXZPanelColourLabel[] = "Label4";
inline constexpr char kXZPanelColour[] = "Picture2";
inline constexpr char kXZPanelMaterialLabel[] = "Label5";
inline constexpr char kXZPanelMaterial[] = "Combo2";
inline constexpr char kYZPanelFrame[] = "Frame5";
inline constexpr char kShowYZPanel[] = "Check4";
inline constexpr char kYZPanelColourLabel[] = "Label6";
inline constexpr char kYZPanelColour[] = "Picture3";
inline constexpr char kYZPanelMaterialLabel[] = "Label7";
inline constexpr char kYZPanelMaterial[] = "Combo3";
// Page "网格": each plane's grid lines along its two axes.
inline constexpr char kXYGridFrame[] = "Frame6";
inline constexpr char kXYGridAlongX[] = "Check5";
inline constexpr char kXYGridAlongY[] = "Check6";
inline constexpr char kXYGridColourLabel[] = "Label11";
inline constexpr char kXYGridColour[] = "Picture5";
inline constexpr char kXZGridFrame[] = "Frame7";
inline constexpr char kXZGridAlongX[] = "Check7";
inline constexpr char kXZGridAlongZ[] = "Check8";
inline constexpr char kXZGridColourLabel[] = "Label15";
inline constexpr char kXZGridColour[] = "Picture7";
inline constexpr char kYZGridFrame[] = "Frame8";
inline constexpr char kYZGridAlongY[] = "Check9";
inline constexpr char kYZGridAlongZ[] = "Check10";
inline constexpr char kYZGridColourLabel[] = "Label21";
inline constexpr char kYZGridColour[] = "Picture9";
// Page "标签": the intervals on each axis.
inline constexpr char kXIntervalsLabel[] = "Label8";
inline constexpr char kXIntervals[] = "Text1";
inline constexpr char kYIntervalsLabel[] = "Label9";
inline constexpr char kYIntervals[] = "Text2";
inline constexpr char kZIntervalsLabel[] = "Label10";
inline constexpr char kZIntervals[] = "Text3";
// Page "标题": each axis's title.
inline constexpr char kXTitleLabel[] = "Label12";
inline constexpr char kXTitle[] = "Text4";
inline constexpr char kYTitleLabel[] = "Label13";
inline constexpr char kYTitle[] = "Text5";
inline constexpr char kZTitleLabel[] = "Label14";
inline constexpr char kZTitle[] = "Text6";

}  // namespace curvanta::axes_3d_controls
