// The point and animated point dialogs' widgets, their OK and their modal showing.
#include "dialogs/data/point_dialog.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QSignalBlocker>
#include <QVBoxLayout>
#include <algorithm>
#include <iterator>

#include "common/globals.h"
#include "dialogs/data/control_grid.h"
#include "scene/ui/swatch.h"

namespace curvanta {

using namespace point_controls;

namespace {

using S = PointDialogState;

// What a control is and so how it shows its field.
enum class Kind {
  Text,     // a line edit: the field's text
  Systems,  // the coordinate-system list: its position
  Size,     // the editable size list "1".."9": read by its text
  Swatch,   // the colour swatch
  Option,   // an option button of the hollow-or-solid choice
};
// Where it sits: the rows above the coordinates, the coordinate frame, the t range frame,
// the hollow-or-solid frame and the rest of page "属性".
enum class Place { Top, Coordinates, TRange, Hollow, Look };

// One row of the control table. Its position in kControls is also its position in widgets_ and
// labels_, which ToState and FromState rely on.
struct Control {
  const char* name;
  Kind kind;
  Place place;
  const char* label;          // its label's name in the point dialog (nullptr: no label)
  const char* animatedLabel;  // and in the animated point dialog
  const char* caption;        // the label's (or option's) caption; nullptr: `labelText`
  std::string S::*text = nullptr;       // Text, Size
  std::string S::*labelText = nullptr;  // a caption that follows the coordinate system
  bool hollow = false;                  // Option: the choice it stands for
  bool animatedOnly = false;
};

// Every control of both dialogs, page by page.
const Control kControls[] = {
    {kName, Kind::Text, Place::Top, kNameLabel, kNameLabel, "名称", &S::name},
    {kCoordSystem, Kind::Systems, Place::Top, kCoordSystemLabel, kCoordSystemLabel, "坐标类型"},
    {kX, Kind::Text, Place::Coordinates, kXLabel, kXLabel, nullptr, &S::x, &S::xLabel},
    {kY, Kind::Text, Place::Coordinates, kYLabel, kYLabel, nullptr, &S::y, &S::yLabel},
    {kZ, Kind::Text, Place::Coordinates, kZLabel, kZLabel, nullptr, &S::z, &S::zLabel},
    {kMinT, Kind::Text, Place::TRange, kMinTLabel, kMinTLabel, "最小 t", &S::minT, nullptr, false,
     true},
    {kMaxT, Kind::Text, Place::TRange, kMaxTLabel, kMaxTLabel, "最大 t", &S::maxT, nullptr, false,
     true},
    {kSegmentsT, Kind::Text, Place::TRange, kSegmentsTLabel, kSegmentsTLabel, "段数 t",
     &S::tSegments, nullptr, false, true},
    {kSolid, Kind::Option, Place::Hollow, nullptr, nullptr, "实心", nullptr, nullptr, false},
    {kHollow, Kind::Option, Place::Hollow, nullptr, nullptr, "空心", nullptr, nullptr, true},
    {kColour, Kind::Swatch, Place::Look, kColourLabel, kAnimatedColourLabel, "颜色"},
    {kSize, Kind::Size, Place::Look, kSizeLabel, kAnimatedSizeLabel, "大小", &S::size},
};

}  // namespace

// Builds both pages first, then lays out one widget per table row into the grid of that row's
// place.
PointDialog::PointDialog(PointDialogState state, int32_t graphMode,
                         std::function<bool(PointDialogState&)> onOk, QWidget* parent)
    : StateDialog(std::move(state), std::move(onOk), parent), graphMode_(graphMode) {
  // Reads state_ and not the `state` parameter, because `state` has already been moved into the
  // base class.
  const bool animated = state_.animated;
  setObjectName(animated ? QStringLiteral("AnimatedPointDialog") : QStringLiteral("PointDialog"));
  auto* outer = new QVBoxLayout(this);
  auto* tabs = new QTabWidget(this);
  tabs->setObjectName(QLatin1String(kPages));
  outer->addWidget(tabs);

  // Page "点": name, system, the coordinates (and the animated point's t range).
  auto* pointPage = new QWidget;
  auto* pv = new QVBoxLayout(pointPage);
  auto* top = new QGridLayout;
  auto* coordFrame = new QGroupBox(animated ? QStringLiteral("坐标表达式") : QStringLiteral("坐标"), pointPage);
  coordFrame->setObjectName(QLatin1String(kCoordinateFrame));
  pv->addLayout(top);
  pv->addWidget(coordFrame);
  // Stays null in the point dialog. Its place entry below then has no widget and no grid, and only
  // animated-only rows name that place.
  QGroupBox* tFrame = nullptr;
  if (animated) {
    tFrame = new QGroupBox(QStringLiteral("t 的取值范围"), pointPage);
    tFrame->setObjectName(QLatin1String(kTRangeFrame));
    pv->addWidget(tFrame);
  }
  pv->addStretch();
  tabs->addTab(pointPage, QStringLiteral("点"));

  // Page "属性": hollow or solid, colour, size.
  auto* lookPage = new QWidget;
  auto* lv = new QVBoxLayout(lookPage);
  hollowChoice_ = new QGroupBox(QStringLiteral("空心或实心"), lookPage);
  // In the animated dialog Frame2 is the t range frame, so the hollow frame there is named Frame3.
  hollowChoice_->setObjectName(QLatin1String(animated ? kAnimatedHollowFrame : kHollowFrame));
  auto* look = new QGridLayout;
  lv->addWidget(hollowChoice_);
  lv->addLayout(look);
  lv->addStretch();
  tabs->addTab(lookPage, QStringLiteral("属性"));

  const ControlPlace<Place> places[] = {
      {Place::Top, pointPage, top},
      {Place::Coordinates, coordFrame, new QGridLayout(coordFrame)},
      {Place::TRange, tFrame, tFrame ? new QGridLayout(tFrame) : nullptr},
      {Place::Hollow, hollowChoice_, new QGridLayout(hollowChoice_)},
      {Place::Look, lookPage, look},
  };
  int optionColumn = 0;
  for (const Control& c : kControls) {
    // Pushes nullptr into both vectors so that indices stay aligned with kControls even when a row
    // gets no widget.
    if (c.animatedOnly && !animated) {
      // The point dialog has no t range.
      widgets_.push_back(nullptr);
      labels_.push_back(nullptr);
      continue;
    }
    // find_if is dereferenced without a check, so every Place used in kControls must appear in
    // `places`.
    const auto& [place, parentWidget, grid] = PlaceOf(places, c.place);
    QWidget* widget = nullptr;
    switch (c.kind) {
      case Kind::Text: widget = new QLineEdit(parentWidget); break;
      case Kind::Systems: {
        auto* combo = new QComboBox(parentWidget);
        // A pick runs PointCoordChosen with the dialog's graph mode. It stores the index and
        // rewrites xLabel, yLabel and zLabel in the state, for example to "a" and "r" for index 1
        // in a plane document.
        OnPick(combo, [this](S& s, int index) { PointCoordChosen(s, index, graphMode_); });
        widget = combo;
        break;
      }
      case Kind::Size: {
        auto* combo = new QComboBox(parentWidget);
        combo->setEditable(true);
        // The list offers "1" to "9" but is editable. ToState reads its text, so a typed "2.5"
        // reaches FieldSingle at OK.
        for (int i = 1; i <= 9; ++i) combo->addItem(QString::number(i));
        widget = combo;
        break;
      }
      case Kind::Swatch: {
        auto* swatch = new Swatch(QString(), parentWidget);
        OnColourChosen(swatch, [](S& s) -> int32_t& { return s.colour; });
        widget = swatch;
        break;
      }
      case Kind::Option:
        widget = new QRadioButton(QString::fromUtf8(c.caption), parentWidget);
        break;
    }
    widget->setObjectName(QString::fromLatin1(c.name));
    widgets_.push_back(widget);
    // The label's name depends on the dialog. The colour label, for example, is Label6 in the
    // point dialog and Label9 in the animated one. Option rows have no label name in either
    // dialog.
    const char* labelName = animated ? c.animatedLabel : c.label;
    QLabel* label = nullptr;
    if (labelName) {
      const QString caption = c.caption ? QString::fromUtf8(c.caption) : QString();
      label = AddLabelledRow(*grid, parentWidget, labelName, caption, widget);
    } else {
      // optionColumn counts only the unlabelled rows, so Solid lands in column 0 and Hollow in
      // column 1 of the hollow frame's grid.
      grid->addWidget(widget, 0, optionColumn++);  // the options side by side
    }
    labels_.push_back(label);
  }

  AddOkCancel(*outer);
  // Runs after every widget exists, because FromState indexes widgets_ and labels_ by table
  // position.
  FromState();
}

void PointDialog::ToState() {
  for (size_t i = 0; i < widgets_.size(); ++i) {
    const Control& c = kControls[i];
    QWidget* w = widgets_[i];
    // Skips the t rows that the point dialog never built.
    if (!w) continue;
    switch (c.kind) {
      case Kind::Text: state_.*c.text = static_cast<QLineEdit*>(w)->text().toStdString(); break;
      case Kind::Systems: state_.coordIndex = static_cast<QComboBox*>(w)->currentIndex(); break;
      case Kind::Size: state_.*c.text = static_cast<QComboBox*>(w)->currentText().toStdString(); break;
      case Kind::Swatch: state_.colour = static_cast<Swatch*>(w)->colour(); break;
      case Kind::Option:
        // Only the checked option writes `hollow`. If neither option is checked, the state keeps
        // its earlier value.
        if (static_cast<QRadioButton*>(w)->isChecked()) state_.hollow = c.hollow;
        break;
    }
  }
}

void PointDialog::FromState() {
  setWindowTitle(QString::fromStdString(state_.caption));
  hollowChoice_->setVisible(state_.hollowChoiceShown);
  for (size_t i = 0; i < widgets_.size(); ++i) {
    const Control& c = kControls[i];
    QWidget* w = widgets_[i];
    if (!w) continue;
    // Only the x, y and z rows have labelText. Those rows always carry a label, so labels_[i] is
    // non-null here.
    if (c.labelText) labels_[i]->setText(QString::fromStdString(state_.*c.labelText));
    if (c.text == &S::z) {
      // The third coordinate's row is the opener's choice.
      labels_[i]->setVisible(state_.zShown);
      w->setVisible(state_.zShown);
    }
    // The t segment count is shown but not editable whenever the preset turns tSegmentsEnabled
    // off. Both create and edit presets do so after filling in the frame count.
    if (c.text == &S::tSegments) w->setEnabled(state_.tSegmentsEnabled);
    switch (c.kind) {
      case Kind::Text:
        static_cast<QLineEdit*>(w)->setText(QString::fromStdString(state_.*c.text));
        break;
      case Kind::Systems: {
        auto* combo = static_cast<QComboBox*>(w);
        // Blocks the combo's signals so that clearing and refilling the list does not report picks
        // into the state while it is being shown.
        QSignalBlocker block(combo);
        combo->clear();
        for (const auto& item : state_.coordSystems) combo->addItem(QString::fromStdString(item));
        combo->setCurrentIndex(state_.coordIndex);
        break;
      }
      case Kind::Size: ShowComboText(*static_cast<QComboBox*>(w), state_.*c.text); break;
      case Kind::Swatch: static_cast<Swatch*>(w)->setColour(state_.colour); break;
      case Kind::Option:
        // Only the matching option is checked. The two radio buttons share the hollow frame as
        // parent, so checking one unchecks the other.
        if (state_.hollow == c.hollow) static_cast<QRadioButton*>(w)->setChecked(true);
        break;
    }
  }
}

bool PointCommandOk(PointDialogState& state, const EditLineText& editLine, DocumentHost& host) {
  // Validates and builds the graph item with the global graph mode, using LastGraphID as the
  // provisional ID. The resulting refusal or item then goes to CommitOutcome.
  return CommitOutcome(AcceptPointDialog(state, GraphMode, LastGraphID), editLine, host);
}

std::unique_ptr<PointDialog> DialogOpening<PointDialogState>::Build(
    PointDialogState shown, std::function<bool(PointDialogState&)> ok, QWidget* parent) {
  // The dialog type follows the state's animated flag. Both types take the global GraphMode as it
  // is at build time.
  if (shown.animated)
    return std::make_unique<AnimatedPointDialog>(std::move(shown), GraphMode, std::move(ok),
                                                 parent);
  return std::make_unique<PointDialog>(std::move(shown), GraphMode, std::move(ok), parent);
}

void RunPointDialog(PointDialogState preset, const EditLineText& editLine, DocumentHost& host) {
  // PointCommandOk serves as OK for both kinds of point dialog.
  OpenGraphDialog<PointDialog>(std::move(preset), PointCommandOk, OnCancel::Repaint, editLine,
                               host);
}

}  // namespace curvanta
