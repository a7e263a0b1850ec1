// OK of the 2D function dialog and its modal showing.
#include "dialogs/function/function_2d_ok.h"

#include "common/globals.h"
#include "dialogs/common/graph_dialog_protocol.h"
#include "dialogs/function/function_2d_accept.h"
#include "dialogs/function/function_2d_dialog.h"

namespace curvanta {

// Runs Function2DAccept with LastGraphID and hands its outcome to CommitOutcome. The bool that
// comes back decides whether the dialog closes.
bool Function2DCommandOk(Function2DDialogState& state, DocumentHost& host) {
  return CommitOutcome(Function2DAccept(state, LastGraphID), 1, Function2DEditLineText, host);
}

// Cancel repaints the host.
void RunFunction2DDialog(Function2DDialogState preset, DocumentHost& host) {
  OpenGraphDialog<Function2DDialog>(std::move(preset), Function2DCommandOk, OnCancel::Repaint,
                                    host);
}

}  // namespace curvanta
