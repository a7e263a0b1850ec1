// The widgets of the point, animated point and step and stem dialogs: every named control is
// there once with its kind and caption, the widgets show the state they were given and give
// it back, and what the user does with them reaches the state.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTimer>
#include <functional>
#include <optional>

#include "common/ui/ok_cancel_row.h"
#include "dialogs/data/point_dialog.h"
#include "dialogs/data/step_stem_dialog.h"
#include "scene/ui/swatch.h"
#include "support/fake_host.h"

using namespace curvanta;

namespace {

// The control kinds the tables expect, each matched against a widget class in IsKind.
enum class Kind { Label, Text, Combo, Frame, Option, Check, Swatch, Button, Tabs };

struct Named {
  const char* name;
  Kind kind;
  // A null caption is skipped because the text comes from the state, not the dialog's layout.
  const char* caption;  // nullptr: not checked (set from the state)
};

// Labels give their text, group boxes their title and any QAbstractButton (push, radio, check) its
// text; any other widget yields an empty string.
QString CaptionOf(QWidget* w) {
  if (auto* l = qobject_cast<QLabel*>(w)) return l->text();
  if (auto* g = qobject_cast<QGroupBox*>(w)) return g->title();
  if (auto* b = qobject_cast<QAbstractButton*>(w)) return b->text();
  return {};
}

// qobject_cast succeeds for subclasses too, so a widget of a derived class still matches its kind.
bool IsKind(QWidget* w, Kind kind) {
  switch (kind) {
    case Kind::Label: return qobject_cast<QLabel*>(w);
    case Kind::Text: return qobject_cast<QLineEdit*>(w);
    case Kind::Combo: return qobject_cast<QComboBox*>(w);
    case Kind::Frame: return qobject_cast<QGroupBox*>(w);
    case Kind::Option: return qobject_cast<QRadioButton*>(w);
    case Kind::Check: return qobject_cast<QCheckBox*>(w);
    case Kind::Swatch: return qobject_cast<Swatch*>(w);
    case Kind::Button: return qobject_cast<QPushButton*>(w);
    case Kind::Tabs: return qobject_cast<QTabWidget*>(w);
  }
  return false;
}

// Every control of the table exists exactly once, of its kind, with its caption.
void ExpectControls(QWidget& dialog, const std::vector<Named>& table) {
  for (const Named& c : table) {
    // findChildren searches the whole tree, so a name given to two widgets anywhere fails the
    // count of 1.
    const auto found = dialog.findChildren<QWidget*>(QString::fromLatin1(c.name));
    ASSERT_EQ(found.size(), 1) << c.name;
    EXPECT_TRUE(IsKind(found[0], c.kind)) << c.name;
    if (c.caption) {
      EXPECT_EQ(CaptionOf(found[0]), QString::fromUtf8(c.caption)) << c.name;
    }
  }
}

// Same lookup as in the other dialog tests: a missing control is a non-fatal failure and null is
// returned.
template <typename T>
T* Find(QWidget& w, const char* name) {
  T* found = w.findChild<T*>(QString::fromLatin1(name));
  EXPECT_NE(found, nullptr) << name;
  return found;
}

// The plain point dialog's named controls; it has no t range fields.
const std::vector<Named> kPointControls = {
    {point_controls::kPages, Kind::Tabs, nullptr},
    {point_controls::kNameLabel, Kind::Label, "名称"},
    {point_controls::kName, Kind::Text, nullptr},
    {point_controls::kCoordSystemLabel, Kind::Label, "坐标类型"},
    {point_controls::kCoordSystem, Kind::Combo, nullptr},
    {point_controls::kCoordinateFrame, Kind::Frame, "坐标"},
    {point_controls::kXLabel, Kind::Label, nullptr},
    {point_controls::kX, Kind::Text, nullptr},
    {point_controls::kYLabel, Kind::Label, nullptr},
    {point_controls::kY, Kind::Text, nullptr},
    {point_controls::kZLabel, Kind::Label, nullptr},
    {point_controls::kZ, Kind::Text, nullptr},
    {point_controls::kHollowFrame, Kind::Frame, "空心或实心"},
    {point_controls::kSolid, Kind::Option, "实心"},
    {point_controls::kHollow, Kind::Option, "空心"},
    {point_controls::kColourLabel, Kind::Label, "颜色"},
    {point_controls::kColour, Kind::Swatch, nullptr},
    {point_controls::kSizeLabel, Kind::Label, "大小"},
    {point_controls::kSize, Kind::Combo, nullptr},
    {kOkButton, Kind::Button, "确定"},
    {kCancelButton, Kind::Button, "取消"},
};

// The animated dialog captions its coordinate frame differently, adds the t range frame and its
// three fields, and names its hollow frame and its colour and size labels apart from the plain
// dialog's.
const std::vector<Named> kAnimatedPointControls = {
    {point_controls::kPages, Kind::Tabs, nullptr},
    {point_controls::kNameLabel, Kind::Label, "名称"},
    {point_controls::kName, Kind::Text, nullptr},
    {point_controls::kCoordSystemLabel, Kind::Label, "坐标类型"},
    {point_controls::kCoordSystem, Kind::Combo, nullptr},
    {point_controls::kCoordinateFrame, Kind::Frame, "坐标表达式"},
    {point_controls::kXLabel, Kind::Label, nullptr},
    {point_controls::kX, Kind::Text, nullptr},
    {point_controls::kYLabel, Kind::Label, nullptr},
    {point_controls::kY, Kind::Text, nullptr},
    {point_controls::kZLabel, Kind::Label, nullptr},
    {point_controls::kZ, Kind::Text, nullptr},
    {point_controls::kTRangeFrame, Kind::Frame, "t 的取值范围"},
    {point_controls::kMinTLabel, Kind::Label, "最小 t"},
    {point_controls::kMinT, Kind::Text, nullptr},
    {point_controls::kMaxTLabel, Kind::Label, "最大 t"},
    {point_controls::kMaxT, Kind::Text, nullptr},
    {point_controls::kSegmentsTLabel, Kind::Label, "段数 t"},
    {point_controls::kSegmentsT, Kind::Text, nullptr},
    {point_controls::kAnimatedHollowFrame, Kind::Frame, "空心或实心"},
    {point_controls::kSolid, Kind::Option, "实心"},
    {point_controls::kHollow, Kind::Option, "空心"},
    {point_controls::kAnimatedColourLabel, Kind::Label, "颜色"},
    {point_controls::kColour, Kind::Swatch, nullptr},
    {point_controls::kAnimatedSizeLabel, Kind::Label, "大小"},
    {point_controls::kSize, Kind::Combo, nullptr},
    {kOkButton, Kind::Button, "确定"},
    {kCancelButton, Kind::Button, "取消"},
};

// Only these step and stem controls carry names; labels are not checked here.
const std::vector<Named> kStepStemControls = {
    {step_stem_controls::kPages, Kind::Tabs, nullptr},
    {step_stem_controls::kName, Kind::Text, nullptr},
    {step_stem_controls::kFunction, Kind::Text, nullptr},
    {step_stem_controls::kMinX, Kind::Text, nullptr},
    {step_stem_controls::kMaxX, Kind::Text, nullptr},
    {step_stem_controls::kSegments, Kind::Text, nullptr},
    {step_stem_controls::kShowStep, Kind::Check, "显示阶梯图"},
    {step_stem_controls::kStepColour, Kind::Swatch, nullptr},
    {step_stem_controls::kStepWidth, Kind::Combo, nullptr},
    {step_stem_controls::kShowStem, Kind::Check, "显示火柴杆图"},
    {step_stem_controls::kStemHeadColour, Kind::Swatch, nullptr},
    {step_stem_controls::kStemHeadSize, Kind::Combo, nullptr},
    {step_stem_controls::kStemHeadSymbol, Kind::Combo, nullptr},
    {step_stem_controls::kStemBodyColour, Kind::Swatch, nullptr},
    {step_stem_controls::kStemBodyWidth, Kind::Combo, nullptr},
    {kOkButton, Kind::Button, "确定"},
    {kCancelButton, Kind::Button, "取消"},
};

// The tab captions in order; a missing tab widget gives an empty list.
QStringList TabTitles(QWidget& dialog, const char* pages) {
  QStringList titles;
  auto* tabs = Find<QTabWidget>(dialog, pages);
  for (int i = 0; tabs && i < tabs->count(); ++i) titles << tabs->tabText(i);
  return titles;
}

// The combo's entries in order; a null combo gives an empty list.
QStringList Items(QComboBox* combo) {
  QStringList items;
  for (int i = 0; combo && i < combo->count(); ++i) items << combo->itemText(i);
  return items;
}

// A point state with nothing at its designed value.
PointDialogState UnusualPoint(bool animated, int32_t mode) {
  // Picks index 2 in a space document and 1 otherwise, so the labels differ from the default; size
  // "2.5" matches no list entry, which leaves the combo with edit text but no current index.
  PointDialogState s = PointPresetForCreate(animated, mode, 12);
  PointCoordChosen(s, mode == 3 ? 2 : 1, mode);
  s.name = "p 1";
  s.x = "1.25", s.y = animated ? "t*2" : "-3", s.z = "0.5";
  if (animated) s.minT = "-0.5", s.maxT = "2.5";
  s.hollow = true;
  s.colour = 0x123456;
  s.size = "2.5";  // no list entry
  return s;
}

}  // namespace

