// QMessageBox behind the message service.
#include "common/ui/qt_message_service.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>

#include "common/program_texts.h"

namespace curvanta {

MsgAnswer QtMessageService::show(const Message& m) {
  // The box is a child of the service's own parent when one is set, otherwise of the application's
  // active window.
  QMessageBox box(parent_ ? parent_ : QApplication::activeWindow());
  QString title = ToQ(m.title);
  // An empty title falls back to the application name.
  if (title.isEmpty()) title = QApplication::applicationName();
  box.setWindowTitle(title);
  box.setText(ToQ(m.text));
  switch (m.icon) {
    case MsgIcon::Error: box.setIcon(QMessageBox::Critical); break;
    case MsgIcon::Exclamation: box.setIcon(QMessageBox::Warning); break;
    case MsgIcon::Information: box.setIcon(QMessageBox::Information); break;
    case MsgIcon::Question: box.setIcon(QMessageBox::Question); break;
    case MsgIcon::None: box.setIcon(QMessageBox::NoIcon); break;
  }
  QPushButton* ok = nullptr;
  QPushButton* cancel = nullptr;
  QPushButton* yes = nullptr;
  QPushButton* no = nullptr;
  switch (m.buttons) {
    case MsgButtons::Ok:
      ok = box.addButton(QString::fromUtf8(texts::kOk), QMessageBox::AcceptRole);
      // A lone OK doubles as the escape button, so Esc answers Ok.
      box.setEscapeButton(ok);
      break;
    case MsgButtons::OkCancel:
      ok = box.addButton(QString::fromUtf8(texts::kOk), QMessageBox::AcceptRole);
      cancel = box.addButton(QString::fromUtf8(texts::kCancel), QMessageBox::RejectRole);
      box.setEscapeButton(cancel);
      break;
    case MsgButtons::YesNo:
      yes = box.addButton(QStringLiteral("是"), QMessageBox::YesRole);
      no = box.addButton(QStringLiteral("否"), QMessageBox::NoRole);
      box.setEscapeButton(no);
      break;
    case MsgButtons::YesNoWithoutEscape:
      // No escape button and no button the box would take for one (it takes a lone "No"
      // role): Esc does nothing and the close button is refused.
      yes = box.addButton(QStringLiteral("是"), QMessageBox::YesRole);
      no = box.addButton(QStringLiteral("否"), QMessageBox::DestructiveRole);
      break;
    case MsgButtons::YesNoCancel:
      yes = box.addButton(QStringLiteral("是"), QMessageBox::YesRole);
      no = box.addButton(QStringLiteral("否"), QMessageBox::NoRole);
      cancel = box.addButton(QString::fromUtf8(texts::kCancel), QMessageBox::RejectRole);
      box.setEscapeButton(cancel);
      break;
  }
  // Blocks in the box's own event loop until a button is pressed, or Esc triggers the escape
  // button.
  box.exec();
  QAbstractButton* clicked = box.clickedButton();
  // Each test checks that a button was clicked before comparing. Without that check, a null
  // clicked pointer would equal a button this layout never created, and for example a YesNo box
  // with nothing clicked would wrongly answer Ok.
  if (clicked && clicked == yes) return MsgAnswer::Yes;
  if (clicked && clicked == no) return MsgAnswer::No;
  if (clicked && clicked == ok) return MsgAnswer::Ok;
  // With no recognised click, the answer is the gentlest one the layout offers: Cancel if it has
  // Cancel, else No, else Ok. For example, YesNoCancel answers Cancel and YesNo answers No.
  if (cancel) return MsgAnswer::Cancel;
  if (no) return MsgAnswer::No;
  return MsgAnswer::Ok;
}

}  // namespace curvanta
