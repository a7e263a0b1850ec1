// The 2.5D and 3D table dialogs' widgets, their control names and their modal showing.
#include "dialogs/data/table_surface_dialog.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QVBoxLayout>

#include "dialogs/common/dialog_runner.h"
#include "dialogs/common/surface_look_pages.h"
#include "dialogs/common/state_dialog.h"
#include "dialogs/data/point_table_data_page.h"
#include "dialogs/data/table_accept.h"
#include "dialogs/data/table_dialog_widgets.h"
#include "scene/material.h"
#include "scene/ui/swatch.h"

namespace curvanta {

using namespace table_surface_controls;
using namespace surface_look_controls;

namespace {

// The group stores the button under code, so checkedId later returns that code (a FillKind,
// ShowKind or SmoothKind) directly, with no mapping table.
QRadioButton* Option(QButtonGroup* group, int code, const char* caption, QWidget* parent) {
  auto* b = new QRadioButton(QString::fromUtf8(caption), parent);
  group->addButton(b, code);
  return b;
}

// A code that no button carries leaves the group's checked button as it was.
void Check(QButtonGroup* group, int code) {
  if (QAbstractButton* b = group->button(code)) b->setChecked(true);
}

}  // namespace

// look_ refers into the subclass's state, which DialogStateHolder builds before this base and
// destroys after it, so the reference outlives the widgets. The widgets are not filled here; the
// subclasses call fromState once both bases exist.
SurfaceTableDialog::SurfaceTableDialog(PointTableData& data, SurfaceTableLook& look,
                                       const QString& caption, std::function<bool()> onOk,
                                       QWidget* parent)
    : QDialog(parent), look_(look), onOk_(std::move(onOk)) {
  setWindowTitle(caption);
  setModal(true);
  auto* tabs = new QTabWidget(this);
  dataPage_ = new PointTableDataPage(data, tabs);
  tabs->addTab(dataPage_, QStringLiteral("数据"));

  auto* colourPage = new QWidget(tabs);
  // The fill options and their colours share one grid. The gradient options sit in rows 0 to 2,
  // with the two colours beside the first two; the single-colour option and its swatch sit in row
  // 3.
  fill_ = new QButtonGroup(colourPage);
  QRadioButton* option1 = Option(fill_, FillKind::GradientX, "从左到右渐变", colourPage);
  QRadioButton* option2 = Option(fill_, FillKind::GradientY, "从上到下渐变", colourPage);
  QRadioButton* option3 = Option(fill_, FillKind::GradientZ, "从前到后渐变", colourPage);
  QRadioButton* option4 = Option(fill_, FillKind::Single, "单色", colourPage);
  firstColour_ = new Swatch(QString(), colourPage);
  secondColour_ = new Swatch(QString(), colourPage);
  singleColour_ = new Swatch(QString(), colourPage);
  auto* c = new QGridLayout(colourPage);
  c->addWidget(option1, 0, 0);
  c->addWidget(option2, 1, 0);
  c->addWidget(option3, 2, 0);
  c->addWidget(new QLabel(QStringLiteral("第一种颜色"), colourPage), 0, 1);
  c->addWidget(firstColour_, 0, 2);
  c->addWidget(new QLabel(QStringLiteral("第二种颜色"), colourPage), 1, 1);
  c->addWidget(secondColour_, 1, 2);
  c->addWidget(option4, 3, 0);
  c->addWidget(singleColour_, 3, 2);
  c->setRowStretch(4, 1);
  tabs->addTab(colourPage, QStringLiteral("颜色"));

  auto* materialPage = new QWidget(tabs);
  materials_ = new QListWidget(materialPage);
  // Row r lists material r + 1, so materialIndex is the 0-based row, and -1 when no row is
  // current.
  for (int32_t m = 1; m <= kMaterialCount; ++m)
    materials_->addItem(QString::fromStdString(MaterialName(m)));
  auto* m = new QVBoxLayout(materialPage);
  m->addWidget(new QLabel(QStringLiteral("选择一种材质"), materialPage));
  m->addWidget(materials_);
  tabs->addTab(materialPage, QStringLiteral("材质"));

  auto* lookPage = new QWidget(tabs);
  auto* modelFrame = new QGroupBox(QStringLiteral("模型"), lookPage);
  auto* smoothFrame = new QGroupBox(QStringLiteral("平滑性"), lookPage);
  model_ = new QButtonGroup(lookPage);
  smoothness_ = new QButtonGroup(lookPage);
  // The first three options go into the model group and frame, and the last three into the
  // smoothness ones. The loop below and the naming rely on that order.
  QRadioButton* options[6] = {
      Option(model_, ShowKind::Vertices, "顶点模型", modelFrame),
      Option(model_, ShowKind::Wireframe, "线框模型", modelFrame),
      Option(model_, ShowKind::Surface, "曲面模型", modelFrame),
      Option(smoothness_, SmoothKind::Faceted, "刻面", smoothFrame),
      Option(smoothness_, SmoothKind::Smooth, "平滑", smoothFrame),
      Option(smoothness_, SmoothKind::Smoothest, "最平滑", smoothFrame),
  };
  auto* mv = new QVBoxLayout(modelFrame);
  auto* sv = new QVBoxLayout(smoothFrame);
  for (int k = 0; k < 3; ++k) {
    mv->addWidget(options[k]);
    sv->addWidget(options[k + 3]);
  }
  auto* l = new QHBoxLayout(lookPage);
  l->addWidget(modelFrame);
  l->addWidget(smoothFrame);
  tabs->addTab(lookPage, QStringLiteral("外观"));

  // Each of the three swatches gets its colour chooser; the pages sit above the OK and Cancel row.
  const OkCancelButtons buttons =
      LayOutTableDialog(this, tabs, {firstColour_, secondColour_, singleColour_});
  // Control names of the dialog (the data page names its own).
  NameControls({
      {tabs, kPages},
      {option1, kFillLeftToRight},
      {option2, kFillTopToBottom},
      {option3, kFillFrontToBack},
      {option4, kFillSingle},
      {firstColour_, kFirstColour},
      {secondColour_, kSecondColour},
      {singleColour_, kSingleColour},
      {materials_, kMaterials},
      {options[0], kModelVertices},
      {options[1], kModelWireframe},
      {options[2], kModelSurface},
      {options[3], kFaceted},
      {options[4], kSmooth},
      {options[5], kSmoothest},
      {modelFrame, kModelFrame},
      {smoothFrame, kSmoothnessFrame},
      {buttons.ok, kOk},
      {buttons.cancel, kCancel},
  });
  connect(buttons.ok, &QPushButton::clicked, this, &SurfaceTableDialog::Command3_Click);
}

// checkedId returns -1 when no option in a group is checked, and that -1 is stored as it is.
void SurfaceTableDialog::toState() {
  dataPage_->toData();
  look_.fillStyle = fill_->checkedId();
  look_.firstColour = firstColour_->colour();
  look_.secondColour = secondColour_->colour();
  look_.singleColour = singleColour_->colour();
  look_.materialIndex = materials_->currentRow();
  look_.model = model_->checkedId();
  look_.smoothness = smoothness_->checkedId();
}

// Each group is checked by code. An unknown code leaves its group's selection untouched.
void SurfaceTableDialog::fromState() {
  dataPage_->fromData();
  Check(fill_, look_.fillStyle);
  firstColour_->setColour(look_.firstColour);
  secondColour_->setColour(look_.secondColour);
  singleColour_->setColour(look_.singleColour);
  materials_->setCurrentRow(look_.materialIndex);
  Check(model_, look_.model);
  Check(smoothness_, look_.smoothness);
}

// onOk_ is the subclass's wrapper, which hands over the subclass's own state. The widgets are
// reloaded afterwards because OK may write cleaned cell texts back into the data.
void SurfaceTableDialog::Command3_Click() {
  const bool accepted = RunOkHandler([this] {
    toState();
    const bool close = onOk_ ? onOk_() : true;
    fromState();
    return close;
  });
  if (accepted) accept();
}

void SurfaceTableDialog::Command4_Click() { reject(); }

// The holder is the first base, so state_ exists before SurfaceTableDialog binds its data and
// look. The OK wrapper captures this and passes state_ to onOk, and it closes the dialog when no
// onOk is given.
Table25DDialog::Table25DDialog(Table25DDialogState state,
                               std::function<bool(Table25DDialogState&)> onOk, QWidget* parent)
    : DialogStateHolder(std::move(state)),
      SurfaceTableDialog(state_.data, state_.look, QStringLiteral("二维半表数据图形属性"),
                         [this, onOk] { return onOk ? onOk(state_) : true; }, parent) {
  // The widgets are filled here, after both bases are complete.
  fromState();
}

// The widgets are copied into state_ before it is returned.
const Table25DDialogState& Table25DDialog::state() {
  toState();
  return state_;
}

// This mirrors the 2.5D dialog, with its own state type and caption.
Table3DDialog::Table3DDialog(Table3DDialogState state, std::function<bool(Table3DDialogState&)> onOk,
                             QWidget* parent)
    : DialogStateHolder(std::move(state)),
      SurfaceTableDialog(state_.data, state_.look, QStringLiteral("三维表数据图形属性"),
                         [this, onOk] { return onOk ? onOk(state_) : true; }, parent) {
  // The widgets are filled here, after both bases are complete.
  fromState();
}

const Table3DDialogState& Table3DDialog::state() {
  toState();
  return state_;
}

// Cancel on the 2.5D dialog asks for a repaint (OnCancel::Repaint), while Cancel on the 3D dialog
// below asks for nothing.
void RunTable25DDialog(Table25DDialogState preset, DocumentHost& host) {
  OpenGraphDialog<Table25DDialog>(std::move(preset), Table25DCommandOk, OnCancel::Repaint, host);
}

void RunTable3DDialog(Table3DDialogState preset, DocumentHost& host) {
  OpenGraphDialog<Table3DDialog>(std::move(preset), Table3DCommandOk, OnCancel::Nothing, host);
}

}  // namespace curvanta
