// How every dialog is opened: the real modal dialog, or a runner a test installs to drive the
// dialog's state without widgets (one slot per dialog state); and the graph dialogs' parent.
#pragma once

#include <QDialog>
#include <functional>
#include <memory>
#include <tuple>
#include <type_traits>
#include <utility>

#include "common/document_host.h"

namespace curvanta {

// What a runner is handed in place of the dialog: the preset and the host. The dialogs that
// are opened otherwise say so by specialising this: the point and step dialogs also take the
// text of the edited graph's list line (and the point state picks its dialog through `Build`),
// the animation settings answer with the settings, the About box takes only its parent.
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

// Opens the dialog of `State`: the runner a test installed gets the opening (what
// DialogOpening<State>::Runner takes) and answers; otherwise `showModal` shows the real dialog
// from the same opening and answers.
template <class State, class ShowModal, class... Opening>
typename DialogRunner<State>::result_type OpenDialog(const ShowModal& showModal,
                                                     Opening&&... opening) {
  if (const auto& runner = InstalledDialogRunner<State>())
    return runner(std::forward<Opening>(opening)...);
  return showModal(std::forward<Opening>(opening)...);
}

// The parent of the real dialogs: the main window, once it has called SetDialogParent.
void SetDialogParent(QWidget* parent);
QWidget* DialogParent();

// What closing a dialog with Cancel does to the main window.
enum class OnCancel { Repaint, Nothing };

// The real dialog of a graph dialog's state, built from the state, its OK and its parent:
// `Dialog`, or what DialogOpening<State>::Build makes where the state picks the dialog.
template <class Dialog, class State>
auto BuildGraphDialog(State shown, std::type_identity_t<std::function<bool(State&)>> ok,
                      QWidget* parent) {
  if constexpr (requires { DialogOpening<State>::Build(std::move(shown), std::move(ok), parent); })
    return DialogOpening<State>::Build(std::move(shown), std::move(ok), parent);
  else
    return std::make_unique<Dialog>(std::move(shown), std::move(ok), parent);
}

// Opens a graph dialog from a preset and the rest of its opening (the host last): the runner a
// test installed, or else the real dialog shown modally over DialogParent(), its OK running
// `commandOk` on its state with the opening.
template <class Dialog, class State, class... Opening>
void OpenGraphDialog(State preset, bool (*commandOk)(State&, Opening&...), OnCancel onCancel,
                     std::type_identity_t<Opening>&... opening) {
  OpenDialog<State>(
      [commandOk, onCancel](State shown, Opening&... opened) {
        auto dialog = BuildGraphDialog<Dialog>(
            std::move(shown), [commandOk, &opened...](State& s) { return commandOk(s, opened...); },
            DialogParent());
        DocumentHost& host = std::get<sizeof...(Opening) - 1>(std::tie(opened...));
        if (dialog->exec() != QDialog::Accepted && onCancel == OnCancel::Repaint) host.refresh();
      },
      std::move(preset), opening...);
}

}  // namespace curvanta