TEST(PointDialogWidgets, EveryControlOnceWithItsCaption) {
  PointDialog point(PointPresetForCreate(false, 1, 10), 1, nullptr);
  ExpectControls(point, kPointControls);
  EXPECT_EQ(TabTitles(point, point_controls::kPages), (QStringList{"点", "属性"}));
  // The plain point dialog must have no min t field at all.
  EXPECT_EQ(point.findChild<QLineEdit*>(point_controls::kMinT), nullptr);  // no t range
  EXPECT_EQ(Items(Find<QComboBox>(point, point_controls::kSize)),
            (QStringList{"1", "2", "3", "4", "5", "6", "7", "8", "9"}));
  EXPECT_TRUE(Find<QComboBox>(point, point_controls::kSize)->isEditable());
  EXPECT_FALSE(
      Find<QComboBox>(point, point_controls::kCoordSystem)->isEditable());  // read by position

  // In a 3D document the animated dialog lists the three space systems and shows the 10 t segments
  // as text it will not let the user edit.
  AnimatedPointDialog animated(PointPresetForCreate(true, 3, 10), 3, nullptr);
  ExpectControls(animated, kAnimatedPointControls);
  EXPECT_EQ(TabTitles(animated, point_controls::kPages), (QStringList{"点", "属性"}));
  EXPECT_EQ(Items(Find<QComboBox>(animated, point_controls::kCoordSystem)),
            (QStringList{"直角坐标系", "柱面坐标系", "球面坐标系"}));
  EXPECT_EQ(animated.windowTitle(), QString::fromUtf8("点动画"));
  EXPECT_EQ(Find<QLineEdit>(animated, point_controls::kSegmentsT)->text(), "10");
  EXPECT_FALSE(Find<QLineEdit>(animated, point_controls::kSegmentsT)->isEnabled());
}

