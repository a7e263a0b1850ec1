// The 2.5D and 3D table dialogs: defaults, OK's build with the axis mapping of 3D tables,
// the count refusals, the look codes, the edit filling and the create commands.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QListWidget>
#include <QPushButton>

#include "commands/create_tables.h"
#include "common/globals.h"
#include "dialogs/common/surface_look_pages.h"
#include "dialogs/data/table_surface_dialog.h"
#include "scene/scene_globals.h"
#include "scene/ui/swatch.h"
#include "support/fake_host.h"

using namespace curvanta;

namespace {

// Each test gets a fresh message recorder and fake host, and SetUp resets both the program's
// globals and the scene globals before setting GraphMode, so no state carries over from one test
// to the next.
class TableSurfaceDialogTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetGlobals();
    ResetSceneGlobals();
    GraphMode = 3;
  }
  ScopedMessageRecorder messages;
  FakeHost host;
};

TEST_F(TableSurfaceDialogTest, StripTableDefaultsAndBuild) {
  Table25DDialogState s = Table25DLoad();
  EXPECT_EQ(s.data.name, "Untitled");
  EXPECT_EQ(s.data.pointCount, "5");
  // There are six rows: a header row and one row for each of the five points. The last point's
  // label reads "0,4", so point labels start at 0.
  EXPECT_EQ(s.data.editor.grid.rowCount(), 6);
  EXPECT_EQ(s.data.editor.grid.text(5, 0), "0,4");
  PointTableGrid& grid = s.data.editor.grid;
  grid.setText(1, 1, "1");
  grid.setText(1, 2, "2");
  // The cell is padded with spaces and uses a comma as its decimal point; after OK it is rewritten
  // as "3.5".
  grid.setText(2, 1, " 3,5 ");
  grid.setText(2, 2, "4");
  const TableAcceptOutcome out = Table25DAccept(s);
  ASSERT_TRUE(out.item);
  GraphItem& t = *out.item;
  EXPECT_EQ(grid.text(2, 1), "3.5");
  EXPECT_EQ(t.GraphType, GraphKind::Table25D);
  EXPECT_EQ(t.CoordType, CoordKind::Plane);
  EXPECT_EQ(t.StepU, 1);
  // StepV is the point count less one, so five points give 4.
  EXPECT_EQ(t.StepV, 4);
  // Rows left at their defaults read as 0, so the last three points lie at the origin.
  const float want[5][2] = {{1, 2}, {3.5f, 4}, {0, 0}, {0, 0}, {0, 0}};
  for (int32_t j = 0; j < 5; ++j) {
    EXPECT_EQ(t.VertTab3D(0, j)->x, want[j][0]);
    EXPECT_EQ(t.VertTab3D(0, j)->y, want[j][1]);
    EXPECT_EQ(t.VertTab3D(0, j)->z, 0.0f);
  }
  // These are the default look values: a vertical gradient from 255 to 0xFF0000, material 4, the
  // surface model and the smoothest shading.
  EXPECT_EQ(t.FillStyle, FillKind::GradientY);
  EXPECT_EQ(t.FirstColor, 255);
  EXPECT_EQ(t.SecondColor, 0xFF0000);
  EXPECT_EQ(t.Material, 4);
  EXPECT_EQ(t.Show, ShowKind::Surface);
  EXPECT_EQ(t.Smoothness, SmoothKind::Smoothest);

  // Counts by their leading number, halves to even; an exponent is no number character.
  for (auto [count, n] : {std::pair{"2.5", 2}, {"3.5", 4}}) {
    Table25DDialogState c = Table25DLoad();
    c.data.pointCount = count;
    const TableAcceptOutcome o = Table25DAccept(c);
    ASSERT_TRUE(o.item) << count;
    EXPECT_EQ(o.item->StepV, n - 1) << count;
  }
  // A cell holding "1e3" refuses OK, and the same state is refused again on a second accept.
  Table25DDialogState bad = Table25DLoad();
  bad.data.editor.grid.setText(3, 2, "1e3");
  ASSERT_TRUE(Table25DAccept(bad).refusal);
  EXPECT_EQ(Table25DAccept(bad).refusal->text, "存在不合法的表达式或数值");
}

