// The 2D function dialog's widgets: OK pressed while another page is current reads the
// definition fields all the same; handlers keep widgets and state in step.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

#include "common/ui/ok_cancel_row.h"
#include "dialogs/function/function_2d_accept.h"
#include "dialogs/function/function_2d_dialog.h"
#include "dialogs/common/two_row_tabs.h"

using namespace curvanta;

namespace {

// Looks a child up by object name anywhere under the dialog; a missing control records a non-fatal
// failure naming it and the null pointer is still returned, so the test goes on to its next check.
template <typename T>
T* Find(QWidget& w, const char* name) {
  T* found = w.findChild<T*>(QString::fromLatin1(name));
  EXPECT_NE(found, nullptr) << name;
  return found;
}

// The OK handler copies the state it is given and returns false, so the dialog must stay open with
// a Rejected result; the preset's animated flag and the 10 passed as its third argument must reach
// the state as animated and segmentsT "10".
TEST(Function2DDialog, OkOnAnotherPageBuildsFromTheDefinition) {
  Function2DDialogState seen;
  int calls = 0;
  Function2DDialog dialog(Function2DPresetForCreate(false, true, 10), [&](Function2DDialogState& s) {
    seen = s;
    ++calls;
    return false;  // stays open
  });
  Find<QLineEdit>(dialog, function_2d_controls::kExpression)->setText("sin(x+t)");
  Find<QLineEdit>(dialog, function_2d_controls::kMinX)->setText("-5");
  // Page 11 is not the page holding the expression and x range, so the values checked after OK
  // show those fields are read whichever page is current.
  Find<TwoRowTabs>(dialog, function_2d_controls::kPages)->setCurrentIndex(11);
  Find<QPushButton>(dialog, kOkButton)->click();
  ASSERT_EQ(calls, 1);
  EXPECT_EQ(seen.expression, "sin(x+t)");
  EXPECT_EQ(seen.minX, "-5");
  EXPECT_TRUE(seen.animated);
  EXPECT_EQ(seen.segmentsT, "10");
  EXPECT_EQ(dialog.windowTitle(), QString::fromUtf8("二维函数图形动画属性"));
  EXPECT_EQ(dialog.result(), QDialog::Rejected);
}

// The same six texts are typed and OK pressed with pages 0, 5 and 11 current; each handler builds
// through Function2DAccept with ID 1 and accepts, so the three graphs must match field for field.
TEST(Function2DDialog, OkOnAnyPageBuildsTheSameGraph) {
  std::vector<std::shared_ptr<GraphItem>> built;
  for (int page : {0, 5, 11}) {
    Function2DDialog dialog(Function2DPresetForCreate(true, true, 10), [&](Function2DDialogState& s) {
      auto out = Function2DAccept(s, 1);
      built.push_back(out.item);
      return true;
    });
    // The comma in "6,28" is read as a decimal point: MaxV comes out as 6.28f.
    for (auto [name, text] : {std::pair{function_2d_controls::kExpression, "1+cos(a+t)"},
                              {function_2d_controls::kMinX, "0"},
                              {function_2d_controls::kMaxX, "6,28"},
                              {function_2d_controls::kSegmentsX, "90"},
                              {function_2d_controls::kMinT, "0"},
                              {function_2d_controls::kMaxT, "3"}})
      Find<QLineEdit>(dialog, name)->setText(QString::fromLatin1(text));
    Find<TwoRowTabs>(dialog, function_2d_controls::kPages)->setCurrentIndex(page);
    Find<QPushButton>(dialog, kOkButton)->click();
    EXPECT_EQ(dialog.result(), QDialog::Accepted) << page;
  }
  ASSERT_EQ(built.size(), 3u);
  for (const auto& g : built) {
    ASSERT_TRUE(g);
    EXPECT_EQ(g->ExpressZ, "1+cos(a+t)");
    // CoordType 2 with no coordinate system chosen by the test follows from the preset built with
    // true as its first argument.
    EXPECT_EQ(g->CoordType, 2);
    EXPECT_EQ(g->MaxV, 6.28f);
    EXPECT_EQ(g->StepV, 90);
    EXPECT_TRUE(g->Animation);
    EXPECT_EQ(g->MaxT, 3.0f);
  }
}

// The handlers answer the combos' activated signal, so each setCurrentIndex is followed by an
// explicit emit that stands in for the user's choice.
TEST(Function2DDialog, HandlersMirrorTheState) {
  Function2DDialog dialog(Function2DPresetForCreate(false, false, 10), [](Function2DDialogState&) { return true; });
  auto* combo1 = Find<QComboBox>(dialog, function_2d_controls::kCoordSystem);
  auto* combo3 = Find<QComboBox>(dialog, function_2d_controls::kForm);
  combo3->setCurrentIndex(1);
  emit combo3->activated(1);
  EXPECT_EQ(Find<QLabel>(dialog, function_2d_controls::kExpressionLabel)->text(),
            QString::fromUtf8("x(u)"));
  EXPECT_FALSE(Find<QLineEdit>(dialog, function_2d_controls::kSecondExpression)->isHidden());
  // Changing the coordinate system to index 1 rewords the second form entry and keeps that form
  // selected, and disables the integral start field while that form is in use.
  combo1->setCurrentIndex(1);
  emit combo1->activated(1);
  EXPECT_EQ(combo3->itemText(1), QString::fromUtf8("a=f1(u),r=f2(u)"));
  EXPECT_EQ(combo3->currentIndex(), 1);
  EXPECT_EQ(Find<QLabel>(dialog, function_2d_controls::kSecondExpressionLabel)->text(),
            QString::fromUtf8("r(u)"));
  EXPECT_FALSE(Find<QLineEdit>(dialog, function_2d_controls::kIntegralFrom)->isEnabled());

  // Back on form 0 under polar coordinates the integral start field comes back, while the
  // curvature field stays off.
  combo3->setCurrentIndex(0);
  emit combo3->activated(0);
  EXPECT_TRUE(Find<QLineEdit>(dialog, function_2d_controls::kIntegralFrom)->isEnabled());
  EXPECT_FALSE(Find<QLineEdit>(dialog, function_2d_controls::kCurvatureInput)
                   ->isEnabled());  // polar: no curvature

  // The tangent position "0,25" is stored as "0.25" and the input is cleared once Add takes it.
  Find<QLineEdit>(dialog, function_2d_controls::kTangentInput)->setText("0,25");
  Find<QPushButton>(dialog, function_2d_controls::kTangentAdd)->click();
  auto* list2 = Find<QListWidget>(dialog, function_2d_controls::kTangentPositions);
  ASSERT_EQ(list2->count(), 1);
  EXPECT_EQ(list2->item(0)->text(), QString::fromLatin1("0.25"));
  EXPECT_TRUE(Find<QLineEdit>(dialog, function_2d_controls::kTangentInput)->text().isEmpty());

  // A current row without a selection (as keyboard focus entering the list leaves it) is
  // no selected entry: Delete removes nothing. A selected entry is removed.
  list2->setCurrentRow(0, QItemSelectionModel::NoUpdate);
  Find<QPushButton>(dialog, function_2d_controls::kTangentDelete)->click();
  ASSERT_EQ(list2->count(), 1);
  list2->setCurrentRow(0);
  Find<QPushButton>(dialog, function_2d_controls::kTangentDelete)->click();
  EXPECT_EQ(list2->count(), 0);

  // This handler returns true, so OK closes the dialog as Accepted.
  Find<QPushButton>(dialog, kOkButton)->click();
  EXPECT_EQ(dialog.result(), QDialog::Accepted);
}

}  // namespace