// For each document mode, plain and animated, state() must return exactly what was given before
// any edit, and the widgets must show it: z hidden as zShown says, the hollow frame visible only
// in mode 1.
TEST(PointDialogWidgets, StateShownAndGivenBackInEveryDocument) {
  for (bool animated : {false, true}) {
    for (int32_t mode : {1, 2, 3}) {
      SCOPED_TRACE(std::string(animated ? "animated " : "") + std::to_string(mode));
      const PointDialogState given = UnusualPoint(animated, mode);
      std::unique_ptr<PointDialog> dialog;
      if (animated)
        dialog = std::make_unique<AnimatedPointDialog>(given, mode, nullptr);
      else
        dialog = std::make_unique<PointDialog>(given, mode, nullptr);
      EXPECT_EQ(dialog->state(), given);
      EXPECT_EQ(Find<QLineEdit>(*dialog, point_controls::kX)->text(), "1.25");
      EXPECT_EQ(Find<QLabel>(*dialog, point_controls::kXLabel)->text(),
                QString::fromStdString(given.xLabel));
      EXPECT_EQ(Find<QLabel>(*dialog, point_controls::kZLabel)->isHidden(), !given.zShown);
      EXPECT_EQ(Find<QLineEdit>(*dialog, point_controls::kZ)->isHidden(), !given.zShown);
      // The two dialogs name their hollow frame differently, so the name is chosen by the flag.
      EXPECT_EQ(Find<QGroupBox>(*dialog, animated ? point_controls::kAnimatedHollowFrame
                                                  : point_controls::kHollowFrame)
                    ->isHidden(),
                mode != 1);
      EXPECT_TRUE(Find<QRadioButton>(*dialog, point_controls::kHollow)->isChecked());
      EXPECT_EQ(Find<Swatch>(*dialog, point_controls::kColour)->colour(), 0x123456);
      auto* size = Find<QComboBox>(*dialog, point_controls::kSize);
      EXPECT_EQ(size->currentText(), "2.5");
      // The size combo shows "2.5" as edit text with no current index, because no entry matches.
      EXPECT_EQ(size->currentIndex(), -1);
      EXPECT_EQ(Find<QComboBox>(*dialog, point_controls::kCoordSystem)->currentIndex(),
                given.coordIndex);
    }
  }
}

