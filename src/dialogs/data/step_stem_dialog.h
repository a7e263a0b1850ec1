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
#include "dialogs/data/step_stem_controls.h"
#include "dialogs/data/step_stem_dialog_state.h"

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
