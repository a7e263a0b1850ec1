// The About box "关于Curvanta": the product's name and version, its web address as a link
// that opens in the desktop's browser, and an OK button.
#pragma once

#include <QDialog>
#include <functional>

#include "dialogs/common/dialog_runner.h"

// The controls of the About box: the names they are found by (their objectName), each under a name
// that says what the control is; nothing else spells them.
namespace curvanta::about_controls {

inline constexpr char kTitle[] = "lblTitle";
inline constexpr char kWebAddress[] = "Label1";
inline constexpr char kRule[] = "Line1";
inline constexpr char kOk[] = "cmdOK";

}  // namespace curvanta::about_controls

class QLabel;
class QPushButton;

namespace curvanta {

inline constexpr const char* kProductWebAddress = "https://curvanta.example.org/";

class AboutDialog : public QDialog {
  Q_OBJECT
 public:
  explicit AboutDialog(QWidget* parent = nullptr);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void Label1_Click();
  QLabel* lblTitle;
  QLabel* Label1;
  QPushButton* cmdOK;
};

// Shows the About box modally; returns when it is closed. Tests put in a runner.
void ShowAboutBox(QWidget* parent);
// A runner of the About box gets the parent it would have had
// (ScopedDialogRunner<AboutDialog>).
template <>
struct DialogOpening<AboutDialog> {
  using Runner = std::function<void(QWidget* parent)>;
};

}  // namespace curvanta
