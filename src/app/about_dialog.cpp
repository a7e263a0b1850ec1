// The About box: layout, the etched separator and the link.
#include "app/about_dialog.h"

#include <QEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QUrl>
#include <QVBoxLayout>

#include "common/ui/ok_cancel_row.h"
#include "platform/url_opener.h"

namespace curvanta {

using namespace about_controls;

namespace {

// A grey line of width 1 drawn over a white one of width 2 at the same height.
class EtchedLine : public QWidget {
 public:
  // Height 4 leaves room around the middle row for the width-2 white pen that paintEvent draws.
  explicit EtchedLine(QWidget* parent) : QWidget(parent) { setFixedHeight(4); }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    const int y = height() / 2;
    // White is drawn first and grey over it at the same y, so the grey line stays visible and the
    // white shows only beside it; swapping the two would cover the grey with white.
    p.setPen(QPen(QColor(0xFF, 0xFF, 0xFF), 2));
    p.drawLine(0, y, width(), y);
    p.setPen(QPen(QColor(0x80, 0x80, 0x80), 1));
    p.drawLine(0, y, width(), y);
  }
};

}  // namespace

AboutDialog::AboutDialog(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("AboutBox"));
  setWindowTitle(QStringLiteral("关于Curvanta"));
  setModal(true);

  lblTitle = new QLabel(QStringLiteral("Curvanta 2.4"), this);
  lblTitle->setObjectName(QLatin1String(kTitle));
  // The interface's own face, only larger and bold.
  QFont titleFont = lblTitle->font();
  titleFont.setBold(true);
  titleFont.setPointSize(18);
  lblTitle->setFont(titleFont);

  // The label only looks like a link (underline, blue text, hand cursor); the event filter
  // installed below is what turns a click on it into Label1_Click.
  Label1 = new QLabel(QString::fromLatin1(kProductWebAddress), this);
  Label1->setObjectName(QLatin1String(kWebAddress));
  Label1->setCursor(Qt::PointingHandCursor);
  QFont linkFont = Label1->font();
  linkFont.setUnderline(true);
  Label1->setFont(linkFont);
  QPalette linkPalette = Label1->palette();
  linkPalette.setColor(QPalette::WindowText, QColor(0, 0, 0xCC));
  Label1->setPalette(linkPalette);
  Label1->installEventFilter(this);

  auto* line1 = new EtchedLine(this);
  line1->setObjectName(QLatin1String(kRule));

  auto* layout = new QVBoxLayout(this);
  layout->addWidget(lblTitle);
  layout->addWidget(Label1);
  layout->addSpacing(8);
  layout->addWidget(line1);
  cmdOK = AddAcceptingOkRow(*this, *layout);
  cmdOK->setObjectName(QLatin1String(kOk));
  // SetFixedSize sizes the dialog to its layout and keeps the user from resizing it.
  layout->setSizeConstraint(QLayout::SetFixedSize);
}

bool AboutDialog::eventFilter(QObject* watched, QEvent* event) {
  // Only a left-button release inside the label opens the address, so a press dragged off the
  // label before release does nothing; returning true consumes that release, and every other event
  // goes on to QDialog.
  if (watched == Label1 && event->type() == QEvent::MouseButtonRelease &&
      static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton &&
      Label1->rect().contains(static_cast<QMouseEvent*>(event)->position().toPoint())) {
    Label1_Click();
    return true;
  }
  return QDialog::eventFilter(watched, event);
}

void AboutDialog::Label1_Click() { OpenUrl(QUrl(QString::fromLatin1(kProductWebAddress))); }

void ShowAboutBox(QWidget* parent) {
  // OpenDialog is handed the lambda and the parent, which reaches it as shownOver; the dialog
  // lives on the lambda's stack and exec blocks until it is closed.
  OpenDialog<AboutDialog>(
      [](QWidget* shownOver) {
        AboutDialog dialog(shownOver);
        dialog.exec();
      },
      parent);
}

}  // namespace curvanta
