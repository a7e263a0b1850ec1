// The OK and Cancel row of the program's dialogs.
#include "common/ui/ok_cancel_row.h"

#include <QBoxLayout>
#include <QDialog>
#include <QHBoxLayout>
#include <QPushButton>

namespace curvanta {

OkCancelButtons AddOkCancelRow(QDialog& dialog, QBoxLayout& layout, OkDefault okDefault) {
  OkCancelButtons buttons;
  auto* row = new QHBoxLayout;
  row->addStretch();
  buttons.ok = new QPushButton(QStringLiteral("确定"), &dialog);
  buttons.ok->setObjectName(QLatin1String(kOkButton));
  if (okDefault == OkDefault::Yes)
    buttons.ok->setDefault(true);
  else
    buttons.ok->setAutoDefault(false);
  buttons.cancel = new QPushButton(QStringLiteral("取消"), &dialog);
  buttons.cancel->setObjectName(QLatin1String(kCancelButton));
  buttons.cancel->setAutoDefault(false);
  row->addWidget(buttons.ok);
  row->addWidget(buttons.cancel);
  layout.addLayout(row);
  QObject::connect(buttons.cancel, &QPushButton::clicked, &dialog, &QDialog::reject);
  return buttons;
}

}  // namespace curvanta
