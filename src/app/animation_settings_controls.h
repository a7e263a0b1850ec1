// The controls of the animation settings dialog: the names they are found by (their objectName),
// each under a name that says what the control is; nothing else spells them.
#pragma once

namespace curvanta::animation_settings_controls {

inline constexpr char kFrameCountLabel[] = "Label1";
inline constexpr char kFrameCount[] = "Text1";
inline constexpr char kSpeedLabel[] = "Label2";
inline constexpr char kSpeed[] = "Text2";

}  // namespace curvanta::animation_settings_controls
