// Light and view dialogs: layout and wiring; the logic is in LightDialogState and ViewDialogState.
#include "scene/ui/light_view_dialogs.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "common/ui/named_widget.h"
#include "common/ui/ok_cancel_row.h"
#include "common/ui/qt_message_service.h"
#include "scene/scene_globals.h"
#include "scene/ui/light_controls.h"
#include "scene/ui/settings_dialogs.h"
#include "scene/ui/view_controls.h"

namespace curvanta {

using namespace light_controls;
using namespace view_controls;

// The dialog takes the state class's name as its objectName; the controls take theirs from
// light_controls.
LightDialog::LightDialog(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("LightDialogState"));
  setWindowTitle(QStringLiteral("光照属性"));
  state_ = LightDialogState::Form_Load(DocLight);
  auto* layout = new QVBoxLayout(this);
  // Each control with the state field it shows.
  struct CheckSpec {
    const char* name;
    const char* caption;
    bool LightDialogState::*field;
  } checkSpecs[3] = {{kUseLight, "使用光照", &LightDialogState::useLight},
                     {kTwoSided, "双面光照", &LightDialogState::twoSided},
                     {kGlobalAmbient, "全局环境光", &LightDialogState::globalAmbient}};
  auto* checkRow = new QHBoxLayout();
  for (const CheckSpec& c : checkSpecs) {
    auto* box = new QCheckBox(QString::fromUtf8(c.caption), this);
    box->setObjectName(QString::fromLatin1(c.name));
    box->setChecked(state_.*c.field);
    checkRow->addWidget(box);
    // The member pointer is stored, not a value, and is applied to state_ only when accepting.
    checks_.push_back({box, c.field});
  }
  layout->addLayout(checkRow);

  // The four frames of four boxes each, every box with its label.
  using Quad = std::array<std::string, 4>;
  const char* const xyzw[4] = {"X", "Y", "Z", "W"};
  const char* const rgba[4] = {"R", "G", "B", "A"};
  // Both name tables are indexed [frame][component] in the same order as the frames table below.
  const char* const labels[4][4] = {
      {kPositionXLabel, kPositionYLabel, kPositionZLabel, kPositionWLabel},
      {kDiffuseRLabel, kDiffuseGLabel, kDiffuseBLabel, kDiffuseALabel},
      {kAmbientRLabel, kAmbientGLabel, kAmbientBLabel, kAmbientALabel},
      {kSpecularRLabel, kSpecularGLabel, kSpecularBLabel, kSpecularALabel}};
  const char* const boxes[4][4] = {{kPositionX, kPositionY, kPositionZ, kPositionW},
                                   {kDiffuseR, kDiffuseG, kDiffuseB, kDiffuseA},
                                   {kAmbientR, kAmbientG, kAmbientB, kAmbientA},
                                   {kSpecularR, kSpecularG, kSpecularB, kSpecularA}};
  struct FrameSpec {
    const char* name;
    const char* title;
    const char* const* captions;
    Quad LightDialogState::*field;
  } frames[4] = {{kPositionFrame, "位置", xyzw, &LightDialogState::position},
                 {kDiffuseFrame, "漫反射光的颜色", rgba, &LightDialogState::diffuse},
                 {kAmbientFrame, "环境光的颜色", rgba, &LightDialogState::ambient},
                 {kSpecularFrame, "镜面反射光的颜色", rgba, &LightDialogState::specular}};
  for (int i = 0; i < 4; ++i) {
    const FrameSpec& f = frames[i];
    auto* frame = new QGroupBox(QString::fromUtf8(f.title), this);
    frame->setObjectName(QString::fromLatin1(f.name));
    auto* grid = new QGridLayout(frame);
    // Label and box share a row at columns 2k and 2k+1; for k = 3 (W or A) that gives columns 6
    // and 7.
    for (int k = 0; k < 4; ++k) {
      grid->addWidget(NewNamed<QLabel>(labels[i][k], QString::fromLatin1(f.captions[k]), frame), 0,
                      2 * k);
      QLineEdit* box = NewNamed<QLineEdit>(boxes[i][k], frame);
      box->setText(ToQ((state_.*f.field)[size_t(k)]));
      grid->addWidget(box, 0, 2 * k + 1);
      // The stored pointer aims into state_'s own array, so state_ must not be reassigned after
      // this point or accept would write through stale pointers.
      texts_.push_back({box, &((state_.*f.field)[size_t(k)])});
    }
    layout->addWidget(frame);
  }
  AddAcceptingOkCancelRow(*this, *layout);
}

