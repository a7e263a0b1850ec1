// Coordinate-system dialogs: layout and wiring; the logic is in Axes2DDialogState and Axes3DDialogState.
#include "scene/ui/axes_dialogs.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTabWidget>
#include <QVBoxLayout>

#include "common/globals.h"
#include "common/ui/named_widget.h"
#include "common/ui/ok_cancel_row.h"
#include "common/ui/qt_message_service.h"
#include "scene/ui/axes_2d_controls.h"
#include "scene/ui/axes_3d_controls.h"
#include "scene/ui/settings_dialogs.h"
#include "scene/ui/swatch.h"

namespace curvanta {

// --- Axes2DDialogState ---

Axes2DDialog::Axes2DDialog(QWidget* parent) : QDialog(parent) {
  using namespace axes_2d_controls;
  // The dialog takes the state class's name as its objectName, while every control below takes its
  // name from axes_2d_controls.
  setObjectName(QStringLiteral("Axes2DDialogState"));
  setWindowTitle(QStringLiteral("坐标系属性"));
  // The state is loaded from the document's axes before any widget exists, so the fill step after
  // the layout reads a complete state.
  state_ = Axes2DDialogState::Form_Load(DocAxes());

  auto* layout = new QVBoxLayout(this);
  auto* tabs = NewNamed<QTabWidget>(kPages, this);
  layout->addWidget(tabs);

  auto* common = new QWidget(tabs);
  auto* commonLayout = new QVBoxLayout(common);
  showAxes_ = NewNamed<QCheckBox>(kShowAxes, QStringLiteral("显示坐标系"), common);
  commonLayout->addWidget(showAxes_);
  commonLayout->addStretch(1);
  tabs->addTab(common, QStringLiteral("常用"));

  auto* axis = new QWidget(tabs);
  auto* axisLayout = new QGridLayout(axis);
  axisLayout->addWidget(NewNamed<QLabel>(kAxisColourLabel, QStringLiteral("颜色"), axis), 0, 0);
  // The axis colour is a Swatch, not a plain button; its click handler below asks it to choose and
  // then shows what the state kept.
  axisColour_ = new Swatch(QLatin1String(kAxisColour), axis);
  axisLayout->addWidget(axisColour_, 0, 1);
  axisLayout->addWidget(NewNamed<QLabel>(kAxisWidthLabel, QStringLiteral("宽度"), axis), 1, 0);
  width_ = new QComboBox(axis);
  width_->setObjectName(QLatin1String(kAxisWidth));
  // Editable, so accept reads currentText, which may be a typed width that is none of widthItems.
  width_->setEditable(true);
  axisLayout->addWidget(width_, 1, 1);
  axisLayout->setRowStretch(2, 1);
  tabs->addTab(axis, QStringLiteral("坐标轴"));

  auto* fonts = new QWidget(tabs);
  auto* fontsLayout = new QVBoxLayout(fonts);
  betterFonts_ = NewNamed<QCheckBox>(kBetterFonts, QStringLiteral("字体更佳"), fonts);
  fontsLayout->addWidget(betterFonts_);
  fontsLayout->addStretch(1);
  tabs->addTab(fonts, QStringLiteral("字体"));

  // Added after the three pages, so the button row sits under the tab widget in the vertical
  // layout.
  AddAcceptingOkCancelRow(*this, *layout);

  showAxes_->setChecked(state_.showAxes);
  betterFonts_->setChecked(state_.betterFonts);
  axisColour_->setColour(state_.axisColour);
  {
    // The blocker keeps the combo silent while items, index and text are set; setEditText runs
    // last, so the shown text is widthText even when it differs from the item at widthIndex.
    QSignalBlocker block(width_);
    for (const auto& item : state_.widthItems) width_->addItem(ToQ(item));
    width_->setCurrentIndex(state_.widthIndex);
    width_->setEditText(ToQ(state_.widthText));
  }
  // The swatch is repainted from state_.axisColour, not from the raw choice, so it always shows
  // what ChooseAxisColour kept.
  connect(axisColour_, &QToolButton::clicked, this, [this] {
    state_.ChooseAxisColour(axisColour_->choose());
    axisColour_->setColour(state_.axisColour);
  });
}

// Check boxes and width text are copied into the state only here; the colour is not, because the
// swatch handler already stored it. Command1_Click then gets the document's axes before the dialog
// closes.
void Axes2DDialog::accept() {
  state_.showAxes = showAxes_->isChecked();
  state_.betterFonts = betterFonts_->isChecked();
  state_.widthText = FromQ(width_->currentText());
  state_.Command1_Click(DocAxes());
  QDialog::accept();
}

void Axes2DDialog::reject() {
  Axes2DDialogState::Command2_Click();
  QDialog::reject();
}

// --- Axes3DDialogState ---

Axes3DDialog::Axes3DDialog(QWidget* parent) : QDialog(parent) {
  using namespace axes_3d_controls;
  setObjectName(QStringLiteral("Axes3DDialogState"));
  setWindowTitle(QStringLiteral("坐标系属性"));
  // Form_Load also gets GraphMode; the state's TwoTitleRows, read further down, decides how the
  // title page is shown.
  state_ = Axes3DDialogState::Form_Load(DocAxes(), GraphMode);

  auto* layout = new QVBoxLayout(this);
  auto* tabs = NewNamed<QTabWidget>(kPages, this);
  layout->addWidget(tabs);
  auto check = [](const char* name, const char* text, QWidget* parent) {
    return NewNamed<QCheckBox>(name, QString::fromUtf8(text), parent);
  };
  auto swatch = [](const char* name, QWidget* parent) {
    return new Swatch(QString::fromLatin1(name), parent);
  };

  // 常用
  auto* common = new QWidget(tabs);
  auto* commonLayout = new QVBoxLayout(common);
  showAxes_ = check(kShowAxes, "显示坐标系", common);
  commonLayout->addWidget(showAxes_);
  commonLayout->addStretch(1);
  tabs->addTab(common, QStringLiteral("常用"));

  // 面板: for each plane its frame, box, colour and material controls.
  auto* panels = new QWidget(tabs);
  auto* panelsLayout = new QVBoxLayout(panels);
  // Rows follow plane order XY, XZ, YZ; the same index selects panels_[p] and state_.panels[p] and
  // is cast to Axes3DPlane in the handlers, so this order must match that enum's order.
  struct PanelSpec {
    const char* frame;
    const char* title;
    const char* show;
    const char* colourLabel;
    const char* colour;
    const char* materialLabel;
    const char* material;
  } panelSpecs[3] = {
      {kXYPanelFrame, "XY 面板", kShowXYPanel, kXYPanelColourLabel, kXYPanelColour,
       kXYPanelMaterialLabel, kXYPanelMaterial},
      {kXZPanelFrame, "XZ 面板", kShowXZPanel, kXZPanelColourLabel, kXZPanelColour,
       kXZPanelMaterialLabel, kXZPanelMaterial},
      {kYZPanelFrame, "YZ 面板", kShowYZPanel, kYZPanelColourLabel, kYZPanelColour,
       kYZPanelMaterialLabel, kYZPanelMaterial},
  };
  for (int p = 0; p < 3; ++p) {
    const PanelSpec& s = panelSpecs[p];
    PanelWidgets& w = panels_[p];
    // The group box carries the visible title, and the frame constant only becomes its objectName.
    auto* frame = new QGroupBox(QString::fromUtf8(s.title), panels);
    frame->setObjectName(QString::fromUtf8(s.frame));
    auto* grid = new QGridLayout(frame);
    w.show = check(s.show, "显示", frame);
    grid->addWidget(w.show, 0, 0);
    w.colourLabel = NewNamed<QLabel>(s.colourLabel, QStringLiteral("颜色"), frame);
    grid->addWidget(w.colourLabel, 0, 1);
    w.colour = swatch(s.colour, frame);
    grid->addWidget(w.colour, 0, 2);
    w.materialLabel = NewNamed<QLabel>(s.materialLabel, QStringLiteral("材质"), frame);
    grid->addWidget(w.materialLabel, 0, 3);
    w.material = new QComboBox(frame);
    w.material->setObjectName(QString::fromLatin1(s.material));
    grid->addWidget(w.material, 0, 4);
    panelsLayout->addWidget(frame);
  }
  tabs->addTab(panels, QStringLiteral("面板"));

  // 网格: for each plane the lines across its two axes and their colour.
  auto* grids = new QWidget(tabs);
  auto* gridsLayout = new QVBoxLayout(grids);
  // first and second are the plane's two grid directions, for example X and Z for the XZ plane,
  // matching showFirst and showSecond in the state.
  struct GridSpec {
    const char* frame;
    const char* title;
    const char* first;
    const char* firstCaption;
    const char* second;
    const char* secondCaption;
    const char* label;
    const char* colour;
  } gridSpecs[3] = {{kXYGridFrame, "XY", kXYGridAlongX, "X 方向", kXYGridAlongY, "Y 方向",
                     kXYGridColourLabel, kXYGridColour},
                    {kXZGridFrame, "XZ", kXZGridAlongX, "X 方向", kXZGridAlongZ, "Z 方向",
                     kXZGridColourLabel, kXZGridColour},
                    {kYZGridFrame, "YZ", kYZGridAlongY, "Y 方向", kYZGridAlongZ, "Z 方向",
                     kYZGridColourLabel, kYZGridColour}};
  for (int g = 0; g < 3; ++g) {
    const GridSpec& s = gridSpecs[g];
    GridWidgets& w = grids_[g];
    auto* frame = new QGroupBox(QString::fromUtf8(s.title), grids);
    frame->setObjectName(QString::fromUtf8(s.frame));
    auto* row = new QHBoxLayout(frame);
    w.first = check(s.first, s.firstCaption, frame);
    w.second = check(s.second, s.secondCaption, frame);
    w.colour = swatch(s.colour, frame);
    row->addWidget(w.first);
    row->addWidget(w.second);
    row->addWidget(NewNamed<QLabel>(s.label, QStringLiteral("颜色"), frame));
    row->addWidget(w.colour);
    gridsLayout->addWidget(frame);
  }
  tabs->addTab(grids, QStringLiteral("网格"));

  // 标签 and 标题: a field for each axis.
  struct FieldSpec {
    const char* label;
    const char* caption;
    const char* field;
  };
  // Builds one page of three label and line-edit rows and writes the new edits into fields; labels
  // may be null when the caller never changes them. Stretch on row 3 keeps the three rows at the
  // top.
  auto fieldPage = [&](const FieldSpec (&specs)[3], QLineEdit* (&fields)[3], QLabel** labels) {
    auto* page = new QWidget(tabs);
    auto* layout = new QGridLayout(page);
    for (int i = 0; i < 3; ++i) {
      QLabel* label = NewNamed<QLabel>(specs[i].label, QString::fromUtf8(specs[i].caption), page);
      if (labels) labels[i] = label;
      layout->addWidget(label, i, 0);
      fields[i] = new QLineEdit(page);
      fields[i]->setObjectName(QString::fromLatin1(specs[i].field));
      layout->addWidget(fields[i], i, 1);
    }
    layout->setRowStretch(3, 1);
    return page;
  };
  const FieldSpec intervalSpecs[3] = {{kXIntervalsLabel, "X 轴上的间隔数", kXIntervals},
                                      {kYIntervalsLabel, "Y 轴上的间隔数", kYIntervals},
                                      {kZIntervalsLabel, "Z 轴上的间隔数", kZIntervals}};
  tabs->addTab(fieldPage(intervalSpecs, intervals_, nullptr), QStringLiteral("标签"));
  const FieldSpec titleSpecs[3] = {{kXTitleLabel, "X 轴标题", kXTitle},
                                   {kYTitleLabel, "Y 轴标题", kYTitle},
                                   {kZTitleLabel, "Z 轴标题", kZTitle}};
  // Left uninitialised and filled by fieldPage, since it is passed as non-null.
  QLabel* titleLabels[3];
  tabs->addTab(fieldPage(titleSpecs, titles_, titleLabels), QStringLiteral("标题"));
  // Row 0 is only hidden, not removed, so accept still copies titles_[0] back into titles[0] with
  // whatever text the fill gave it.
  if (state_.TwoTitleRows) {
    // 2.5D: two rows, the plane's x title (TitleY) and y title (TitleZ); TitleX hidden.
    titleLabels[0]->hide();
    titles_[0]->hide();
    titleLabels[1]->setText(QStringLiteral("X Axes Title"));
    titleLabels[2]->setText(QStringLiteral("Y Axes Title"));
  }

  AddAcceptingOkCancelRow(*this, *layout);

  // Fill from the state.
  showAxes_->setChecked(state_.showAxes);
  for (int p = 0; p < 3; ++p) {
    PanelWidgets& w = panels_[p];
    w.show->setChecked(state_.panels[p].show);
    w.colour->setColour(state_.panels[p].colour);
    // One blocker per combo, alive for this loop pass only, so filling the presets and setting the
    // state's index fire no signals.
    QSignalBlocker block(w.material);
    for (const auto& name : MaterialPresetNames()) w.material->addItem(ToQ(name));
    w.material->setCurrentIndex(state_.panels[p].material);
  }
  for (int g = 0; g < 3; ++g) {
    grids_[g].first->setChecked(state_.grids[g].showFirst);
    grids_[g].second->setChecked(state_.grids[g].showSecond);
    grids_[g].colour->setColour(state_.grids[g].colour);
  }
  for (int i = 0; i < 3; ++i) {
    intervals_[i]->setText(ToQ(state_.intervals[i]));
    titles_[i]->setText(ToQ(state_.titles[i]));
  }
  // Run after the panel check boxes are filled, so colour and material controls start enabled or
  // disabled to match the loaded state.
  showEnabledState();

  // Handlers: user clicks only (the fill above ran them in the state already).
  connect(showAxes_, &QCheckBox::clicked, this,
          [this](bool checked) { state_.SetShowAxes(checked, DocAxes()); });
  // One loop wires both panel and grid handlers, since panels_ and grids_ hold the three planes at
  // the same indices.
  for (int p = 0; p < 3; ++p) {
    const auto plane = static_cast<Axes3DPlane>(p);
    // The show flag goes into the state at once so PanelControlsEnabled sees it; accept later
    // writes the same box value again.
    connect(panels_[p].show, &QCheckBox::clicked, this, [this, p](bool checked) {
      state_.panels[p].show = checked;
      showEnabledState();
    });
    connect(panels_[p].colour, &QToolButton::clicked, this, [this, p, plane] {
      state_.ChoosePanelColour(plane, panels_[p].colour->choose(), DocAxes());
      panels_[p].colour->setColour(state_.panels[p].colour);
    });
    connect(grids_[p].colour, &QToolButton::clicked, this, [this, p, plane] {
      state_.ChooseGridColour(plane, grids_[p].colour->choose(), DocAxes());
      grids_[p].colour->setColour(state_.grids[p].colour);
    });
  }
}

// Only the colour and material controls and their labels are toggled; the show check box stays
// enabled, so a hidden panel can always be switched back on.
void Axes3DDialog::showEnabledState() {
  for (int p = 0; p < 3; ++p) {
    const bool on = state_.PanelControlsEnabled(static_cast<Axes3DPlane>(p));
    panels_[p].colourLabel->setEnabled(on);
    panels_[p].colour->setEnabled(on);
    panels_[p].materialLabel->setEnabled(on);
    panels_[p].material->setEnabled(on);
  }
}

// Panel and grid colours are absent here because their click handlers already stored them in the
// state.
void Axes3DDialog::accept() {
  state_.showAxes = showAxes_->isChecked();
  for (int p = 0; p < 3; ++p) {
    state_.panels[p].show = panels_[p].show->isChecked();
    state_.panels[p].material = panels_[p].material->currentIndex();
    state_.grids[p].showFirst = grids_[p].first->isChecked();
    state_.grids[p].showSecond = grids_[p].second->isChecked();
  }
  for (int i = 0; i < 3; ++i) {
    state_.intervals[i] = FromQ(intervals_[i]->text());
    state_.titles[i] = FromQ(titles_[i]->text());
  }
  state_.Command1_Click(DocAxes());
  QDialog::accept();
}

void Axes3DDialog::reject() {
  // Unlike the 2D dialog, the 3D state's cancel handler receives the document's axes.
  state_.Command2_Click(DocAxes());
  QDialog::reject();
}

// GraphMode 1 opens the 2D dialog and any other value the 3D one. The result is the global
// AxisChanged as it stands after the dialog closes, not whether OK was pressed.
bool ShowAxesDialog(QWidget* parent) {
  if (GraphMode == 1) {
    curvanta::Axes2DDialog dialog(parent);
    dialog.exec();
  } else {
    curvanta::Axes3DDialog dialog(parent);
    dialog.exec();
  }
  return AxisChanged;
}

}  // namespace curvanta
