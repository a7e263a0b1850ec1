// The OK and Cancel row every dialog of the program takes: its captions and names, which
// button Enter presses, and that Cancel (and OK, where the dialog asks for it) closes the
// dialog with the right result.
#include "common/ui/ok_cancel_row.h"

#include <gtest/gtest.h>

#include <QDialog>
#include <QPushButton>
#include <QVBoxLayout>

using namespace curvanta;

namespace {

struct Row {
  QDialog dialog;
  QVBoxLayout* layout = new QVBoxLayout(&dialog);
};

TEST(OkCancelRow, NamedCaptionedAndOkTakesEnterUnlessTheDialogSaysNo) {
  for (const OkDefault okDefault : {OkDefault::Yes, OkDefault::No}) {
    Row row;
    const OkCancelButtons buttons = AddOkCancelRow(row.dialog, *row.layout, okDefault);
    ASSERT_EQ(row.dialog.findChild<QPushButton*>(kOkButton), buttons.ok);
    ASSERT_EQ(row.dialog.findChild<QPushButton*>(kCancelButton), buttons.cancel);
    EXPECT_EQ(buttons.ok->text(), QString::fromUtf8("确定"));
    EXPECT_EQ(buttons.cancel->text(), QString::fromUtf8("取消"));
    const bool enterPressesOk = okDefault == OkDefault::Yes;
    EXPECT_EQ(buttons.ok->isDefault(), enterPressesOk);
    EXPECT_EQ(buttons.ok->autoDefault(), enterPressesOk);
    EXPECT_FALSE(buttons.cancel->isDefault());
    EXPECT_FALSE(buttons.cancel->autoDefault());
  }
}

TEST(OkCancelRow, CancelRejectsTheDialogAndOkIsTheCallersOwn) {
  Row row;
  const OkCancelButtons buttons = AddOkCancelRow(row.dialog, *row.layout);
  row.dialog.open();
  buttons.ok->click();
  EXPECT_TRUE(row.dialog.isVisible());  // nothing wired to OK: it closes nothing
  buttons.cancel->click();
  EXPECT_FALSE(row.dialog.isVisible());
  EXPECT_EQ(row.dialog.result(), QDialog::Rejected);
}

TEST(OkCancelRow, TheAcceptingRowsOkAcceptsTheDialog) {
  Row row;
  AddAcceptingOkCancelRow(row.dialog, *row.layout);
  row.dialog.open();
  row.dialog.findChild<QPushButton*>(kOkButton)->click();
  EXPECT_FALSE(row.dialog.isVisible());
  EXPECT_EQ(row.dialog.result(), QDialog::Accepted);
}

}  // namespace
