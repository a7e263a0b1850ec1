// The calculator dialog: layout, keypad, function list and the compute command.
#include "expr/ui/calculator_dialog.h"

#include <QEvent>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

#include <exception>

#include "common/program_texts.h"
#include "expr/calculator_model.h"
#include "expr/ui/calculator_controls.h"

namespace curvanta {

using namespace calculator_controls;

namespace calc = curvanta::calculator;

namespace {

// Every button is made neither default nor auto-default, so Enter in the expression box presses
// none of them; keypad keys also take no focus, so clicking one leaves the focus, and the caret,
// in Text1.
QPushButton* MakeButton(QWidget* parent, const char* name, const QString& caption, bool keepsFocusAway) {
  auto* b = new QPushButton(caption, parent);
  b->setObjectName(name);
  b->setAutoDefault(false);
  b->setDefault(false);
  if (keepsFocusAway) b->setFocusPolicy(Qt::NoFocus);
  return b;
}

}  // namespace

CalculatorDialog::CalculatorDialog(QWidget* parent) : QDialog(parent) {
  setObjectName("CalculatorDialog");
  setWindowTitle(QString::fromUtf8(calc::kTitle));

  auto* label1 = new QLabel(QStringLiteral("表达式"), this);
  label1->setObjectName(kExpressionLabel);
  Text1 = new QLineEdit(this);
  Text1->setObjectName(kExpression);
  auto* label2 = new QLabel(QStringLiteral("函数"), this);
  label2->setObjectName(kFunctionsLabel);
  List1 = new QListWidget(this);
  List1->setObjectName(kFunctions);
  auto* label3 = new QLabel(QStringLiteral("结果"), this);
  label3->setObjectName(kResultLabel);
  Text2 = new QLineEdit(this);
  Text2->setObjectName(kResult);
  auto* line1 = new QFrame(this);
  line1->setObjectName(kRule);
  line1->setFrameShape(QFrame::HLine);
  line1->setFrameShadow(QFrame::Sunken);

  // List1 holds the templates one item each, in the order Templates gives them.
  for (const std::u16string& t : calc::Templates()) List1->addItem(QString::fromStdU16String(t));

  // Grid rows: the expression label in row 0, Text1 in row 1 across all eight columns, the keypad
  // in rows 2 to 5.
  auto* grid = new QGridLayout(this);
  grid->addWidget(label1, 0, 0, 1, 5);
  grid->addWidget(Text1, 1, 0, 1, 8);

  // The keypad: four rows of five, the "." two columns wide.
  struct Key {
    const char* name;
    const char* caption;
    int row, col, span;
  };
  const Key keys[] = {
      {kDigit1, "1", 0, 0, 1}, {kDigit2, "2", 0, 1, 1},    {kDigit3, "3", 0, 2, 1},
      {kPlus, "+", 0, 3, 1},   {kTimes, "*", 0, 4, 1},     {kDigit4, "4", 1, 0, 1},
      {kDigit5, "5", 1, 1, 1}, {kDigit6, "6", 1, 2, 1},    {kMinus, "-", 1, 3, 1},
      {kDivide, "/", 1, 4, 1}, {kDigit7, "7", 2, 0, 1},    {kDigit8, "8", 2, 1, 1},
      {kDigit9, "9", 2, 2, 1}, {kOpenParen, "(", 2, 3, 1}, {kCloseParen, ")", 2, 4, 1},
      {kDigit0, "0", 3, 0, 1}, {kPoint, ".", 3, 1, 2},     {kPower, "^", 3, 3, 1},
  };
  // Each key inserts its own caption at the caret. It is placed two rows down: "." at row 3,
  // column 1, span 2 lands in grid row 5, columns 1 and 2.
  for (const Key& k : keys) {
    QPushButton* b = MakeButton(this, k.name, QString::fromLatin1(k.caption), true);
    const QString s = QString::fromLatin1(k.caption);
    connect(b, &QPushButton::clicked, this, [this, s] { InsertAtCaret(s); });
    grid->addWidget(b, 2 + k.row, k.col, 1, k.span);
  }
  QPushButton* back = MakeButton(this, kBackspace, QStringLiteral("B"), true);
  back->setToolTip(QStringLiteral("回退"));
  connect(back, &QPushButton::clicked, this, [this] { Command21_Click(); });
  // Row 5 holds 0 in column 0, "." in columns 1 and 2 and "^" in column 3, which leaves column 4
  // for backspace.
  grid->addWidget(back, 5, 4);

  QPushButton* insert = MakeButton(this, kInsert, QStringLiteral("插入"), false);
  connect(insert, &QPushButton::clicked, this, [this] { Command17_Click(); });
  // Column 5 stays empty as a gap of at least 12 pixels between the keypad and the function list.
  grid->setColumnMinimumWidth(5, 12);
  grid->addWidget(label2, 2, 6);
  grid->addWidget(insert, 2, 7);
  // The list covers rows 3 to 7 of columns 6 and 7, beside the result label and box, which keep to
  // columns 0 to 4.
  grid->addWidget(List1, 3, 6, 5, 2);

  grid->addWidget(label3, 6, 0, 1, 5);
  grid->addWidget(Text2, 7, 0, 1, 5);
  grid->addWidget(line1, 8, 0, 1, 8);

  auto* bottom = new QHBoxLayout;
  bottom->addStretch(1);
  QPushButton* compute = MakeButton(this, kCompute, QStringLiteral("计算"), false);
  QPushButton* clear = MakeButton(this, kClear, QStringLiteral("清除"), false);
  QPushButton* cancel = MakeButton(this, kCancel, QString::fromUtf8(texts::kCancel), false);
  connect(compute, &QPushButton::clicked, this, [this] { Command18_Click(); });
  connect(clear, &QPushButton::clicked, this, [this] { Command19_Click(); });
  connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
  bottom->addWidget(compute);
  bottom->addWidget(clear);
  bottom->addWidget(cancel);
  grid->addLayout(bottom, 9, 0, 1, 8);

  // Text1 loses its selection with the focus: keep where the caret was.
  connect(Text1, &QLineEdit::cursorPositionChanged, this, [this](int, int now) {
    // While a selection exists, its start counts as the caret, so an insert lands where the
    // selection begins.
    savedCaret_ = Text1->hasSelectedText() ? Text1->selectionStart() : now;
  });
  connect(Text1, &QLineEdit::selectionChanged, this, [this] {
    if (Text1->hasSelectedText()) savedCaret_ = Text1->selectionStart();
  });
  Text1->installEventFilter(this);
  Text1->setFocus();
}

// On FocusOut the caret is saved before the focus moves on. The event is always passed on to the
// base filter.
bool CalculatorDialog::eventFilter(QObject* watched, QEvent* event) {
  if (watched == Text1 && event->type() == QEvent::FocusOut) savedCaret_ = CaretOfText1();
  return QDialog::eventFilter(watched, event);
}

// With the focus, the caret is read live; without it, the value saved at focus loss stands.
int CalculatorDialog::CaretOfText1() const {
  if (!Text1->hasFocus()) return savedCaret_;
  return Text1->hasSelectedText() ? Text1->selectionStart() : Text1->cursorPosition();
}

// setText puts the caret at the end of the text, and the signal connected above then saves that
// end. The caret is therefore set again and saved after it.
void CalculatorDialog::InsertAtCaret(const QString& s) {
  calc::Edit e = calc::InsertAtCaret(Text1->text().toStdU16String(), CaretOfText1(), s.toStdU16String());
  Text1->setText(QString::fromStdU16String(e.text));
  Text1->setFocus();
  Text1->setCursorPosition(e.caret);
  savedCaret_ = e.caret;
}

// Only the first selected template is inserted; with none selected the click does nothing.
void CalculatorDialog::Command17_Click() {
  const QList<QListWidgetItem*> selected = List1->selectedItems();
  if (selected.isEmpty()) return;
  InsertAtCaret(selected.front()->text());
}

// The result box is cleared first, so a computation that throws leaves it empty.
void CalculatorDialog::Command18_Click() {
  Text2->clear();
  try {
    const std::u16string before = Text1->text().toStdU16String();
    calc::Outcome out = calc::Compute(before, [&](const std::u16string& cleaned) {
      // Text1 is rewritten only where the cleaned text differs, since setText would move its caret
      // to the end.
      if (cleaned != before) Text1->setText(QString::fromStdU16String(cleaned));
    });
    Text2->setText(QString::fromStdU16String(out.text2));
  } catch (const std::exception&) {
    // Nothing leaves the click handler; the result box stays empty.
  }
}

void CalculatorDialog::Command19_Click() {
  Text1->clear();
  Text2->clear();
}

// Backspace works at the same caret as insertion, with the same order of setting the text, the
// focus and the caret.
void CalculatorDialog::Command21_Click() {
  calc::Edit e = calc::Backspace(Text1->text().toStdU16String(), CaretOfText1());
  Text1->setText(QString::fromStdU16String(e.text));
  Text1->setFocus();
  Text1->setCursorPosition(e.caret);
  savedCaret_ = e.caret;
}

// The dialog is modal. exec returns only when it closes, and the dialog ends with this call.
void ShowCalculator(QWidget* parent) {
  CalculatorDialog dialog(parent);
  dialog.exec();
}

}  // namespace curvanta
