// Laying out the point and step dialogs' controls from their control tables: the place
// each control sits in (a widget and its grid), and a control's row beside its label.
#pragma once

#include <algorithm>
#include <cstddef>
#include <iterator>

class QGridLayout;
class QLabel;
class QString;
class QWidget;

namespace curvanta {

// A place controls sit in: the widget they belong to and the grid they are laid out in.
template <class Place>
struct ControlPlace {
  Place place;
  QWidget* parent;
  QGridLayout* grid;
};

// The entry of `place` among `places` (which holds every place the table names).
template <class Place, std::size_t N>
const ControlPlace<Place>& PlaceOf(const ControlPlace<Place> (&places)[N], Place place) {
  return *std::find_if(std::begin(places), std::end(places),
                       [&](const ControlPlace<Place>& p) { return p.place == place; });
}

// Adds a row to `grid`: a label named `labelName` with `caption`, and `control` beside it.
QLabel* AddLabelledRow(QGridLayout& grid, QWidget* parent, const char* labelName,
                       const QString& caption, QWidget* control);

}  // namespace curvanta
