// The controls of the About box: the names they are found by (their objectName), each under a name
// that says what the control is; nothing else spells them.
#pragma once

namespace curvanta::about_controls {

inline constexpr char kWebAddress[] = "Label1";
inline constexpr char kRule[] = "Line1";

}  // namespace curvanta::about_controls