TEST_F(TableSurfaceDialogTest, LookCodes) {
  struct Case {
    int32_t fill;
    int32_t first, second;
  };
  // The single colour replaces the second colour; the first is the first swatch's always.
  for (const Case& c : {Case{FillKind::GradientX, 0x11, 0x22}, Case{FillKind::GradientZ, 0x11, 0x22},
                        Case{FillKind::GradientY, 0x11, 0x22}, Case{FillKind::Single, 0x11, 0x33}}) {
    Table25DDialogState s = Table25DLoad();
    // The look fields, in order: fill style, the first, second and single colours, material index
    // 12, model and smoothness.
    s.look = {c.fill, 0x11, 0x22, 0x33, 12, ShowKind::Vertices, SmoothKind::Smooth};
    const TableAcceptOutcome out = Table25DAccept(s);
    ASSERT_TRUE(out.item);
    EXPECT_EQ(out.item->FillStyle, c.fill);
    EXPECT_EQ(out.item->FirstColor, c.first);
    EXPECT_EQ(out.item->SecondColor, c.second);
    // The stored material is the list index plus one, so index 12 is stored as 13.
    EXPECT_EQ(out.item->Material, 13);
    // Vertices and Smooth are stored as the codes 1 and 2.
    EXPECT_EQ(out.item->Show, 1);
    EXPECT_EQ(out.item->Smoothness, 2);
    // Filled back for an edit, an unchanged OK stores the same look.
    Table25DDialogState again = Table25DFillForEdit(*out.item);
    const TableAcceptOutcome same = Table25DAccept(again);
    EXPECT_EQ(same.item->FillStyle, c.fill);
    EXPECT_EQ(same.item->FirstColor, c.first);
    EXPECT_EQ(same.item->SecondColor, c.second);
    EXPECT_EQ(same.item->Material, 13);
  }
}

TEST_F(TableSurfaceDialogTest, SolidTableMapsItsColumnsToTheSceneAxes) {
  Table3DDialogState s = Table3DLoad();
  EXPECT_EQ(s.data.editor.grid.rowCount(), 26);
  EXPECT_EQ(s.data.editor.grid.text(25, 0), "4,4");
  EXPECT_EQ(s.data.editor.grid.text(0, 3), "Z");
  // The table is 2 rows by 3 columns. ResetPointTable rebuilds the grid as a header plus six
  // points labelled row by row, so grid row 5 is point (1,1).
  s.data.rowCount = "2";
  s.data.columnCount = "3";
  ResetPointTable(s.data);
  s.data.editor.grid.setText(5, 1, "1");
  s.data.editor.grid.setText(5, 2, "2");
  s.data.editor.grid.setText(5, 3, "3");
  s.data.name = "heights";
  // OK adds the table to the scene as item 1 of FunSurfs.
  ASSERT_TRUE(Table3DCommandOk(s, host));
  const auto table = DocScene.FunSurfs.Item(1);
  EXPECT_EQ(table->GraphType, GraphKind::Table3D);
  EXPECT_EQ(table->CoordType, 0);
  // StepU and StepV are the row and column counts less one: a 2 by 3 table gives 1 and 2.
  EXPECT_EQ(table->StepU, 1);
  EXPECT_EQ(table->StepV, 2);
  // Grid cells X, Y, Z of 1, 2, 3 are stored as z = 1, x = 2 and y = 3. The Y column becomes x, Z
  // becomes y, and X becomes z.
  EXPECT_EQ(table->VertTab3D(1, 1)->x, 2.0f);
  EXPECT_EQ(table->VertTab3D(1, 1)->y, 3.0f);
  EXPECT_EQ(table->VertTab3D(1, 1)->z, 1.0f);

  // Edit: the boxes, the labels and z, x, y under X, Y, Z; a new name rewrites the line.
  host.appendLine("三维表数据图形  heights");
  host.current = 0;
  EditMode = true;
  Table3DDialogState fill = Table3DFillForEdit(*table);
  EXPECT_EQ(fill.data.rowCount, "2");
  EXPECT_EQ(fill.data.columnCount, "3");
  EXPECT_EQ(fill.data.editor.grid.rowCount(), 7);
  EXPECT_EQ(fill.data.editor.grid.text(6, 0), "1,2");
  EXPECT_EQ(fill.data.editor.grid.text(5, 1), "1");
  EXPECT_EQ(fill.data.editor.grid.text(5, 2), "2");
  EXPECT_EQ(fill.data.editor.grid.text(5, 3), "3");
  fill.data.name = "renamed";
  // Row 1 is point (0,0), and its Z cell becomes the stored y, giving y = -4 below. Point (1,1)
  // keeps z = 1.
  fill.data.editor.grid.setText(1, 3, "-4");
  ASSERT_TRUE(Table3DCommandOk(fill, host));
  EXPECT_EQ(host.lines[0].text, "三维表数据图形  renamed");
  // LastGraphID stays at 1, so the edit takes no new ID.
  EXPECT_EQ(LastGraphID, 1);
  EXPECT_EQ(table->VertTab3D(0, 0)->y, -4.0f);
  EXPECT_EQ(table->VertTab3D(1, 1)->z, 1.0f);

  // Counts outside 1..201 and tables larger than the grid are refused.
  struct Case {
    const char* rows;
    const char* columns;
    const char* message;
  };
  // The first two cases break the 1..201 range. The 6 by 5 case asks for 30 points against a grid
  // of 25. The empty column count is refused as a missing parameter.
  for (const Case& c : {Case{"0", "5", "行数和列数必须在 1 到 201 之间"},
                        Case{"5", "202", "行数和列数必须在 1 到 201 之间"},
                        Case{"6", "5", "表格的行数少于点数，请先单击“重置”"},
                        Case{"5", "", "请输入所有必需的参数"}}) {
    Table3DDialogState t = Table3DLoad();
    t.data.rowCount = c.rows;
    t.data.columnCount = c.columns;
    const TableAcceptOutcome out = Table3DAccept(t);
    ASSERT_TRUE(out.refusal) << c.rows << " x " << c.columns;
    EXPECT_EQ(out.refusal->text, c.message);
  }
}

