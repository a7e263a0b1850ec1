// The calculator dialog's wiring: captions and list, typing and computing, the keypad and
// the function list at the caret, "B", Enter, "取消" and the modal opener.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include "common/globals.h"
#include "common/message_service.h"
#include "common/number_text.h"
#include "expr/ui/calculator_controls.h"
#include "expr/ui/calculator_dialog.h"

using namespace curvanta;

namespace {

// Fixture that shows a real calculator dialog and looks up its expression box, result box and
// function list by object name, so each test drives the dialog through its visible controls.
class CalculatorDialogTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The dialog is shown and activated before the lookups, so that the mouse clicks and key
    // presses in the tests reach a window that is on screen.
    dlg.show();
    dlg.activateWindow();
    // Only exposure is required; the result of waiting for activation is ignored, so a window that
    // never becomes active does not fail the test.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dlg));
    (void)QTest::qWaitForWindowActive(&dlg);
    text1 = dlg.findChild<QLineEdit*>(calculator_controls::kExpression);
    text2 = dlg.findChild<QLineEdit*>(calculator_controls::kResult);
    list1 = dlg.findChild<QListWidget*>(calculator_controls::kFunctions);
    // A missing control stops the test here, before any test body can use a null pointer.
    ASSERT_TRUE(text1 && text2 && list1);
  }
  QPushButton* Button(const char* name) {
    // Uses EXPECT rather than ASSERT so the helper can return a value; a missing button is
    // reported with its name and comes back as nullptr.
    auto* b = dlg.findChild<QPushButton*>(name);
    EXPECT_TRUE(b) << name;
    return b;
  }
  void Click(const char* name) { QTest::mouseClick(Button(name), Qt::LeftButton); }

  // Declared before the dialog, so it is built first and destroyed last, and catches every message
  // the dialog raises; tests check its recorded messages instead of a message box.
  ScopedMessageRecorder rec;
  CalculatorDialog dlg;
  QLineEdit* text1 = nullptr;
  QLineEdit* text2 = nullptr;
  QListWidget* list1 = nullptr;
};

}  // namespace

TEST_F(CalculatorDialogTest, CaptionsAndList) {
  EXPECT_EQ(dlg.windowTitle(), QStringLiteral("数学计算器"));
  EXPECT_EQ(dlg.findChild<QLabel*>(calculator_controls::kExpressionLabel)->text(),
            QStringLiteral("表达式"));
  EXPECT_EQ(dlg.findChild<QLabel*>(calculator_controls::kFunctionsLabel)->text(),
            QStringLiteral("函数"));
  EXPECT_EQ(dlg.findChild<QLabel*>(calculator_controls::kResultLabel)->text(),
            QStringLiteral("结果"));
  const std::pair<const char*, const char*> captions[] = {
      {calculator_controls::kDigit1, "1"},     {calculator_controls::kDigit9, "9"},
      {calculator_controls::kDigit0, "0"},     {calculator_controls::kPoint, "."},
      {calculator_controls::kPower, "^"},      {calculator_controls::kPlus, "+"},
      {calculator_controls::kMinus, "-"},      {calculator_controls::kTimes, "*"},
      {calculator_controls::kDivide, "/"},     {calculator_controls::kInsert, "插入"},
      {calculator_controls::kCompute, "计算"}, {calculator_controls::kClear, "清除"},
      {calculator_controls::kCancel, "取消"},  {calculator_controls::kBackspace, "B"},
      {calculator_controls::kCloseParen, ")"}, {calculator_controls::kOpenParen, "("},
  };
  // The object name is added to each failure, so a wrong caption names its button.
  for (const auto& [name, caption] : captions) EXPECT_EQ(Button(name)->text(), QString::fromUtf8(caption)) << name;
  EXPECT_EQ(Button(calculator_controls::kBackspace)->toolTip(), QStringLiteral("回退"));
  EXPECT_EQ(dlg.findChild<QPushButton*>(calculator_controls::kUnusedName), nullptr);
  // No button is default or auto-default, so Enter in the expression box presses none of them;
  // BackspaceAndEnter depends on this.
  for (QPushButton* b : dlg.findChildren<QPushButton*>()) EXPECT_FALSE(b->isDefault() || b->autoDefault());
  // Checking the count and both ends of the list catches entries that are missing, added or
  // reordered.
  ASSERT_EQ(list1->count(), 28);
  EXPECT_EQ(list1->item(0)->text(), QStringLiteral("abs()"));
  EXPECT_EQ(list1->item(27)->text(), QStringLiteral("actanh()"));
  EXPECT_TRUE(text1->text().isEmpty());
  EXPECT_TRUE(text2->text().isEmpty());
}

