// The controls of the About box: the names they are found by (their objectName), each under a name
// that says what the control is; nothing else spells them.
#pragma once

namespace curvanta::about_controls {

inline constexpr char kTitle[] = "lblTitle";
inline constexpr char kWebAddress[] = "Label1";
inline constexpr char kRule[] = "Line1";
inline constexpr char kOk[] = "cmdOK";

}  // namespace curvanta::about_controls