// The handler records the state and returns false, so the result stays Rejected; the state holds
// the raw widget texts, "1,5" unchanged, and the preset's "10" t segments.
TEST(PointDialogWidgets, WhatTheUserDoesReachesTheState) {
  PointDialogState seen;
  int calls = 0;
  AnimatedPointDialog dialog(PointPresetForCreate(true, 3, 10), 3, [&](PointDialogState& s) {
    seen = s;
    ++calls;
    return false;  // stays open
  });
  auto* systems = Find<QComboBox>(dialog, point_controls::kCoordSystem);
  systems->setCurrentIndex(2);
  // The relabelling runs on activated, so the signal is emitted after the index change.
  emit systems->activated(2);
  EXPECT_EQ(Find<QLabel>(dialog, point_controls::kXLabel)->text(), "a(t)");
  EXPECT_EQ(Find<QLabel>(dialog, point_controls::kYLabel)->text(), "b(t)");
  EXPECT_EQ(Find<QLabel>(dialog, point_controls::kZLabel)->text(), "r(t)");
  Find<QLineEdit>(dialog, point_controls::kName)->setText("moving");
  Find<QLineEdit>(dialog, point_controls::kX)->setText("t");
  Find<QLineEdit>(dialog, point_controls::kY)->setText("1,5");
  Find<QLineEdit>(dialog, point_controls::kZ)->setText("2");
  Find<QLineEdit>(dialog, point_controls::kMinT)->setText("0");
  Find<QLineEdit>(dialog, point_controls::kMaxT)->setText("3");
  Find<QRadioButton>(dialog, point_controls::kHollow)->setChecked(true);
  // The editable size combo is read by its text, so typed text reaches the state without a list
  // entry.
  Find<QComboBox>(dialog, point_controls::kSize)->setEditText("7");
  Find<QPushButton>(dialog, kOkButton)->click();
  ASSERT_EQ(calls, 1);
  EXPECT_EQ(dialog.result(), QDialog::Rejected);
  EXPECT_EQ(seen.coordIndex, 2);
  EXPECT_EQ(seen.name, "moving");
  EXPECT_EQ(seen.x, "t");
  EXPECT_EQ(seen.y, "1,5");
  EXPECT_EQ(seen.z, "2");
  EXPECT_EQ(seen.minT, "0");
  EXPECT_EQ(seen.maxT, "3");
  EXPECT_EQ(seen.tSegments, "10");
  EXPECT_TRUE(seen.hollow);
  EXPECT_EQ(seen.size, "7");
}

