// Axes dialog widgets: control names, the 2.5D title rows, swatches through the chooser,
// OK and Cancel.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "common/globals.h"
#include "common/ui/colour_chooser.h"
#include "common/ui/ok_cancel_row.h"
#include "scene/ui/axes_2d_controls.h"
#include "scene/ui/axes_3d_controls.h"
#include "scene/ui/axes_dialogs.h"
#include "scene/ui/swatch.h"

using namespace curvanta;

namespace curvanta {
namespace {

// Looks a child up by type and object name. A miss records a non-fatal failure naming the control
// and lets the test go on, so the returned pointer may be null.
template <class T>
T* Find(QWidget& dialog, const char* name) {
  T* w = dialog.findChild<T*>(QString::fromLatin1(name));
  EXPECT_NE(w, nullptr) << name;
  return w;
}

// Each test starts and ends with reset globals and document axes, and SetDefault supplies the
// starting values the tests check. The chooser is declared before the scope that installs it, so
// it is built first and outlives it. While installed, swatch clicks take their colour from
// chooser.answers and record the colour they started from.
struct AxesDialogWidgets : ::testing::Test {
  void SetUp() override {
    ResetGlobals();
    ResetDocAxes();
    DocAxes().SetDefault();
  }
  void TearDown() override {
    ResetGlobals();
    ResetDocAxes();
  }
  ScriptedColourChooser chooser;
  ScopedColourChooser useChooser{&chooser};
};

// GraphMode 2 hides the X title row and relabels the other two rows as X and Y; mode 3 shows all
// three rows.
TEST_F(AxesDialogWidgets, TitleRowsBy25DOr3D) {
  DocAxes().TitleX = "tx";
  DocAxes().TitleY = "ty";
  for (int mode : {2, 3}) {
    GraphMode = mode;
    Axes3DDialog dialog;
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("坐标系属性"));
    auto* label12 = Find<QLabel>(dialog, axes_3d_controls::kXTitleLabel);
    auto* label13 = Find<QLabel>(dialog, axes_3d_controls::kYTitleLabel);
    auto* label14 = Find<QLabel>(dialog, axes_3d_controls::kZTitleLabel);
    // A control counts as hidden here only when its own visibility is switched off, because the
    // dialog is never shown.
    EXPECT_EQ(label12->isHidden(), mode == 2);
    EXPECT_EQ(Find<QLineEdit>(dialog, axes_3d_controls::kXTitle)->isHidden(), mode == 2);
    EXPECT_EQ(label13->text(), mode == 2 ? QStringLiteral("X Axes Title") : QStringLiteral("Y 轴标题"));
    EXPECT_EQ(label14->text(), mode == 2 ? QStringLiteral("Y Axes Title") : QStringLiteral("Z 轴标题"));
    EXPECT_EQ(Find<QLineEdit>(dialog, axes_3d_controls::kYTitle)->text(), QStringLiteral("ty"));
    Find<QLineEdit>(dialog, axes_3d_controls::kYTitle)->setText(QStringLiteral("new"));
    Find<QPushButton>(dialog, kOkButton)->click();
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    // OK writes only the edited box: TitleX keeps "tx" even in mode 2, where its box is hidden.
    EXPECT_EQ(DocAxes().TitleX, "tx");
    EXPECT_EQ(DocAxes().TitleY, "new");
    EXPECT_TRUE(AxisChanged);
    // Restores TitleY so that the next pass can again expect its box to read "ty".
    DocAxes().TitleY = "ty";
  }
}

TEST_F(AxesDialogWidgets, PanelControlsFollowTheirBoxAndCancelRestores) {
  GraphMode = 3;
  // Snapshot taken before the dialog exists, so the final comparison covers every change the
  // dialog wrote while open.
  const AxesSettings before = DocAxes();
  Axes3DDialog dialog;
  dialog.show();
  auto* check2 = Find<QCheckBox>(dialog, axes_3d_controls::kShowXYPanel);
  auto* picture1 = Find<Swatch>(dialog, axes_3d_controls::kXYPanelColour);
  auto* combo1 = Find<QComboBox>(dialog, axes_3d_controls::kXYPanelMaterial);
  // With the XY panel box unchecked, its colour and material controls stay disabled until the box
  // is clicked.
  EXPECT_FALSE(check2->isChecked());
  EXPECT_FALSE(picture1->isEnabled());
  EXPECT_FALSE(combo1->isEnabled());
  EXPECT_EQ(combo1->count(), 13);
  EXPECT_EQ(combo1->currentText(), QStringLiteral("Metal"));
  check2->click();
  EXPECT_TRUE(picture1->isEnabled());
  chooser.answers = {0x0000FF};
  picture1->click();
  EXPECT_EQ(chooser.initials.back(), 0xCCCCCC);  // starts from the swatch's colour
  EXPECT_EQ(DocAxes().XYPanelColor, 0x0000FF);   // written at once
  Find<QCheckBox>(dialog, axes_3d_controls::kShowAxes)->click();
  EXPECT_FALSE(DocAxes().Show);
  QTest::keyClick(&dialog, Qt::Key_Escape);
  EXPECT_EQ(dialog.result(), QDialog::Rejected);
  EXPECT_FALSE(AxisChanged);
  // Escape undoes even the changes written at once, so the whole settings value matches the
  // snapshot again.
  EXPECT_EQ(DocAxes(), before);
}

// Unlike the 3D dialog, the 2D one keeps swatch and combo changes until OK.
TEST_F(AxesDialogWidgets, Dialog2DWritesOnOkOnly) {
  GraphMode = 1;
  {
    Axes2DDialog dialog;
    dialog.show();
    auto* combo = Find<QComboBox>(dialog, axes_2d_controls::kAxisWidth);
    EXPECT_EQ(combo->count(), 5);
    EXPECT_EQ(combo->currentText(), QStringLiteral("1"));
    chooser.answers = {0x00FF00};
    Find<Swatch>(dialog, axes_2d_controls::kAxisColour)->click();
    EXPECT_EQ(DocAxes().AxisColor, 0);
    combo->setCurrentIndex(2);
    Find<QPushButton>(dialog, kCancelButton)->click();
    EXPECT_EQ(DocAxes().AxisColor, 0);
    EXPECT_EQ(DocAxes().AxisWidth, 1);
  }
  {
    Axes2DDialog dialog;
    dialog.show();
    chooser.answers = {0x00FF00};
    Find<Swatch>(dialog, axes_2d_controls::kAxisColour)->click();
    // The five width entries start at "1", so index 2 is width 3.
    Find<QComboBox>(dialog, axes_2d_controls::kAxisWidth)->setCurrentIndex(2);
    // One click turns BetterFonts off, so it starts on.
    Find<QCheckBox>(dialog, axes_2d_controls::kBetterFonts)->click();
    // Return triggers the default button, which accepts the dialog.
    QTest::keyClick(&dialog, Qt::Key_Return);
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_TRUE(AxisChanged);
    EXPECT_EQ(DocAxes().AxisColor, 0x00FF00);
    EXPECT_EQ(DocAxes().AxisWidth, 3);
    EXPECT_FALSE(DocAxes().BetterFonts);
  }
}

}  // namespace
}  // namespace curvanta
