// OK of the 2D function, 3D function and strip dialogs and their modal showing: each dialog's
// checks and build, then the graph dialog protocol (the 2D and 3D dialogs make the document
// theirs first).
#include "common/globals.h"
#include "dialogs/common/graph_dialog_protocol.h"
#include "dialogs/function/function_2d_accept.h"
#include "dialogs/function/function_2d_dialog.h"
#include "dialogs/function/function_2d_ok.h"
#include "dialogs/function/function_3d_accept.h"
#include "dialogs/function/function_3d_dialog.h"
#include "dialogs/function/function_3d_ok.h"
#include "dialogs/function/strip_accept.h"
#include "dialogs/function/strip_dialog.h"
#include "dialogs/function/strip_ok.h"

namespace curvanta {

bool Function2DCommandOk(Function2DDialogState& state, DocumentHost& host) {
  return CommitOutcome(Function2DAccept(state, LastGraphID), 1, Function2DEditLineText, host);
}

bool Function3DCommandOk(Function3DDialogState& state, DocumentHost& host) {
  return CommitOutcome(Function3DAccept(state, LastGraphID), 3, Function3DEditLineText, host);
}

bool StripCommandOk(StripDialogState& state, DocumentHost& host) {
  return CommitOutcome(StripAccept(state, LastGraphID), StripEditLineText, host);
}

void RunFunction2DDialog(Function2DDialogState preset, DocumentHost& host) {
  OpenGraphDialog<Function2DDialog>(std::move(preset), Function2DCommandOk, OnCancel::Repaint,
                                    host);
}

void RunFunction3DDialog(Function3DDialogState preset, DocumentHost& host) {
  OpenGraphDialog<Function3DDialog>(std::move(preset), Function3DCommandOk, OnCancel::Repaint,
                                    host);
}

void RunStripDialog(StripDialogState preset, DocumentHost& host) {
  OpenGraphDialog<StripDialog>(std::move(preset), StripCommandOk, OnCancel::Repaint, host);
}

}  // namespace curvanta
