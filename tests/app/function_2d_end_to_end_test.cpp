// A 2D function graph from its menu entry to the picture, on a real GL context (Xvfb): the
// dialog filled and confirmed as a user would, the list line, both scenes, the curve's
// pixels where the function lies, hiding, deleting, and a refused expression.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QPlainTextEdit>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <cmath>
#include <functional>

#include "support/shown_window.h"
#include "app/main_window.h"
#include "common/globals.h"
#include "common/message_service.h"
#include "common/ui/forwarding_gl.h"
#include "common/ui/ok_cancel_row.h"
#include "dialogs/function/function_2d_dialog.h"
#include "draw/graph_draw.h"
#include "scene/scene_globals.h"
#include "scene/ui/draw_area.h"

using namespace curvanta;

namespace {

class Function2D : public ShownWindowBase {
 protected:
  // Runs a menu command whose modal 2D dialog `act` works once it is open.
  void RunWithDialog(const char* command, std::function<void(Function2DDialog&)> act) {
    // RunCommand does not return while the modal dialog is open, so the dialog is found from this
    // timer, which fires every 10 ms inside the dialog's own event loop; `done` records whether
    // `act` ever ran.
    bool done = false;
    auto* poll = new QTimer(window.get());
    int tries = 0;
    QObject::connect(poll, &QTimer::timeout, [&, poll] {
      auto* dialog = qobject_cast<Function2DDialog*>(QApplication::activeModalWidget());
      if (dialog == nullptr) {
        // After 500 empty ticks (about 5 s) polling stops, so a command that never opens the
        // dialog ends with `done` still false.
        if (++tries > 500) poll->stop();
        return;
      }
      // Stopping before `act` means `act` runs once, even if it spins the event loop while
      // pressing buttons.
      poll->stop();
      act(*dialog);
      done = true;
    });
    poll->start(10);
    window->RunCommand(QString::fromLatin1(command));
    // The lambda holds `poll`, so deletion is deferred to the event loop rather than done here.
    poll->deleteLater();
    ASSERT_TRUE(done) << "the dialog did not open";
  }
  // Each field is found by object name among the dialog's children and set in list order.
  static void Fill(Function2DDialog& d, std::initializer_list<std::pair<const char*, const char*>> fields) {
    for (auto [name, text] : fields)
      d.findChild<QLineEdit*>(QString::fromLatin1(name))->setText(QString::fromUtf8(text));
  }
  // The button is found by object name, and `click()` runs its handler before returning.
  static void Press(Function2DDialog& d, const char* button) {
    d.findChild<QPushButton*>(QString::fromLatin1(button))->click();
  }

  // The picture after fitting the view to the shown graphs.
  QImage Picture() {
    // Fitting the view first puts every shown graph in frame; the update and 30 ms wait let a
    // paint happen before the framebuffer is read.
    window->RunCommand(QStringLiteral("mnuViewFit"));
    area->update();
    QTest::qWait(30);
    return area->grabFramebuffer();
  }
  // Window pixel of a plane point in the orthographic front view of the last frame.
  QPointF Pixel(const QImage& img, double x, double y) const {
    // The point is shifted by the view's reference position, then scaled from the view volume to
    // the image size. Example: Volleft -6, VolRight 6, width 600, rx 0 gives px 300 for x 0.
    const double rx = DocView.RefPos()->x, ry = DocView.RefPos()->y;
    const double px = (x - rx - DocView.Volleft) / (DocView.VolRight - DocView.Volleft) * img.width();
    // Image rows grow downward, so the vertical fraction is flipped.
    const double py = (1 - (y - ry - DocView.VolBottom) / (DocView.VolTop - DocView.VolBottom)) * img.height();
    return {px, py};
  }
  // The curve's colour (blue) within `radius` pixels of p.
  static bool BlueNear(const QImage& img, QPointF p, int radius) {
    // This searches a (2r+1) by (2r+1) pixel square around the rounded point, so radius 3 checks
    // 49 pixels.
    for (int dy = -radius; dy <= radius; ++dy)
      for (int dx = -radius; dx <= radius; ++dx) {
        const int x = int(std::lround(p.x())) + dx, y = int(std::lround(p.y())) + dy;
        // Parts of the square outside the image are skipped, not clamped.
        if (x < 0 || y < 0 || x >= img.width() || y >= img.height()) continue;
        if (IsBlue(img.pixelColor(x, y))) return true;
      }
    return false;
  }
  // Blue means blue above 150 with red and green both under 120.
  static bool IsBlue(const QColor& c) { return c.blue() > 150 && c.red() < 120 && c.green() < 120; }
  static int BlueCount(const QImage& img) {
    int n = 0;
    for (int y = 0; y < img.height(); ++y)
      for (int x = 0; x < img.width(); ++x) n += IsBlue(img.pixelColor(x, y)) ? 1 : 0;
    return n;
  }

