// The 2D function dialog's OK through the graph dialog protocol: IDs, both scenes, the
// acceptance test, edits and what a failure leaves behind.
#include <gtest/gtest.h>

#include "common/globals.h"
#include "dialogs/function/function_2d_ok.h"
#include "scene/scene_globals.h"
#include "support/fake_host.h"
#include "support/fresh_globals.h"

using namespace curvanta;

namespace {

// Every test starts from the globals FreshGlobalsTest resets; the recorder collects the error
// boxes, and the fake host counts refreshes, rebuilds and playback enabling.
class Protocol : public FreshGlobalsTest {
 protected:
  // A non-animated create preset with only the expression, the x range and 100 segments filled in.
  static Function2DDialogState Explicit(const std::string& f, const std::string& lo, const std::string& hi) {
    Function2DDialogState s = Function2DPresetForCreate(false, false, AnimFrameCount);
    s.expression = f;
    s.minX = lo;
    s.maxX = hi;
    s.segmentsX = "100";
    return s;
  }
  // FunSurfs keys in iteration order, so both scenes can be compared as lists.
  static std::vector<std::string> Keys(const Scene& scene) {
    std::vector<std::string> keys;
    for (const auto& [key, item] : scene.FunSurfs) keys.push_back(key);
    return keys;
  }
  curvanta::ScopedMessageRecorder rec;
  FakeHost host;
};

// With LastGraphID at 7 the first graph takes ID 8 under key "8" in both scenes, one shared
// object, and GraphMode 3 becomes 1; the refused sqr(x) over -3..3 still consumes 9, so the
// corrected retry gets 10.
TEST_F(Protocol, NewGraphsGetFreshIdsAndAFailedOneLeavesNothing) {
  LastGraphID = 7;
  GraphMode = 3;
  auto first = Explicit("sin(x)", "-3", "3");
  ASSERT_TRUE(Function2DCommandOk(first, host));
  EXPECT_EQ(Keys(DocScene), std::vector<std::string>{"8"});
  EXPECT_EQ(Keys(ViewScene), std::vector<std::string>{"8"});
  EXPECT_EQ(DocScene.FunSurfs.Item(1), ViewScene.FunSurfs.Item(1));
  EXPECT_EQ(DocScene.FunSurfs.Item(1)->ID, 8);
  EXPECT_EQ(GraphMode, 1);
  EXPECT_FALSE(EditMode);
  EXPECT_EQ(host.refreshes, 1);
  EXPECT_EQ(host.rebuilds, 0);  // the create command's line check draws

  auto failing = Explicit("sqr(x)", "-3", "3");
  EXPECT_FALSE(Function2DCommandOk(failing, host));
  ASSERT_EQ(rec.recorder.messages.size(), 1u);
  EXPECT_EQ(rec.recorder.messages[0].text, "SQR函数的参数必须大于0");
  EXPECT_EQ(rec.recorder.messages[0].title, "出错");
  EXPECT_EQ(Keys(DocScene), std::vector<std::string>{"8"});
  EXPECT_EQ(Keys(ViewScene), std::vector<std::string>{"8"});
  // The refused graph used up ID 9 though nothing was added.
  EXPECT_EQ(LastGraphID, 9);

  failing.minX = "0";
  ASSERT_TRUE(Function2DCommandOk(failing, host));
  EXPECT_EQ(Keys(DocScene), (std::vector<std::string>{"8", "10"}));
  EXPECT_EQ(Keys(ViewScene), (std::vector<std::string>{"8", "10"}));
}

// A fresh start gives the first graph ID 1 (as the edit test shows), so the ID 2 here means the
// syntax error also used up an ID.
TEST_F(Protocol, SyntaxErrorAddsNothingAndKeepsTheDialogOpen) {
  auto s = Explicit("sin(x", "-5", "5");
  EXPECT_FALSE(Function2DCommandOk(s, host));
  ASSERT_EQ(rec.recorder.messages.size(), 1u);
  EXPECT_EQ(rec.recorder.messages[0].title, "语法错误");
  EXPECT_EQ(DocScene.FunSurfs.Count(), 0);
  EXPECT_EQ(ViewScene.FunSurfs.Count(), 0);
  EXPECT_EQ(host.refreshes, 0);
  s.expression = "sin(x)";
  ASSERT_TRUE(Function2DCommandOk(s, host));
  EXPECT_EQ(DocScene.FunSurfs.Item(1)->ID, 2);
}

// An edit copies the dialog's values into the existing object, keeps its ID, rewrites the host's
// current line, rebuilds once and clears EditMode without taking a new ID; a refused edit changes
// none of these and leaves EditMode set.
TEST_F(Protocol, EditCopiesIntoTheGraphOrChangesNothing) {
  auto s = Explicit("sin(x)", "-3", "3");
  ASSERT_TRUE(Function2DCommandOk(s, host));
  const auto graph = DocScene.FunSurfs.Item(1);
  // The host line at index 0 is marked current; it is the line the edit rewrites.
  host.lines = {{"二维曲线  y=sin(x)", true}};
  host.current = 0;

  EditMode = true;
  auto edit = Explicit("cos(x)", "-3", "3");
  edit.name = "renamed";
  ASSERT_TRUE(Function2DCommandOk(edit, host));
  EXPECT_EQ(DocScene.FunSurfs.Item(1), graph);  // the same object, copied into
  EXPECT_EQ(graph->ID, 1);
  EXPECT_EQ(graph->ExpressZ, "cos(x)");
  EXPECT_EQ(graph->NameS, "renamed");
  EXPECT_EQ(host.lines[0].text, "二维曲线  y=cos(x)");
  EXPECT_EQ(host.rebuilds, 1);
  EXPECT_FALSE(EditMode);
  EXPECT_EQ(LastGraphID, 1);

  EditMode = true;
  auto bad = Explicit("sin(x", "0", "1");
  EXPECT_FALSE(Function2DCommandOk(bad, host));
  EXPECT_EQ(rec.recorder.messages.back().title, "语法错误");
  EXPECT_EQ(graph->ExpressZ, "cos(x)");  // a failed edit leaves the graph as it was
  EXPECT_EQ(graph->MinV, -3.0f);
  EXPECT_EQ(host.lines[0].text, "二维曲线  y=cos(x)");
  EXPECT_EQ(host.rebuilds, 1);
  EXPECT_TRUE(EditMode);
}

// An animated graph refused by its t range or by its sampling has the playback entries
// enabled all the same, and adds nothing.
TEST_F(Protocol, RefusedTRangeEnablesPlaybackAndAddsNothing) {
  // Min t equal to max t is refused, and so is log(x-t), which fails on the t range 1..2; each
  // refusal enables playback once more, and the accepted graph comes out animated with GraphType
  // 9.
  Function2DDialogState s = Function2DPresetForCreate(false, true, 10);
  s.expression = "sin(x+t)";
  s.minX = "0";
  s.maxX = "1";
  s.segmentsX = "10";
  s.minT = "1";
  s.maxT = "1";
  EXPECT_FALSE(Function2DCommandOk(s, host));
  EXPECT_EQ(host.playbackEnabled, 1);
  EXPECT_EQ(rec.recorder.messages.back().text, "最小 t 必须小于最大 t");
  EXPECT_EQ(DocScene.FunSurfs.Count(), 0);
  Function2DDialogState failing = s;
  failing.expression = "log(x-t)";
  failing.maxT = "2";
  EXPECT_FALSE(Function2DCommandOk(failing, host));
  EXPECT_EQ(host.playbackEnabled, 2);
  EXPECT_EQ(rec.recorder.messages.back().text, "The parameter of function LOG must larger than 0.");
  EXPECT_EQ(DocScene.FunSurfs.Count(), 0);
  s.maxT = "2";
  ASSERT_TRUE(Function2DCommandOk(s, host));
  EXPECT_TRUE(DocScene.FunSurfs.Item(1)->Animation);
  EXPECT_EQ(DocScene.FunSurfs.Item(1)->GraphType, 9);
}

}  // namespace
