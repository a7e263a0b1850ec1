// The controls of the 2.5D and 3D table dialogs: the names they are found by (their objectName),
// each under a name that says what the control is; nothing else spells them. Their data page:
// point_table_data_controls.h; their colour, material and appearance pages, named as in the strip
// and 3D function dialogs: dialogs/common/surface_look_controls.h.
#pragma once

namespace curvanta::table_surface_controls {

inline constexpr char kPages[] = "SSTab1";
inline constexpr char kOk[] = "Command3";
inline constexpr char kCancel[] = "Command4";

}  // namespace curvanta::table_surface_controls