  ScopedMessageRecorder rec;
};

TEST_F(Function2D, SineFromTheMenuToThePictureThenHiddenAndDeleted) {
  // This graphs sin on [-5, 5] with 200 segments.
  RunWithDialog("mnuDraw2DCart", [](Function2DDialog& d) {
    Fill(d, {{function_2d_controls::kExpression, "sin(x)"},
             {function_2d_controls::kMinX, "-5"},
             {function_2d_controls::kMaxX, "5"},
             {function_2d_controls::kSegmentsX, "200"}});
    Press(d, kOkButton);
  });
  QListWidget* list = window->List1();
  ASSERT_EQ(list->count(), 1);
  EXPECT_EQ(list->item(0)->text(), QString::fromUtf8("二维曲线  y=sin(x)"));
  EXPECT_EQ(list->item(0)->checkState(), Qt::Checked);
  ASSERT_EQ(DocScene.FunSurfs.Count(), 1);
  ASSERT_EQ(ViewScene.FunSurfs.Count(), 1);
  // Both scenes hold the same graph object, not two copies.
  EXPECT_EQ(DocScene.FunSurfs.Item(1), ViewScene.FunSurfs.Item(1));
  EXPECT_TRUE(rec.recorder.messages.empty());

  QImage img = Picture();
  ASSERT_FALSE(img.isNull());
  // More than 200 blue pixels shows that a curve was drawn, not just a few specks.
  EXPECT_GT(BlueCount(img), 200);
  // On the curve at several x ...
  for (double x : {-4.5, -3.0, -1.5, -0.5, 0.7, 2.0, 3.3, 4.6})
    EXPECT_TRUE(BlueNear(img, Pixel(img, x, std::sin(x)), 3)) << x;
  // ... and nowhere else: every blue pixel lies near some point of the curve.
  const QPointF left = Pixel(img, -5, 0), right = Pixel(img, 5, 0);
  // This is pixels per x unit, taken from the 10-unit span between x -5 and x 5 on the axis.
  const double perUnit = (right.x() - left.x()) / 10;
  int stray = 0;
  for (int y = 0; y < img.height(); ++y)
    for (int x = 0; x < img.width(); ++x) {
      if (!IsBlue(img.pixelColor(x, y))) continue;
      // This inverts the horizontal mapping to find the plane x under this pixel column.
      const double wx = (x - left.x()) / perUnit - 5;
      double best = 1e9;
      // The curve is sampled at 0.01 steps within 0.1 of that x, and `best` keeps the nearest
      // sampled point's pixel distance.
      for (double t = wx - 0.1; t <= wx + 0.1; t += 0.01) {
        // Samples up to 0.05 past either end are clamped to the end point, so pixels at the
        // curve's end caps are not counted as stray.
        if (t < -5.05 || t > 5.05) continue;
        const QPointF p = Pixel(img, std::clamp(t, -5.0, 5.0), std::sin(std::clamp(t, -5.0, 5.0)));
        best = std::min(best, std::hypot(p.x() - x, p.y() - y));
      }
      // A blue pixel more than 4 pixels from every sample counts as stray.
      if (best > 4) ++stray;
    }
  EXPECT_EQ(stray, 0);
  // Well off the curve there is no curve colour.
  for (double x : {-4.0, -1.0, 1.0, 4.0}) EXPECT_FALSE(BlueNear(img, Pixel(img, x, std::sin(x) + 0.6), 1)) << x;

  // Unchecking removes the graph from the view scene only; the document keeps it.
  list->item(0)->setCheckState(Qt::Unchecked);
  EXPECT_EQ(ViewScene.FunSurfs.Count(), 0);
  EXPECT_EQ(DocScene.FunSurfs.Count(), 1);
  QTest::qWait(30);
  EXPECT_EQ(BlueCount(area->grabFramebuffer()), 0);

  // The graph is shown again, so the delete below has to clear a drawn graph from both scenes.
  list->item(0)->setCheckState(Qt::Checked);
  list->setCurrentRow(0);
  window->RunCommand(QStringLiteral("mnuEditDelete"));
  EXPECT_EQ(list->count(), 0);
  EXPECT_EQ(DocScene.FunSurfs.Count(), 0);
  EXPECT_EQ(ViewScene.FunSurfs.Count(), 0);
  QTest::qWait(30);
  EXPECT_EQ(BlueCount(area->grabFramebuffer()), 0);
}

TEST_F(Function2D, RefusedExpressionKeepsTheDialogOpenAndAddsNothing) {
  bool stayedOpen = false;
  RunWithDialog("mnuDraw2DCart", [&](Function2DDialog& d) {
    // The parenthesis is unbalanced, so the expression is refused.
    Fill(d, {{function_2d_controls::kExpression, "sin(x"},
             {function_2d_controls::kMinX, "-5"},
             {function_2d_controls::kMaxX, "5"},
             {function_2d_controls::kSegmentsX, "200"}});
    Press(d, kOkButton);
    // This is read right after OK while still inside `act`, so it sees the dialog as the refusal
    // left it.
    stayedOpen = d.isVisible() && d.result() != QDialog::Accepted;
    // Cancel closes the dialog, which lets RunCommand return.
    Press(d, kCancelButton);
  });
  EXPECT_TRUE(stayedOpen);
  ASSERT_EQ(rec.recorder.messages.size(), 1u);
  EXPECT_EQ(rec.recorder.messages[0].title, "语法错误");
  EXPECT_EQ(window->List1()->count(), 0);
  EXPECT_EQ(DocScene.FunSurfs.Count(), 0);
  EXPECT_EQ(ViewScene.FunSurfs.Count(), 0);

  RunWithDialog("mnuDraw2DCart", [](Function2DDialog& d) {
    Fill(d, {{function_2d_controls::kExpression, "x"},
             {function_2d_controls::kMinX, "0"},
             {function_2d_controls::kMaxX, "1"},
             {function_2d_controls::kSegmentsX, "10"}});
    Press(d, kOkButton);
  });
  ASSERT_EQ(DocScene.FunSurfs.Count(), 1);
  // The accepted graph takes the newest ID.
  EXPECT_EQ(DocScene.FunSurfs.Item(1)->ID, LastGraphID);
  EXPECT_EQ(LastGraphID, 2);  // the refused graph's ID is not handed out again
}

TEST_F(Function2D, PolarCardioid) {
  RunWithDialog("mnuDraw2DPolar", [](Function2DDialog& d) {
    // This is polar with variable `a` over [0, 6.2832] in 360 segments.
    Fill(d, {{function_2d_controls::kExpression, "1+cos(a)"},
             {function_2d_controls::kMinX, "0"},
             {function_2d_controls::kMaxX, "6.2832"},
             {function_2d_controls::kSegmentsX, "360"}});
    Press(d, kOkButton);
  });
  ASSERT_EQ(window->List1()->count(), 1);
  EXPECT_EQ(window->List1()->item(0)->text(), QString::fromUtf8("二维曲线  r=1+cos(a)"));
  QImage img = Picture();
  for (double a : {0.0, 0.8, 1.5708, 2.2, 3.9, 4.7124, 5.5}) {
    const double r = 1 + std::cos(a);
    // Polar points become plane points. At a 0, r is 2, giving (2, 0); at a 1.5708, r is about 1,
    // giving about (0, 1).
    EXPECT_TRUE(BlueNear(img, Pixel(img, r * std::cos(a), r * std::sin(a)), 3)) << a;
  }
  // Inside the loop, away from the curve: nothing.
  EXPECT_FALSE(BlueNear(img, Pixel(img, 0.9, 0), 2));
  EXPECT_FALSE(BlueNear(img, Pixel(img, 0.6, 0.5), 2));
}

}  // namespace

