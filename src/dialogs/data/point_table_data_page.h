// The "数据" page of the table dialogs: name, count boxes, the point grid and the Reset,
// export and import buttons, mirroring a PointTableData.
#pragma once

#include <QWidget>

#include "dialogs/data/point_table_data.h"

// The controls of the data page of the table dialogs: the names they are found by (their
// objectName), each under a name that says what the control is; nothing else spells them.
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

class QLineEdit;

namespace curvanta {

class PointTableView;

class PointTableDataPage : public QWidget {
  Q_OBJECT
 public:
  // `data` belongs to the dialog's state and outlives the page.
  PointTableDataPage(PointTableData& data, QWidget* parent);
  // Copies the fields into the data / shows the data again.
  void toData();
  void fromData();
  PointTableView* grid() const { return grid_; }

  // Command5_Click (Reset), Command2_Click (export) and Command1_Click (import).
  void Command5_Click();
  void Command2_Click();
  void Command1_Click();

 private:
  PointTableData& data_;
  QLineEdit* name_ = nullptr;
  QLineEdit* pointCount_ = nullptr;
  QLineEdit* rowCount_ = nullptr;
  QLineEdit* columnCount_ = nullptr;
  PointTableView* grid_ = nullptr;
};

}  // namespace curvanta
