// The point, animated point, step and stem commands: what they preset, the prelude of the
// animated point, the line appended and checked, the rotation, and Cancel.
#include <gtest/gtest.h>

#include "commands/create_points.h"
#include "commands/create_step_stem.h"
#include "commands/edit_command.h"
#include "common/globals.h"
#include "dialogs/data/point_dialog.h"
#include "dialogs/data/step_stem_dialog.h"
#include "scene/axes_settings.h"
#include "scene/scene_globals.h"
#include "support/fake_host.h"
#include "support/fresh_globals.h"
#include "support/typing_dialog.h"

using namespace curvanta;

namespace {

// Both dialogs write the same ok flag, so it holds the result of whichever dialog the last command
// opened.
class CreateSpecial : public FreshGlobalsTest {
 protected:
  // Compares the three view angles exactly, against the fixed values the commands set.
  void Rotation(float roll, float pitch, float yaw) {
    EXPECT_EQ(ViewScene.RotRoll, roll);
    EXPECT_EQ(ViewScene.RotPitch, pitch);
    EXPECT_EQ(ViewScene.RotYaw, yaw);
  }

  ScopedMessageRecorder rec;
  FakeHost host;
  bool ok = false;
  TypingDialog<PointDialogState> point{PointCommandOk, ok};
  TypingDialog<StepStemDialogState> step{StepStemCommandOk, ok};
};

}  // namespace

TEST_F(CreateSpecial, PointLinesAndRotationsByDocument) {
  struct Case {
    int32_t mode;
    int coordIndex;
    const char* line;
    float pitch, yaw;
  };
  // Modes 1 and 2 list x and y only. Mode 3 adds the third letter and turns the view to pitch -15
  // and yaw 45. coordIndex picks the letters: 1 gives a and r, and in 3D 2 gives a, b and r.
  const Case cases[] = {
      {1, 0, "点  x=1, y=2", 0, 0},
      {1, 1, "点  a=1, r=2", 0, 0},
      {2, 0, "点  x=1, y=2", 0, 0},  // a 2.5D point leaves the view level
      {3, 0, "点  x=1, y=2, z=3", -15, 45},
      {3, 1, "点  a=1, r=2, z=3", -15, 45},
      {3, 2, "点  a=1, b=2, r=3", -15, 45},
  };
  for (const Case& c : cases) {
    // Each case gets fresh graphs and a new host, so its single line is always at index 0.
    ResetSceneGlobals();
    host = FakeHost{};
    GraphMode = c.mode;
    // The yaw starts at 10 so that each case shows it being rewritten, to 0 or to 45.
    ViewScene.RotYaw = 10;
    point.type = [&](PointDialogState& s) {
      // The coordinate choice is made before the fields are typed, as a user would. z is typed in
      // every mode, but only mode 3 lists it.
      PointCoordChosen(s, c.coordIndex, c.mode);
      s.x = "1", s.y = "2", s.z = "3";
    };
    EditMode = true;
    mnuDrawPoint_Click(host);
    EXPECT_TRUE(ok) << c.line;
    ASSERT_EQ(host.lines.size(), 1u) << c.line;
    EXPECT_EQ(host.lines[0].text, c.line);
    EXPECT_EQ(host.checkedLines, std::vector<int>{0}) << c.line;
    Rotation(0, c.pitch, c.yaw);
    EXPECT_FALSE(EditMode);
  }
  // Presets pile up across the cases; the first one is checked as the still point preset.
  EXPECT_EQ(point.presets[0].caption, "点属性");
  EXPECT_FALSE(point.presets[0].animated);
}

TEST_F(CreateSpecial, AnimatedPointTakesTheOptionsAndListsWithThreeBlanks) {
  GraphMode = 1;
  host.optionFields = {"20", "5"};
  DocAxes().BetterFonts = true;
  // x=t moves the point from -1 to 1 over the frames.
  point.type = [](PointDialogState& s) { s.x = "t", s.y = "0", s.minT = "-1", s.maxT = "1"; };
  mnuAniPoint_Click(host);
  EXPECT_EQ(AnimFrameCount, 20);
  EXPECT_EQ(AnimSpeed, 5);
  // 1000 ms / 5 fps gives 200.
  EXPECT_EQ(host.timerInterval, 200);
  EXPECT_FALSE(DocAxes().BetterFonts);
  ASSERT_EQ(point.presets.size(), 1u);
  EXPECT_TRUE(point.presets[0].animated);
  EXPECT_EQ(point.presets[0].tSegments, "20");
  EXPECT_FALSE(point.presets[0].tSegmentsEnabled);
  ASSERT_EQ(host.lines.size(), 1u);
  EXPECT_EQ(host.lines[0].text, "点动画   x=t, y=0");
  EXPECT_EQ(host.playbackEnabled, 1);
  const auto g = DocScene.FunSurfs.Item(1);
  EXPECT_EQ(g->GraphType, 8);
  // Positions are kept for frames 0..20, and the last one reaches x = maxT = 1.
  EXPECT_EQ(g->Anim1DGrid().Upper(0), 20);  // one position per frame
  EXPECT_FLOAT_EQ(g->Anim1D(20).x, 1.0f);
}

