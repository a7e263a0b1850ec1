// The 2.5D and 3D create commands: the preset each hands to its dialog, the animated
// prelude, and after a successful OK the view rotation and the new graph's checked line,
// whose letters follow the command's coordinate system.
#include <gtest/gtest.h>

#include <functional>

#include "commands/create_25d.h"
#include "commands/create_3d.h"
#include "common/globals.h"
#include "common/message_service.h"
#include "dialogs/function/function_3d_ok.h"
#include "dialogs/function/strip_ok.h"
#include "scene/axes_settings.h"
#include "scene/light.h"
#include "scene/scene_globals.h"
#include "support/fake_host.h"
#include "support/fresh_globals.h"
#include "support/typing_dialog.h"

using namespace curvanta;

namespace {

// Each dialog records its presets and shares the ok flag; which dialog opens depends on the
// command.
class CreateSurface : public FreshGlobalsTest {
 protected:
  ScopedMessageRecorder rec;
  FakeHost host;
  bool ok = false;
  TypingDialog<StripDialogState> strip{StripCommandOk, ok};
  TypingDialog<Function3DDialogState> dialog3D{Function3DCommandOk, ok};
};

// 30 segments over 0..3, plus a t range that only the animated strips read.
void StripRange(StripDialogState& s) {
  s.minimum = "0";
  s.maximum = "3";
  s.segments = "30";
  s.minT = "0";
  s.maxT = "1";
}

// An 8 by 8 grid over the unit square, plus the t range for the animated commands.
void SurfaceRange(Function3DDialogState& s) {
  s.minU = "0";
  s.maxU = "1";
  s.segmentsU = "8";
  s.minV = "0";
  s.maxV = "1";
  s.segmentsV = "8";
  s.minT = "0";
  s.maxT = "1";
}

TEST_F(CreateSurface, StripLinesFollowTheCommand) {
  struct Case {
    void (*command)(DocumentHost&);
    bool parametric;
    bool switchSystem;  // the user chooses the other system in the dialog
    const char* line;
  };
  // Letters follow the command. The last case switches the dialog to Cartesian, yet the polar
  // command still lists r=.
  const Case cases[] = {
      {mnuDraw25DCart_Click, false, false, "二维半条带  y=sin(x)"},
      {mnuDraw25DPolar_Click, false, false, "二维半条带  r=sin(x)"},
      {mnuDraw25DCart_Click, true, false, "二维半条带  x=cos(u),y=sin(u)"},
      {mnuDraw25DPolar_Click, true, false, "二维半条带  a=cos(u), r=sin(u)"},
      {mnuAni25DCurCart_Click, true, false, "二维半条带动画  x=cos(u), y=sin(u)"},
      {mnuAni25DCurPol_Click, false, false, "二维半条带动画  r=sin(x)"},
      {mnuDraw25DPolar_Click, false, true, "二维半条带  r=sin(x)"},
  };
  int n = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    // c is captured by reference; this holds because the command that calls the lambda runs within
    // this iteration.
    strip.type = [&c](StripDialogState& s) {
      if (c.switchSystem) {
        // 1 - system toggles between 0 and 1, and StripSystemChosen updates the dialog as a user's
        // choice would.
        s.coordSystem = 1 - s.coordSystem;
        StripSystemChosen(s);
      }
      if (c.parametric) {
        s.form = 1;
        StripFormChosen(s);
        s.expression = "cos(u)";
        s.secondExpression = "sin(u)";
      } else {
        s.expression = "sin(x)";
      }
      StripRange(s);
    };
    // All three angles start at 7 so that each is seen to be rewritten: roll 0, pitch -15, yaw 45.
    ViewScene.RotRoll = ViewScene.RotPitch = ViewScene.RotYaw = 7;
    EditMode = true;
    c.command(host);
    // On failure, the message the program raised last is printed to show why OK was refused.
    ASSERT_TRUE(ok) << (rec.recorder.messages.empty() ? "" : rec.recorder.messages.back().text);
    ++n;
    // Lines accumulate across the cases; each new line is appended at n-1 and ticked.
    ASSERT_EQ(host.lines.size(), size_t(n));
    EXPECT_EQ(host.lines.back().text, c.line);
    EXPECT_EQ(host.checkedLines.back(), n - 1);
    EXPECT_EQ(ViewScene.RotRoll, 0.0f);
    EXPECT_EQ(ViewScene.RotPitch, -15.0f);
    EXPECT_EQ(ViewScene.RotYaw, 45.0f);
    EXPECT_FALSE(EditMode);
  }
  EXPECT_EQ(DocScene.FunSurfs.Count(), n);
}

