// Tables of points from their menu entries to the picture on a real GL context (Xvfb): a 2D
// table's polyline through its points and a marker at each; a 3D table's lit surface.
#include <gtest/gtest.h>

#include <QListWidget>
#include <QTest>
#include <cmath>

#include "dialogs/data/table_2d_dialog_state.h"
#include "dialogs/data/table_surface_dialog_state.h"
#include "scene/axes_settings.h"
#include "support/shown_window.h"

using namespace curvanta;

namespace {

// Fixture on a shown main window; the recorder gathers the messages the program raises, and both
// tests expect it to stay empty after drawing.
class TablePixels : public ShownWindowBase {
 protected:
  ScopedMessageRecorder rec;
};

// Loose colour tests that still accept antialiased or lit shades: one channel above 150 and both
// others below 120. Grey, white and black pixels pass neither.
bool IsBlue(const QColor& c) { return c.blue() > 150 && c.red() < 120 && c.green() < 120; }
bool IsRed(const QColor& c) { return c.red() > 150 && c.green() < 120 && c.blue() < 120; }

TEST_F(TablePixels, PolylineThroughFivePointsWithAMarkerAtEach) {
  // Every x step is 2, so each segment spans 2 units across and the samples below fall well clear
  // of its end markers.
  const double points[5][2] = {{-4, -2}, {-2, 2}, {0, -1}, {2, 3}, {4, 0}};
  ScopedDialogRunner<Table2DDialogState> runner([&](Table2DDialogState s, DocumentHost& host) {
    for (int k = 0; k < 5; ++k) {
      // Row k+1 holds point k, with x in column 1 and y in column 2; the values go in as whole
      // numbers through int().
      s.data.editor.grid.setText(k + 1, 1, std::to_string(int(points[k][0])));
      s.data.editor.grid.setText(k + 1, 2, std::to_string(int(points[k][1])));
    }
    // The colour word keeps blue in its high byte and red in its low byte, which is why the line
    // is looked for as blue and the markers as red.
    s.lineColour = 0xFF0000;  // blue
    s.lineWidth = "2";
    s.showScatter = true;
    s.scatterColour = 0x0000FF;  // red
    s.scatterSize = "3";
    EXPECT_TRUE(Table2DCommandOk(s, host));
  });
  // The runner answers the dialog that this command opens, so OK has run when RunCommand returns;
  // one list line means one graph was added.
  window->RunCommand(QStringLiteral("mnuDrawTab2D"));
  ASSERT_EQ(window->List1()->count(), 1);
  EXPECT_EQ(window->List1()->item(0)->text(), QString::fromUtf8("二维表数据图形  Untitled"));
  EXPECT_TRUE(rec.recorder.messages.empty());

  const QImage img = Picture();
  ASSERT_FALSE(img.isNull());
  // Each point needs a red pixel within 2 pixels of its image position.
  for (const auto& p : points) EXPECT_TRUE(Near(img, Pixel(img, p[0], p[1]), 2, IsRed)) << p[0];
  // Along every segment, away from the markers: the line and no marker.
  for (int k = 0; k < 4; ++k) {
    // t from 0.35 to 0.65 keeps away from both markers: on the first segment t=0.35 gives (-3.3,
    // -0.6), 0.7 units in x from (-4,-2).
    for (double t : {0.35, 0.5, 0.65}) {
      const double x = points[k][0] + t * (points[k + 1][0] - points[k][0]);
      const double y = points[k][1] + t * (points[k + 1][1] - points[k][1]);
      EXPECT_TRUE(Near(img, Pixel(img, x, y), 2, IsBlue)) << k << " " << t;
      // A marker of size 3 must not reach halfway along a segment.
      EXPECT_FALSE(Near(img, Pixel(img, x, y), 2, IsRed)) << k << " " << t;
    }
  }
  // Nothing of the line off it.
  EXPECT_FALSE(Near(img, Pixel(img, -3, -2), 2, IsBlue));
  // (1,-1) lies two units below the third segment, which passes (1,1); (-3,-2) above lies two
  // units below the first, which passes (-3,0).
  EXPECT_FALSE(Near(img, Pixel(img, 1, -1), 2, IsBlue));
}

TEST_F(TablePixels, SolidTableOfHeightsDrawsALitSurface) {
  // The 3D document is opened before the command. Its axes are hidden so that their lines are not
  // counted as ink.
  window->mnuFileNew3D_Click();
  DocAxes().Show = false;
  ScopedDialogRunner<Table3DDialogState> runner([](Table3DDialogState s, DocumentHost& host) {
    for (int i = 0; i < 5; ++i)
      for (int j = 0; j < 5; ++j) {
        // The 25 rows are numbered from 1: i=0, j=0 is row 1 and i=4, j=4 is row 25. x and y each
        // run over -2..2.
        const int row = i * 5 + j + 1;
        s.data.editor.grid.setText(row, 1, std::to_string(i - 2));
        s.data.editor.grid.setText(row, 2, std::to_string(j - 2));
        // z = 4 - x² - y², a cap that peaks at 4 in the centre and falls to -4 at the corners; for
        // example x=2, y=1 gives -1.
        s.data.editor.grid.setText(row, 3, std::to_string(4 - (i - 2) * (i - 2) - (j - 2) * (j - 2)));
      }
    s.look.fillStyle = FillKind::Single;
    // With one grey fill, any difference in brightness comes from the lighting and not from the
    // colour.
    s.look.singleColour = 0x808080;
    EXPECT_TRUE(Table3DCommandOk(s, host));
  });
  window->RunCommand(QStringLiteral("mnuDrawTab3D"));
  ASSERT_EQ(window->List1()->count(), 1);
  EXPECT_EQ(window->List1()->item(0)->text(), QString::fromUtf8("三维表数据图形  Untitled"));
  const QImage img = Picture();
  ASSERT_FALSE(img.isNull());
  // A filled surface whose faces turned differently to the light differ in brightness.
  int ink = 0, darkest = 255, brightest = 0;
  for (int y = 0; y < img.height(); ++y)
    for (int x = 0; x < img.width(); ++x) {
      const QColor c = img.pixelColor(x, y);
      // Near-white pixels count as background.
      if (c.red() > 245 && c.green() > 245 && c.blue() > 245) continue;
      ++ink;
      darkest = std::min(darkest, c.value());
      brightest = std::max(brightest, c.value());
    }
  // At least one twentieth of the picture must be covered.
  EXPECT_GT(ink, img.width() * img.height() / 20);
  // value() is the largest channel, so a spread above 40 means that faces are shaded differently.
  EXPECT_GT(brightest - darkest, 40);
  EXPECT_TRUE(rec.recorder.messages.empty());
}

}  // namespace
