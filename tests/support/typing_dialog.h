// A graph dialog's stand-in for the commands' tests: it records each preset the dialog is
// opened with and, when the test gave it typing, types into the preset and presses OK.
#pragma once

#include <functional>
#include <vector>

#include "dialogs/common/dialog_runner.h"

// Stands in for the dialog of `State` while it lives. With `type` set it types into the preset
// and presses OK (`commandOk` on the preset and the rest of the opening), keeping OK's answer in
// `ok`; with `type` empty it cancels.
template <class State>
class TypingDialog {
 public:
  template <class... Opening>
  TypingDialog(bool (*commandOk)(State&, Opening&...), bool& ok)
      : runner_([this, commandOk, &ok](State preset, Opening&... opening) {
          presets.push_back(preset);
          if (!type) return;  // Cancel
          type(preset);
          ok = commandOk(preset, opening...);
        }) {}
  TypingDialog(const TypingDialog&) = delete;
  TypingDialog& operator=(const TypingDialog&) = delete;

  std::vector<State> presets;        // as the dialog was opened with them
  std::function<void(State&)> type;  // empty: Cancel

 private:
  curvanta::ScopedDialogRunner<State> runner_;
};
