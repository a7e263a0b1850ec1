// How every dialog is opened: the real modal dialog, or a runner a test installs to drive the
// dialog's state without widgets (one slot per dialog state); and the graph dialogs' parent.
#pragma once

#include <QDialog>
#include <functional>
#include <type_traits>
#include <utility>

#include "common/document_host.h"

namespace curvanta {

// What a runner is handed in place of the dialog: the preset and the host. The dialogs that
// are opened otherwise say so by specialising this: the point and step dialogs also take the
// text of the edited graph's list line, the animation settings answer with the settings, the
// About box takes only its parent.
template <class State>
struct DialogOpening {
  using Runner = std::function<void(State preset, DocumentHost& host)>;
};

// A replacement for a dialog's modal showing.
template <class State>
using DialogRunner = typename DialogOpening<State>::Runner;

template <class State>
DialogRunner<State>& InstalledDialogRunner() {
  static DialogRunner<State> runner;
  return runner;
}

// Installs a runner (empty: the real dialog) and returns the one it replaces.
template <class State>
DialogRunner<State> InstallDialogRunner(DialogRunner<State> runner) {
  DialogRunner<State> previous = std::move(InstalledDialogRunner<State>());
  InstalledDialogRunner<State>() = std::move(runner);
  return previous;
}

// Installs a runner for the life of the guard.
template <class State>
class ScopedDialogRunner {
 public:
  explicit ScopedDialogRunner(DialogRunner<State> runner)
      : previous_(InstallDialogRunner<State>(std::move(runner))) {}
  ~ScopedDialogRunner() { InstallDialogRunner<State>(std::move(previous_)); }
  ScopedDialogRunner(const ScopedDialogRunner&) = delete;
  ScopedDialogRunner& operator=(const ScopedDialogRunner&) = delete;

 private:
  DialogRunner<State> previous_;
};

// Opens a dialog: hands the preset and the opening to the installed runner when a test put
// one in; otherwise `showModal` shows the real dialog.
template <class State, class... Opening>
void OpenDialog(State preset, const std::type_identity_t<std::function<void(State)>>& showModal,
                Opening&... opening) {
  if (auto& runner = InstalledDialogRunner<State>()) {
    runner(std::move(preset), opening...);
    return;
  }
  showModal(std::move(preset));
}

// The parent of the real dialogs: the main window, once it has called SetDialogParent.
void SetDialogParent(QWidget* parent);
QWidget* DialogParent();

// What closing a dialog with Cancel does to the main window.
enum class OnCancel { Repaint, Nothing };

// Opens a graph dialog whose OK runs `commandOk` on its state against the host: the runner a
// test installed, or else `Dialog` shown modally over `parent`.
template <class Dialog, class State>
void OpenGraphDialog(State preset, bool (*commandOk)(State&, DocumentHost&), DocumentHost& host,
                     QWidget* parent, OnCancel onCancel = OnCancel::Repaint) {
  OpenDialog(
      std::move(preset),
      [&](State shown) {
        Dialog dialog(
            std::move(shown), [&host, commandOk](State& s) { return commandOk(s, host); }, parent);
        if (dialog.exec() != QDialog::Accepted && onCancel == OnCancel::Repaint) host.refresh();
      },
      host);
}

}  // namespace curvanta