// Every check box and line edit is written back through its binding before Command1_Click gets the
// document's light.
void LightDialog::accept() {
  for (const auto& [box, field] : checks_) state_.*field = box->isChecked();
  for (const auto& [box, field] : texts_) *field = FromQ(box->text());
  state_.Command1_Click(DocLight);
  QDialog::accept();
}

ViewDialog::ViewDialog(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("ViewDialogState"));
  setWindowTitle(QStringLiteral("视图设置"));
  state_ = ViewDialogState::Form_Load(DocView);
  auto* layout = new QVBoxLayout(this);

  auto* type = new QGroupBox(QStringLiteral("投影类型"), this);
  type->setObjectName(QLatin1String(kProjectionFrame));
  auto* typeRow = new QHBoxLayout(type);
  option1_ = new QRadioButton(QStringLiteral("正交投影"), type);
  option1_->setObjectName(QLatin1String(kOrthographic));
  option2_ = new QRadioButton(QStringLiteral("透视投影"), type);
  option2_->setObjectName(QLatin1String(kPerspective));
  // The button group is exclusive by default, so checking one projection unchecks the other.
  auto* group = new QButtonGroup(this);
  group->addButton(option1_);
  group->addButton(option2_);
  typeRow->addWidget(option1_);
  typeRow->addWidget(option2_);
  layout->addWidget(type);

  auto* volume = new QGroupBox(QStringLiteral("视景体"), this);
  volume->setObjectName(QLatin1String(kVolumeFrame));
  auto* grid = new QGridLayout(volume);
  const char* captions[6] = {"左", "右", "上", "下", "前", "后"};
  const char* labels[6] = {kLeftLabel, kRightLabel, kTopLabel, kBottomLabel, kNearLabel, kFarLabel};
  const char* texts[6] = {kLeft, kRight, kTop, kBottom, kNear, kFar};
  for (int i = 1; i <= 6; ++i) {
    // Two label and box pairs per row: i = 3 gives row 1, column 0, and i = 4 gives row 1, column
    // 2.
    const int row = (i - 1) / 2, column = ((i - 1) % 2) * 2;
    grid->addWidget(NewNamed<QLabel>(labels[i - 1], QString::fromUtf8(captions[i - 1]), volume),
                    row, column);
    QLineEdit* box = NewNamed<QLineEdit>(texts[i - 1], volume);
    box->setText(ToQ(state_.volume[size_t(i - 1)]));
    // Volume values are never read back; accept sends only the projection choice.
    box->setEnabled(false);  // shown only
    grid->addWidget(box, row, column + 1);
  }
  layout->addWidget(volume);
  AddAcceptingOkCancelRow(*this, *layout);

  option1_->setChecked(state_.orthographic);
  // Set after the exclusive group exists, so if the state has both flags true only option2 stays
  // checked, and if both are false neither is checked.
  option2_->setChecked(state_.perspective);
}

void ViewDialog::accept() {
  state_.orthographic = option1_->isChecked();
  state_.perspective = option2_->isChecked();
  state_.Command1_Click(DocView);
  QDialog::accept();
}

// True only when the dialog closes through accept.
bool ShowLightDialog(QWidget* parent) {
  curvanta::LightDialog dialog(parent);
  return dialog.exec() == QDialog::Accepted;
}

bool ShowViewDialog(QWidget* parent) {
  curvanta::ViewDialog dialog(parent);
  return dialog.exec() == QDialog::Accepted;
}

}  // namespace curvanta
