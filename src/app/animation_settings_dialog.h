// The animation settings dialog "动画设置": frame count and speed with OK and Cancel.
#pragma once

#include <QDialog>
#include <functional>
#include <optional>

#include "app/animation_settings.h"
#include "dialogs/common/dialog_runner.h"

// The controls of the animation settings dialog: the names they are found by (their objectName),
// each under a name that says what the control is; nothing else spells them.
namespace curvanta::animation_settings_controls {

inline constexpr char kFrameCountLabel[] = "Label1";
inline constexpr char kFrameCount[] = "Text1";
inline constexpr char kSpeedLabel[] = "Label2";
inline constexpr char kSpeed[] = "Text2";

}  // namespace curvanta::animation_settings_controls

class QLineEdit;

namespace curvanta {

class AnimationSettingsDialog : public QDialog {
  Q_OBJECT

 public:
  AnimationSettingsDialog(const AnimationSettingsState& state, QWidget* parent = nullptr);

  // The settings of a successful OK.
  const std::optional<AnimationSettings>& accepted() const { return accepted_; }

  // OK: refused values show their message and keep the dialog open.
  void Command1_Click();

 private:
  QLineEdit* frameCount_ = nullptr;
  QLineEdit* speed_ = nullptr;
  std::optional<AnimationSettings> accepted_;
};

// A runner of the dialog answers as its OK or Cancel would.
template <>
struct DialogOpening<AnimationSettingsState> {
  using Runner = std::function<std::optional<AnimationSettings>(const AnimationSettingsState&)>;
};

// Shows the dialog modally; the settings of its OK, nullopt on Cancel. Tests put in a runner
// (ScopedDialogRunner<AnimationSettingsState>).
std::optional<AnimationSettings> RunAnimationSettingsDialog(const AnimationSettingsState& state,
                                                            QWidget* parent);

}  // namespace curvanta
