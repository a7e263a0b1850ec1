// The step and stem dialog: pages "函数", "阶梯图" and "火柴杆图" whose widgets mirror a
// StepStemDialogState; OK hands the state to the caller, which decides whether it closes.
#pragma once

#include <QDialog>
#include <functional>
#include <vector>

#include "common/document_host.h"
#include "dialogs/common/dialog_runner.h"
#include "dialogs/common/graph_dialog_protocol.h"
#include "dialogs/common/state_dialog.h"
#include "dialogs/data/step_stem_dialog_state.h"

// The controls of the step and stem dialog: the names they are found by (their objectName), each
// under a name that says what the control is; nothing else spells them.
namespace curvanta::step_stem_controls {

inline constexpr char kPages[] = "SSTab1";
// Page "函数".
inline constexpr char kNameLabel[] = "Label1";
inline constexpr char kName[] = "Text1";
inline constexpr char kFunctionLabel[] = "Label2";
inline constexpr char kFunction[] = "Text2";
inline constexpr char kMinXLabel[] = "Label4";
inline constexpr char kMinX[] = "Text4";
inline constexpr char kMaxXLabel[] = "Label5";
inline constexpr char kMaxX[] = "Text5";
inline constexpr char kSegmentsLabel[] = "Label6";
inline constexpr char kSegments[] = "Text6";
// Page "阶梯图".
inline constexpr char kShowStep[] = "Check2";
inline constexpr char kStepColourLabel[] = "Label7";
inline constexpr char kStepColour[] = "Picture1";
inline constexpr char kStepWidthLabel[] = "Label8";
inline constexpr char kStepWidth[] = "Combo2";
// Page "火柴杆图": the heads, then the stems.
inline constexpr char kShowStem[] = "Check1";
inline constexpr char kStemHeadColourLabel[] = "Label9";
inline constexpr char kStemHeadColour[] = "Picture2";
inline constexpr char kStemHeadSizeLabel[] = "Label10";
inline constexpr char kStemHeadSize[] = "Combo1";
inline constexpr char kStemHeadSymbolLabel[] = "Label11";
inline constexpr char kStemHeadSymbol[] = "Combo3";
inline constexpr char kStemBodyColourLabel[] = "Label12";
inline constexpr char kStemBodyColour[] = "Picture3";
inline constexpr char kStemBodyWidthLabel[] = "Label13";
inline constexpr char kStemBodyWidth[] = "Combo4";

}  // namespace curvanta::step_stem_controls

namespace curvanta {

class StepStemDialog : public StateDialog<StepStemDialogState> {
  Q_OBJECT

 public:
  StepStemDialog(StepStemDialogState state, std::function<bool(StepStemDialogState&)> onOk,
                 QWidget* parent = nullptr);

 private:
  void ToState() override;
  void FromState() override;

  std::vector<QWidget*> widgets_;  // in the order of the control table
};

// OK on the state: checks and build, the document made 2D, then the graph dialog protocol.
// Messages are shown here; true when the dialog closes.
bool StepStemCommandOk(StepStemDialogState& state, const EditLineText& editLine, DocumentHost& host);

// The step dialog is opened with the text of the edited graph's list line.
template <>
struct DialogOpening<StepStemDialogState> {
  using Runner = std::function<void(StepStemDialogState preset, const EditLineText& editLine,
                                    DocumentHost& host)>;
};

// Shows the dialog modally and runs its OK and Cancel against the host, or hands the preset
// to the runner a test installed (ScopedDialogRunner<StepStemDialogState>).
void RunStepStemDialog(StepStemDialogState preset, const EditLineText& editLine,
                       DocumentHost& host);

}  // namespace curvanta
