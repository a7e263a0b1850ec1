// Through the main window: every kind of graph a dialog makes, in every kind of document
// its command works in, is opened by "编辑..." in its own dialog, and an unchanged OK keeps it.
#include <QAction>
#include <QListWidget>

#include "dialogs/data/point_dialog.h"
#include "dialogs/data/step_stem_dialog.h"
#include "dialogs/data/table_2d_dialog_state.h"
#include "dialogs/data/table_accept.h"
#include "dialogs/data/table_surface_dialog_state.h"
#include "dialogs/common/dialog_runner.h"
#include "dialogs/function/function_2d_ok.h"
#include "dialogs/function/function_3d_ok.h"
#include "dialogs/function/strip_ok.h"
#include "support/graph_settings.h"
#include "support/shown_window.h"

namespace {

// The dialogs an edit can open. Each runner appends its own value to `opened`, so the test can
// check that exactly the case's dialog ran.
enum class Dialog { Function2D, Strip, Function3D, Table2D, Table25D, Table3D, Point, StepStem };

// One row of the table: the command that makes the document, the command that creates the graph,
// the GraphType the created graph must have, the dialog the edit must open and, for the 3D dialog
// only, the type to pick.
struct KindCase {
  const char* newDocument;
  const char* create;
  int32_t graphType;
  Dialog dialog;
  int surfaceType = -1;  // the 3D dialog: 0 curve, 1 surface
};

// Lets gtest show a failing parameter by its two commands and its kind.
std::ostream& operator<<(std::ostream& os, const KindCase& c) {
  return os << c.newDocument << " " << c.create << " kind " << c.graphType;
}

// Each runner passes the state it is given to the command's OK function and keeps that function's
// result in okResult, so creating and editing go through the same code path.
class EditEveryKind : public ShownWindowBase, public ::testing::WithParamInterface<KindCase> {
 protected:
  // Appending instead of overwriting means an edit that opens two dialogs, or none, fails the
  // one-element comparison in the test.
  void Opened(Dialog d) { opened.push_back(d); }

  // The tables' untouched OK adds five points at the origin.
  ScopedDialogRunner<Table2DDialogState> table2D_{[this](Table2DDialogState s, DocumentHost& h) {
    // The table runners fill in nothing. The state they get passes to OK untouched, both on
    // creation and on edit.
    Opened(Dialog::Table2D);
    okResult = Table2DCommandOk(s, h);
  }};
  ScopedDialogRunner<Table25DDialogState> table25D_{[this](Table25DDialogState s, DocumentHost& h) {
    Opened(Dialog::Table25D);
    okResult = Table25DCommandOk(s, h);
  }};
  ScopedDialogRunner<Table3DDialogState> table3D_{[this](Table3DDialogState s, DocumentHost& h) {
    Opened(Dialog::Table3D);
    okResult = Table3DCommandOk(s, h);
  }};

