// The 3D function dialog's widgets: the function page, the shared colour, material and
// appearance pages and the overlay page, mirroring a Function3DDialogState. Handlers copy
// the widgets into the state, run the state's handler and show the state again; OK hands
// the state to the caller, which decides whether the dialog closes.
#pragma once

#include <QDialog>
#include <functional>
#include <memory>

#include "dialogs/common/state_dialog.h"
#include "dialogs/function/function_3d_dialog_state.h"

// The controls of the 3D function dialog: the names they are found by (their objectName), each
// under a name that says what the control is; nothing else spells them. Its colour, material and
// appearance pages: dialogs/common/surface_look_pages.h.
namespace curvanta::function_3d_controls {

inline constexpr char kPages[] = "SSTab1";
inline constexpr char kNameLabel[] = "Label12";
inline constexpr char kName[] = "Text1";
inline constexpr char kCoordSystemLabel[] = "Label13";
inline constexpr char kCoordSystem[] = "Combo1";
inline constexpr char kTypeLabel[] = "Label6";
inline constexpr char kType[] = "Combo2";
inline constexpr char kFormLabel[] = "Label11";
inline constexpr char kForm[] = "Combo3";
inline constexpr char kDefinitionFrame[] = "Frame3";
inline constexpr char kExpressionLabel[] = "Label2";
inline constexpr char kExpression[] = "Text2";
inline constexpr char kSecondExpressionLabel[] = "Label3";
inline constexpr char kSecondExpression[] = "Text3";
inline constexpr char kThirdExpressionLabel[] = "Label4";
inline constexpr char kThirdExpression[] = "Text4";
inline constexpr char kRangeFrame[] = "Frame4";
inline constexpr char kMinULabel[] = "Label17";
inline constexpr char kMinU[] = "Text5";
inline constexpr char kMaxULabel[] = "Label18";
inline constexpr char kMaxU[] = "Text6";
inline constexpr char kSegmentsULabel[] = "Label19";
inline constexpr char kSegmentsU[] = "Text7";
inline constexpr char kMinVLabel[] = "Label20";
inline constexpr char kMinV[] = "Text8";
inline constexpr char kMaxVLabel[] = "Label21";
inline constexpr char kMaxV[] = "Text9";
inline constexpr char kSegmentsVLabel[] = "Label22";
inline constexpr char kSegmentsV[] = "Text10";
inline constexpr char kMinTLabel[] = "Label8";
inline constexpr char kMinT[] = "Text11";
inline constexpr char kMaxTLabel[] = "Label9";
inline constexpr char kMaxT[] = "Text12";
inline constexpr char kStepsTLabel[] = "Label10";
inline constexpr char kStepsT[] = "Text13";
inline constexpr char kColourMap[] = "Check1";
inline constexpr char kContours[] = "Check2";
inline constexpr char kVectors[] = "Check3";

}  // namespace curvanta::function_3d_controls

class QCheckBox;
class QComboBox;
class QWidget;

namespace curvanta {

class SurfaceLookPages;

class Function3DDialog : public StateDialog<Function3DDialogState> {
  Q_OBJECT

 public:
  // `onOk` runs OK on the state; true closes the dialog as accepted.
  Function3DDialog(Function3DDialogState state,
                   std::function<bool(Function3DDialogState&)> onOk, QWidget* parent = nullptr);
  ~Function3DDialog() override;

  // The state as the widgets show it now.
  const Function3DDialogState& state();

  void Command1_Click();  // OK
  void Command2_Click();  // Cancel

 private:
  QWidget* FunctionPage();
  QWidget* OverlayPage();
  void ToState() override;
  void FromState() override;

  std::unique_ptr<SurfaceLookPages> look_;
  QComboBox* systems_ = nullptr;
  QComboBox* types_ = nullptr;
  QComboBox* forms_ = nullptr;
};

}  // namespace curvanta
