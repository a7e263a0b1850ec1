// Named controls and their reading and showing for the strip and 3D function dialogs.
#include "dialogs/function/dialog_widgets.h"

#include <QComboBox>
#include <QGroupBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QSignalBlocker>

namespace curvanta {

namespace {
// Control names are ASCII identifiers, so Latin-1 decoding is enough for them; captions, which
// hold Chinese text, go through fromUtf8 instead.
QString Name(const char* name) { return QString::fromLatin1(name); }
}  // namespace

QLabel* NamedLabel(const char* name, const char* caption, QWidget* parent) {
  auto* label = new QLabel(QString::fromUtf8(caption), parent);
  label->setObjectName(Name(name));
  return label;
}

QLineEdit* NamedText(const char* name, QWidget* parent) {
  auto* text = new QLineEdit(parent);
  text->setObjectName(Name(name));
  return text;
}

QComboBox* NamedCombo(const char* name, QWidget* parent) {
  auto* box = new QComboBox(parent);
  box->setObjectName(Name(name));
  box->setEditable(false);
  return box;
}

QGroupBox* NamedFrame(const char* name, const char* caption, QWidget* parent) {
  auto* frame = new QGroupBox(QString::fromUtf8(caption), parent);
  frame->setObjectName(Name(name));
  return frame;
}

// Row 0 always holds the name label and text field; each ListRow then takes the next grid row,
// with its label in column 0 and its drop-down in column 1. With two lists, they land in rows 1
// and 2 and come back in that order.
std::vector<QComboBox*> TopRows(QGridLayout& grid, const char* nameLabel, const char* name,
                                std::initializer_list<ListRow> lists, QWidget* page) {
  grid.addWidget(NamedLabel(nameLabel, "名称", page), 0, 0);
  grid.addWidget(NamedText(name, page), 0, 1);
  std::vector<QComboBox*> boxes;
  int row = 1;
  for (const ListRow& r : lists) {
    grid.addWidget(NamedLabel(r.label, r.caption, page), row, 0);
    boxes.push_back(NamedCombo(r.list, page));
    grid.addWidget(boxes.back(), row, 1);
    ++row;
  }
  return boxes;
}

QGroupBox* DefinitionFrame(const char* name, std::initializer_list<std::array<const char*, 2>> rows,
                           QWidget* page) {
  auto* frame = NamedFrame(name, "函数定义", page);
  auto* grid = new QGridLayout(frame);
  int row = 0;
  for (const auto& [label, text] : rows) {
    // Definition labels start with no caption; ShowTexts fills them later from the state's caption
    // fields through SetLabelOf.
    grid->addWidget(NamedLabel(label, "", frame), row, 0);
    grid->addWidget(NamedText(text, frame), row, 1);
    ++row;
  }
  return frame;
}

QGroupBox* RangeFrame(const char* name, std::initializer_list<std::array<const char*, 6>> rows,
                      QWidget* page) {
  static const char* const kTCaptions[3] = {"最小 t", "最大 t", "段数 t"};
  auto* frame = NamedFrame(name, "变量的取值范围", page);
  auto* grid = new QGridLayout(frame);
  // tRow is the index of the last row. With three rows it is 2, and only that row gets the fixed t
  // captions. An empty list gives -1, which matches no row.
  const int tRow = static_cast<int>(rows.size()) - 1;
  int row = 0;
  for (const auto& names : rows) {
    for (int c = 0; c < 3; ++c) {
      // Each row uses six grid columns: label c in column 2c and its text field in column 2c + 1.
      // For c = 2 that is columns 4 and 5.
      grid->addWidget(NamedLabel(names[2 * c], row == tRow ? kTCaptions[c] : "", frame), row,
                      2 * c);
      grid->addWidget(NamedText(names[2 * c + 1], frame), row, 2 * c + 1);
    }
    ++row;
  }
  return frame;
}

std::string TextOf(const QWidget* root, const char* name) {
  // findChild searches all descendants of root. A name with no matching line edit reads as an
  // empty string rather than failing.
  const auto* text = root->findChild<QLineEdit*>(Name(name));
  return text ? text->text().toStdString() : std::string();
}

void SetTextOf(QWidget* root, const char* name, const std::string& value) {
  auto* text = root->findChild<QLineEdit*>(Name(name));
  const QString shown = QString::fromStdString(value);
  // The text is set only when it differs, so a field already showing the state's value keeps its
  // cursor position.
  if (text && text->text() != shown) text->setText(shown);
}

void SetLabelOf(QWidget* root, const char* name, const std::string& caption) {
  if (auto* label = root->findChild<QLabel*>(Name(name)))
    label->setText(QString::fromStdString(caption));
}

void SetShown(QWidget* root, const char* name, bool shown) {
  if (auto* widget = root->findChild<QWidget*>(Name(name))) widget->setVisible(shown);
}

void SetEnabledOf(QWidget* root, const char* name, bool enabled) {
  if (auto* widget = root->findChild<QWidget*>(Name(name))) widget->setEnabled(enabled);
}

void SetTitle(QWidget* root, const std::string& title) {
  root->setWindowTitle(QString::fromStdString(title));
}

void SetIndex(QComboBox* box, int index) {
  // The blocker holds back the box's index-change signals until the function returns, so a
  // selection made from the state does not re-enter handlers that write back to the state.
  QSignalBlocker block(box);
  box->setCurrentIndex(index);
}

void SetItems(QComboBox* box, const std::vector<std::string>& items, int index) {
  QSignalBlocker block(box);
  QStringList wanted;
  for (const auto& item : items) wanted << QString::fromStdString(item);
  QStringList shown;
  for (int i = 0; i < box->count(); ++i) shown << box->itemText(i);
  // The entries are rebuilt only when the text lists differ; an unchanged box is not cleared, and
  // clearing would drop its selection.
  if (shown != wanted) {
    box->clear();
    box->addItems(wanted);
  }
  // An index past the end selects nothing: with three entries, index 5 becomes -1. A negative
  // index is passed through as is.
  box->setCurrentIndex(index < box->count() ? index : -1);
}

}  // namespace curvanta
