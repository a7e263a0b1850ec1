// The 2.5D strip dialog's widgets, their control names and their wiring to the state.
#include "dialogs/function/strip_dialog.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include "dialogs/function/dialog_widgets.h"
#include "dialogs/common/surface_look_pages.h"
#include "dialogs/common/two_row_tabs.h"

namespace curvanta {

using namespace strip_controls;

namespace {

using S = StripDialogState;

// Every field of the function page and the text field that shows it.
const TextControl<S> kTexts[] = {
    {kName, &S::name},       {kExpression, &S::expression}, {kSecondExpression, &S::secondExpression},
    {kMinimum, &S::minimum}, {kMaximum, &S::maximum},       {kSegments, &S::segments},
    {kMinT, &S::minT},       {kMaxT, &S::maxT},             {kStepsT, &S::stepsT},
};
// Captions that follow the state.
const LabelControl<S> kLabels[] = {
    {kExpressionLabel, &S::expressionLabel}, {kSecondExpressionLabel, &S::secondExpressionLabel},
    {kMinimumLabel, &S::minimumLabel},       {kMaximumLabel, &S::maximumLabel},
    {kSegmentsLabel, &S::segmentsLabel},
};
// The t row, shown in animation mode.
const char* const kTRow[] = {kMinTLabel, kMaxTLabel, kStepsTLabel, kMinT, kMaxT, kStepsT};

}  // namespace

// Passes the state and OK handler to StateDialog, then builds the widgets. FromState runs last
// because it finds controls by object name and uses systems_, forms_ and look_, which must all
// exist by then.
StripDialog::StripDialog(StripDialogState state, std::function<bool(StripDialogState&)> onOk,
                         QWidget* parent)
    : StateDialog(std::move(state), std::move(onOk), parent) {
  setObjectName(QStringLiteral("StripDialog"));
  auto* outer = new QVBoxLayout(this);
  auto* tabs = new TwoRowTabs(4, this);
  tabs->setObjectName(QLatin1String(kPages));
  tabs->addTab(FunctionPage(), QString::fromUtf8("函数"));
  // Made after the function tab is added, on the same tab widget, so the colour, material and
  // appearance pages follow the function page.
  look_ = std::make_unique<SurfaceLookPages>(tabs);
  outer->addWidget(tabs);
  AddOkCancel(*outer);
  FromState();
}

StripDialog::~StripDialog() = default;

// Builds the function page: name and the two lists on top, then the definition frame and the range
// frame. All controls are named with the strip_controls names so the helpers can find them later.
QWidget* StripDialog::FunctionPage() {
  auto* page = new QWidget;
  auto* v = new QVBoxLayout(page);
  auto* top = new QGridLayout;
  const std::vector<QComboBox*> lists =
      TopRows(*top, kNameLabel, kName,
              {{kCoordSystemLabel, "坐标系", kCoordSystem}, {kFormLabel, "形式", kForm}}, page);
  // TopRows returns the lists in the order given, so index 0 is the system list and index 1 the
  // form list.
  systems_ = lists[0];
  forms_ = lists[1];
  // Only the system list gets fixed items, index 0 Cartesian and 1 polar as in the state. The form
  // list stays empty here because FromState fills it from state_.formItems.
  for (const char* item : {"直角坐标系", "极坐标系"}) systems_->addItem(QString::fromUtf8(item));
  v->addLayout(top);

  v->addWidget(DefinitionFrame(
      kDefinitionFrame,
      {{kExpressionLabel, kExpression}, {kSecondExpressionLabel, kSecondExpression}}, page));
  // The second row is the t row; its six controls are listed in kTRow so FromState can hide them
  // outside animation mode.
  v->addWidget(
      RangeFrame(kRangeFrame,
                 {{kMinimumLabel, kMinimum, kMaximumLabel, kMaximum, kSegmentsLabel, kSegments},
                  {kMinTLabel, kMinT, kMaxTLabel, kMaxT, kStepsTLabel, kStepsT}},
                 page));
  v->addStretch();

  // A pick stores the index in the named state field and runs the handler. StripSystemChosen can
  // change formItems, so forms_ must be refilled from the state afterwards.
  OnPick(systems_, &S::coordSystem, StripSystemChosen);
  OnPick(forms_, &S::form, StripFormChosen);
  return page;
}

// Only editable values are read back; the captions in kLabels are output only and come from the
// state.
void StripDialog::ToState() {
  ReadTexts(this, kTexts, state_);
  state_.coordSystem = systems_->currentIndex();
  state_.form = forms_->currentIndex();
  look_->Read(state_.look);
}

// Shows the name, expressions, ranges and captions, then selects the system and refills the forms.
void StripDialog::FromState() {
  ShowTexts(this, state_.caption, kTexts, kLabels, state_);
  SetIndex(systems_, state_.coordSystem);
  SetItems(forms_, state_.formItems, state_.form);
  // The second expression and its caption are always shown or hidden together.
  SetShown(this, kSecondExpressionLabel, state_.secondExpressionShown);
  SetShown(this, kSecondExpression, state_.secondExpressionShown);
  // With animated false, all six t-row controls are hidden.
  for (const char* name : kTRow) SetShown(this, name, state_.animated);
  SetEnabledOf(this, kStepsT, state_.stepsTEnabled);
  look_->Show(state_.look);
}

}  // namespace curvanta
