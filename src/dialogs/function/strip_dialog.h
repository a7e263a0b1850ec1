// The 2.5D strip dialog's widgets: the function page and the shared colour, material and
// appearance pages, mirroring a StripDialogState. Handlers copy the widgets into the state,
// run the state's handler and show the state again; OK hands the state to the caller,
// which decides whether the dialog closes.
#pragma once

#include <QDialog>
#include <functional>
#include <memory>

#include "dialogs/common/state_dialog.h"
#include "dialogs/function/strip_dialog_state.h"

// The controls of the 2.5D strip dialog: the names they are found by (their objectName), each under
// a name that says what the control is; nothing else spells them. Its colour, material and
// appearance pages: dialogs/common/surface_look_pages.h.
namespace curvanta::strip_controls {

inline constexpr char kPages[] = "SSTab1";
inline constexpr char kNameLabel[] = "Label12";
inline constexpr char kName[] = "Text1";
inline constexpr char kCoordSystemLabel[] = "Label13";
inline constexpr char kCoordSystem[] = "Combo1";
inline constexpr char kFormLabel[] = "Label9";
inline constexpr char kForm[] = "Combo2";
inline constexpr char kDefinitionFrame[] = "Frame3";
inline constexpr char kExpressionLabel[] = "Label2";
inline constexpr char kExpression[] = "Text2";
inline constexpr char kSecondExpressionLabel[] = "Label3";
inline constexpr char kSecondExpression[] = "Text3";
inline constexpr char kRangeFrame[] = "Frame4";
inline constexpr char kMinimumLabel[] = "Label17";
inline constexpr char kMinimum[] = "Text5";
inline constexpr char kMaximumLabel[] = "Label18";
inline constexpr char kMaximum[] = "Text6";
inline constexpr char kSegmentsLabel[] = "Label19";
inline constexpr char kSegments[] = "Text7";
inline constexpr char kMinTLabel[] = "Label4";
inline constexpr char kMinT[] = "Text4";
inline constexpr char kMaxTLabel[] = "Label6";
inline constexpr char kMaxT[] = "Text8";
inline constexpr char kStepsTLabel[] = "Label8";
inline constexpr char kStepsT[] = "Text9";

}  // namespace curvanta::strip_controls

class QComboBox;
class QLabel;
class QLineEdit;
class QWidget;

namespace curvanta {

class SurfaceLookPages;

class StripDialog : public StateDialog<StripDialogState> {
  Q_OBJECT

 public:
  // `onOk` runs OK on the state; true closes the dialog as accepted.
  StripDialog(StripDialogState state, std::function<bool(StripDialogState&)> onOk,
              QWidget* parent = nullptr);
  ~StripDialog() override;

  // The state as the widgets show it now.
  const StripDialogState& state();

  void Command1_Click();  // OK
  void Command2_Click();  // Cancel

 private:
  QWidget* FunctionPage();
  void ToState() override;
  void FromState() override;

  std::unique_ptr<SurfaceLookPages> look_;
  QComboBox* systems_ = nullptr;
  QComboBox* forms_ = nullptr;
};

}  // namespace curvanta
