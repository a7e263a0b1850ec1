// OK of the 3D function dialog and its modal showing.
#include "dialogs/function/function_3d_ok.h"

#include "common/globals.h"
#include "dialogs/common/graph_dialog_protocol.h"
#include "dialogs/function/function_3d_accept.h"
#include "dialogs/function/function_3d_dialog.h"

namespace curvanta {

// Passes the current LastGraphID as the provisional ID, and the edit-line formatter, to the shared
// commit protocol; the result decides whether the dialog closes.
bool Function3DCommandOk(Function3DDialogState& state, DocumentHost& host) {
  return CommitOutcome(Function3DAccept(state, LastGraphID), 3, Function3DEditLineText, host);
}

// Cancel repaints the host.
void RunFunction3DDialog(Function3DDialogState preset, DocumentHost& host) {
  OpenGraphDialog<Function3DDialog>(std::move(preset), Function3DCommandOk, OnCancel::Repaint,
                                    host);
}

}  // namespace curvanta
