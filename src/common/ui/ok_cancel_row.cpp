// The OK and Cancel row of the program's dialogs.
#include "common/ui/ok_cancel_row.h"

#include <QBoxLayout>
#include <QDialog>
#include <QHBoxLayout>
#include <QPushButton>

#include "common/program_texts.h"

namespace curvanta {

namespace {

// Builds the "确定" button as a child of the dialog and names it kOkButton, so a dialog can find it
// by name or rename it.
QPushButton* NewOkButton(QDialog& dialog, OkDefault okDefault) {
  auto* ok = new QPushButton(QString::fromUtf8(texts::kOk), &dialog);
  ok->setObjectName(QLatin1String(kOkButton));
  // With OkDefault::No, auto-default is also switched off, so Enter never presses OK; with Yes, OK
  // becomes the button Enter presses.
  if (okDefault == OkDefault::Yes)
    ok->setDefault(true);
  else
    ok->setAutoDefault(false);
  return ok;
}

}  // namespace

OkCancelButtons AddOkCancelRow(QDialog& dialog, QBoxLayout& layout, OkDefault okDefault) {
  OkCancelButtons buttons;
  // The stretch comes before the buttons, so it pushes them to the row's right edge.
  auto* row = new QHBoxLayout;
  row->addStretch();
  buttons.ok = NewOkButton(dialog, okDefault);
  buttons.cancel = new QPushButton(QString::fromUtf8(texts::kCancel), &dialog);
  buttons.cancel->setObjectName(QLatin1String(kCancelButton));
  buttons.cancel->setAutoDefault(false);
  row->addWidget(buttons.ok);
  row->addWidget(buttons.cancel);
  layout.addLayout(row);
  // Only Cancel is wired here; OK is left to the caller, as AddAcceptingOkCancelRow and the state
  // dialogs do.
  QObject::connect(buttons.cancel, &QPushButton::clicked, &dialog, &QDialog::reject);
  return buttons;
}

void AddAcceptingOkCancelRow(QDialog& dialog, QBoxLayout& layout) {
  const OkCancelButtons buttons = AddOkCancelRow(dialog, layout);
  // Connected after the row is built, so that OK closes the dialog as accepted.
  QObject::connect(buttons.ok, &QPushButton::clicked, &dialog, &QDialog::accept);
}

QPushButton* AddAcceptingOkRow(QDialog& dialog, QBoxLayout& layout) {
  auto* row = new QHBoxLayout;
  row->addStretch();
  // When OK is the row's only button, it is always the default.
  QPushButton* ok = NewOkButton(dialog, OkDefault::Yes);
  row->addWidget(ok);
  layout.addLayout(row);
  QObject::connect(ok, &QPushButton::clicked, &dialog, &QDialog::accept);
  return ok;
}

}  // namespace curvanta
