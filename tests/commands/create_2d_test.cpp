// The 2D create commands: presets handed to the dialog, the animated prelude, and the line
// appended and checked after a successful OK.
#include "commands/create_2d.h"

#include <gtest/gtest.h>

#include "common/globals.h"
#include "dialogs/function/function_2d_ok.h"
#include "scene/axes_settings.h"
#include "scene/scene_globals.h"
#include "support/fake_host.h"
#include "support/fresh_globals.h"
#include "support/typing_dialog.h"

using namespace curvanta;

namespace {

// Each time a command opens the dialog, its preset is appended to presets. When type is set, it
// edits the state and Function2DCommandOk runs, with its result in okResult; an unset type stands
// for Cancel.
class Create2D : public FreshGlobalsTest {
 protected:
  curvanta::ScopedMessageRecorder rec;
  FakeHost host;
  bool okResult = false;
  TypingDialog<Function2DDialogState> dialog{Function2DCommandOk, okResult};
};

TEST_F(Create2D, CartesianAddsOneCheckedLine) {
  ViewScene.RotYaw = 30;
  host.lines = {{"二维曲线  y=x", false}};  // a graph line already there, unchecked
  dialog.type = [](Function2DDialogState& s) {
    s.expression = "sin(x)";
    s.minX = "-5";
    s.maxX = "5";
    s.segmentsX = "100";
  };
  // Stand-in for the existing graph of that line.
  auto other = GraphItem::Init(0, "", 0, 1, "0", "x", "x", 1, 10, 0, 1, 0, 1, 4, 0, 0, 0, 1, 4, 2, 2,
                          false, false, false, 0);
  // The ID is taken from ++LastGraphID, as the create commands do, so the new graph's ID follows
  // it.
  other->ID = ++LastGraphID;
  DocScene.FunSurfs.Add(other);
  // EditMode is set beforehand to show that a successful create clears it.
  EditMode = true;
  mnuDraw2DCart_Click(host);
  ASSERT_EQ(dialog.presets.size(), 1u);
  EXPECT_EQ(dialog.presets[0].caption, "二维函数图形属性");
  EXPECT_EQ(dialog.presets[0].coordIndex, 0);
  EXPECT_TRUE(okResult);
  ASSERT_EQ(host.lines.size(), 2u);
  EXPECT_EQ(host.lines[1].text, "二维曲线  y=sin(x)");
  // Only the new line is ticked; the line already there stays unticked.
  EXPECT_EQ(host.checkedLines, std::vector<int>{1});
  EXPECT_FALSE(host.lines[0].checked);
  // A successful 2D create brings the yaw from 30 back to 0.
  EXPECT_EQ(ViewScene.RotYaw, 0.0f);
  EXPECT_FALSE(EditMode);
}

TEST_F(Create2D, PolarLettersFollowTheCommand) {
  dialog.type = [](Function2DDialogState& s) {
    s.coordIndex = 0;  // the user switched to Cartesian
    ApplyCoordinateSystem(s);
    s.expression = "1+cos(x)";
    s.minX = "0";
    s.maxX = "6.28";
    s.segmentsX = "100";
  };
  // The polar command still lists r= and stores CoordType 1, although the dialog was switched to
  // Cartesian.
  mnuDraw2DPolar_Click(host);
  ASSERT_EQ(host.lines.size(), 1u);
  EXPECT_EQ(host.lines[0].text, "二维曲线  r=1+cos(x)");
  EXPECT_EQ(DocScene.FunSurfs.Item(1)->CoordType, 1);
}

TEST_F(Create2D, CancelChangesNothing) {
  ViewScene.RotYaw = 30;
  // With no type set, the dialog is cancelled: no line and no graph are added, and the yaw stays
  // 30.
  mnuDraw2DCart_Click(host);
  EXPECT_TRUE(host.lines.empty());
  EXPECT_TRUE(host.checkedLines.empty());
  EXPECT_EQ(ViewScene.RotYaw, 30.0f);
  EXPECT_EQ(DocScene.FunSurfs.Count(), 0);
}

TEST_F(Create2D, AnimatedPreludeReadsTheOptionFields) {
  struct Case {
    const char* frames;
    const char* speed;
    int count, fps, interval;
  };
  // The interval is 1000 divided by fps and truncated: 1000/16 = 62.5 gives 62, and 1000/400 = 2.5
  // gives 2. Frames "12.5" truncate to 12, "0" and "abc" become 1, and 5000 and 2000 are limited
  // to 1000.
  const Case cases[] = {{"20", "5", 20, 5, 200},
                        {"20", "16", 20, 16, 62},
                        {"12.5", "400", 12, 400, 2},
                        {"0", "abc", 1, 1, 1000},        // taken into 1..1000
                        {"5000", "2000", 1000, 1000, 1}};
  for (const auto& c : cases) {
    dialog.presets.clear();
    // BetterFonts is set again on each pass to show that the prelude turns it off even when the
    // dialog is then cancelled.
    DocAxes().BetterFonts = true;
    host.optionFields = {c.frames, c.speed};
    mnuAniCur2DCart_Click(host);  // cancelled
    EXPECT_EQ(AnimFrameCount, c.count) << c.frames;
    EXPECT_EQ(AnimSpeed, c.fps) << c.speed;
    EXPECT_EQ(host.timerInterval, c.interval) << c.speed;
    EXPECT_FALSE(DocAxes().BetterFonts);
    ASSERT_EQ(dialog.presets.size(), 1u);
    EXPECT_EQ(dialog.presets[0].segmentsT, std::to_string(c.count));
    // The animated dialog shows the frame count as its t segments and locks that field.
    EXPECT_FALSE(dialog.presets[0].segmentsTEditable);
    EXPECT_EQ(dialog.presets[0].caption, "二维函数图形动画属性");
  }
  EXPECT_TRUE(host.lines.empty());
}

TEST_F(Create2D, AnimatedGraphGetsTheAnimationLine) {
  dialog.type = [](Function2DDialogState& s) {
    // ApplyForm switches the dialog to the two-expression form in u, which the polar animated
    // command lists as a= and r=.
    s.formIndex = 1;
    ApplyForm(s);
    s.expression = "cos(u+t)";
    s.secondExpression = "sin(u)";
    s.minX = "0";
    s.maxX = "6";
    s.segmentsX = "50";
    s.minT = "0";
    s.maxT = "1";
  };
  host.optionFields = {"4", "10"};
  mnuAniCur2DPol_Click(host);
  ASSERT_EQ(host.lines.size(), 1u);
  EXPECT_EQ(host.lines[0].text, "二维曲线动画  a=cos(u+t), r=sin(u)");
  // One animated graph enables playback once.
  EXPECT_EQ(host.playbackEnabled, 1);
}

}  // namespace
