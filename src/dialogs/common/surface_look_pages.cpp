// The colour, material and appearance pages and their control names.
#include "dialogs/common/surface_look_pages.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QRadioButton>
#include <QVBoxLayout>

#include "dialogs/common/two_row_tabs.h"
#include "scene/material.h"
#include "scene/ui/swatch.h"

namespace curvanta {

using namespace surface_look_controls;

namespace {

// Captions and object names are stored as UTF-8 text.
QString Q(const char* s) { return QString::fromUtf8(s); }

// An option button, its caption and the code it stands for in its group.
struct OptionControl {
  const char* name;
  const char* caption;
  // The option's id in its QButtonGroup, which CheckOption and CheckedCode use to convert between
  // state numbers and buttons.
  int code;
};

// Fill options top to bottom.
const OptionControl kFillOptions[] = {{kFillLeftToRight, "从左向右渐变", 1},
                                      {kFillFrontToBack, "从前向后渐变", 2},
                                      {kFillTopToBottom, "从上向下渐变", 3},
                                      {kFillSingle, "单色", 4}};
// Codes match SurfaceLook::model: 1 vertices, 2 wireframe, 3 surface.
const OptionControl kModelOptions[] = {{kModelVertices, "顶点模型", 1},
                                       {kModelWireframe, "线框模型", 2},
                                       {kModelSurface, "曲面模型", 3}};
const OptionControl kSmoothnessOptions[] = {
    {kFaceted, "刻面", 1}, {kSmooth, "平滑", 2}, {kSmoothest, "最平滑", 3}};

// The group id is set to the option's code, so group->button(code) and checkedId() convert
// directly between buttons and state values.
QRadioButton* AddOption(QButtonGroup* group, const OptionControl& option, QWidget* parent) {
  auto* button = new QRadioButton(Q(option.caption), parent);
  button->setObjectName(Q(option.name));
  group->addButton(button, option.code);
  return button;
}

// Checks the option of `code`, or none when no option stands for it.
void CheckOption(QButtonGroup* group, int code) {
  // Returns null for a code no option stands for, such as a model of 0.
  QAbstractButton* button = group->button(code);
  if (button) {
    button->setChecked(true);
    return;
  }
  // An exclusive group will not uncheck its checked button, so exclusivity is lifted while every
  // button is cleared, then restored; smoothness 0 thus shows no option checked.
  group->setExclusive(false);
  for (QAbstractButton* b : group->buttons()) b->setChecked(false);
  group->setExclusive(true);
}

int CheckedCode(const QButtonGroup* group) {
  // checkedId is -1 when nothing is checked; it is reported as 0, the state's "none chosen".
  const int id = group->checkedId();
  return id < 0 ? 0 : id;
}

}  // namespace

// The pages are added in a fixed order. Each builder creates the widgets kept in members that Show
// and Read later use, so both need this constructor to have run.
SurfaceLookPages::SurfaceLookPages(TwoRowTabs* tabs) {
  tabs->addTab(ColourPage(), Q("颜色"));
  tabs->addTab(MaterialPage(), Q("材质"));
  tabs->addTab(AppearancePage(), Q("外观"));
}

QWidget* SurfaceLookPages::ColourPage() {
  auto* page = new QWidget;
  auto* grid = new QGridLayout(page);
  fill_ = new QButtonGroup(page);
  int row = 0;
  // row counts the fill options and ends at 4, so the stretch row set below falls under the last
  // option.
  for (const OptionControl& option : kFillOptions) grid->addWidget(AddOption(fill_, option, page), row++, 0);
  auto* firstLabel = new QLabel(Q("第一种颜色"), page);
  firstLabel->setObjectName(QLatin1String(kFirstColourLabel));
  auto* secondLabel = new QLabel(Q("第二种颜色"), page);
  secondLabel->setObjectName(QLatin1String(kSecondColourLabel));
  first_ = new Swatch(QLatin1String(kFirstColour), page);
  second_ = new Swatch(QLatin1String(kSecondColour), page);
  single_ = new Swatch(QLatin1String(kSingleColour), page);
  // The swatches sit beside the options they serve: the first colour on row 0, the second on row 2
  // and the single colour on row 3.
  grid->addWidget(firstLabel, 0, 1);
  grid->addWidget(first_, 0, 2);
  grid->addWidget(secondLabel, 2, 1);
  grid->addWidget(second_, 2, 2);
  grid->addWidget(single_, 3, 2);
  grid->setRowStretch(row, 1);
  grid->setColumnStretch(3, 1);
  for (Swatch* swatch : {first_, second_, single_}) {
    // Each swatch opens the chooser on its own click and keeps a chosen colour; a cancelled
    // chooser leaves it unchanged.
    QObject::connect(swatch, &QAbstractButton::clicked, swatch, [swatch] {
      if (auto chosen = swatch->choose()) swatch->setColour(*chosen);
    });
  }
  return page;
}

QWidget* SurfaceLookPages::MaterialPage() {
  auto* page = new QWidget;
  auto* layout = new QVBoxLayout(page);
  auto* label = new QLabel(Q("选择一种材质"), page);
  label->setObjectName(QLatin1String(kMaterialLabel));
  layout->addWidget(label);
  materials_ = new QListWidget(page);
  materials_->setObjectName(QLatin1String(kMaterials));
  // Materials are listed from 1 to kMaterialCount, so row r holds material r + 1; Show and Read
  // both rely on that offset.
  for (int32_t m = 1; m <= kMaterialCount; ++m)
    materials_->addItem(QString::fromStdString(MaterialName(m)));
  layout->addWidget(materials_);
  return page;
}

QWidget* SurfaceLookPages::AppearancePage() {
  auto* page = new QWidget;
  auto* layout = new QVBoxLayout(page);
  // Builds a titled group box with its own button group filled from `options`, stores the group
  // through `group`, and appends the box to the page.
  auto frame = [&](const char* name, const char* caption, QButtonGroup*& group,
                   const OptionControl* options, int count) {
    auto* box = new QGroupBox(Q(caption), page);
    box->setObjectName(Q(name));
    auto* v = new QVBoxLayout(box);
    group = new QButtonGroup(box);
    for (int i = 0; i < count; ++i) v->addWidget(AddOption(group, options[i], box));
    layout->addWidget(box);
  };
  // The count of 3 matches each options array's size.
  frame(kModelFrame, "模型", model_, kModelOptions, 3);
  frame(kSmoothnessFrame, "平滑性", smoothness_, kSmoothnessOptions, 3);
  layout->addStretch();
  return page;
}

void SurfaceLookPages::Show(const SurfaceLook& look) {
  CheckOption(fill_, look.fillStyle);
  first_->setColour(look.firstColour);
  second_->setColour(look.secondColour);
  single_->setColour(look.singleColour);
  // Material 4 selects row 3; a material outside 1..kMaterialCount selects row -1, which leaves no
  // row selected.
  materials_->setCurrentRow(look.material >= 1 && look.material <= kMaterialCount
                                ? look.material - 1
                                : -1);
  CheckOption(model_, look.model);
  CheckOption(smoothness_, look.smoothness);
}

void SurfaceLookPages::Read(SurfaceLook& look) const {
  // A fill option is always chosen; none would leave the state's own.
  if (fill_->checkedId() > 0) look.fillStyle = fill_->checkedId();
  look.firstColour = first_->colour();
  look.secondColour = second_->colour();
  look.singleColour = single_->colour();
  // The material follows the list's choice; without one it keeps the last.
  const int row = materials_->currentRow();
  // Row 3 gives material 4.
  if (row >= 0) look.material = row + 1;
  // Unlike the fill style, model and smoothness become 0 when no option is checked.
  look.model = CheckedCode(model_);
  look.smoothness = CheckedCode(smoothness_);
}

}  // namespace curvanta
