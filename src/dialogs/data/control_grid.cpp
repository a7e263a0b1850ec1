// A control's row beside its label in the point and step dialogs.
#include "dialogs/data/control_grid.h"

#include <QGridLayout>
#include <QLabel>

namespace curvanta {

QLabel* AddLabelledRow(QGridLayout& grid, QWidget* parent, const char* labelName,
                       const QString& caption, QWidget* control) {
  auto* label = new QLabel(caption, parent);
  label->setObjectName(QLatin1String(labelName));
  const int row = grid.rowCount();
  grid.addWidget(label, row, 0);
  grid.addWidget(control, row, 1);
  return label;
}

}  // namespace curvanta
