// The "确定" and "取消" row at the foot of the program's dialogs (or "确定" alone), and the
// names its buttons are found by.
#pragma once

class QBoxLayout;
class QDialog;
class QPushButton;

namespace curvanta {

// The buttons' object names (a dialog may rename them).
inline constexpr char kOkButton[] = "Command1";
inline constexpr char kCancelButton[] = "Command2";

struct OkCancelButtons {
  QPushButton* ok = nullptr;
  QPushButton* cancel = nullptr;
};

// Whether OK is the dialog's default button, the one Enter presses.
enum class OkDefault { Yes, No };

// Appends a row to `layout` with "确定" and then "取消" at its right, named kOkButton and
// kCancelButton. Cancel rejects the dialog and is never pressed by Enter; the caller wires OK.
OkCancelButtons AddOkCancelRow(QDialog& dialog, QBoxLayout& layout,
                               OkDefault okDefault = OkDefault::Yes);
// The same row for a dialog whose OK accepts it.
void AddAcceptingOkCancelRow(QDialog& dialog, QBoxLayout& layout);
// The row of a dialog that has only OK: "确定" alone at its right, the default button, named
// kOkButton; it accepts the dialog.
QPushButton* AddAcceptingOkRow(QDialog& dialog, QBoxLayout& layout);

}  // namespace curvanta
