// Editing a graph through the main window: "编辑..." of the list's popup opens the graph's
// dialog filled from it; OK changes the graph, its line and the picture, Cancel nothing.
#include <QAction>
#include <QListWidget>

#include "dialogs/data/point_dialog.h"
#include "dialogs/function/function_2d_ok.h"
#include "support/shown_window.h"

namespace {

class EditThroughWindow : public ShownWindowBase {
 protected:
  // Pixels of the picture that are mostly red, mostly green.
  std::pair<int, int> RedAndGreen() {
    // Lets pending repaints finish so the grabbed framebuffer shows the current picture.
    QApplication::processEvents();
    const QImage img = area->grabFramebuffer();
    int red = 0, green = 0;
    for (int y = 0; y < img.height(); ++y)
      for (int x = 0; x < img.width(); ++x) {
        const QColor c = img.pixelColor(x, y);
        // A pixel counts only when one channel is above 200 and the other two are below 80, so
        // mixed edge pixels count as neither colour.
        if (c.red() > 200 && c.green() < 80 && c.blue() < 80) ++red;
        if (c.green() > 200 && c.red() < 80 && c.blue() < 80) ++green;
      }
    return {red, green};
  }

  // The script for the next dialog. When it is empty or returns false, the dialog counts as
  // cancelled and Function2DCommandOk is not called.
  std::function<bool(Function2DDialogState&)> onDialog;
  ScopedDialogRunner<Function2DDialogState> runner_{
      [this](Function2DDialogState s, DocumentHost& host) {
        if (!onDialog || !onDialog(s)) return;  // Cancel
        Function2DCommandOk(s, host);
      }};
};

TEST_F(EditThroughWindow, PopupEditChangesGraphLineAndPicture) {
  onDialog = [](Function2DDialogState& s) {
    s.expression = "sin(x)";
    s.minX = "-5";
    s.maxX = "5";
    s.segmentsX = "200";
    s.curve.colour = 0x0000FF;  // red
    s.curve.width = "3";
    return true;
  };
  // This creation runs the first script: sin(x) over -5 to 5 in 200 segments, drawn red and 3
  // wide.
  window->RunCommand("mnuDraw2DCart");
  QListWidget* list = window->List1();
  ASSERT_EQ(list->count(), 1);
  const auto before = RedAndGreen();
  EXPECT_GT(before.first, 50);
  EXPECT_LT(before.second, 10);

  // Cancel: graph, line and picture as they were.
  std::vector<Function2DDialogState> shown;
  // Keeps the state the dialog was opened with, to check that it was filled from the graph.
  onDialog = [&](Function2DDialogState& s) {
    shown.push_back(s);
    return false;
  };
  list->setCurrentRow(0);
  window->Action("mnuFunEdit")->trigger();
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_EQ(shown[0].expression, "sin(x)");
  EXPECT_EQ(shown[0].curve.colour, 0x0000FF);
  EXPECT_EQ(RedAndGreen(), before);

  onDialog = [](Function2DDialogState& s) {
    s.expression = "cos(x)";
    s.curve.colour = 0x00FF00;  // green
    return true;
  };
  // Row 0 is still selected from the cancelled edit.
  window->Action("mnuFunEdit")->trigger();
  EXPECT_EQ(list->item(0)->text(), QString::fromUtf8("二维曲线  y=cos(x)"));
  EXPECT_EQ(DocScene.FunSurfs.Item(1)->ExpressZ, "cos(x)");
  const auto after = RedAndGreen();
  // The curve is now green, so fewer red pixels remain.
  EXPECT_LT(after.first, before.first);
  EXPECT_GT(after.second, 50);
}

// A point: its colour edited through the popup changes the picture; Cancel does not.
class EditPointThroughWindow : public EditThroughWindow {
 protected:
  std::function<bool(PointDialogState&)> onPoint;
  // Holds every state shown, the creation's included, so the cancelled edit is entry 1 of 2.
  std::vector<PointDialogState> shownPoints;
  ScopedDialogRunner<PointDialogState> pointRunner_{
      [this](PointDialogState s, const EditLineText& line, DocumentHost& host) {
        shownPoints.push_back(s);
        if (!onPoint || !onPoint(s)) return;  // Cancel
        PointCommandOk(s, line, host);
      }};
};

TEST_F(EditPointThroughWindow, PopupEditRecoloursThePoint) {
  onPoint = [](PointDialogState& s) {
    // A point at the origin, size 9.
    s.x = "0", s.y = "0", s.size = "9";
    s.colour = 0x0000FF;  // red
    return true;
  };
  window->RunCommand("mnuFileNew2D");
  window->RunCommand("mnuDrawPoint");
  QListWidget* list = window->List1();
  ASSERT_EQ(list->count(), 1);
  const auto before = RedAndGreen();
  EXPECT_GT(before.first, 10);
  EXPECT_EQ(before.second, 0);

  // An empty script stands for Cancel.
  onPoint = nullptr;
  list->setCurrentRow(0);
  window->Action("mnuFunEdit")->trigger();
  ASSERT_EQ(shownPoints.size(), 2u);
  EXPECT_EQ(shownPoints[1].colour, 0x0000FF);
  EXPECT_EQ(RedAndGreen(), before);

  onPoint = [](PointDialogState& s) {
    s.colour = 0x00FF00;  // green
    return true;
  };
  window->Action("mnuFunEdit")->trigger();
  EXPECT_EQ(DocScene.FunSurfs.Item(1)->PointColor, 0x00FF00);
  EXPECT_EQ(list->item(0)->text(), QString::fromUtf8("点  x=0, y=0"));
  const auto after = RedAndGreen();
  EXPECT_EQ(after.first, 0);
  // The same number of pixels changed from red to green, so the point kept its place and size.
  EXPECT_EQ(after.second, before.first);
}

}  // namespace
