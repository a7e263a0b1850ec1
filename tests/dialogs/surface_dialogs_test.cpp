// The strip and 3D function dialogs' widgets: OK pressed on another page reads the
// function page all the same, choosing an entry relabels and shows or hides rows, and the
// fill, model and smoothness options stand for their codes.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>

#include "common/ui/ok_cancel_row.h"
#include "dialogs/common/surface_look_pages.h"
#include "dialogs/common/two_row_tabs.h"

#include "dialogs/function/function_3d_dialog.h"
#include "dialogs/function/strip_dialog.h"

using namespace curvanta;

namespace {

// Looks up a child widget by its object name and returns it even when the lookup fails; the
// non-fatal expectation puts the missing name into the test output first, so a broken lookup can
// be traced to its control.
template <typename T>
T* Find(QWidget& w, const char* name) {
  T* found = w.findChild<T*>(QString::fromLatin1(name));
  EXPECT_NE(found, nullptr) << name;
  return found;
}

// Goes through Find, so a missing label is reported by name before its text is read.
QString Caption(QWidget& w, const char* label) { return Find<QLabel>(w, label)->text(); }

TEST(StripDialogWidgets, OkOnTheLastPageReadsEveryPage) {
  StripDialogState seen;
  // The preset's third argument, 12, is the value that comes back as stepsT even though that box
  // starts disabled; the callback copies the state so it can be checked after OK.
  StripDialog dialog(StripPresetForCreate(true, true, 12), [&](StripDialogState& s) {
    seen = s;
    return false;  // stays open
  });
  EXPECT_EQ(dialog.windowTitle(), QString::fromUtf8("二维半函数图形动画属性"));
  EXPECT_FALSE(Find<QLineEdit>(dialog, strip_controls::kStepsT)->isEnabled());
  Find<QLineEdit>(dialog, strip_controls::kExpression)->setText("1+t");
  Find<QLineEdit>(dialog, strip_controls::kMinimum)->setText("0");
  Find<QRadioButton>(dialog, surface_look_controls::kFillFrontToBack)
      ->setChecked(true);  // front to back
  Find<QRadioButton>(dialog, surface_look_controls::kModelWireframe)
      ->setChecked(true);                                                           // wireframe
  Find<QRadioButton>(dialog, surface_look_controls::kFaceted)->setChecked(true);    // faceted
  // The list row and the material code differ by one: row 12 comes back as material 13.
  Find<QListWidget>(dialog, surface_look_controls::kMaterials)->setCurrentRow(12);  // Winter
  // Moving to page 3 before OK shows that the expression and the look options set on earlier pages
  // are still gathered.
  Find<TwoRowTabs>(dialog, strip_controls::kPages)->setCurrentIndex(3);
  Find<QPushButton>(dialog, kOkButton)->click();
  EXPECT_EQ(seen.expression, "1+t");
  EXPECT_EQ(seen.minimum, "0");
  EXPECT_EQ(seen.stepsT, "12");
  EXPECT_EQ(seen.coordSystem, 1);
  // Each option stands for a code: front-to-back fill reads back as 2, wireframe as model 2, and
  // faceted as smoothness 1.
  EXPECT_EQ(seen.look.fillStyle, 2);
  EXPECT_EQ(seen.look.model, 2);
  EXPECT_EQ(seen.look.smoothness, 1);
  EXPECT_EQ(seen.look.material, 13);
  // The callback returned false, so OK ran it but the dialog was never accepted.
  EXPECT_EQ(dialog.result(), QDialog::Rejected);
}

// With both preset flags false the dialog starts on the y(x) form, with the t row and the second
// expression hidden.
TEST(StripDialogWidgets, ChoosingAFormRelabels) {
  StripDialog dialog(StripPresetForCreate(false, false, 10), nullptr);
  EXPECT_TRUE(Find<QLineEdit>(dialog, strip_controls::kMinT)->isHidden());  // the t row
  EXPECT_TRUE(Find<QLineEdit>(dialog, strip_controls::kSecondExpression)->isHidden());
  EXPECT_EQ(Caption(dialog, strip_controls::kExpressionLabel), QStringLiteral("y(x)"));
  auto* forms = Find<QComboBox>(dialog, strip_controls::kForm);
  forms->setCurrentIndex(1);
  // In Qt, setCurrentIndex alone does not emit activated, which fires only on user choice, so the
  // test emits it to run the dialog's handler.
  emit forms->activated(1);
  EXPECT_FALSE(Find<QLineEdit>(dialog, strip_controls::kSecondExpression)->isHidden());
  EXPECT_EQ(Caption(dialog, strip_controls::kSecondExpressionLabel), QStringLiteral("y(u)"));
  EXPECT_EQ(Caption(dialog, strip_controls::kMinimumLabel), QString::fromUtf8("最小 u"));
  auto* systems = Find<QComboBox>(dialog, strip_controls::kCoordSystem);
  // Changing the coordinate system relists the forms, so the same index 1 now reads
  // a=f1(u),r=f2(u), and the first caption follows it.
  systems->setCurrentIndex(1);
  emit systems->activated(1);
  EXPECT_EQ(forms->currentText(), QStringLiteral("a=f1(u),r=f2(u)"));
  EXPECT_EQ(Caption(dialog, strip_controls::kExpressionLabel), QStringLiteral("a(u)"));
}

// Preset 0 starts as a surface, with the contour box enabled and the v row shown. Choosing type 0
// turns it into a curve: the box is disabled but keeps its check, and that checked value still
// reaches the state. The callback returns true, so the dialog ends Accepted.
TEST(Function3DDialogWidgets, TypeAndFormChangeRowsAndOverlays) {
  Function3DDialogState seen;
  Function3DDialog dialog(Function3DPresetForCreate(0, false, 10), [&](Function3DDialogState& s) {
    seen = s;
    return true;
  });
  auto* contour = Find<QCheckBox>(dialog, function_3d_controls::kContours);
  EXPECT_TRUE(contour->isEnabled());
  EXPECT_FALSE(
      Find<QLineEdit>(dialog, function_3d_controls::kMinV)->isHidden());  // v row of a surface
  EXPECT_TRUE(Find<QLineEdit>(dialog, function_3d_controls::kMinT)->isHidden());  // t row
  EXPECT_TRUE(Find<QLineEdit>(dialog, function_3d_controls::kSecondExpression)->isHidden());
  contour->setChecked(true);
  auto* types = Find<QComboBox>(dialog, function_3d_controls::kType);
  types->setCurrentIndex(0);
  emit types->activated(0);  // a curve
  EXPECT_FALSE(contour->isEnabled());
  EXPECT_TRUE(contour->isChecked());
  EXPECT_TRUE(Find<QLineEdit>(dialog, function_3d_controls::kMinV)->isHidden());
  EXPECT_EQ(Caption(dialog, function_3d_controls::kMinULabel), QString::fromUtf8("最小 x[y]"));
  auto* forms = Find<QComboBox>(dialog, function_3d_controls::kForm);
  forms->setCurrentIndex(1);
  // Form 1 is the one that shows a third expression row, captioned z(u).
  emit forms->activated(1);
  EXPECT_FALSE(Find<QLineEdit>(dialog, function_3d_controls::kThirdExpression)->isHidden());
  EXPECT_EQ(Caption(dialog, function_3d_controls::kThirdExpressionLabel), QStringLiteral("z(u)"));
  Find<QLineEdit>(dialog, function_3d_controls::kThirdExpression)->setText("u*u");
  // OK is pressed from page 4, so the third expression must be read from a page that is not
  // showing.
  Find<TwoRowTabs>(dialog, function_3d_controls::kPages)->setCurrentIndex(4);
  Find<QPushButton>(dialog, kOkButton)->click();
  EXPECT_EQ(seen.thirdExpression, "u*u");
  EXPECT_EQ(seen.type, 0);
  EXPECT_EQ(seen.form, 1);
  EXPECT_TRUE(seen.contours);
  EXPECT_EQ(dialog.result(), QDialog::Accepted);
}

}  // namespace
