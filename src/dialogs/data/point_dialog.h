// The point dialog "点属性" and the animated point dialog "点动画": two pages ("点", "属性")
// whose widgets mirror a PointDialogState; OK hands the state to the caller, which decides
// whether the dialog closes.
#pragma once

#include <QDialog>
#include <functional>
#include <memory>
#include <vector>

#include "common/document_host.h"
#include "dialogs/common/dialog_runner.h"
#include "dialogs/common/graph_dialog_protocol.h"
#include "dialogs/common/state_dialog.h"
#include "dialogs/data/point_controls.h"
#include "dialogs/data/point_dialog_state.h"

class QGroupBox;
class QLabel;

namespace curvanta {

class PointDialog : public StateDialog<PointDialogState> {
  Q_OBJECT

 public:
  // `graphMode` relabels the rows when the user picks a coordinate system.
  PointDialog(PointDialogState state, int32_t graphMode,
              std::function<bool(PointDialogState&)> onOk, QWidget* parent = nullptr);

 private:
  void ToState() override;
  void FromState() override;

  int32_t graphMode_;
  std::vector<QWidget*> widgets_;  // in the order of the control table; no t rows in the point dialog
  std::vector<QLabel*> labels_;    // each control's label, if it has one
  QGroupBox* hollowChoice_ = nullptr;
};

// The animated point dialog is the point dialog with its t range.
class AnimatedPointDialog : public PointDialog {
  Q_OBJECT
 public:
  using PointDialog::PointDialog;
};

// OK of both dialogs on their state: checks and build, then the graph dialog protocol.
// Messages are shown here; true when the dialog closes.
bool PointCommandOk(PointDialogState& state, const EditLineText& editLine, DocumentHost& host);

// The point dialogs are opened with the text of the edited graph's list line.
template <>
struct DialogOpening<PointDialogState> {
  using Runner = std::function<void(PointDialogState preset, const EditLineText& editLine,
                                    DocumentHost& host)>;
  // The real dialog: the animated point dialog for an animated state, else the point dialog.
  static std::unique_ptr<PointDialog> Build(PointDialogState shown,
                                            std::function<bool(PointDialogState&)> ok,
                                            QWidget* parent);
};

// Shows the dialog of the state (point or animated point) modally and runs its OK and Cancel
// against the host, or hands the preset to the runner a test installed
// (ScopedDialogRunner<PointDialogState>).
void RunPointDialog(PointDialogState preset, const EditLineText& editLine, DocumentHost& host);

}  // namespace curvanta
