// OK and the modal showing of the 2D function dialog.
#pragma once

#include "common/document_host.h"
#include "dialogs/common/dialog_runner.h"
#include "dialogs/function/function_2d_dialog_state.h"

namespace curvanta {

// Command1_Click of Function2DDialog on its state: the dialog's checks and build, then the graph
// dialog protocol. Messages are shown here; true when the dialog closes.
bool Function2DCommandOk(Function2DDialogState& state, DocumentHost& host);

// Shows Function2DDialog modally from a preset and runs its OK and Cancel against the host,
// or hands the preset to the runner a test installed
// (ScopedDialogRunner<Function2DDialogState>).
void RunFunction2DDialog(Function2DDialogState preset, DocumentHost& host);

}  // namespace curvanta
