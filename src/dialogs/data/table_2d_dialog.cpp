// The 2D table dialog's widgets, their control names and its modal showing.
#include "dialogs/data/table_2d_dialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTabWidget>
#include <QVBoxLayout>

#include "dialogs/common/dialog_runner.h"
#include "dialogs/common/state_dialog.h"
#include "dialogs/data/point_table_data_page.h"
#include "dialogs/data/table_accept.h"
#include "dialogs/data/table_dialog_widgets.h"
#include "scene/ui/swatch.h"

namespace curvanta {

using namespace table_2d_controls;

// DialogStateHolder is the first base, so state_ already holds the moved-in state when the widgets
// are built. The state parameter itself has been moved from, which is why the data page binds
// state_.data rather than state.data.
Table2DDialog::Table2DDialog(Table2DDialogState state, std::function<bool(Table2DDialogState&)> onOk,
                             QWidget* parent)
    : DialogStateHolder(std::move(state)), QDialog(parent), onOk_(std::move(onOk)) {
  setWindowTitle(QStringLiteral("二维表数据图形属性"));
  setModal(true);
  auto* tabs = new QTabWidget(this);
  dataPage_ = new PointTableDataPage(state_.data, tabs);
  tabs->addTab(dataPage_, QStringLiteral("数据"));

  // A page of one look: its check box, colour swatch and the rows below.
  auto page = [&](const char* title, const char* check, QCheckBox*& box, Swatch*& swatch) {
    auto* w = new QWidget(tabs);
    auto* g = new QGridLayout(w);
    box = new QCheckBox(QString::fromUtf8(check), w);
    swatch = new Swatch(QString(), w);
    g->addWidget(box, 0, 0, 1, 2);
    g->addWidget(new QLabel(QStringLiteral("颜色"), w), 1, 0);
    g->addWidget(swatch, 1, 1);
    tabs->addTab(w, QString::fromUtf8(title));
    return g;
  };
  QGridLayout* line = page("线形图", "显示线形图", showLine_, lineColour_);
  // This combo is editable, so the width is read back by its text. The smooth-curve width combo
  // below is not editable and is read by its position instead.
  lineWidth_ = NumberCombo(8, true, tabs);
  // addWidget reparents the label into the page's widget, so the label needs no parent here.
  line->addWidget(new QLabel(QStringLiteral("宽度")), 2, 0);
  line->addWidget(lineWidth_, 2, 1);
  // The stretch on the row after the last one keeps the page's rows packed at the top.
  line->setRowStretch(3, 1);
  QGridLayout* scatter = page("散点图", "显示散点图", showScatter_, scatterColour_);
  scatterSize_ = NumberCombo(9, true, tabs);
  marker_ = new QComboBox(tabs);
  for (const char* item : kTableMarkerItems) marker_->addItem(QString::fromUtf8(item));
  scatter->addWidget(new QLabel(QStringLiteral("大小")), 2, 0);
  scatter->addWidget(scatterSize_, 2, 1);
  scatter->addWidget(new QLabel(QStringLiteral("标记")), 3, 0);
  scatter->addWidget(marker_, 3, 1);
  scatter->setRowStretch(4, 1);
  QGridLayout* smooth = page("曲线平滑", "显示平滑的曲线", showSmoothCurve_, smoothCurveColour_);
  smoothCurveWidth_ = NumberCombo(8, false, tabs);
  smooth->addWidget(new QLabel(QStringLiteral("宽度")), 2, 0);
  smooth->addWidget(smoothCurveWidth_, 2, 1);
  smooth->setRowStretch(3, 1);

  // Each of the three swatches gets its colour chooser here. OK is connected below, after the
  // naming.
  const OkCancelButtons buttons =
      LayOutTableDialog(this, tabs, {lineColour_, scatterColour_, smoothCurveColour_});
  // Control names of the dialog (the data page names its own).
  NameControls({
      {tabs, kPages},
      {showLine_, kShowLine},
      {lineColour_, kLineColour},
      {lineWidth_, kLineWidth},
      {showScatter_, kShowScatter},
      {scatterColour_, kScatterColour},
      {scatterSize_, kScatterSize},
      {marker_, kScatterMarker},
      {showSmoothCurve_, kShowSmoothCurve},
      {smoothCurveColour_, kSmoothCurveColour},
      {smoothCurveWidth_, kSmoothCurveWidth},
      {buttons.ok, kOk},
      {buttons.cancel, kCancel},
  });
  // Only OK is connected in this file. The buttons, including Cancel, come from LayOutTableDialog.
  connect(buttons.ok, &QPushButton::clicked, this, &Table2DDialog::Command3_Click);
  // The widgets show the initial state only once all of them exist.
  fromState();
}

// The data page copies its own widgets into the data first. Each remaining line copies one widget
// into state_.
void Table2DDialog::toState() {
  dataPage_->toData();
  state_.showLine = showLine_->isChecked();
  state_.lineColour = lineColour_->colour();
  state_.lineWidth = lineWidth_->currentText().toStdString();
  state_.showScatter = showScatter_->isChecked();
  state_.scatterColour = scatterColour_->colour();
  state_.scatterSize = scatterSize_->currentText().toStdString();
  state_.markerIndex = marker_->currentIndex();
  state_.showSmoothCurve = showSmoothCurve_->isChecked();
  state_.smoothCurveColour = smoothCurveColour_->colour();
  // The smooth width is stored as a position: 0 for "1" up to 7 for "8".
  state_.smoothCurveWidthIndex = smoothCurveWidth_->currentIndex();
}

void Table2DDialog::fromState() {
  dataPage_->fromData();
  showLine_->setChecked(state_.showLine);
  lineColour_->setColour(state_.lineColour);
  ShowComboText(*lineWidth_, state_.lineWidth);
  showScatter_->setChecked(state_.showScatter);
  scatterColour_->setColour(state_.scatterColour);
  ShowComboText(*scatterSize_, state_.scatterSize);
  marker_->setCurrentIndex(state_.markerIndex);
  showSmoothCurve_->setChecked(state_.showSmoothCurve);
  smoothCurveColour_->setColour(state_.smoothCurveColour);
  smoothCurveWidth_->setCurrentIndex(state_.smoothCurveWidthIndex);
}

// Callers get the widgets' current values, not the state as it was last loaded.
const Table2DDialogState& Table2DDialog::state() {
  toState();
  return state_;
}

// The handler copies the widgets into the state, runs onOk_ on it, then reloads the widgets. The
// reload is needed because OK may write cleaned cell texts into the state even when it refuses.
// accept() runs only when RunOkHandler returns true.
void Table2DDialog::Command3_Click() {
  const bool accepted = RunOkHandler([this] {
    toState();
    // With no handler set, OK simply closes the dialog.
    const bool close = onOk_ ? onOk_(state_) : true;
    fromState();
    return close;
  });
  if (accepted) accept();
}

void Table2DDialog::Command4_Click() { reject(); }

// The preset becomes the dialog's state, and Table2DCommandOk is its OK handler. Cancel asks for
// nothing further.
void RunTable2DDialog(Table2DDialogState preset, DocumentHost& host) {
  OpenGraphDialog<Table2DDialog>(std::move(preset), Table2DCommandOk, OnCancel::Nothing, host);
}

}  // namespace curvanta