// The handler runs AcceptPointDialog, which writes cleaned texts into the state; after the refusal
// the fields show them: blanks emptied, "2,5" as "2.5".
TEST(PointDialogWidgets, RefusedOkShowsTheCleanedTextsAndStaysOpen) {
  PointDialog dialog(PointPresetForCreate(false, 1, 10), 1,
                     [](PointDialogState& s) { return AcceptPointDialog(s, 1, 1).item != nullptr; });
  Find<QLineEdit>(dialog, point_controls::kX)->setText("  ");  // emptied by the filter: required
  Find<QLineEdit>(dialog, point_controls::kY)->setText("2,5");
  Find<QPushButton>(dialog, kOkButton)->click();
  EXPECT_EQ(dialog.result(), QDialog::Rejected);
  EXPECT_EQ(Find<QLineEdit>(dialog, point_controls::kX)->text(), "");
  EXPECT_EQ(Find<QLineEdit>(dialog, point_controls::kY)->text(), "2.5");
}

// The step dialog's title, its three tabs, the entries of its width, size and symbol combos and
// the three swatch colours of the create preset.
TEST(StepStemDialogWidgets, EveryControlOnceWithItsCaption) {
  StepStemDialog dialog(StepStemPresetForCreate(false), nullptr);
  ExpectControls(dialog, kStepStemControls);
  EXPECT_EQ(dialog.windowTitle(), QString::fromUtf8("阶梯图"));
  EXPECT_EQ(TabTitles(dialog, step_stem_controls::kPages),
            (QStringList{"函数", "阶梯图", "火柴杆图"}));
  const QStringList eight = {"1", "2", "3", "4", "5", "6", "7", "8"};
  EXPECT_EQ(Items(Find<QComboBox>(dialog, step_stem_controls::kStepWidth)), eight);
  EXPECT_EQ(Items(Find<QComboBox>(dialog, step_stem_controls::kStemBodyWidth)), eight);
  // The head size list has nine entries where the two width lists have eight.
  EXPECT_EQ(Items(Find<QComboBox>(dialog, step_stem_controls::kStemHeadSize)), QStringList(eight)
                                                                                   << "9");
  EXPECT_EQ(Items(Find<QComboBox>(dialog, step_stem_controls::kStemHeadSymbol)),
            (QStringList{"实心圆", "空心圆", "实心矩形", "实心三角形", "实心菱形", "十字丝形"}));
  for (const char* name : {step_stem_controls::kStemHeadSize, step_stem_controls::kStepWidth,
                           step_stem_controls::kStemBodyWidth})
    EXPECT_TRUE(Find<QComboBox>(dialog, name)->isEditable()) << name;
  EXPECT_FALSE(Find<QComboBox>(dialog, step_stem_controls::kStemHeadSymbol)
                   ->isEditable());  // read by position
  EXPECT_EQ(Find<Swatch>(dialog, step_stem_controls::kStepColour)->colour(),
            static_cast<int32_t>(0x80000002u));
  EXPECT_EQ(Find<Swatch>(dialog, step_stem_controls::kStemHeadColour)->colour(), 0xC0);
  EXPECT_EQ(Find<Swatch>(dialog, step_stem_controls::kStemBodyColour)->colour(), 0xC00000);
}