TEST_F(TableSurfaceDialogTest, CreateCommandsTurnTheViewAndListTheTable) {
  ScopedDialogRunner<Table25DDialogState> strip(
      [](Table25DDialogState s, DocumentHost& h) { EXPECT_TRUE(Table25DCommandOk(s, h)); });
  ScopedDialogRunner<Table3DDialogState> solid([](Table3DDialogState s, DocumentHost& h) {
    s.data.name = "z";
    EXPECT_TRUE(Table3DCommandOk(s, h));
  });
  mnuDrawTab25D_Click(host);
  // The 2.5D command sets pitch -15 and yaw 45. Yaw is then zeroed so that the 3D command's own
  // turn back to 45 can be seen.
  EXPECT_EQ(ViewScene.RotPitch, -15.0f);
  EXPECT_EQ(ViewScene.RotYaw, 45.0f);
  ViewScene.RotYaw = 0;
  mnuDrawTab3D_Click(host);
  EXPECT_EQ(ViewScene.RotYaw, 45.0f);
  ASSERT_EQ(host.lines.size(), 2u);
  EXPECT_EQ(host.lines[0].text, "二维半表数据图形  Untitled");
  EXPECT_EQ(host.lines[1].text, "三维表数据图形  z");
  // The newest list line is checked, and the second table gets ID 2.
  EXPECT_TRUE(host.lines[1].checked);
  EXPECT_EQ(DocScene.FunSurfs.Item(2)->ID, 2);
}

TEST_F(TableSurfaceDialogTest, WidgetsShowAndReadTheLook) {
  Table3DDialogState seen;
  // The callback copies the state that OK reads from the widgets and returns true, which lets the
  // dialog accept.
  Table3DDialog dialog(Table3DLoad(), [&](Table3DDialogState& s) {
    seen = s;
    return true;
  });
  EXPECT_EQ(dialog.windowTitle(), QString::fromUtf8("三维表数据图形属性"));
  EXPECT_TRUE(
      dialog.findChild<QAbstractButton*>(surface_look_controls::kFillTopToBottom)->isChecked());
  EXPECT_TRUE(
      dialog.findChild<QAbstractButton*>(surface_look_controls::kModelSurface)->isChecked());
  // The checked buttons show the default look: top-to-bottom fill, surface model and smoothest
  // shading.
  EXPECT_TRUE(dialog.findChild<QAbstractButton*>(surface_look_controls::kSmoothest)->isChecked());
  auto* materials = dialog.findChild<QListWidget*>(surface_look_controls::kMaterials);
  ASSERT_EQ(materials->count(), 13);
  EXPECT_EQ(materials->currentItem()->text(), "Metal");
  dialog.findChild<QAbstractButton*>(surface_look_controls::kFillSingle)->setChecked(true);
  dialog.findChild<Swatch*>(surface_look_controls::kSingleColour)->setColour(0x00FF00);
  dialog.findChild<QAbstractButton*>(surface_look_controls::kModelVertices)->setChecked(true);
  dialog.findChild<QAbstractButton*>(surface_look_controls::kFaceted)->setChecked(true);
  // List row 0 is read back as materialIndex 0, so the list row is the index itself.
  materials->setCurrentRow(0);
  dialog.findChild<QPushButton*>(table_surface_controls::kOk)->click();
  EXPECT_EQ(dialog.result(), QDialog::Accepted);
  EXPECT_EQ(seen.look.fillStyle, FillKind::Single);
  EXPECT_EQ(seen.look.singleColour, 0x00FF00);
  EXPECT_EQ(seen.look.model, ShowKind::Vertices);
  EXPECT_EQ(seen.look.smoothness, SmoothKind::Faceted);
  EXPECT_EQ(seen.look.materialIndex, 0);
  // The point grid passes through OK unchanged and still holds the 26 default rows.
  EXPECT_EQ(seen.data.editor.grid.rowCount(), 26);
}

}  // namespace
