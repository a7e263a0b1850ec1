// The 3D function dialog's widgets, their control names and their wiring to the state.
#include "dialogs/function/function_3d_dialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include "dialogs/function/dialog_widgets.h"
#include "dialogs/common/surface_look_pages.h"
#include "dialogs/common/two_row_tabs.h"

namespace curvanta {

using namespace function_3d_controls;

namespace {

using S = Function3DDialogState;

// Every field of the function page and the text field that shows it.
const TextControl<S> kTexts[] = {
    {kName, &S::name},         {kExpression, &S::expression},
    {kSecondExpression, &S::secondExpression}, {kThirdExpression, &S::thirdExpression},
    {kMinU, &S::minU},         {kMaxU, &S::maxU},         {kSegmentsU, &S::segmentsU},
    {kMinV, &S::minV},         {kMaxV, &S::maxV},         {kSegmentsV, &S::segmentsV},
    {kMinT, &S::minT},         {kMaxT, &S::maxT},         {kStepsT, &S::stepsT},
};
// Captions that follow the state.
const LabelControl<S> kLabels[] = {
    {kExpressionLabel, &S::expressionLabel},   {kSecondExpressionLabel, &S::secondExpressionLabel},
    {kThirdExpressionLabel, &S::thirdExpressionLabel}, {kMinULabel, &S::minULabel},
    {kMaxULabel, &S::maxULabel},               {kSegmentsULabel, &S::segmentsULabel},
    {kMinVLabel, &S::minVLabel},               {kMaxVLabel, &S::maxVLabel},
    {kSegmentsVLabel, &S::segmentsVLabel},
};
// The overlay boxes.
struct CheckControl {
  const char* name;
  const char* caption;
  // The state member this box mirrors: ToState writes the tick into it and FromState shows it
  // back.
  bool S::*field;
};
// The order here is the order of the boxes on the overlay page.
const CheckControl kOverlays[] = {{kColourMap, "添加色谱图", &S::colourMap},
                                  {kContours, "添加等值线图", &S::contours},
                                  {kVectors, "添加矢量图", &S::vectors}};
// Rows shown and hidden as a whole.
const char* const kComponentRows[] = {kSecondExpressionLabel, kSecondExpression,
                                      kThirdExpressionLabel, kThirdExpression};
// Each row is shown or hidden as one unit, labels with fields; the t row follows `animated`.
const char* const kVRow[] = {kMinVLabel, kMinV, kMaxVLabel, kMaxV, kSegmentsVLabel, kSegmentsV};
const char* const kTRow[] = {kMinTLabel, kMinT, kMaxTLabel, kMaxT, kStepsTLabel, kStepsT};

}  // namespace

// Builds the tabs in order: the function page, the shared look pages and then the overlay page.
// FromState runs last because it finds the widgets by objectName and uses the combo and look
// pointers.
Function3DDialog::Function3DDialog(Function3DDialogState state,
                                   std::function<bool(Function3DDialogState&)> onOk,
                                   QWidget* parent)
    : StateDialog(std::move(state), std::move(onOk), parent) {
  setObjectName(QStringLiteral("Function3DDialog"));
  auto* outer = new QVBoxLayout(this);
  auto* tabs = new TwoRowTabs(3, this);
  tabs->setObjectName(QLatin1String(kPages));
  tabs->addTab(FunctionPage(), QString::fromUtf8("函数"));
  // Created between the two addTab calls, so its colour, material and appearance pages sit between
  // the function and overlay tabs.
  look_ = std::make_unique<SurfaceLookPages>(tabs);
  tabs->addTab(OverlayPage(), QString::fromUtf8("叠加图形"));
  outer->addWidget(tabs);
  AddOkCancel(*outer);
  FromState();
}

Function3DDialog::~Function3DDialog() = default;

QWidget* Function3DDialog::FunctionPage() {
  auto* page = new QWidget;
  auto* v = new QVBoxLayout(page);
  auto* top = new QGridLayout;
  // The combos come back in the order of the rows passed: system, type, form.
  const std::vector<QComboBox*> lists = TopRows(*top, kNameLabel, kName,
                                                {{kCoordSystemLabel, "坐标系", kCoordSystem},
                                                 {kTypeLabel, "图形类型", kType},
                                                 {kFormLabel, "形式", kForm}},
                                                page);
  systems_ = lists[0];
  types_ = lists[1];
  forms_ = lists[2];
  // Only the system list is fixed here; the type and form lists are refilled from the state on
  // each FromState.
  for (const char* item : {"直角坐标系", "柱面坐标系", "球面坐标系"})
    systems_->addItem(QString::fromUtf8(item));
  v->addLayout(top);

  // All three expression rows are built at once; FromState hides the second and third when
  // componentsShown is false.
  v->addWidget(DefinitionFrame(kDefinitionFrame,
                               {{kExpressionLabel, kExpression},
                                {kSecondExpressionLabel, kSecondExpression},
                                {kThirdExpressionLabel, kThirdExpression}},
                               page));
  v->addWidget(RangeFrame(kRangeFrame,
                          {{kMinULabel, kMinU, kMaxULabel, kMaxU, kSegmentsULabel, kSegmentsU},
                           {kMinVLabel, kMinV, kMaxVLabel, kMaxV, kSegmentsVLabel, kSegmentsV},
                           {kMinTLabel, kMinT, kMaxTLabel, kMaxT, kStepsTLabel, kStepsT}},
                          page));
  v->addStretch();

  // Each pick stores the index into its state field and runs the matching handler; these are
  // connected only after the system items exist.
  OnPick(systems_, &S::coordSystem, Function3DSystemChosen);
  OnPick(types_, &S::type, Function3DTypeChosen);
  OnPick(forms_, &S::form, Function3DFormChosen);
  return page;
}

QWidget* Function3DDialog::OverlayPage() {
  auto* page = new QWidget;
  auto* v = new QVBoxLayout(page);
  // The boxes keep no pointer; ToState and FromState find each one again by its objectName.
  for (const auto& c : kOverlays) {
    auto* box = new QCheckBox(QString::fromUtf8(c.caption), page);
    box->setObjectName(QString::fromLatin1(c.name));
    v->addWidget(box);
  }
  v->addStretch();
  return page;
}

void Function3DDialog::ToState() {
  ReadTexts(this, kTexts, state_);
  state_.coordSystem = systems_->currentIndex();
  state_.type = types_->currentIndex();
  state_.form = forms_->currentIndex();
  for (const auto& c : kOverlays)
    state_.*c.field = findChild<QCheckBox*>(QString::fromLatin1(c.name))->isChecked();
  look_->Read(state_.look);
}

void Function3DDialog::FromState() {
  ShowTexts(this, state_.caption, kTexts, kLabels, state_);
  SetIndex(systems_, state_.coordSystem);
  // The type and form lists come from the state, because the handlers refill them by system, type
  // and mode.
  SetItems(types_, state_.typeItems, state_.type);
  SetItems(forms_, state_.formItems, state_.form);
  for (const char* name : kComponentRows) SetShown(this, name, state_.componentsShown);
  for (const char* name : kVRow) SetShown(this, name, state_.vRowShown);
  for (const char* name : kTRow) SetShown(this, name, state_.animated);
  // The steps field can stay shown while disabled, independently of the t row's visibility.
  SetEnabledOf(this, kStepsT, state_.stepsTEnabled);
  for (const auto& c : kOverlays) {
    auto* box = findChild<QCheckBox*>(QString::fromLatin1(c.name));
    // Blocking signals keeps setChecked from firing the box's toggled handler while the state is
    // only being shown.
    QSignalBlocker block(box);
    box->setChecked(state_.*c.field);
    box->setEnabled(state_.overlaysEnabled);
  }
  look_->Show(state_.look);
}

}  // namespace curvanta
