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
#include "dialogs/data/point_dialog_state.h"

// The controls of the point and animated point dialogs: the names they are found by (their
// objectName), each under a name that says what the control is; nothing else spells them. The two
// dialogs give a few names to different controls.
namespace curvanta::point_controls {

inline constexpr char kPages[] = "SSTab1";
inline constexpr char kNameLabel[] = "Label1";
inline constexpr char kName[] = "Text1";
inline constexpr char kCoordSystemLabel[] = "Label2";
inline constexpr char kCoordSystem[] = "Combo1";
inline constexpr char kCoordinateFrame[] = "Frame1";
inline constexpr char kXLabel[] = "Label3";
inline constexpr char kX[] = "Text2";
inline constexpr char kYLabel[] = "Label4";
inline constexpr char kY[] = "Text3";
inline constexpr char kZLabel[] = "Label5";
inline constexpr char kZ[] = "Text4";
inline constexpr char kSolid[] = "Option1";
inline constexpr char kHollow[] = "Option2";
inline constexpr char kColour[] = "Picture1";
inline constexpr char kSize[] = "Combo2";

// The point dialog's own.
inline constexpr char kHollowFrame[] = "Frame2";
inline constexpr char kColourLabel[] = "Label6";
inline constexpr char kSizeLabel[] = "Label7";

// The animated point dialog's own: its t range, and the look page's names after it.
inline constexpr char kTRangeFrame[] = "Frame2";
inline constexpr char kMinTLabel[] = "Label6";
inline constexpr char kMinT[] = "Text5";
inline constexpr char kMaxTLabel[] = "Label7";
inline constexpr char kMaxT[] = "Text6";
inline constexpr char kSegmentsTLabel[] = "Label8";
inline constexpr char kSegmentsT[] = "Text7";
inline constexpr char kAnimatedHollowFrame[] = "Frame3";
inline constexpr char kAnimatedColourLabel[] = "Label9";
inline constexpr char kAnimatedSizeLabel[] = "Label10";

}  // namespace curvanta::point_controls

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
