// Small widget helpers of the table dialogs.
#pragma once

#include <initializer_list>
#include <string>
#include <utility>

#include "common/ui/ok_cancel_row.h"

class QComboBox;
class QDialog;
class QObject;
class QPushButton;
class QTabWidget;
class QWidget;

namespace curvanta {

class Swatch;

// Lays the pages out in the dialog above its OK and Cancel row, neither a default button
// (Cancel rejects the dialog), and makes each swatch open the colour chooser on its colour.
OkCancelButtons LayOutTableDialog(QDialog* dialog, QTabWidget* pages,
                                  std::initializer_list<Swatch*> swatches);
// Gives each control its name.
void NameControls(std::initializer_list<std::pair<QObject*, const char*>> names);

// A drop-down of the numbers 1 to `count`; `editable` ones take a typed number and are read
// by their text, the others by their position.
QComboBox* NumberCombo(int count, bool editable, QWidget* parent);

}  // namespace curvanta
