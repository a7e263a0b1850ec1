// The layout, names and number lists of the table dialogs.
#include "dialogs/data/table_dialog_widgets.h"

#include <QComboBox>
#include <QDialog>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

#include "common/ui/ok_cancel_row.h"
#include "scene/ui/swatch.h"

namespace curvanta {

OkCancelButtons LayOutTableDialog(QDialog* dialog, QTabWidget* pages,
                                  std::initializer_list<Swatch*> swatches) {
  auto* v = new QVBoxLayout(dialog);
  v->addWidget(pages);
  // Both buttons come from the shared row, with neither made the default.
  const OkCancelButtons b = AddOkCancelRow(*dialog, *v, OkDefault::No);
  for (Swatch* s : swatches)
    QObject::connect(s, &QAbstractButton::clicked, s, [s] {
      if (auto chosen = s->choose()) s->setColour(*chosen);
    });
  return b;
}

void NameControls(std::initializer_list<std::pair<QObject*, const char*>> names) {
  for (const auto& [control, name] : names)
    if (control) control->setObjectName(QString::fromLatin1(name));
}

QComboBox* NumberCombo(int count, bool editable, QWidget* parent) {
  auto* combo = new QComboBox(parent);
  combo->setEditable(editable);
  // Position i holds the number i + 1, which is what index-read combos rely on.
  for (int i = 1; i <= count; ++i) combo->addItem(QString::number(i));
  return combo;
}

}  // namespace curvanta