TEST_F(CreateSurface, Function3DLinesForEachSystem) {
  struct Case {
    void (*command)(DocumentHost&);
    int type, form;
    const char* line;
  };
  // Type 1 lists a surface and type 0 a curve. Form 1 takes three expressions (u, v, 1) with the
  // system's letters, while form 0 lists z= or, for spherical, r=.
  const Case cases[] = {
      {mnuDraw3DCart_Click, 1, 0, "三维曲面  z=sin(x)"},
      {mnuDraw3DCyl_Click, 1, 0, "三维曲面  z=sin(x)"},
      {mnuDraw3DSph_Click, 1, 0, "三维曲面  r=sin(x)"},
      {mnuDraw3DCart_Click, 0, 1, "三维曲线  x=u, y=v, z=1"},
      {mnuDraw3DCyl_Click, 1, 1, "三维曲面  a=u, r=v, z=1"},
      {mnuDraw3DSph_Click, 0, 1, "三维曲线  a=u, b=v, r=1"},
      {mnuAniSurCart_Click, 1, 1, "三维曲面动画  x=u, y=v, z=1"},
      {mnuAniSurCyl_Click, 0, 0, "三维曲线动画  z=sin(x)"},
      {mnuAniSurSph_Click, 1, 0, "三维曲面动画  r=sin(x)"},
  };
  int n = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    dialog3D.type = [&c](Function3DDialogState& s) {
      s.type = c.type;
      Function3DTypeChosen(s);
      s.form = c.form;
      Function3DFormChosen(s);
      if (c.form == 1) {
        s.expression = "u";
        s.secondExpression = "v";
        s.thirdExpression = "1";
      } else {
        s.expression = "sin(x)";
      }
      SurfaceRange(s);
    };
    // GraphMode is set to 2 before each case to show that every 3D command sets it to 3.
    GraphMode = 2;
    c.command(host);
    ASSERT_TRUE(ok) << (rec.recorder.messages.empty() ? "" : rec.recorder.messages.back().text);
    ++n;
    ASSERT_EQ(host.lines.size(), size_t(n));
    EXPECT_EQ(host.lines.back().text, c.line);
    EXPECT_EQ(host.checkedLines.back(), n - 1);
    EXPECT_EQ(GraphMode, 3);
    EXPECT_EQ(ViewScene.RotPitch, -15.0f);
    EXPECT_EQ(ViewScene.RotYaw, 45.0f);
  }
}

TEST_F(CreateSurface, CancelChangesNothingButThePrelude) {
  // The flag marks the animated commands, whose prelude runs before their dialog opens.
  const std::pair<void (*)(DocumentHost&), bool> commands[] = {
      {mnuDraw25DCart_Click, false}, {mnuDraw25DPolar_Click, false}, {mnuAni25DCurCart_Click, true},
      {mnuAni25DCurPol_Click, true}, {mnuDraw3DCart_Click, false},   {mnuDraw3DCyl_Click, false},
      {mnuDraw3DSph_Click, false},   {mnuAniSurCart_Click, true},    {mnuAniSurCyl_Click, true},
      {mnuAniSurSph_Click, true}};
  host.optionFields = {"20", "16"};
  for (const auto& [command, animated] : commands) {
    ViewScene.RotYaw = 30;
    // Two-sided light, better fonts and interval -1 are set before each command so that any
    // prelude change shows.
    DocLight.SetTwoSides(0, 1.0f);
    DocAxes().BetterFonts = true;
    host.timerInterval = -1;
    command(host);
    EXPECT_TRUE(host.lines.empty());
    EXPECT_EQ(DocScene.FunSurfs.Count(), 0);
    EXPECT_EQ(ViewScene.RotYaw, 30.0f);
    // The animated prelude stays: one-sided light, simple fonts, frames, speed, interval.
    EXPECT_EQ(DocLight.TwoSides(0), animated ? 0.0f : 1.0f);
    EXPECT_EQ(DocAxes().BetterFonts, !animated);
    // 1000 ms / 16 fps truncates to 62.
    EXPECT_EQ(host.timerInterval, animated ? 62 : -1);
  }
  EXPECT_EQ(AnimFrameCount, 20);
  EXPECT_EQ(AnimSpeed, 16);
  // The four strip commands and the six 3D commands each opened their dialog once. Strip preset 2
  // comes from mnuAni25DCurCart, 3D preset 4 from mnuAniSurCyl, and 3D preset 5 from mnuAniSurSph.
  ASSERT_EQ(strip.presets.size(), 4u);
  ASSERT_EQ(dialog3D.presets.size(), 6u);
  // The animated dialogs show the frame count in their disabled t steps field.
  EXPECT_EQ(strip.presets[2].stepsT, "20");
  EXPECT_FALSE(strip.presets[2].stepsTEnabled);
  EXPECT_EQ(dialog3D.presets[5].stepsT, "20");
  EXPECT_EQ(dialog3D.presets[5].caption, "三维函数图形动画属性");
  // The cylindrical command presets coordinate system 1.
  EXPECT_EQ(dialog3D.presets[4].coordSystem, 1);
}

}  // namespace
