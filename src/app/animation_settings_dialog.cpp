// The animation settings dialog's widgets.
#include "app/animation_settings_dialog.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "common/ui/ok_cancel_row.h"
#include "dialogs/common/field_values.h"

namespace curvanta {

using namespace animation_settings_controls;

AnimationSettingsDialog::AnimationSettingsDialog(const AnimationSettingsState& state,
                                                 QWidget* parent)
    : QDialog(parent) {
  setObjectName(QStringLiteral("AnimationSettingsDialog"));
  setWindowTitle(QStringLiteral("动画设置"));
  setModal(true);
  auto* outer = new QVBoxLayout(this);
  auto* grid = new QGridLayout;
  auto* frameLabel = new QLabel(QStringLiteral("帧数"), this);
  frameLabel->setObjectName(QLatin1String(kFrameCountLabel));
  // The fields start from the stored texts in state, not from parsed numbers.
  frameCount_ = new QLineEdit(QString::fromStdString(state.frameCount), this);
  frameCount_->setObjectName(QLatin1String(kFrameCount));
  auto* speedLabel = new QLabel(QStringLiteral("速度(帧/秒)"), this);
  speedLabel->setObjectName(QLatin1String(kSpeedLabel));
  speed_ = new QLineEdit(QString::fromStdString(state.speed), this);
  speed_->setObjectName(QLatin1String(kSpeed));
  grid->addWidget(frameLabel, 0, 0);
  grid->addWidget(frameCount_, 0, 1);
  grid->addWidget(speedLabel, 1, 0);
  grid->addWidget(speed_, 1, 1);
  outer->addLayout(grid);
  // Only OK is connected here, and Command1_Click decides whether the dialog closes.
  QPushButton* ok = AddOkCancelRow(*this, *outer).ok;
  connect(ok, &QPushButton::clicked, this, &AnimationSettingsDialog::Command1_Click);
}

void AnimationSettingsDialog::Command1_Click() {
  const AnimationSettingsOutcome out = AcceptAnimationSettings(
      {frameCount_->text().toStdString(), speed_->text().toStdString()});
  // On refusal the message is shown and accept() is not called, so the dialog stays open with the
  // user's text and accepted_ keeps its earlier value.
  if (out.refusal) {
    ShowRefusal(*out.refusal);
    return;
  }
  // accepted_ is set before accept() so that it already holds the settings when exec returns.
  accepted_ = out.settings;
  accept();
}

std::optional<AnimationSettings> RunAnimationSettingsDialog(const AnimationSettingsState& state,
                                                            QWidget* parent) {
  // The dialog is built from the state the lambda is handed, not the outer one; accepted() is read
  // after exec and is nullopt unless an OK passed the check.
  return OpenDialog<AnimationSettingsState>(
      [parent](const AnimationSettingsState& shown) {
        AnimationSettingsDialog dialog(shown, parent);
        dialog.exec();
        return dialog.accepted();
      },
      state);
}

}  // namespace curvanta
