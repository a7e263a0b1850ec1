// The base of the graph dialogs whose widgets mirror a plain state (the 2D function, 3D
// function, strip, point and step dialogs): the state, the OK handler the opener gives,
// OK and Cancel, and the wiring of a pick in a list; and the showing of a typed number.
#pragma once

#include <QDialog>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <utility>

class QBoxLayout;
class QComboBox;

namespace curvanta {

class Swatch;

// Runs an OK handler; nothing may leave the click handler, and a failure counts as "stay
// open".
bool RunOkHandler(const std::function<bool()>& ok);

// Shows `text` in an editable combo box: its entry when one matches, the bare text otherwise.
void ShowComboText(QComboBox& combo, const std::string& text);

// Calls `picked` with the position of each entry the user picks in `box`.
void OnPicked(QComboBox* box, QObject* receiver, std::function<void(int)> picked);
// Calls `clicked` on each click of `swatch`.
void OnClicked(Swatch* swatch, QObject* receiver, std::function<void()> clicked);
// The colour chooser opened on the swatch's colour: the chosen colour, nothing when cancelled.
std::optional<int32_t> ChooseColour(Swatch& swatch);

template <class State>
class StateDialog : public QDialog {
 public:
  // The state as the widgets show it now.
  const State& state() {
    ToState();
    return state_;
  }
  // OK: the widgets go into the state and the opener's handler runs on it (true closes the
  // dialog as accepted); the state is shown again either way.
  void Command1_Click() {
    ToState();
    const bool close = RunOkHandler([this] { return !onOk_ || onOk_(state_); });
    FromState();
    if (close) accept();
  }
  // Cancel.
  void Command2_Click() { reject(); }

 protected:
  // `onOk` runs OK on the state; true closes the dialog as accepted.
  StateDialog(State state, std::function<bool(State&)> onOk, QWidget* parent)
      : QDialog(parent), state_(std::move(state)), onOk_(std::move(onOk)) {
    setModal(true);
  }

  // Copy the widgets into the state, and show the state in the widgets.
  virtual void ToState() = 0;
  virtual void FromState() = 0;

  // Appends the OK and Cancel row, OK wired to Command1_Click.
  void AddOkCancel(QBoxLayout& layout);
  // Each pick the user makes in `box`: the widgets go into the state, `change` runs on it
  // with the picked position, and the state is shown again.
  void OnPick(QComboBox* box, std::function<void(State&, int)> change) {
    OnPicked(box, this, [this, change = std::move(change)](int index) {
      ToState();
      change(state_, index);
      FromState();
    });
  }

  // Each pick in `box` sets `field` to the picked position and then runs `chosen` on the state.
  void OnPick(QComboBox* box, int State::*field, void (*chosen)(State&)) {
    OnPick(box, [field, chosen](State& s, int index) {
      s.*field = index;
      chosen(s);
    });
  }
  // Each click on `swatch` opens the colour chooser on its colour; a chosen colour goes into
  // the state's `field` (the widgets are read first and the state shown again after).
  void OnColourChosen(Swatch* swatch, std::function<int32_t&(State&)> field) {
    OnClicked(swatch, this, [this, swatch, field = std::move(field)] {
      ToState();
      if (auto chosen = ChooseColour(*swatch)) field(state_) = *chosen;
      FromState();
    });
  }

  State state_;
  std::function<bool(State&)> onOk_;
};

// Appends the OK and Cancel row of a state dialog; OK calls `ok`.
void AddStateDialogOkCancel(QDialog& dialog, QBoxLayout& layout, std::function<void()> ok);

template <class State>
void StateDialog<State>::AddOkCancel(QBoxLayout& layout) {
  AddStateDialogOkCancel(*this, layout, [this] { Command1_Click(); });
}

}  // namespace curvanta