TEST_F(CreateSpecial, CancelChangesNothingButTheAnimatedPrelude) {
  GraphMode = 3;
  ViewScene.RotYaw = 10;
  host.optionFields = {"3000", "0"};  // taken into 1..1000
  // No type is set on either dialog, so all four commands cancel. Only the animated point has run
  // its prelude, and GraphMode stays 3.
  mnuDrawPoint_Click(host);
  mnuAniPoint_Click(host);
  mnuDrawStep_Click(host);
  mnuDrawHcg_Click(host);
  EXPECT_TRUE(host.lines.empty());
  EXPECT_EQ(DocScene.FunSurfs.Count(), 0);
  EXPECT_EQ(ViewScene.RotYaw, 10.0f);
  EXPECT_EQ(GraphMode, 3);
  EXPECT_EQ(AnimFrameCount, 1000);
  EXPECT_EQ(AnimSpeed, 1);
  EXPECT_EQ(host.timerInterval, 1000);
}

TEST_F(CreateSpecial, StepAndStemListTheirCommandsLabelWhateverTheFlags) {
  // GraphMode 2 is set to show that creating a step or stem plot sets it to 1 and levels the view.
  GraphMode = 2;
  step.type = [](StepStemDialogState& s) {
    s.function = "sin(x)", s.minX = "-3", s.maxX = "3", s.segments = "12";
    s.showStep = s.showStem = true;
  };
  mnuDrawStep_Click(host);
  mnuDrawHcg_Click(host);
  ASSERT_EQ(step.presets.size(), 2u);
  EXPECT_EQ(step.presets[0].caption, "阶梯图");
  EXPECT_EQ(step.presets[1].caption, "火柴杆图");
  ASSERT_EQ(host.lines.size(), 2u);
  EXPECT_EQ(host.lines[0].text, "阶梯图  y=sin(x)");
  EXPECT_EQ(host.lines[1].text, "火柴杆图  y=sin(x)");
  // Both new lines are ticked.
  EXPECT_EQ(host.checkedLines, (std::vector<int>{0, 1}));
  EXPECT_EQ(GraphMode, 1);
  Rotation(0, 0, 0);
}

TEST_F(CreateSpecial, EditingReplacesTheLineInPlace) {
  GraphMode = 1;
  step.type = [](StepStemDialogState& s) {
    s.function = "sin(x)", s.minX = "-3", s.maxX = "3", s.segments = "12";  // no flag ticked
  };
  mnuDrawHcg_Click(host);
  point.type = [](PointDialogState& s) { s.x = "1", s.y = "2"; };
  mnuDrawPoint_Click(host);
  ASSERT_EQ(host.lines.size(), 2u);
  // The stem plot without flags keeps its stem label; the point gets its edit text.
  host.current = 0;
  // Only the function is typed; every other field keeps what the dialog was filled with from the
  // graph.
  step.type = [](StepStemDialogState& s) { s.function = "cos(x)"; };
  mnuFunEdit_Click(host);
  EXPECT_TRUE(ok);
  // Editing uses its own caption, and the dialog shows the graph's stored function, sin(x).
  EXPECT_EQ(step.presets.back().caption, "特殊图形的属性");
  EXPECT_EQ(step.presets.back().function, "sin(x)");
  EXPECT_EQ(host.lines[0].text, "火柴杆图  y=cos(x)");
  host.current = 1;
  point.type = [](PointDialogState& s) { s.y = "5"; };
  mnuFunEdit_Click(host);
  EXPECT_EQ(point.presets.back().x, "1");
  EXPECT_EQ(host.lines[1].text, "点  x=1, y=5");
  // Item 2 is the point, the second graph added; its y value is stored in ExpressZ.
  EXPECT_EQ(DocScene.FunSurfs.Item(2)->ExpressZ, "5");
  // Editing replaces graphs in place, so the count stays 2 and EditMode ends cleared.
  EXPECT_EQ(DocScene.FunSurfs.Count(), 2);
  EXPECT_FALSE(EditMode);
}
