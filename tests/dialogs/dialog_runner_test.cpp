// How a graph dialog is opened: a runner a test installs takes the preset in place of the
// dialog, and is put back as it was; otherwise the dialog runs with the opener's OK, and its
// Cancel repaints the main window when the opener asks for that.
#include "dialogs/common/dialog_runner.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/fake_host.h"

using namespace curvanta;

namespace {

struct NoteState {
  std::string text;
};

// Stands in for a dialog: records what it was made with, and "runs" by pressing OK or
// Cancel as the test says.
struct ScriptedDialog {
  static inline std::vector<std::string> made;
  static inline bool pressOk = false;
  static inline bool okResult = false;

  ScriptedDialog(NoteState state, std::function<bool(NoteState&)> onOk, QWidget* parent)
      : state_(std::move(state)), onOk_(std::move(onOk)) {
    made.push_back(state_.text);
    EXPECT_EQ(parent, nullptr);
  }
  int exec() {
    if (pressOk) okResult = onOk_(state_);
    return pressOk && okResult ? QDialog::Accepted : QDialog::Rejected;
  }
  NoteState state_;
  std::function<bool(NoteState&)> onOk_;
};

int commandOks = 0;
bool CommandOk(NoteState& state, DocumentHost& host) {
  ++commandOks;
  host.appendLine(state.text);
  return state.text == "accept";
}

class DialogRunnerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ScriptedDialog::made.clear();
    ScriptedDialog::pressOk = false;
    commandOks = 0;
  }
  FakeHost host;
};

TEST_F(DialogRunnerTest, AnInstalledRunnerTakesThePresetAndIsPutBack) {
  std::vector<std::string> seen;
  {
    ScopedDialogRunner<NoteState> runner([&](NoteState preset, DocumentHost& h) {
      seen.push_back(preset.text);
      EXPECT_EQ(&h, &host);
    });
    OpenGraphDialog<ScriptedDialog>(NoteState{"first"}, CommandOk, OnCancel::Repaint, host);
    {
      ScopedDialogRunner<NoteState> inner(
          [&](NoteState preset, DocumentHost&) { seen.push_back("inner " + preset.text); });
      OpenGraphDialog<ScriptedDialog>(NoteState{"second"}, CommandOk, OnCancel::Repaint, host);
    }
    OpenGraphDialog<ScriptedDialog>(NoteState{"third"}, CommandOk, OnCancel::Repaint, host);
  }
  EXPECT_EQ(seen, (std::vector<std::string>{"first", "inner second", "third"}));
  EXPECT_TRUE(ScriptedDialog::made.empty());
  EXPECT_EQ(commandOks, 0);
  EXPECT_EQ(host.refreshes, 0);

  // With every guard gone the dialog itself runs again.
  OpenGraphDialog<ScriptedDialog>(NoteState{"fourth"}, CommandOk, OnCancel::Repaint, host);
  EXPECT_EQ(ScriptedDialog::made, (std::vector<std::string>{"fourth"}));
}

TEST_F(DialogRunnerTest, InstallingReturnsTheRunnerItReplaces) {
  int calls = 0;
  DialogRunner<NoteState> previous =
      InstallDialogRunner<NoteState>([&](NoteState, DocumentHost&) { ++calls; });
  EXPECT_FALSE(previous);
  DialogRunner<NoteState> mine = InstallDialogRunner<NoteState>(previous);
  ASSERT_TRUE(mine);
  mine(NoteState{}, host);
  EXPECT_EQ(calls, 1);
  OpenGraphDialog<ScriptedDialog>(NoteState{"shown"}, CommandOk, OnCancel::Repaint, host);
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(ScriptedDialog::made.size(), 1u);
}

TEST_F(DialogRunnerTest, TheDialogRunsTheOpenersOkAndCancelRepaintsWhenAsked) {
  struct Case {
    const char* text;
    bool pressOk;
    OnCancel onCancel;
    int refreshes;
  } cases[] = {
      {"accept", true, OnCancel::Repaint, 0},  // OK that closes the dialog
      {"stay", true, OnCancel::Repaint, 1},    // OK refused, then closed: counts as Cancel
      {"cancel", false, OnCancel::Repaint, 1},
      {"cancel", false, OnCancel::Nothing, 0},
  };
  for (const Case& c : cases) {
    SetUp();
    host = FakeHost{};
    ScriptedDialog::pressOk = c.pressOk;
    OpenGraphDialog<ScriptedDialog>(NoteState{c.text}, CommandOk, c.onCancel, host);
    EXPECT_EQ(ScriptedDialog::made, (std::vector<std::string>{c.text})) << c.text;
    EXPECT_EQ(commandOks, c.pressOk ? 1 : 0) << c.text;
    EXPECT_EQ(host.lineCount(), c.pressOk ? 1 : 0) << c.text;  // OK reached the opener's host
    EXPECT_EQ(host.refreshes, c.refreshes) << c.text;
  }
}

}  // namespace