  // False while the graph is being created, so the runners fill in a small valid graph. True
  // during the edit, so the state reaches OK exactly as the dialog filled it from the graph.
  bool editing = false;
  // Set by whichever runner ran last. The test resets it to false before the edit, so the true
  // left over from creation cannot pass in its place.
  bool okResult = false;
  std::vector<Dialog> opened;
  ScopedDialogRunner<Function2DDialogState> runner2D_{[this](Function2DDialogState s,
                                                             DocumentHost& h) {
    Opened(Dialog::Function2D);
    // Only on creation: the constant 1 over 0 to 1 in 4 segments, with a time range of 0 to 1.
    if (!editing)
      s.expression = "1", s.minX = "0", s.maxX = "1", s.segmentsX = "4", s.minT = "0", s.maxT = "1";
    okResult = Function2DCommandOk(s, h);
  }};
  ScopedDialogRunner<StripDialogState> stripRunner_{[this](StripDialogState s, DocumentHost& h) {
    Opened(Dialog::Strip);
    if (!editing)
      s.expression = "1", s.minimum = "0", s.maximum = "1", s.segments = "4", s.minT = "0",
      s.maxT = "1";
    okResult = StripCommandOk(s, h);
  }};
  ScopedDialogRunner<Function3DDialogState> runner3D_{
      [this](Function3DDialogState s, DocumentHost& h) {
        Opened(Dialog::Function3D);
        if (!editing) {
          // Comes from the case. The table pairs 0 with Curve3D and Curve3DAnim, and 1 with
          // Surface3D and Surface3DAnim.
          s.type = GetParam().surfaceType;
          // The type and form handlers run before the expression and ranges are written, so those
          // fields end up with the values below whatever the handlers set.
          Function3DTypeChosen(s);
          s.form = 0;
          Function3DFormChosen(s);
          s.expression = "1", s.minU = "0", s.maxU = "1", s.segmentsU = "4";
          s.minV = "0", s.maxV = "1", s.segmentsV = "4", s.minT = "0", s.maxT = "1";
        }
        okResult = Function3DCommandOk(s, h);
      }};
  ScopedDialogRunner<PointDialogState> pointRunner_{
      [this](PointDialogState s, const EditLineText& line, DocumentHost& h) {
        // The point and step-stem runners also receive an EditLineText, which they pass on to OK
        // unchanged.
        Opened(Dialog::Point);
        if (!editing) s.x = "1", s.y = "1", s.z = "1", s.minT = "0", s.maxT = "1";
        okResult = PointCommandOk(s, line, h);
      }};
  ScopedDialogRunner<StepStemDialogState> stepRunner_{
      [this](StepStemDialogState s, const EditLineText& line, DocumentHost& h) {
        Opened(Dialog::StepStem);
        if (!editing)
          s.function = "1", s.minX = "0", s.maxX = "1", s.segments = "4", s.showStep = true;
        okResult = StepStemCommandOk(s, line, h);
      }};
};

TEST_P(EditEveryKind, PopupEditOpensItsDialogAndAnUnchangedOkKeepsTheGraph) {
  const KindCase& c = GetParam();
  window->RunCommand(QString::fromLatin1(c.newDocument));
  window->RunCommand(QString::fromLatin1(c.create));
  ASSERT_TRUE(okResult);
  // The new document holds only this graph, and FunSurfs indexes from 1.
  ASSERT_EQ(DocScene.FunSurfs.Count(), 1);
  const auto graph = DocScene.FunSurfs.Item(1);
  ASSERT_EQ(graph->GraphType, c.graphType);
  const GraphItem before = *graph;
  QListWidget* list = window->List1();
  ASSERT_EQ(list->count(), 1);
  ASSERT_EQ(list->item(0)->checkState(), Qt::Checked);

  editing = true;
  opened.clear();
  okResult = false;
  // Selects the only line before the edit action is triggered.
  list->setCurrentRow(0);
  window->Action("mnuFunEdit")->trigger();
  // Exactly one dialog opened, the one the case names, and no other.
  ASSERT_EQ(opened, std::vector<Dialog>{c.dialog});
  EXPECT_TRUE(okResult);
  EXPECT_FALSE(EditMode);
  EXPECT_EQ(DocScene.FunSurfs.Count(), 1);
  EXPECT_EQ(DocScene.FunSurfs.Item(1), graph);
  // An empty list means SettingsDiff found no setting that differs from the copy.
  EXPECT_EQ(SettingsDiff(before, *graph), std::vector<std::string>{});
  EXPECT_EQ(list->count(), 1);
}

// Point and animated point appear in each of the three document kinds, and each animated kind
// opens the same dialog as its still form.
const KindCase kKinds[] = {
    {"mnuFileNew2D", "mnuDraw2DCart", GraphKind::Function2D, Dialog::Function2D},
    {"mnuFileNew2D", "mnuAniCur2DPol", GraphKind::Function2DAnim, Dialog::Function2D},
    {"mnuFileNew2D", "mnuDrawTab2D", GraphKind::Table2D, Dialog::Table2D},
    {"mnuFileNew2D", "mnuDrawPoint", GraphKind::Point, Dialog::Point},
    {"mnuFileNew2D", "mnuAniPoint", GraphKind::PointAnim, Dialog::Point},
    {"mnuFileNew2D", "mnuDrawStep", GraphKind::StepStem, Dialog::StepStem},
    {"mnuFileNew3D", "mnuDrawHcg", GraphKind::StepStem, Dialog::StepStem},  // makes it 2D
    {"mnuFileNew25D", "mnuDraw25DCart", GraphKind::Strip25D, Dialog::Strip},
    {"mnuFileNew25D", "mnuAni25DCurPol", GraphKind::Strip25DAnim, Dialog::Strip},
    {"mnuFileNew25D", "mnuDrawTab25D", GraphKind::Table25D, Dialog::Table25D},
    {"mnuFileNew25D", "mnuDrawPoint", GraphKind::Point, Dialog::Point},
    {"mnuFileNew25D", "mnuAniPoint", GraphKind::PointAnim, Dialog::Point},
    {"mnuFileNew3D", "mnuDraw3DCart", GraphKind::Curve3D, Dialog::Function3D, 0},
    {"mnuFileNew3D", "mnuDraw3DCyl", GraphKind::Surface3D, Dialog::Function3D, 1},
    {"mnuFileNew3D", "mnuAniSurSph", GraphKind::Curve3DAnim, Dialog::Function3D, 0},
    {"mnuFileNew3D", "mnuAniSurCart", GraphKind::Surface3DAnim, Dialog::Function3D, 1},
    {"mnuFileNew3D", "mnuDrawTab3D", GraphKind::Table3D, Dialog::Table3D},
    {"mnuFileNew3D", "mnuDrawPoint", GraphKind::Point, Dialog::Point},
    {"mnuFileNew3D", "mnuAniPoint", GraphKind::PointAnim, Dialog::Point},
};

INSTANTIATE_TEST_SUITE_P(AllDialogKinds, EditEveryKind, ::testing::ValuesIn(kKinds));

}  // namespace
