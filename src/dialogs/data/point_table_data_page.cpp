// The data page's widgets and its buttons.
#include "dialogs/data/point_table_data_page.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "common/ui/file_chooser.h"
#include "dialogs/data/point_table_view.h"
#include "dialogs/data/table_dialog_widgets.h"

namespace curvanta {

using namespace point_table_data_controls;

namespace {

// Shows the message only when one is present; an empty optional shows nothing.
void Show(const std::optional<Message>& message) {
  if (message) ShowMessage(message->text, message->title, message->icon, message->buttons);
}

}  // namespace

PointTableDataPage::PointTableDataPage(PointTableData& data, QWidget* parent)
    : QWidget(parent), data_(data) {
  // Only a 3D table gets row and column boxes; other kinds get a single point-count box. The
  // pointers for the boxes that are not built stay null, and toData and fromData skip null boxes.
  const bool solid = data.kind == PointTableKind::Table3D;
  auto* fields = new QGridLayout;
  auto* nameLabel = new QLabel(QStringLiteral("名称"), this);
  name_ = new QLineEdit(this);
  fields->addWidget(nameLabel, 0, 0);
  fields->addWidget(name_, 0, 1, 1, 3);
  QLabel* countLabel = nullptr;
  QLabel* columnLabel = nullptr;
  if (solid) {
    countLabel = new QLabel(QStringLiteral("行"), this);
    rowCount_ = new QLineEdit(this);
    columnLabel = new QLabel(QStringLiteral("列"), this);
    columnCount_ = new QLineEdit(this);
    fields->addWidget(countLabel, 1, 0);
    fields->addWidget(rowCount_, 1, 1);
    fields->addWidget(columnLabel, 1, 2);
    fields->addWidget(columnCount_, 1, 3);
  } else {
    countLabel = new QLabel(QStringLiteral("点数"), this);
    pointCount_ = new QLineEdit(this);
    fields->addWidget(countLabel, 1, 0);
    fields->addWidget(pointCount_, 1, 1);
  }
  // The grid edits `data.editor` directly, so its cells are not copied through toData and fromData
  // the way the text boxes are.
  grid_ = new PointTableView(data.editor, this);
  // Grid width in twips (4165 or 5665) at 15 twips to the pixel, height 3075.
  grid_->setMinimumSize((solid ? 5665 : 4165) / 15, 3075 / 15);
  auto* reset = new QPushButton(QStringLiteral("重置"), this);
  auto* exportButton = new QPushButton(QStringLiteral("导出..."), this);
  auto* importButton = new QPushButton(QStringLiteral("导入..."), this);

  // Control names of the page.
  NameControls({
      {nameLabel, kNameLabel},
      {name_, kName},
      {countLabel, kCountLabel},
      {pointCount_, kPointCount},
      {rowCount_, kRowCount},
      {columnLabel, kColumnCountLabel},
      {columnCount_, kColumnCount},
      {grid_, kGrid},
      {grid_->editorBox(), kCellEditor},
      {reset, kReset},
      {exportButton, kExport},
      {importButton, kImport},
  });

  auto* buttons = new QHBoxLayout;
  // Turning off autoDefault stops these buttons from becoming the dialog's default button, so
  // pressing Return in a text box does not reset, export or import.
  for (QPushButton* b : {reset, exportButton, importButton}) {
    b->setAutoDefault(false);
    buttons->addWidget(b);
  }
  buttons->addStretch();
  auto* v = new QVBoxLayout(this);
  v->addLayout(fields);
  // Stretch factor 1 gives the grid all the spare height, while the field rows and the button row
  // keep their natural height.
  v->addWidget(grid_, 1);
  v->addLayout(buttons);
  connect(reset, &QPushButton::clicked, this, &PointTableDataPage::Command5_Click);
  connect(exportButton, &QPushButton::clicked, this, &PointTableDataPage::Command2_Click);
  connect(importButton, &QPushButton::clicked, this, &PointTableDataPage::Command1_Click);
  // Fills the boxes from the data only after every widget exists and is named.
  fromData();
}

// Copies the box texts into the data as they are, without checking them. A count box that does not
// exist for this kind leaves its field unchanged.
void PointTableDataPage::toData() {
  data_.name = name_->text().toStdString();
  if (pointCount_) data_.pointCount = pointCount_->text().toStdString();
  if (rowCount_) data_.rowCount = rowCount_->text().toStdString();
  if (columnCount_) data_.columnCount = columnCount_->text().toStdString();
}

// A box is updated only when its text differs from the data. This keeps the cursor and undo
// history of boxes that already match. The grid is laid out again afterwards, because the counts
// may have changed.
void PointTableDataPage::fromData() {
  auto set = [](QLineEdit* edit, const std::string& text) {
    if (edit && edit->text() != QString::fromStdString(text)) edit->setText(QString::fromStdString(text));
  };
  set(name_, data_.name);
  set(pointCount_, data_.pointCount);
  set(rowCount_, data_.rowCount);
  set(columnCount_, data_.columnCount);
  grid_->relayout();
}

// toData runs first so the reset works on the counts the user just typed, and fromData then shows
// the result.
void PointTableDataPage::Command5_Click() {
  toData();
  ResetPointTable(data_);
  fromData();
}

// Saves the typed boxes before exporting, then shows the failure message, if there is one.
void PointTableDataPage::Command2_Click() {
  toData();
  Show(ExportPointTable(data_, CurrentFileChooser(), window()));
}

void PointTableDataPage::Command1_Click() {
  toData();
  // The page is refreshed from the data before the message appears, so any message is shown over
  // the page's current state.
  const std::optional<Message> refusal = ImportPointTable(data_, CurrentFileChooser(), window());
  fromData();
  Show(refusal);
}

}  // namespace curvanta