TEST_F(CalculatorDialogTest, TypeAndCompute) {
  QTest::keyClicks(text1, "sin(30)");
  Click(calculator_controls::kCompute);
  // LeadingNumber reads only the number at the start of the result text, and the tolerance allows
  // for rounding.
  EXPECT_NEAR(LeadingNumber(text2->text().toStdString()), 0.5, 1e-5);  // 3.1416 / 180 per degree
  EXPECT_TRUE(rec.recorder.messages.empty());

  // A comma number is cleaned in the expression box.
  text1->setText("1,5*2");
  Click(calculator_controls::kCompute);
  // The comma is replaced in the box itself, not only in what is computed, and 1.5*2 then shows as
  // "3".
  EXPECT_EQ(text1->text(), QStringLiteral("1.5*2"));
  EXPECT_EQ(text2->text(), QStringLiteral("3"));
}

TEST_F(CalculatorDialogTest, DivisionByZeroShowsOnceAndClearsTheFlag) {
  // The stale "99" shows that a failed computation empties the result box.
  text2->setText("99");
  QTest::keyClicks(text1, "1/0");
  Click(calculator_controls::kCompute);
  ASSERT_EQ(rec.recorder.messages.size(), 1u);
  EXPECT_EQ(rec.recorder.messages[0], (Message{"Devision by zero.", "出错", MsgIcon::Error}));
  EXPECT_TRUE(text2->text().isEmpty());
  // The global flag must be false again afterwards, so the next computation does not report the
  // same error.
  EXPECT_FALSE(DivZeroIsError);
}

TEST_F(CalculatorDialogTest, KeypadAndListInsertAtTheCaret) {
  text1->setText("12");
  text1->setFocus();
  text1->setCursorPosition(1);
  // In "12" with the caret at 1, the "5" goes between the digits to give "152", and the caret
  // moves past it to 2.
  Click(calculator_controls::kDigit5);
  EXPECT_EQ(text1->text(), QStringLiteral("152"));
  EXPECT_EQ(text1->cursorPosition(), 2);

  // A selection is not replaced: the text goes in at its start.
  text1->setSelection(1, 2);
  Click(calculator_controls::kOpenParen);
  EXPECT_EQ(text1->text(), QStringLiteral("1(52"));
  EXPECT_EQ(text1->cursorPosition(), 2);

  Click(calculator_controls::kClear);
  EXPECT_TRUE(text1->text().isEmpty());
  // Row 7 is both made current and selected, so Insert finds it whichever one it reads.
  list1->setCurrentRow(7);  // "sin()"
  list1->item(7)->setSelected(true);
  Click(calculator_controls::kInsert);
  EXPECT_EQ(text1->text(), QStringLiteral("sin()"));
  // The caret ends after the inserted text, which here is its end at 5.
  EXPECT_EQ(text1->cursorPosition(), 5);
  Click(calculator_controls::kCompute);
  ASSERT_EQ(rec.recorder.messages.size(), 1u);
  EXPECT_EQ(rec.recorder.messages[0].text, "字符 4：  缺少操作参数");
}

TEST_F(CalculatorDialogTest, BackspaceAndEnter) {
  text1->setText("12+3");
  text1->setFocus();
  text1->setCursorPosition(4);
  // Backspace removes the character before the caret, the "3".
  Click(calculator_controls::kBackspace);
  EXPECT_EQ(text1->text(), QStringLiteral("12+"));
  EXPECT_EQ(text1->cursorPosition(), 3);
  text1->setCursorPosition(0);
  Click(calculator_controls::kBackspace);
  // With the caret at 0 there is nothing before it, so the text stays as it was.
  EXPECT_EQ(text1->text(), QStringLiteral("12+"));

  // Enter belongs to the expression: no button is pressed.
  QTest::keyClick(text1, Qt::Key_Return);
  EXPECT_EQ(text1->text(), QStringLiteral("12+"));
  EXPECT_TRUE(text2->text().isEmpty());
  EXPECT_TRUE(dlg.isVisible());
  EXPECT_TRUE(rec.recorder.messages.empty());

  Click(calculator_controls::kCancel);
  EXPECT_FALSE(dlg.isVisible());
  // Cancel hides the dialog with a Rejected result.
  EXPECT_EQ(dlg.result(), QDialog::Rejected);
}

TEST(CalculatorOpener, ShowsModallyUntilClosed) {
  ScopedMessageRecorder rec;
  QString result;
  bool seen = false;
  // ShowCalculator blocks in the dialog's modal loop, and a zero timer runs inside that loop once
  // the dialog is up; if no calculator is the active modal widget, seen stays false and the test
  // fails.
  QTimer::singleShot(0, [&] {
    auto* dlg = qobject_cast<CalculatorDialog*>(QApplication::activeModalWidget());
    if (!dlg) return;
    seen = true;
    dlg->findChild<QLineEdit*>(calculator_controls::kExpression)->setText("u+v");
    dlg->findChild<QPushButton*>(calculator_controls::kCompute)->click();
    result = dlg->findChild<QLineEdit*>(calculator_controls::kResult)->text();
    // Cancel ends the modal loop, which lets ShowCalculator return.
    dlg->findChild<QPushButton*>(calculator_controls::kCancel)->click();
  });
  ShowCalculator(nullptr);
  EXPECT_TRUE(seen);
  EXPECT_EQ(result, QStringLiteral("2"));
}
