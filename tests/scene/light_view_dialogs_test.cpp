// Light and view dialogs: fill, unchanged OK, reading the boxes, Cancel, the projection.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include "common/recording_gl.h"
#include "common/ui/ok_cancel_row.h"
#include "scene/light_view_dialog_state.h"
#include "scene/scene_globals.h"
#include "scene/ui/light_controls.h"
#include "scene/ui/light_view_dialogs.h"
#include "scene/ui/view_controls.h"

using namespace curvanta;

namespace curvanta {
namespace {

TEST(LightViewDialogState, FieldSingles) {
  struct Case {
    const char* text;
    float value;
  } cases[] = {{"2,5", 2},     {"abc", 0},        {"-1.5e2", -150},  {" .25", 0.25f},
               {"1e39", 3.4028235e38f}, {"-1e999", -3.4028235e38f}, {"0.1234568", 0.1234568f}};
  for (const auto& c : cases) EXPECT_EQ(FieldToSingle(c.text), c.value) << c.text;
}

// Form_Load writes each value with seven significant digits: 0.123456789 shows as "0.1234568" and
// 12345678 as "12345680". An unchanged OK reads those texts back, so only these two fields change.
// The global ambient box is on even though nothing here sets it.
TEST(LightViewDialogState, LightUnchangedOkKeepsValuesToSevenDigits) {
  Light light;
  light.SetPosition(0, 0.123456789f);
  light.SetPosition(3, 0);
  light.SetDiffuse(2, 12345678);
  light.SetAmission(1, 0.00001f);
  light.SetSpecular(3, -2.5f);
  light.SetTwoSides(0, 0);
  light.Enabled = false;
  LightDialogState f = LightDialogState::Form_Load(light);
  EXPECT_EQ(f.position[0], "0.1234568");
  EXPECT_EQ(f.position[3], "0");
  EXPECT_EQ(f.diffuse[2], "12345680");
  EXPECT_EQ(f.ambient[1], "0.00001");
  EXPECT_FALSE(f.useLight);
  EXPECT_FALSE(f.twoSided);
  EXPECT_TRUE(f.globalAmbient);
  Light written = light;
  f.Command1_Click(written);
  EXPECT_EQ(written.Position(0), 0.1234568f);
  EXPECT_EQ(written.Diffuse(2), 12345680.0f);
  // Built from the original light with just the two rounded fields replaced, so any other field
  // that OK altered would fail the equality.
  Light expected = light;
  expected.SetPosition(0, 0.1234568f);
  expected.SetDiffuse(2, 12345680.0f);
  EXPECT_EQ(written, expected);
}

// OK only stores values. GL sees them when SetLight runs, here under a recording GL.
TEST(LightViewDialogState, LightOkAppliesAtTheNextFrame) {
  Light light;
  LightDialogState f = LightDialogState::Form_Load(light);
  f.useLight = false;
  f.diffuse[0] = "2,5";
  f.Command1_Click(light);
  EXPECT_EQ(light.Diffuse(0), 2);
  {
    // The inner scope uninstalls the first recorder before the second is installed.
    RecordingGl gl;
    ScopedGl installed(&gl);
    light.SetLight();
    // With the light off, SetLight makes only the three disables.
    EXPECT_EQ(gl.Calls().size(), 3u);  // only the three disables
    EXPECT_EQ(gl.Count("glDisable"), 3);
  }
  // W = 0: light 0 directional, light 1 a point at the negated position.
  f = LightDialogState::Form_Load(light);
  f.useLight = true;
  f.position[0] = "10";
  f.position[1] = "0";
  f.position[2] = "0";
  f.position[3] = "0";
  f.Command1_Click(light);
  RecordingGl gl;
  ScopedGl installed(&gl);
  light.SetLight();
  EXPECT_EQ(gl.Light(GL_LIGHT0, GL_POSITION), (std::array<float, 4>{10, 0, 0, 0}));
  EXPECT_EQ(gl.Light(GL_LIGHT1, GL_POSITION), (std::array<float, 4>{-10, 0, 0, 1}));
  EXPECT_EQ(gl.Light(GL_LIGHT0, GL_DIFFUSE)[0], 2);
}

// Boxes 0, 1, 4 and 5 show left, right, near and far. Far shows 2000 though the test leaves it
// unset.
TEST(LightViewDialogState, ViewShowsTheVolumeAndSetsTheType) {
  Camera camera;
  camera.Volleft = -20;
  camera.VolRight = 20.5f;
  camera.VolNear = 0.01f;
  ViewDialogState f = ViewDialogState::Form_Load(camera);
  EXPECT_EQ(f.volume[0], "-20");
  EXPECT_EQ(f.volume[1], "20.5");
  EXPECT_EQ(f.volume[4], "0.01");
  EXPECT_EQ(f.volume[5], "2000");
  EXPECT_TRUE(f.orthographic);
  f.orthographic = false;
  f.perspective = true;
  f.Command1_Click(camera);
  // Perspective is written as type 2, and reloading shows the perspective button again.
  EXPECT_EQ(camera.ProjectType, 2);
  EXPECT_TRUE(ViewDialogState::Form_Load(camera).perspective);
  camera.ProjectType = 7;  // any other type shows orthographic, and OK writes 1
  f = ViewDialogState::Form_Load(camera);
  EXPECT_TRUE(f.orthographic);
  EXPECT_FALSE(f.perspective);
  f.Command1_Click(camera);
  EXPECT_EQ(camera.ProjectType, 1);
}

// Each of the sixteen boxes sits in its own frame beside its own label and shows its own field.
TEST(LightViewDialogWidgets, EveryBoxShowsItsFieldInItsFrameBesideItsLabel) {
  using namespace light_controls;
  // The dialog reads and writes the global DocLight. It is saved here and restored at the end so
  // that other tests see it unchanged.
  const Light before = DocLight;
  // Fills the sixteen fields with 1 to 16 in frame order: position, diffuse, ambient, specular.
  for (int k = 0; k < 4; ++k) {
    DocLight.SetPosition(k, float(1 + k));
    DocLight.SetDiffuse(k, float(5 + k));
    DocLight.SetAmission(k, float(9 + k));
    DocLight.SetSpecular(k, float(13 + k));
  }
  struct Frame {
    const char* name;
    const char* captions;
    const char* labels[4];
    const char* boxes[4];
  } frames[] = {
      {kPositionFrame, "XYZW", {kPositionXLabel, kPositionYLabel, kPositionZLabel, kPositionWLabel},
       {kPositionX, kPositionY, kPositionZ, kPositionW}},
      {kDiffuseFrame, "RGBA", {kDiffuseRLabel, kDiffuseGLabel, kDiffuseBLabel, kDiffuseALabel},
       {kDiffuseR, kDiffuseG, kDiffuseB, kDiffuseA}},
      {kAmbientFrame, "RGBA", {kAmbientRLabel, kAmbientGLabel, kAmbientBLabel, kAmbientALabel},
       {kAmbientR, kAmbientG, kAmbientB, kAmbientA}},
      {kSpecularFrame, "RGBA", {kSpecularRLabel, kSpecularGLabel, kSpecularBLabel, kSpecularALabel},
       {kSpecularR, kSpecularG, kSpecularB, kSpecularA}},
  };
  {
    LightDialog dialog;
    int value = 1;
    for (const Frame& f : frames) {
      // value keeps counting across frames, so box k of the n-th frame must show 4n+k+1.
      for (int k = 0; k < 4; ++k, ++value) {
        SCOPED_TRACE(f.boxes[k]);
        auto* box = dialog.findChild<QLineEdit*>(QLatin1String(f.boxes[k]));
        auto* label = dialog.findChild<QLabel*>(QLatin1String(f.labels[k]));
        ASSERT_TRUE(box && label);
        EXPECT_EQ(box->text().toStdString(), std::to_string(value));
        EXPECT_EQ(label->text().toStdString(), std::string(1, f.captions[k]));
        // The box's parent must be the frame named for it, and the label's parent must be that
        // same frame.
        EXPECT_EQ(box->parentWidget()->objectName().toStdString(), f.name);
        EXPECT_EQ(label->parentWidget(), box->parentWidget());
      }
    }
  }
  DocLight = before;
}

TEST(LightViewDialogWidgets, OkWritesCancelDoesNot) {
  const Light lightBefore = DocLight;
  const Camera viewBefore = DocView;
  {
    LightDialog dialog;
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("光照属性"));
    auto* w = dialog.findChild<QLineEdit*>(QLatin1String(light_controls::kPositionW));
    ASSERT_TRUE(w);
    // A fresh light shows W as 1.
    EXPECT_EQ(w->text(), QStringLiteral("1"));
    w->setText(QStringLiteral("0"));
    // Two-sided starts on, so this click turns it off; after Cancel, DocLight still matches the
    // snapshot.
    dialog.findChild<QCheckBox*>(QLatin1String(light_controls::kTwoSided))->click();
    dialog.findChild<QPushButton*>(QLatin1String(kCancelButton))->click();
    EXPECT_EQ(DocLight, lightBefore);
  }
  {
    LightDialog dialog;
    dialog.findChild<QLineEdit*>(QLatin1String(light_controls::kPositionW))
        ->setText(QStringLiteral("0"));
    dialog.findChild<QCheckBox*>(QLatin1String(light_controls::kTwoSided))->click();
    dialog.findChild<QPushButton*>(QLatin1String(kOkButton))->click();
    EXPECT_EQ(DocLight.Position(3), 0);
    // After OK, two-sided reads 0 because the single click turned it off.
    EXPECT_EQ(DocLight.TwoSides(0), 0);
  }
  DocLight = lightBefore;
  {
    ViewDialog dialog;
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("视图设置"));
    auto* box = dialog.findChild<QLineEdit*>(QLatin1String(view_controls::kFar));
    ASSERT_TRUE(box);
    // In orthographic mode the far box is disabled.
    EXPECT_FALSE(box->isEnabled());
    EXPECT_TRUE(
        dialog.findChild<QRadioButton*>(QLatin1String(view_controls::kOrthographic))->isChecked());
    dialog.findChild<QRadioButton*>(QLatin1String(view_controls::kPerspective))->click();
    QTest::keyClick(&dialog, Qt::Key_Escape);
    // Escape cancels, so choosing perspective without OK leaves the projection type as it was.
    EXPECT_EQ(DocView.ProjectType, viewBefore.ProjectType);
  }
  {
    ViewDialog dialog;
    dialog.findChild<QRadioButton*>(QLatin1String(view_controls::kPerspective))->click();
    dialog.findChild<QPushButton*>(QLatin1String(kOkButton))->click();
    EXPECT_EQ(DocView.ProjectType, 2);
  }
  // Only the projection type changed, so restoring it returns DocView to where it started.
  DocView.ProjectType = viewBefore.ProjectType;
}

}  // namespace
}  // namespace curvanta
