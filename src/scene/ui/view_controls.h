// The controls of the view dialog: the names they are found by (their objectName), each under a
// name that says what the control is; nothing else spells them.
#pragma once

namespace curvanta::view_controls {

inline constexpr char kProjectionFrame[] = "Frame1";
inline constexpr char kOrthographic[] = "Option1";
inline constexpr char kPerspective[] = "Option2";
inline constexpr char kVolumeFrame[] = "Frame2";
inline constexpr char kLeftLabel[] = "Label1";
inline constexpr char kLeft[] = "Text1";
inline constexpr char kRightLabel[] = "Label2";
inline constexpr char kRight[] = "Text2";
inline constexpr char kTopLabel[] = "Label3";
inline constexpr char kTop[] = "Text3";
inline constexpr char kBottomLabel[] = "Label4";
inline constexpr char kBottom[] = "Text4";
inline constexpr char kNearLabel[] = "Label5";
inline constexpr char kNear[] = "Text5";
inline constexpr char kFarLabel[] = "Label6";
inline constexpr char kFar[] = "Text6";

}  // namespace curvanta::view_controls
