// The controls of the data page of the table dialogs: the names they are found by (their
// objectName), each under a name that says what the control is; nothing else spells them.
#pragma once

namespace curvanta::point_table_data_controls {

inline constexpr char kNameLabel[] = "Label1";
inline constexpr char kName[] = "Text1";
inline constexpr char kCountLabel[] = "Label2";
// The point count of a 2D or 2.5D table and the row count of a 3D one share a name.
inline constexpr char kPointCount[] = "Text2";
inline constexpr char kRowCount[] = "Text2";
inline constexpr char kColumnCountLabel[] = "Label3";
inline constexpr char kColumnCount[] = "Text3";
inline constexpr char kGrid[] = "fgdGrid";
inline constexpr char kCellEditor[] = "txtRep";
inline constexpr char kReset[] = "Command5";
inline constexpr char kExport[] = "Command2";
inline constexpr char kImport[] = "Command1";

}  // namespace curvanta::point_table_data_controls
