// OK of the 2.5D strip dialog and its modal showing.
#include "dialogs/function/strip_ok.h"

#include "common/globals.h"
#include "dialogs/common/graph_dialog_protocol.h"
#include "dialogs/function/strip_accept.h"
#include "dialogs/function/strip_dialog.h"

namespace curvanta {

bool StripCommandOk(StripDialogState& state, DocumentHost& host) {
  return CommitOutcome(StripAccept(state, LastGraphID), StripEditLineText, host);
}

void RunStripDialog(StripDialogState preset, DocumentHost& host) {
  OpenGraphDialog<StripDialog>(std::move(preset), StripCommandOk, OnCancel::Repaint, host);
}

}  // namespace curvanta
