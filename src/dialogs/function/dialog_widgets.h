// Small widget helpers of the strip and 3D function dialogs: controls made with their
// control names, the frames of their function pages, the tables that pair a state field with
// its control, and reading and showing a control found by its name.
#pragma once

#include <array>
#include <cstddef>
#include <initializer_list>
#include <string>
#include <vector>

class QComboBox;
class QGridLayout;
class QGroupBox;
class QLabel;
class QLineEdit;
class QWidget;

namespace curvanta {

// A text field of the state and the line edit that shows it.
template <class State>
struct TextControl {
  const char* name;
  std::string State::*field;
};
// A caption of the state and the label that shows it.
template <class State>
struct LabelControl {
  const char* name;
  std::string State::*caption;
};

QLabel* NamedLabel(const char* name, const char* caption, QWidget* parent);
QLineEdit* NamedText(const char* name, QWidget* parent);
// A drop-down box read by position: it takes no typed text.
QComboBox* NamedCombo(const char* name, QWidget* parent);
QGroupBox* NamedFrame(const char* name, const char* caption, QWidget* parent);
// A drop-down row atop a function page: its label's name and caption, and the list's name.
struct ListRow {
  const char* label;
  const char* caption;
  const char* list;
};
// The rows atop a function page: "名称" with its text field, then a drop-down row each.
// Returns the lists in order.
std::vector<QComboBox*> TopRows(QGridLayout& grid, const char* nameLabel, const char* name,
                                std::initializer_list<ListRow> lists, QWidget* page);
// The frame "函数定义": one row a definition, each row {label, text} by control name, the
// labels captioned from the state.
QGroupBox* DefinitionFrame(const char* name, std::initializer_list<std::array<const char*, 2>> rows,
                           QWidget* page);
// The frame "变量的取值范围": rows of three captioned fields, each row {label, text, label,
// text, label, text} by control name. The last row is the t row, its labels "最小 t",
// "最大 t" and "段数 t"; the other labels are captioned from the state.
QGroupBox* RangeFrame(const char* name, std::initializer_list<std::array<const char*, 6>> rows,
                      QWidget* page);

std::string TextOf(const QWidget* root, const char* name);
void SetTextOf(QWidget* root, const char* name, const std::string& text);
void SetLabelOf(QWidget* root, const char* name, const std::string& caption);
void SetShown(QWidget* root, const char* name, bool shown);
void SetEnabledOf(QWidget* root, const char* name, bool enabled);
// Replaces a box's entries when they differ and selects `index` (-1: none), silently.
void SetItems(QComboBox* box, const std::vector<std::string>& items, int index);
// Sets a window's title.
void SetTitle(QWidget* root, const std::string& title);
// Selects `index` in a box, silently.
void SetIndex(QComboBox* box, int index);

// The state's text fields read from their line edits, and the window title, texts and
// captions shown from the state.
template <class State, std::size_t N>
void ReadTexts(const QWidget* root, const TextControl<State> (&texts)[N], State& state) {
  for (const auto& c : texts) state.*c.field = TextOf(root, c.name);
}
template <class State, std::size_t N, std::size_t M>
void ShowTexts(QWidget* root, const std::string& title, const TextControl<State> (&texts)[N],
               const LabelControl<State> (&captions)[M], const State& state) {
  SetTitle(root, title);
  for (const auto& c : texts) SetTextOf(root, c.name, state.*c.field);
  for (const auto& c : captions) SetLabelOf(root, c.name, state.*c.caption);
}

}  // namespace curvanta
