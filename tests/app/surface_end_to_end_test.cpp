// A 2.5D strip and a 3D surface from their menu entries through the real dialogs: filled
// and confirmed as a user would, then the list line, the graph in both scenes, its kind and
// the view turned to the 2.5D/3D start rotation.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <functional>

#include "common/message_service.h"
#include "common/ui/ok_cancel_row.h"
#include "dialogs/function/function_3d_dialog.h"
#include "dialogs/function/strip_dialog.h"
#include "support/shown_window.h"

using namespace curvanta;

namespace {

// Tests that drive the real modal dialogs: a menu command opens a dialog and blocks in its event
// loop, so the test works the dialog from a timer that fires inside that loop.
class SurfaceEndToEnd : public ShownWindowBase {
 protected:
  // Runs a menu command whose modal dialog of type D `act` works once it is open.
  template <class D>
  void RunWithDialog(const char* command, std::function<void(D&)> act) {
    // done turns true only once `act` has run, so the final assertion tells a dialog that never
    // appeared from one that was worked.
    bool done = false;
    auto* poll = new QTimer(window.get());
    int tries = 0;
    // Each tick looks for a modal widget of type D; other modal widgets, or none, count as a miss,
    // and 500 misses at 10 ms (about 5 s) stop the polling.
    QObject::connect(poll, &QTimer::timeout, [&, poll] {
      auto* dialog = qobject_cast<D*>(QApplication::activeModalWidget());
      if (dialog == nullptr) {
        if (++tries > 500) poll->stop();
        return;
      }
      // Stopped before `act` so that a tick during act's own nested loops cannot run `act` again
      // on the same dialog.
      poll->stop();
      act(*dialog);
      done = true;
    });
    poll->start(10);
    // Returns only after the dialog has closed, so by then `act` has run inside this call or
    // polling has given up.
    window->RunCommand(QString::fromLatin1(command));
    poll->deleteLater();
    ASSERT_TRUE(done) << "the dialog did not open";
  }
  // Each name must be the object name of a line edit in `d`; the text is set directly, as typing
  // would leave it.
  static void Fill(QDialog& d, std::initializer_list<std::pair<const char*, const char*>> fields) {
    for (auto [name, text] : fields)
      d.findChild<QLineEdit*>(QString::fromLatin1(name))->setText(QString::fromUtf8(text));
  }
  static void Press(QDialog& d, const char* button) {
    d.findChild<QPushButton*>(QString::fromLatin1(button))->click();
  }
  // Item(1) is the first graph; the same item must be in both the document and the view scene, and
  // the view must be turned to pitch -15 and yaw 45.
  void ExpectOneShownGraph(const char* line, int32_t graphType) {
    QListWidget* list = window->List1();
    ASSERT_EQ(list->count(), 1);
    EXPECT_EQ(list->item(0)->text(), QString::fromUtf8(line));
    EXPECT_EQ(list->item(0)->checkState(), Qt::Checked);
    ASSERT_EQ(DocScene.FunSurfs.Count(), 1);
    ASSERT_EQ(ViewScene.FunSurfs.Count(), 1);
    EXPECT_EQ(DocScene.FunSurfs.Item(1), ViewScene.FunSurfs.Item(1));
    EXPECT_EQ(DocScene.FunSurfs.Item(1)->GraphType, graphType);
    EXPECT_EQ(ViewScene.RotPitch, -15.0f);
    EXPECT_EQ(ViewScene.RotYaw, 45.0f);
    EXPECT_TRUE(rec.recorder.messages.empty());
  }

  ScopedMessageRecorder rec;
};

TEST_F(SurfaceEndToEnd, StripFromTheMenu) {
  // A new 2.5D document first, since a kind's create commands are enabled only in their own kind
  // of document.
  window->RunCommand(QStringLiteral("mnuFileNew25D"));
  RunWithDialog<StripDialog>("mnuDraw25DCart", [](StripDialog& d) {
    EXPECT_EQ(d.windowTitle(), QString::fromUtf8("二维半函数图形属性"));
    // The strip is not animated, so its t range field is hidden.
    EXPECT_TRUE(d.findChild<QLineEdit*>(QLatin1String(strip_controls::kMinT))->isHidden());
    Fill(d, {{strip_controls::kExpression, "sin(x)"},
             {strip_controls::kMinimum, "-3"},
             {strip_controls::kMaximum, "3"},
             {strip_controls::kSegments, "60"}});
    Press(d, kOkButton);
  });
  ExpectOneShownGraph("二维半条带  y=sin(x)", 3);
  QTest::qWait(30);
}

// A sphere of radius 1, with u over 0..6.2832 and v over 0..3.1416; the dialog opens already set
// to the r=f(a,b) form.
TEST_F(SurfaceEndToEnd, SphericalSurfaceFromTheMenu) {
  window->RunCommand(QStringLiteral("mnuFileNew3D"));
  RunWithDialog<Function3DDialog>("mnuDraw3DSph", [](Function3DDialog& d) {
    EXPECT_EQ(d.windowTitle(), QString::fromUtf8("三维函数图形属性"));
    EXPECT_EQ(d.findChild<QComboBox*>(QLatin1String(function_3d_controls::kForm))->currentText(),
              QString::fromUtf8("r=f(a,b)"));
    Fill(d, {{function_3d_controls::kExpression, "1"},
             {function_3d_controls::kMinU, "0"},
             {function_3d_controls::kMaxU, "6.2832"},
             {function_3d_controls::kSegmentsU, "24"},
             {function_3d_controls::kMinV, "0"},
             {function_3d_controls::kMaxV, "3.1416"},
             {function_3d_controls::kSegmentsV, "12"}});
    Press(d, kOkButton);
  });
  ExpectOneShownGraph("三维曲面  r=1", 2);
  // Expected CoordType for the spherical entry.
  EXPECT_EQ(DocScene.FunSurfs.Item(1)->CoordType, 5);
  QTest::qWait(30);
}

// MinU equal to MaxU is refused: OK shows one message and leaves the dialog open, and Cancel then
// closes it without adding a graph.
TEST_F(SurfaceEndToEnd, RefusedSurfaceStaysOpenAndCancelAddsNothing) {
  window->RunCommand(QStringLiteral("mnuFileNew3D"));
  bool stayedOpen = false;
  RunWithDialog<Function3DDialog>("mnuDraw3DCart", [&](Function3DDialog& d) {
    Fill(d, {{function_3d_controls::kExpression, "x*y"},
             {function_3d_controls::kMinU, "1"},
             {function_3d_controls::kMaxU, "1"},
             {function_3d_controls::kSegmentsU, "8"},
             {function_3d_controls::kMinV, "0"},
             {function_3d_controls::kMaxV, "1"},
             {function_3d_controls::kSegmentsV, "8"}});
    Press(d, kOkButton);
    stayedOpen = d.isVisible();
    Press(d, kCancelButton);
  });
  EXPECT_TRUE(stayedOpen);
  ASSERT_EQ(rec.recorder.messages.size(), 1u);
  EXPECT_EQ(rec.recorder.messages[0].text, "最小值必须小于最大值");
  EXPECT_EQ(window->List1()->count(), 0);
  EXPECT_EQ(DocScene.FunSurfs.Count(), 0);
}

}  // namespace
