// The step and stem dialog's widgets, its OK and its modal showing.
#include "dialogs/data/step_stem_dialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>
#include <algorithm>
#include <iterator>

#include "common/globals.h"
#include "dialogs/data/control_grid.h"
#include "scene/ui/swatch.h"

namespace curvanta {

using namespace step_stem_controls;

namespace {

using S = StepStemDialogState;

// What a control is and so how it shows its field.
enum class Kind {
  Text,    // a line edit: the field's text
  Sizes,   // an editable list "1".."items": read by its text
  Symbol,  // the marker list: its position
  Swatch,  // a colour swatch
  Check,   // a check box
};
// Where it sits: the name row, the frames of page "函数", page "阶梯图", page "火柴杆图" and
// its two frames.
enum class Place { NameRow, Definition, Range, StepPage, StemPage, Head, Body };

// One row per widget. The member pointer that matches the kind chooses the state field; Symbol has
// none and uses stemHeadSymbolIndex directly.
struct Control {
  const char* name;
  Kind kind;
  Place place;
  const char* label;    // its label's name (nullptr: none)
  const char* caption;  // the label's caption, or the check box's
  // Used by the Text and Sizes kinds.
  std::string S::*text = nullptr;
  // Used only by check boxes.
  bool S::*flag = nullptr;
  // Used only by swatches.
  int32_t S::*colour = nullptr;
  int items = 0;  // Sizes: "1" to items
};

// Every control of the dialog, in the order of its pages.
const Control kControls[] = {
    {kName, Kind::Text, Place::NameRow, kNameLabel, "名称", &S::name},
    {kFunction, Kind::Text, Place::Definition, kFunctionLabel, "y(x)", &S::function},
    {kMinX, Kind::Text, Place::Range, kMinXLabel, "最小 u", &S::minX},
    {kMaxX, Kind::Text, Place::Range, kMaxXLabel, "最大 u", &S::maxX},
    {kSegments, Kind::Text, Place::Range, kSegmentsLabel, "段数 u", &S::segments},
    {kShowStep, Kind::Check, Place::StepPage, nullptr, "显示阶梯图", nullptr, &S::showStep},
    {kStepColour, Kind::Swatch, Place::StepPage, kStepColourLabel, "颜色", nullptr, nullptr,
     &S::stepColour},
    {kStepWidth, Kind::Sizes, Place::StepPage, kStepWidthLabel, "宽度", &S::stepWidth, nullptr,
     nullptr, 8},
    {kShowStem, Kind::Check, Place::StemPage, nullptr, "显示火柴杆图", nullptr, &S::showStem},
    {kStemHeadColour, Kind::Swatch, Place::Head, kStemHeadColourLabel, "颜色", nullptr, nullptr,
     &S::stemHeadColour},
    {kStemHeadSize, Kind::Sizes, Place::Head, kStemHeadSizeLabel, "大小", &S::stemHeadSize, nullptr,
     nullptr, 9},
    {kStemHeadSymbol, Kind::Symbol, Place::Head, kStemHeadSymbolLabel, "标记"},
    {kStemBodyColour, Kind::Swatch, Place::Body, kStemBodyColourLabel, "颜色", nullptr, nullptr,
     &S::stemBodyColour},
    {kStemBodyWidth, Kind::Sizes, Place::Body, kStemBodyWidthLabel, "宽度", &S::stemBodyWidth,
     nullptr, nullptr, 8},
};

}  // namespace

// Builds the three tabs, then creates one widget per kControls row. widgets_[i] therefore always
// matches kControls[i], and ToState and FromState depend on that.
StepStemDialog::StepStemDialog(StepStemDialogState state,
                               std::function<bool(StepStemDialogState&)> onOk, QWidget* parent)
    : StateDialog(std::move(state), std::move(onOk), parent) {
  setObjectName(QStringLiteral("StepStemDialog"));
  auto* outer = new QVBoxLayout(this);
  auto* tabs = new QTabWidget(this);
  tabs->setObjectName(QLatin1String(kPages));
  outer->addWidget(tabs);

  // Page "函数": the name, the function and its range.
  auto* functionPage = new QWidget;
  auto* fv = new QVBoxLayout(functionPage);
  auto* nameRow = new QGridLayout;
  auto* definition = new QGroupBox(QStringLiteral("函数定义"), functionPage);
  auto* range = new QGroupBox(QStringLiteral("变量的取值范围"), functionPage);
  fv->addLayout(nameRow);
  fv->addWidget(definition);
  fv->addWidget(range);
  fv->addStretch();
  // addTab takes ownership of the parentless page.
  tabs->addTab(functionPage, QStringLiteral("函数"));

  auto* stepPage = new QWidget;
  auto* stepGrid = new QGridLayout(stepPage);
  tabs->addTab(stepPage, QStringLiteral("阶梯图"));

  // Page "火柴杆图": the heads' marker and the stems' line.
  auto* stemPage = new QWidget;
  auto* sv = new QVBoxLayout(stemPage);
  auto* stemGrid = new QGridLayout;
  auto* head = new QGroupBox(QStringLiteral("头部属性"), stemPage);
  auto* body = new QGroupBox(QStringLiteral("杆的属性"), stemPage);
  sv->addLayout(stemGrid);
  sv->addWidget(head);
  sv->addWidget(body);
  sv->addStretch();
  tabs->addTab(stemPage, QStringLiteral("火柴杆图"));

  // Maps each Place to the widget that parents its controls and the grid they are added to. The
  // group boxes' grids are created here as their layouts.
  const ControlPlace<Place> places[] = {
      {Place::NameRow, functionPage, nameRow},
      {Place::Definition, definition, new QGridLayout(definition)},
      {Place::Range, range, new QGridLayout(range)},
      {Place::StepPage, stepPage, stepGrid},
      {Place::StemPage, stemPage, stemGrid},
      {Place::Head, head, new QGridLayout(head)},
      {Place::Body, body, new QGridLayout(body)},
  };
  // The order of kControls sets the row order inside each grid.
  for (const Control& c : kControls) {
    const auto& [place, parentWidget, grid] = PlaceOf(places, c.place);
    QWidget* widget = nullptr;
    switch (c.kind) {
      case Kind::Text: widget = new QLineEdit(parentWidget); break;
      // The list is editable so a value outside "1" to items can be typed, which is why it is read
      // back by its text. With items = 8, the list holds "1" to "8".
      case Kind::Sizes: {
        auto* combo = new QComboBox(parentWidget);
        combo->setEditable(true);
        for (int i = 1; i <= c.items; ++i) combo->addItem(QString::number(i));
        widget = combo;
        break;
      }
      case Kind::Symbol: {
        auto* combo = new QComboBox(parentWidget);
        for (const auto& item : kStepStemSymbolItems) combo->addItem(QString::fromStdString(item));
        widget = combo;
        break;
      }
      case Kind::Swatch: {
        auto* swatch = new Swatch(QString(), parentWidget);
        // The lambda captures the member pointer by value, so it still refers to this row's colour
        // field after the loop ends.
        OnColourChosen(swatch, [field = c.colour](S& s) -> int32_t& { return s.*field; });
        widget = swatch;
        break;
      }
      case Kind::Check:
        widget = new QCheckBox(QString::fromUtf8(c.caption), parentWidget);
        break;
    }
    widget->setObjectName(QString::fromLatin1(c.name));
    widgets_.push_back(widget);
    // Labelled controls go through AddLabelledRow. Check boxes have no label, so each takes a new
    // row at rowCount() spanning both columns.
    if (c.label)
      AddLabelledRow(*grid, parentWidget, c.label, QString::fromUtf8(c.caption), widget);
    else
      grid->addWidget(widget, grid->rowCount(), 0, 1, 2);
  }
  // An empty stretching row after the last control keeps the step page's controls at the top.
  stepGrid->setRowStretch(stepGrid->rowCount(), 1);

  AddOkCancel(*outer);
  // Runs last, so every widget already exists when it is filled.
  FromState();
}

// Each cast matches the widget type the constructor created for that row's kind.
void StepStemDialog::ToState() {
  for (size_t i = 0; i < widgets_.size(); ++i) {
    const Control& c = kControls[i];
    QWidget* w = widgets_[i];
    switch (c.kind) {
      case Kind::Text: state_.*c.text = static_cast<QLineEdit*>(w)->text().toStdString(); break;
      case Kind::Sizes: state_.*c.text = static_cast<QComboBox*>(w)->currentText().toStdString(); break;
      case Kind::Symbol: state_.stemHeadSymbolIndex = static_cast<QComboBox*>(w)->currentIndex(); break;
      case Kind::Swatch: state_.*c.colour = static_cast<Swatch*>(w)->colour(); break;
      case Kind::Check: state_.*c.flag = static_cast<QCheckBox*>(w)->isChecked(); break;
    }
  }
}

void StepStemDialog::FromState() {
  // The window title comes from the state, so it is refreshed on every FromState.
  setWindowTitle(QString::fromStdString(state_.caption));
  for (size_t i = 0; i < widgets_.size(); ++i) {
    const Control& c = kControls[i];
    QWidget* w = widgets_[i];
    switch (c.kind) {
      case Kind::Text:
        static_cast<QLineEdit*>(w)->setText(QString::fromStdString(state_.*c.text));
        break;
      case Kind::Sizes: ShowComboText(*static_cast<QComboBox*>(w), state_.*c.text); break;
      case Kind::Symbol: static_cast<QComboBox*>(w)->setCurrentIndex(state_.stemHeadSymbolIndex); break;
      case Kind::Swatch: static_cast<Swatch*>(w)->setColour(state_.*c.colour); break;
      case Kind::Check: static_cast<QCheckBox*>(w)->setChecked(state_.*c.flag); break;
    }
  }
}

bool StepStemCommandOk(StepStemDialogState& state, const EditLineText& editLine, DocumentHost& host) {
  // AcceptStepStemDialog's result, built with the global LastGraphID, goes to CommitOutcome, whose
  // boolean decides whether the dialog closes.
  return CommitOutcome(AcceptStepStemDialog(state, LastGraphID), 1, editLine, host);
}

void RunStepStemDialog(StepStemDialogState preset, const EditLineText& editLine, DocumentHost& host) {
  // StepStemCommandOk acts as the OK handler, and Cancel is handled with OnCancel::Repaint.
  OpenGraphDialog<StepStemDialog>(std::move(preset), StepStemCommandOk, OnCancel::Repaint, editLine,
                                  host);
}

}  // namespace curvanta
