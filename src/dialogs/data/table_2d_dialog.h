// The 2D table dialog's widgets: the data page and the pages of the polyline, the markers
// and the smooth curve, mirroring a Table2DDialogState.
#pragma once

#include <QDialog>
#include <functional>

#include "dialogs/data/dialog_state_holder.h"
#include "dialogs/data/table_2d_dialog_state.h"

// The controls of the 2D table dialog: the names they are found by (their objectName), each under a
// name that says what the control is; nothing else spells them. Its data page:
// point_table_data_page.h.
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

class QCheckBox;
class QComboBox;

namespace curvanta {

class PointTableDataPage;
class Swatch;

// The state is held by the first base, so the grid view reads it safely while QDialog's
// destructor hides and deletes the widgets.
class Table2DDialog : private DialogStateHolder<Table2DDialogState>, public QDialog {
 public:
  // `onOk` runs OK on the state; true closes the dialog as accepted.
  Table2DDialog(Table2DDialogState state, std::function<bool(Table2DDialogState&)> onOk,
                QWidget* parent = nullptr);
  // The state as the widgets show it now.
  const Table2DDialogState& state();

  // Command3_Click (OK) and Command4_Click (Cancel).
  void Command3_Click();
  void Command4_Click();

 private:
  void toState();
  void fromState();

  std::function<bool(Table2DDialogState&)> onOk_;
  PointTableDataPage* dataPage_ = nullptr;
  QCheckBox* showLine_ = nullptr;
  Swatch* lineColour_ = nullptr;
  QComboBox* lineWidth_ = nullptr;
  QCheckBox* showScatter_ = nullptr;
  Swatch* scatterColour_ = nullptr;
  QComboBox* scatterSize_ = nullptr;
  QComboBox* marker_ = nullptr;
  QCheckBox* showSmoothCurve_ = nullptr;
  Swatch* smoothCurveColour_ = nullptr;
  QComboBox* smoothCurveWidth_ = nullptr;
};

}  // namespace curvanta
