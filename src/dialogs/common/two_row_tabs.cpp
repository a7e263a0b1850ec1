// Tabs in rows over one page stack.
#include "dialogs/common/two_row_tabs.h"

#include <QButtonGroup>
#include <QHBoxLayout>
#include <QStackedWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace curvanta {

// Clamps a zero or negative perRow to 1, so RowFor never divides by zero. In that case each tab
// gets a row of its own. The rows box sits on top, and the page stack below takes all the extra
// height through its stretch of 1.
TwoRowTabs::TwoRowTabs(int perRow, QWidget* parent)
    : QWidget(parent), perRow_(perRow > 0 ? perRow : 1) {
  auto* outer = new QVBoxLayout(this);
  outer->setContentsMargins(0, 0, 0, 0);
  outer->setSpacing(0);
  rowsBox_ = new QWidget(this);
  auto* rowsLayout = new QVBoxLayout(rowsBox_);
  rowsLayout->setContentsMargins(0, 0, 0, 0);
  rowsLayout->setSpacing(0);
  outer->addWidget(rowsBox_);
  pages_ = new QStackedWidget(this);
  pages_->setFrameShape(QFrame::StyledPanel);
  outer->addWidget(pages_, 1);
  // Every tab button joins this one exclusive group whatever row it sits in, so exactly one tab
  // stays checked across all rows. A click reaches setCurrentIndex through the button's id, which
  // addTab sets to the page's index.
  group_ = new QButtonGroup(this);
  group_->setExclusive(true);
  connect(group_, &QButtonGroup::idClicked, this, &TwoRowTabs::setCurrentIndex);
}

// Adds empty rows until row index/perRow exists. For example, with perRow 6, index 7 asks for row
// 1, so rows 0 and 1 are both present afterwards.
QHBoxLayout* TwoRowTabs::RowFor(int index) {
  const size_t row = static_cast<size_t>(index / perRow_);
  while (rows_.size() <= row) {
    auto* layout = new QHBoxLayout;
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    static_cast<QVBoxLayout*>(rowsBox_->layout())->addLayout(layout);
    rows_.push_back(layout);
  }
  return rows_[row];
}

int TwoRowTabs::addTab(QWidget* page, const QString& title) {
  const int index = static_cast<int>(tabs_.size());
  auto* button = new QToolButton(rowsBox_);
  button->setText(title);
  button->setCheckable(true);
  button->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
  group_->addButton(button, index);
  RowFor(index)->addWidget(button);
  tabs_.push_back(button);
  pages_->addWidget(page);
  // The stack already shows its first page, so only the first button needs checking here. Checking
  // a button does not emit idClicked, so currentChanged is not emitted for it.
  if (index == 0) button->setChecked(true);
  return index;
}

int TwoRowTabs::count() const { return pages_->count(); }

int TwoRowTabs::currentIndex() const { return pages_->currentIndex(); }

void TwoRowTabs::setCurrentIndex(int index) {
  if (index < 0 || index >= count()) return;
  // The tab is checked even when its page is already current, so a call from code keeps the
  // buttons and the stack in step. currentChanged fires only when the shown page really changes.
  tabs_[static_cast<size_t>(index)]->setChecked(true);
  if (index == pages_->currentIndex()) return;
  pages_->setCurrentIndex(index);
  emit currentChanged(index);
}

QWidget* TwoRowTabs::widget(int index) const { return pages_->widget(index); }

QWidget* TwoRowTabs::currentWidget() const { return pages_->currentWidget(); }

// Returns nullptr for an index outside 0..count()-1.
QToolButton* TwoRowTabs::tab(int index) const {
  return index >= 0 && index < count() ? tabs_[static_cast<size_t>(index)] : nullptr;
}

}  // namespace curvanta