// The analysis of a graph added through the dialog is written into the window's result box.
TEST_F(Function2D, AnalysisReportReachesTheResultBox) {
  RunWithDialog("mnuDraw2DCart", [](Function2DDialog& d) {
    Fill(d, {{function_2d_controls::kExpression, "sin(x)"},
             {function_2d_controls::kMinX, "-4"},
             {function_2d_controls::kMaxX, "4"},
             {function_2d_controls::kSegmentsX, "200"}});
    // This ticks the maxima box so the analysis reports maxima.
    d.findChild<QCheckBox*>(QLatin1String(function_2d_controls::kShowMaxima))
        ->setChecked(true);  // maxima
    Press(d, kOkButton);
  });
  ASSERT_EQ(DocScene.FunSurfs.Count(), 1);
  ASSERT_TRUE(DocScene.FunSurfs.Item(1)->ShowMax);
  // The wait lets the report be written before the result box is read.
  QTest::qWait(30);
  const QString report = window->Result()->toPlainText();
  EXPECT_TRUE(report.contains(QStringLiteral("y=sin(x)"))) << report.toStdString();
  // Only the prefix `x=1.5707` is matched, so the following digits are not fixed.
  EXPECT_TRUE(report.contains(QStringLiteral("极大值： x=1.5707"))) << report.toStdString();  // pi/2
}
