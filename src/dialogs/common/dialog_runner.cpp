// The parent of the real graph dialogs.
#include "dialogs/common/dialog_runner.h"

#include <QPointer>
#include <QWidget>

namespace curvanta {

namespace {
QPointer<QWidget>& Parent() {
  static QPointer<QWidget> parent;
  return parent;
}
}  // namespace

void SetDialogParent(QWidget* parent) { Parent() = parent; }
QWidget* DialogParent() { return Parent().data(); }

}  // namespace curvanta