// Width "12" has no list entry, so its combo has index -1 with that text; head size "5" and symbol
// 4 land on index 4; choosing body width index 7 puts "8" in the state, so widths are read by text
// and the symbol by position.
TEST(StepStemDialogWidgets, StateShownGivenBackAndChangedByTheUser) {
  StepStemDialogState given = StepStemPresetForCreate(true);
  given.name = "s t";
  given.function = "sin(x)/2", given.minX = "-0.5", given.maxX = "3", given.segments = "7";
  given.showStep = true, given.showStem = true;
  given.stepColour = 0x010203, given.stemHeadColour = 0x040506, given.stemBodyColour = 0x070809;
  given.stepWidth = "12";  // no list entry
  given.stemHeadSize = "5", given.stemBodyWidth = "3";
  given.stemHeadSymbolIndex = 4;
  StepStemDialogState seen;
  StepStemDialog dialog(given, [&](StepStemDialogState& s) {
    seen = s;
    return true;
  });
  EXPECT_EQ(dialog.state(), given);
  EXPECT_EQ(Find<QLineEdit>(dialog, step_stem_controls::kFunction)->text(), "sin(x)/2");
  EXPECT_TRUE(Find<QCheckBox>(dialog, step_stem_controls::kShowStem)->isChecked());
  EXPECT_TRUE(Find<QCheckBox>(dialog, step_stem_controls::kShowStep)->isChecked());
  EXPECT_EQ(Find<QComboBox>(dialog, step_stem_controls::kStepWidth)->currentIndex(), -1);
  EXPECT_EQ(Find<QComboBox>(dialog, step_stem_controls::kStepWidth)->currentText(), "12");
  EXPECT_EQ(Find<QComboBox>(dialog, step_stem_controls::kStemHeadSize)->currentIndex(), 4);
  EXPECT_EQ(Find<QComboBox>(dialog, step_stem_controls::kStemHeadSymbol)->currentIndex(), 4);
  EXPECT_EQ(Find<Swatch>(dialog, step_stem_controls::kStemBodyColour)->colour(), 0x070809);

  Find<QLineEdit>(dialog, step_stem_controls::kSegments)->setText("9");
  Find<QCheckBox>(dialog, step_stem_controls::kShowStep)->setChecked(false);
  Find<QComboBox>(dialog, step_stem_controls::kStemBodyWidth)->setCurrentIndex(7);
  Find<QComboBox>(dialog, step_stem_controls::kStemHeadSymbol)->setCurrentIndex(1);
  Find<QPushButton>(dialog, kOkButton)->click();
  EXPECT_EQ(dialog.result(), QDialog::Accepted);
  // Only the four fields the user changed may differ from the given state.
  StepStemDialogState expected = given;
  expected.segments = "9";
  expected.showStep = false;
  expected.stemBodyWidth = "8";
  expected.stemHeadSymbolIndex = 1;
  EXPECT_EQ(seen, expected);
}

namespace {

// What a modal dialog was while it was open.
struct SeenDialog {
  std::string className;
  QWidget* parent = nullptr;
  bool modal = false;
};

// Runs `open` and cancels the modal dialog it shows.
std::optional<SeenDialog> CancelTheModalDialog(const std::function<void()>& open) {
  std::optional<SeenDialog> seen;
  QTimer poll;
  int tries = 0;
  QObject::connect(&poll, &QTimer::timeout, [&] {
    auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
    if (dialog == nullptr) {
      if (++tries > 500) poll.stop();
      return;
    }
    poll.stop();
    seen = SeenDialog{dialog->metaObject()->className(), dialog->parentWidget(), dialog->isModal()};
    dialog->reject();
  });
  // Started before open() because open() blocks in the dialog's event loop, where the timer's
  // ticks are delivered.
  poll.start(5);
  open();
  return seen;
}

}  // namespace

// Opened for real, the point state picks the point or the animated point dialog; it and the
// step dialog are shown modally over the main window, and Cancel repaints the window.
TEST(SpecialDialogOpening, TheStatePicksTheDialogShownOverTheWindowAndCancelRepaints) {
  // The window becomes the parent every dialog opened below must show over; it is reset to null at
  // the end, before the window goes out of scope.
  QWidget window;
  SetDialogParent(&window);
  // The line callback is never expected to matter, since every dialog here is cancelled.
  const EditLineText editLine = [](const GraphItem&) { return std::string(); };
  struct Case {
    const char* dialog;
    std::function<void(DocumentHost&)> open;
  } cases[] = {
      {"curvanta::PointDialog",
       [&](DocumentHost& h) { RunPointDialog(PointPresetForCreate(false, 1, 10), editLine, h); }},
      {"curvanta::AnimatedPointDialog",
       [&](DocumentHost& h) { RunPointDialog(PointPresetForCreate(true, 1, 10), editLine, h); }},
      {"curvanta::StepStemDialog",
       [&](DocumentHost& h) { RunStepStemDialog(StepStemPresetForCreate(true), editLine, h); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.dialog);
    FakeHost host;
    const std::optional<SeenDialog> seen = CancelTheModalDialog([&] { c.open(host); });
    ASSERT_TRUE(seen.has_value());
    EXPECT_EQ(seen->className, c.dialog);
    EXPECT_EQ(seen->parent, &window);
    EXPECT_TRUE(seen->modal);
    // Cancel repaints once and adds no host line for each of the three dialogs.
    EXPECT_EQ(host.refreshes, 1);
    EXPECT_TRUE(host.lines.empty());
  }
  SetDialogParent(nullptr);
}
