// The non-template pieces of the state dialogs.
#include "dialogs/common/state_dialog.h"

#include <QBoxLayout>
#include <QComboBox>
#include <QPushButton>

#include "common/ui/ok_cancel_row.h"
#include "scene/ui/swatch.h"

namespace curvanta {

// A missing handler counts as success, so the dialog closes.
bool RunOkHandler(const std::function<bool()>& ok) {
  try {
    return ok ? ok() : true;
  } catch (...) {
    // Any exception from the handler stops here, so it cannot pass through Qt's click signal; the
    // dialog stays open.
    return false;
  }
}

void ShowComboText(QComboBox& combo, const std::string& text) {
  const QString shown = QString::fromStdString(text);
  // findText gives -1 when no entry matches, which clears the selection; setEditText then shows
  // the text in both cases.
  combo.setCurrentIndex(combo.findText(shown));
  combo.setEditText(shown);
}

void OnPicked(QComboBox* box, QObject* receiver, std::function<void(int)> picked) {
  // activated is emitted only for the user's picks, not for setCurrentIndex calls, so showing the
  // state again does not re-run `picked`.
  QObject::connect(box, QOverload<int>::of(&QComboBox::activated), receiver,
                   [picked = std::move(picked)](int index) { picked(index); });
}

void OnClicked(Swatch* swatch, QObject* receiver, std::function<void()> clicked) {
  QObject::connect(swatch, &QAbstractButton::clicked, receiver,
                   [clicked = std::move(clicked)] { clicked(); });
}

std::optional<int32_t> ChooseColour(Swatch& swatch) { return swatch.choose(); }

void AddStateDialogOkCancel(QDialog& dialog, QBoxLayout& layout, std::function<void()> ok) {
  const OkCancelButtons buttons = AddOkCancelRow(dialog, layout);
  // The dialog is the connection's context, so the lambda is disconnected once the dialog is
  // destroyed.
  QObject::connect(buttons.ok, &QPushButton::clicked, &dialog, [ok = std::move(ok)] { ok(); });
}

}  // namespace curvanta
