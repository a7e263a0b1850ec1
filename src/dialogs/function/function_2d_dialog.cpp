// The 2D function dialog's widgets and their wiring to the dialog state.
#include "dialogs/function/function_2d_dialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>
#include <variant>

#include "dialogs/common/field_values.h"
#include "dialogs/common/two_row_tabs.h"
#include "scene/ui/swatch.h"

namespace curvanta {

using namespace function_2d_controls;

namespace {

using State = Function2DDialogState;
using A = Function2DAnalysis;

// Both overloads treat their input as UTF-8, so the Chinese literals and state strings convert the
// same way.
QString Q(const std::string& s) { return QString::fromStdString(s); }
QString Q(const char* s) { return QString::fromUtf8(s); }

// Accessors of state fields, one function per field.
template <auto Member>
auto& At(State& s) {
  // Instantiating At with a member pointer yields an ordinary function, so a table entry can hold
  // it as one of the Field variant's function-pointer types. Two accessors of the same type differ
  // only in which member they reach.
  return s.*Member;
}
template <auto Member, auto Inner>
auto& In(State& s) {
  // This is the two-level form of At: the inner member of a member struct, such as the colour of
  // the curve options.
  return (s.*Member).*Inner;
}

// The state field a control shows; the control's kind says how (a line edit or an editable
// list its text, a label its caption, a fixed list its position, a swatch its colour).
using Field = std::variant<std::monostate, std::string& (*)(State&), bool& (*)(State&),
                           int& (*)(State&), Function2DPositionList& (*)(State&)>;
using Condition = bool (*)(const State&);

// Each analysis gets its own instantiation, so the enabling rule fits the plain Condition pointer
// type with no captured state.
template <A option>
bool Enabled(const State& s) {
  return s.enabled(option);
}
bool SecondExpressionRow(const State& s) { return s.rows.secondExpression; }
bool SegmentsXRow(const State& s) { return s.rows.segmentsX; }
bool RangeYRow(const State& s) { return s.rows.rangeY; }
bool TRow(const State& s) { return s.animated; }
bool SegmentsTEditable(const State& s) { return s.segmentsTEditable; }

// An entry whose field is monostate is only shown, hidden, enabled or disabled from the state,
// never filled or read. The buttons and the t labels, whose captions stay as built, are entries of
// this kind.
struct Control {
  const char* name;           // the widget's objectName
  Field field;                // what it shows
  Condition shown = nullptr;  // nullptr: always shown
  Condition enabled = nullptr;  // nullptr: always enabled
};

using LO = Function2DLineOption;
using MO = Function2DMarkerOption;
using RO = Function2DRangeOption;
using PL = Function2DPositionList;
using C = Function2DCaptions;

// Every control whose content, visibility or enabling follows the state.
const Control kControls[] = {
    {kName, &At<&State::name>},
    {kCoordSystem, &At<&State::coordIndex>},
    {kForm, &At<&State::formIndex>},
    {kExpressionLabel, &In<&State::captions, &C::expression>},
    {kExpression, &At<&State::expression>},
    {kSecondExpressionLabel, &In<&State::captions, &C::secondExpression>, SecondExpressionRow},
    {kSecondExpression, &At<&State::secondExpression>, SecondExpressionRow},
    {kMinXLabel, &In<&State::captions, &C::minX>},
    {kMinX, &At<&State::minX>},
    {kMaxXLabel, &In<&State::captions, &C::maxX>},
    {kMaxX, &At<&State::maxX>},
    {kSegmentsXLabel, &In<&State::captions, &C::segmentsX>, SegmentsXRow},
    {kSegmentsX, &At<&State::segmentsX>, SegmentsXRow},
    {kMinYLabel, &In<&State::captions, &C::minY>, RangeYRow},
    {kMinY, &At<&State::minY>, RangeYRow},
    {kMaxYLabel, &In<&State::captions, &C::maxY>, RangeYRow},
    {kMaxY, &At<&State::maxY>, RangeYRow},
    {kMinTLabel, {}, TRow},
    {kMinT, &At<&State::minT>, TRow},
    {kMaxTLabel, {}, TRow},
    {kMaxT, &At<&State::maxT>, TRow},
    {kSegmentsTLabel, {}, TRow},
    {kSegmentsT, &At<&State::segmentsT>, TRow, SegmentsTEditable},

    {kShowCurve, &In<&State::curve, &LO::show>},
    {kCurveColour, &In<&State::curve, &LO::colour>},
    {kCurveWidth, &In<&State::curve, &LO::width>},

    {kShowInverse, &In<&State::inverse, &LO::show>, nullptr, Enabled<A::Inverse>},
    {kInverseColour, &In<&State::inverse, &LO::colour>, nullptr, Enabled<A::Inverse>},
    {kInverseWidth, &In<&State::inverse, &LO::width>, nullptr, Enabled<A::Inverse>},

    {kShowDerivative, &In<&State::derivative, &LO::show>, nullptr, Enabled<A::Derivative>},
    {kDerivativeColour, &In<&State::derivative, &LO::colour>, nullptr, Enabled<A::Derivative>},
    {kDerivativeWidth, &In<&State::derivative, &LO::width>, nullptr, Enabled<A::Derivative>},

    {kShowIntegral, &In<&State::integral, &RO::show>, nullptr, Enabled<A::Integral>},
    {kIntegralColour, &In<&State::integral, &RO::colour>, nullptr, Enabled<A::Integral>},
    {kIntegralFrom, &In<&State::integral, &RO::from>, nullptr, Enabled<A::Integral>},
    {kIntegralTo, &In<&State::integral, &RO::to>, nullptr, Enabled<A::Integral>},

    {kShowMaxima, &In<&State::maxima, &MO::show>, nullptr, Enabled<A::Maxima>},
    {kMaximaColour, &In<&State::maxima, &MO::colour>, nullptr, Enabled<A::Maxima>},
    {kMaximaSymbol, &In<&State::maxima, &MO::symbol>, nullptr, Enabled<A::Maxima>},
    {kMaximaSize, &In<&State::maxima, &MO::size>, nullptr, Enabled<A::Maxima>},

    {kShowMinima, &In<&State::minima, &MO::show>, nullptr, Enabled<A::Minima>},
    {kMinimaColour, &In<&State::minima, &MO::colour>, nullptr, Enabled<A::Minima>},
    {kMinimaSymbol, &In<&State::minima, &MO::symbol>, nullptr, Enabled<A::Minima>},
    {kMinimaSize, &In<&State::minima, &MO::size>, nullptr, Enabled<A::Minima>},

    {kShowInflections, &In<&State::inflections, &MO::show>, nullptr, Enabled<A::Inflections>},
    {kInflectionsColour, &In<&State::inflections, &MO::colour>, nullptr, Enabled<A::Inflections>},
    {kInflectionsSymbol, &In<&State::inflections, &MO::symbol>, nullptr, Enabled<A::Inflections>},
    {kInflectionsSize, &In<&State::inflections, &MO::size>, nullptr, Enabled<A::Inflections>},

    {kShowParity, &In<&State::parity, &LO::show>, nullptr, Enabled<A::Parity>},
    {kParityColour, &In<&State::parity, &LO::colour>, nullptr, Enabled<A::Parity>},
    {kParityWidth, &In<&State::parity, &LO::width>, nullptr, Enabled<A::Parity>},

    {kShowRoots, &In<&State::roots, &MO::show>, nullptr, Enabled<A::Roots>},
    {kRootsColour, &In<&State::roots, &MO::colour>, nullptr, Enabled<A::Roots>},
    {kRootsSize, &In<&State::roots, &MO::size>, nullptr, Enabled<A::Roots>},
    {kRootsSymbol, &In<&State::roots, &MO::symbol>, nullptr, Enabled<A::Roots>},

    {kShowCurvature, &In<&State::curvature, &LO::show>, nullptr, Enabled<A::Curvature>},
    {kCurvatureColour, &In<&State::curvature, &LO::colour>, nullptr, Enabled<A::Curvature>},
    {kCurvatureWidth, &In<&State::curvature, &LO::width>, nullptr, Enabled<A::Curvature>},
    {kCurvaturePositions, &At<&State::curvaturePositions>, nullptr, Enabled<A::Curvature>},
    {kCurvatureInput, &In<&State::curvaturePositions, &PL::input>, nullptr, Enabled<A::Curvature>},
    {kCurvatureAdd, {}, nullptr, Enabled<A::Curvature>},
    {kCurvatureDelete, {}, nullptr, Enabled<A::Curvature>},
    {kCurvatureReset, {}, nullptr, Enabled<A::Curvature>},

    {kShowArcLength, &In<&State::arcLength, &RO::show>, nullptr, Enabled<A::ArcLength>},
    {kArcLengthFrom, &In<&State::arcLength, &RO::from>, nullptr, Enabled<A::ArcLength>},
    {kArcLengthTo, &In<&State::arcLength, &RO::to>, nullptr, Enabled<A::ArcLength>},

    {kShowTangent, &In<&State::tangent, &LO::show>, nullptr, Enabled<A::Tangent>},
    {kTangentColour, &In<&State::tangent, &LO::colour>, nullptr, Enabled<A::Tangent>},
    {kTangentWidth, &In<&State::tangent, &LO::width>, nullptr, Enabled<A::Tangent>},
    {kTangentPositions, &At<&State::tangentPositions>, nullptr, Enabled<A::Tangent>},
    {kTangentInput, &In<&State::tangentPositions, &PL::input>, nullptr, Enabled<A::Tangent>},
    {kTangentAdd, {}, nullptr, Enabled<A::Tangent>},
    {kTangentDelete, {}, nullptr, Enabled<A::Tangent>},
    {kTangentReset, {}, nullptr, Enabled<A::Tangent>},

    {kShowNormal, &In<&State::normal, &LO::show>, nullptr, Enabled<A::Normal>},
    {kNormalColour, &In<&State::normal, &LO::colour>, nullptr, Enabled<A::Normal>},
    {kNormalWidth, &In<&State::normal, &LO::width>, nullptr, Enabled<A::Normal>},
    {kNormalPositions, &At<&State::normalPositions>, nullptr, Enabled<A::Normal>},
    {kNormalInput, &In<&State::normalPositions, &PL::input>, nullptr, Enabled<A::Normal>},
    {kNormalAdd, {}, nullptr, Enabled<A::Normal>},
    {kNormalDelete, {}, nullptr, Enabled<A::Normal>},
    {kNormalReset, {}, nullptr, Enabled<A::Normal>},
};

// The controls of a position group: list, input, add, delete and reset.
struct PositionControls {
  const char* list;
  const char* input;
  const char* add;
  const char* remove;
  const char* reset;
};
// The rows are indexed by the numeric value of Function2DPositionGroup in PositionGroup, so their
// order must follow that enum's order.
const PositionControls kPositionControls[3] = {
    {kCurvaturePositions, kCurvatureInput, kCurvatureAdd, kCurvatureDelete, kCurvatureReset},
    {kTangentPositions, kTangentInput, kTangentAdd, kTangentDelete, kTangentReset},
    {kNormalPositions, kNormalInput, kNormalAdd, kNormalDelete, kNormalReset},
};

}  // namespace

// BuildPages must come before FromState. FromState looks up every kControls name in controls_ with
// at(), and the names are only registered while the pages are built.
Function2DDialog::Function2DDialog(Function2DDialogState state,
                                   std::function<bool(Function2DDialogState&)> onOk,
                                   QWidget* parent)
    : StateDialog(std::move(state), std::move(onOk), parent) {
  setObjectName(QStringLiteral("Function2DDialog"));
  BuildPages();
  FromState();
}

// Registration in controls_ is what ToState, FromState and ConnectSwatches look controls up by. A
// kControls entry whose widget was never made through Named or Picture has no widget to find.
QWidget* Function2DDialog::Named(const char* name, QWidget* widget) {
  widget->setObjectName(Q(name));
  controls_[name] = widget;
  return widget;
}

QLabel* Function2DDialog::Label(const char* name, const char* caption, QWidget* parent) {
  auto* l = new QLabel(Q(caption), parent);
  Named(name, l);
  return l;
}

QLineEdit* Function2DDialog::Text(const char* name, QWidget* parent) {
  auto* t = new QLineEdit(parent);
  Named(name, t);
  return t;
}

QComboBox* Function2DDialog::Combo(const char* name, QWidget* parent) {
  auto* c = new QComboBox(parent);
  Named(name, c);
  return c;
}

// Line widths 1..8 and marker sizes 1..9 are picked or typed.
QComboBox* Function2DDialog::WidthCombo(const char* name, QWidget* parent) {
  QComboBox* c = Combo(name, parent);
  // The width is a text field of the state, read through currentText in ToState. A typed width
  // outside 1..8 is therefore kept and only checked when OK converts it.
  c->setEditable(true);
  for (int i = 1; i <= 8; ++i) c->addItem(QString::number(i));
  return c;
}

QComboBox* Function2DDialog::SizeCombo(const char* name, QWidget* parent) {
  QComboBox* c = Combo(name, parent);
  // Marker sizes work the same way as widths, with 1..9 offered and any typed text kept for OK's
  // conversion.
  c->setEditable(true);
  for (int i = 1; i <= 9; ++i) c->addItem(QString::number(i));
  return c;
}

QComboBox* Function2DDialog::SymbolCombo(const char* name, QWidget* parent) {
  // This list is not editable: its field is an int read by position, which OK shifts up by one.
  QComboBox* c = Combo(name, parent);
  for (const auto& item : kFunction2DSymbolItems) c->addItem(Q(item));
  return c;
}

QCheckBox* Function2DDialog::Check(const char* name, const char* caption, QWidget* parent) {
  auto* c = new QCheckBox(Q(caption), parent);
  Named(name, c);
  return c;
}

// The swatch takes its object name through its own constructor, so only the map registration done
// by Named is repeated here.
curvanta::Swatch* Function2DDialog::Picture(const char* name, QWidget* parent) {
  auto* s = new curvanta::Swatch(Q(name), parent);
  controls_[name] = s;
  return s;
}

// A swatch click opens the chooser on the swatch's colour; a chosen colour goes into the
// swatch's field.
void Function2DDialog::ConnectSwatches() {
  // Only entries pairing a swatch with an int field are wired. Drop-downs with int fields are
  // skipped by the cast, and swatches with other field kinds by the variant check.
  for (const Control& c : kControls) {
    auto* swatch = qobject_cast<curvanta::Swatch*>(controls_.at(c.name));
    auto colour = std::get_if<int& (*)(State&)>(&c.field);
    if (!swatch || !colour) continue;
    OnColourChosen(swatch, *colour);
  }
}

QPushButton* Function2DDialog::Button(const char* name, const char* caption, QWidget* parent) {
  auto* b = new QPushButton(Q(caption), parent);
  Named(name, b);
  // The add, delete and reset buttons do not become the dialog's default button when focused.
  b->setAutoDefault(false);
  return b;
}

void Function2DDialog::BuildPages() {
  auto* outer = new QVBoxLayout(this);
  // Twelve pages in two rows of six tabs, every tab in sight.
  tabs_ = new TwoRowTabs(6, this);
  tabs_->setObjectName(QLatin1String(kPages));
  outer->addWidget(tabs_);
  tabs_->addTab(FunctionPage(), Q("函数"));
  tabs_->addTab(PropertyPage(), Q("属性"));
  const char* titles[] = {"反函数", "导函数", "积分", "极值点和拐点", "奇偶性",
                          "根",     "曲率",   "弧长", "切线",         "法线"};
  // The page numbers run 2..11 so that titles[page - 2] matches the switch in AnalysisPage: 2 is
  // the inverse page and 11 the normal page.
  for (int page = 2; page <= 11; ++page) tabs_->addTab(AnalysisPage(page), Q(titles[page - 2]));
  // This must follow the creation of every page, because it visits every control in kControls.
  ConnectSwatches();

  AddOkCancel(*outer);
}

QWidget* Function2DDialog::FunctionPage() {
  auto* page = new QWidget;
  auto* v = new QVBoxLayout(page);
  auto* top = new QGridLayout;
  top->addWidget(Label(kNameLabel, "名称", page), 0, 0);
  top->addWidget(Text(kName, page), 0, 1);
  top->addWidget(Label(kCoordSystemLabel, "坐标系", page), 1, 0);
  QComboBox* combo1 = Combo(kCoordSystem, page);
  // These two entries are list positions 0 and 1, which OK maps to coordinate types 1 and 2.
  for (const char* item : {"直角坐标系", "极坐标系"}) combo1->addItem(Q(item));
  top->addWidget(combo1, 1, 1);
  top->addWidget(Label(kFormLabel, "形式", page), 2, 0);
  // The form list is left empty here; FromState fills it from state_.formItems.
  forms_ = Combo(kForm, page);
  top->addWidget(forms_, 2, 1);
  v->addLayout(top);

  auto* frame1 = new QGroupBox(Q("函数定义"), page);
  frame1->setObjectName(QLatin1String(kDefinitionFrame));
  auto* f1 = new QGridLayout(frame1);
  // FromState overwrites both captions with the state's caption fields, since both labels have
  // caption entries in kControls.
  f1->addWidget(Label(kExpressionLabel, "x(u)", frame1), 0, 0);
  f1->addWidget(Text(kExpression, frame1), 0, 1);
  f1->addWidget(Label(kSecondExpressionLabel, "y(u)", frame1), 1, 0);
  f1->addWidget(Text(kSecondExpression, frame1), 1, 1);
  v->addWidget(frame1);

  auto* frame2 = new QGroupBox(Q("变量的取值范围"), page);
  frame2->setObjectName(QLatin1String(kRangeFrame));
  auto* f2 = new QGridLayout(frame2);
  // A null name marks a missing cell: the y row has no segment count, and the loop below skips
  // that pair.
  const char* rows[3][6] = {
      {kMinXLabel, kMinX, kMaxXLabel, kMaxX, kSegmentsXLabel, kSegmentsX},
      {kMinYLabel, kMinY, kMaxYLabel, kMaxY, nullptr, nullptr},
      {kMinTLabel, kMinT, kMaxTLabel, kMaxT, kSegmentsTLabel, kSegmentsT},
  };
  // The u and y captions are replaced by FromState from the state. The t labels have empty fields
  // in kControls, so their captions stay as written here.
  const char* captions[3][3] = {{"最小 u", "最大 u", "段数 u"},
                                {"最小 y", "最大 y", nullptr},
                                {"最小 t", "最大 t", "段数 t"}};
  for (int r = 0; r < 3; ++r) {
    for (int c = 0; c < 3; ++c) {
      if (!rows[r][2 * c]) continue;
      f2->addWidget(Label(rows[r][2 * c], captions[r][c], frame2), r, 2 * c);
      f2->addWidget(Text(rows[r][2 * c + 1], frame2), r, 2 * c + 1);
    }
  }
  v->addWidget(frame2);
  v->addStretch();

  OnPick(combo1, &State::coordIndex, ApplyCoordinateSystem);
  OnPick(forms_, &State::formIndex, ApplyForm);
  return page;
}

QWidget* Function2DDialog::PropertyPage() {
  auto* page = new QWidget;
  auto* g = new QGridLayout(page);
  g->addWidget(Check(kShowCurve, "显示函数图形", page), 0, 0, 1, 2);
  g->addWidget(Label(kCurveColourLabel, "颜色", page), 1, 0);
  g->addWidget(Picture(kCurveColour, page), 1, 1);
  g->addWidget(Label(kCurveWidthLabel, "宽度", page), 2, 0);
  g->addWidget(WidthCombo(kCurveWidth, page), 2, 1);
  g->setRowStretch(3, 1);
  return page;
}

QWidget* Function2DDialog::PositionGroup(Function2DPositionGroup group, QWidget* parent) {
  static const char* const kLabels[3][2] = {{kCurvatureInputLabel, kCurvaturePositionsLabel},
                                            {kTangentInputLabel, kTangentPositionsLabel},
                                            {kNormalInputLabel, kNormalPositionsLabel}};
  static const char* const kFrames[3] = {kCurvaturePositionFrame, kTangentPositionFrame,
                                         kNormalPositionFrame};
  // The group's numeric value selects its names in kLabels, kFrames and kPositionControls; all
  // three tables are in curvature, tangent, normal order.
  const int index = static_cast<int>(group);
  const PositionControls& names = kPositionControls[index];
  auto* frame = new QGroupBox(Q("位置"), parent);
  frame->setObjectName(Q(kFrames[index]));
  auto* g = new QGridLayout(frame);
  g->addWidget(Label(kLabels[index][0], "输入一个自变量值", frame), 0, 0);
  g->addWidget(Text(names.input, frame), 1, 0);
  g->addWidget(Label(kLabels[index][1], "选定的值", frame), 0, 1);
  auto* list = new QListWidget(frame);
  Named(names.list, list);
  g->addWidget(list, 1, 1, 3, 1);
  QPushButton* add = Button(names.add, "添加", frame);
  QPushButton* remove = Button(names.remove, "删除", frame);
  QPushButton* reset = Button(names.reset, "重置", frame);
  g->addWidget(add, 1, 2);
  g->addWidget(remove, 2, 2);
  g->addWidget(reset, 3, 2);
  // Each button first pulls the widgets into the state, so the typed value and the selected entry
  // are seen. It then runs the state operation and redraws from the state. A refusal is shown only
  // after the redraw, so the list already reflects the state.
  connect(add, &QPushButton::clicked, this, [this, group] {
    ToState();
    auto refusal = AddPosition(state_, group);
    FromState();
    if (refusal) ShowRefusal(*refusal);
  });
  connect(remove, &QPushButton::clicked, this, [this, group] {
    ToState();
    DeletePosition(state_, group);
    FromState();
  });
  connect(reset, &QPushButton::clicked, this, [this, group] {
    ToState();
    ResetPositions(state_, group);
    FromState();
  });
  return frame;
}

QWidget* Function2DDialog::AnalysisPage(int page) {
  auto* w = new QWidget;
  auto* v = new QVBoxLayout(w);
  // One row: a caption label and a control.
  auto row = [&](QWidget* parent, QLayout* into, QLabel* label, QWidget* control) {
    auto* h = new QHBoxLayout;
    h->addWidget(label);
    h->addWidget(control);
    h->addStretch();
    if (auto* box = qobject_cast<QBoxLayout*>(into)) box->addLayout(h);
    (void)parent;
  };
  auto frame = [&](const char* name, const char* caption) {
    auto* f = new QGroupBox(Q(caption), w);
    f->setObjectName(Q(name));
    // Made with the frame as parent, this layout becomes f->layout(), which the row calls inside
    // frames rely on.
    new QVBoxLayout(f);
    v->addWidget(f);
    return f;
  };
  auto colourRow = [&](QWidget* parent, QLayout* into, const char* label, const char* swatch) {
    row(parent, into, Label(label, "颜色", parent), Picture(swatch, parent));
  };
  // A marker group: check box, colour, then a frame with symbol and size.
  auto marker = [&](const char* check, const char* caption, const char* colourLabel,
                    const char* swatch, const char* frameName, const char* frameCaption,
                    const char* symbolLabel, const char* symbol, const char* sizeLabel,
                    const char* size) {
    v->addWidget(Check(check, caption, w));
    colourRow(w, v, colourLabel, swatch);
    QGroupBox* f = frame(frameName, frameCaption);
    row(f, f->layout(), Label(symbolLabel, "标记", f), SymbolCombo(symbol, f));
    row(f, f->layout(), Label(sizeLabel, "大小", f), SizeCombo(size, f));
  };
  // The page numbers match the title order in BuildPages. Any other number leaves the page empty
  // except for the closing stretch.
  switch (page) {
    case 2:
      v->addWidget(Check(kShowInverse, "显示反函数的图形", w));
      colourRow(w, v, kInverseColourLabel, kInverseColour);
      row(w, v, Label(kInverseWidthLabel, "宽度", w), WidthCombo(kInverseWidth, w));
      break;
    case 3:
      v->addWidget(Check(kShowDerivative, "显示导函数的图形", w));
      colourRow(w, v, kDerivativeColourLabel, kDerivativeColour);
      row(w, v, Label(kDerivativeWidthLabel, "宽度", w), WidthCombo(kDerivativeWidth, w));
      break;
    case 4:
      v->addWidget(Check(kShowIntegral, "显示积分区域和结果", w));
      colourRow(w, v, kIntegralColourLabel, kIntegralColour);
      v->addWidget(Label(kIntegralRangeLabel, "范围", w));
      row(w, v, Label(kIntegralFromLabel, "从", w), Text(kIntegralFrom, w));
      row(w, v, Label(kIntegralToLabel, "到", w), Text(kIntegralTo, w));
      break;
    case 5:
      marker(kShowMaxima, "显示极大值点", kMaximaColourLabel, kMaximaColour, kMaximaFrame,
             "极大值点的属性", kMaximaSymbolLabel, kMaximaSymbol, kMaximaSizeLabel, kMaximaSize);
      marker(kShowMinima, "显示极小值点", kMinimaColourLabel, kMinimaColour, kMinimaFrame,
             "极小值点的属性", kMinimaSymbolLabel, kMinimaSymbol, kMinimaSizeLabel, kMinimaSize);
      marker(kShowInflections, "显示拐点", kInflectionsColourLabel, kInflectionsColour,
             kInflectionsFrame, "拐点的属性", kInflectionsSymbolLabel, kInflectionsSymbol,
             kInflectionsSizeLabel, kInflectionsSize);
      break;
    // The braces scope the frame variable to this case; the curvature, tangent and normal cases
    // use the same pattern.
    case 6: {
      v->addWidget(Check(kShowParity, "将函数表达式中的自变量取负以后画图，判断奇偶性", w));
      colourRow(w, v, kParityColourLabel, kParityColour);
      QGroupBox* f = frame(kParityFrame, "属性");
      row(f, f->layout(), Label(kParityWidthLabel, "宽度", f), WidthCombo(kParityWidth, f));
      break;
    }
    case 7:
      v->addWidget(Check(kShowRoots, "显示根值点", w));
      colourRow(w, v, kRootsColourLabel, kRootsColour);
      row(w, v, Label(kRootsSizeLabel, "大小", w), SizeCombo(kRootsSize, w));
      row(w, v, Label(kRootsSymbolLabel, "标记", w), SymbolCombo(kRootsSymbol, w));
      break;
    case 8: {
      v->addWidget(Check(kShowCurvature, "显示曲率圆", w));
      colourRow(w, v, kCurvatureColourLabel, kCurvatureColour);
      QGroupBox* f = frame(kCurvatureFrame, "曲率圆的属性");
      row(f, f->layout(), Label(kCurvatureWidthLabel, "宽度", f), WidthCombo(kCurvatureWidth, f));
      v->addWidget(PositionGroup(Function2DPositionGroup::Curvature, w));
      break;
    }
    case 9:
      v->addWidget(Check(kShowArcLength, "计算曲线的弧长", w));
      v->addWidget(Label(kArcLengthRangeLabel, "范围", w));
      row(w, v, Label(kArcLengthFromLabel, "从", w), Text(kArcLengthFrom, w));
      row(w, v, Label(kArcLengthToLabel, "到", w), Text(kArcLengthTo, w));
      break;
    case 10: {
      v->addWidget(Check(kShowTangent, "显示切线", w));
      colourRow(w, v, kTangentColourLabel, kTangentColour);
      QGroupBox* f = frame(kTangentFrame, "切线的属性");
      row(f, f->layout(), Label(kTangentWidthLabel, "宽度", f), WidthCombo(kTangentWidth, f));
      v->addWidget(PositionGroup(Function2DPositionGroup::Tangent, w));
      break;
    }
    case 11: {
      v->addWidget(Check(kShowNormal, "显示法线", w));
      colourRow(w, v, kNormalColourLabel, kNormalColour);
      QGroupBox* f = frame(kNormalFrame, "法线的属性");
      row(f, f->layout(), Label(kNormalWidthLabel, "宽度", f), WidthCombo(kNormalWidth, f));
      v->addWidget(PositionGroup(Function2DPositionGroup::Normal, w));
      break;
    }
    default:
      break;
  }
  v->addStretch();
  return w;
}

void Function2DDialog::ToState() {
  // The variant alternative says how a control is read. Labels also carry string fields, but they
  // are neither line edits nor drop-downs, so captions only flow from the state to the widgets.
  // Every bool field belongs to a check box, which is what makes the unchecked cast below hold.
  for (const Control& c : kControls) {
    QWidget* w = controls_.at(c.name);
    if (auto text = std::get_if<std::string& (*)(State&)>(&c.field)) {
      // Width and size drop-downs have text fields, so they are read by their current text, typed
      // or picked.
      if (auto* edit = qobject_cast<QLineEdit*>(w)) (*text)(state_) = edit->text().toStdString();
      if (auto* combo = qobject_cast<QComboBox*>(w))
        (*text)(state_) = combo->currentText().toStdString();
    } else if (auto check = std::get_if<bool& (*)(State&)>(&c.field)) {
      (*check)(state_) = static_cast<QCheckBox*>(w)->isChecked();
    } else if (auto number = std::get_if<int& (*)(State&)>(&c.field)) {
      // An int field belongs either to a swatch, read as its colour, or to a fixed drop-down, read
      // as its position; both casts are tried.
      if (auto* swatch = qobject_cast<curvanta::Swatch*>(w)) (*number)(state_) = swatch->colour();
      if (auto* combo = qobject_cast<QComboBox*>(w)) (*number)(state_) = combo->currentIndex();
    } else if (auto positions = std::get_if<Function2DPositionList& (*)(State&)>(&c.field)) {
      // The selected entry, not merely the current row: focus entering a list makes its
      // first row current without selecting it.
      auto* list = static_cast<QListWidget*>(w);
      // The row of the first selected item is used; with nothing selected, -1 is stored.
      const QList<QListWidgetItem*> picked = list->selectedItems();
      (*positions)(state_).selected = picked.isEmpty() ? -1 : list->row(picked.first());
    }
  }
}

void Function2DDialog::FromState() {
  setWindowTitle(Q(state_.caption));
  {
    QStringList items;
    for (const auto& item : state_.formItems) items << Q(item);
    QStringList shown;
    for (int i = 0; i < forms_->count(); ++i) shown << forms_->itemText(i);
    // The form entries are rebuilt only when they differ, with signals blocked so that clearing
    // the list does not run the form pick handler. This runs before the loop so the kForm entry
    // then selects an index in the new list.
    if (shown != items) {
      QSignalBlocker block(forms_);
      forms_->clear();
      forms_->addItems(items);
    }
  }
  for (const Control& c : kControls) {
    QWidget* w = controls_.at(c.name);
    // The blocker lasts for this iteration only, so setting a widget from the state does not fire
    // handlers that would write back into the state midway through the loop.
    QSignalBlocker block(w);
    if (auto text = std::get_if<std::string& (*)(State&)>(&c.field)) {
      const QString value = Q((*text)(state_));
      if (auto* edit = qobject_cast<QLineEdit*>(w)) {
        if (edit->text() != value) edit->setText(value);
      } else if (auto* combo = qobject_cast<QComboBox*>(w)) {
        ShowComboText(*combo, (*text)(state_));
      } else if (auto* label = qobject_cast<QLabel*>(w)) {
        label->setText(value);
      }
    } else if (auto check = std::get_if<bool& (*)(State&)>(&c.field)) {
      static_cast<QCheckBox*>(w)->setChecked((*check)(state_));
    } else if (auto number = std::get_if<int& (*)(State&)>(&c.field)) {
      if (auto* swatch = qobject_cast<curvanta::Swatch*>(w)) swatch->setColour((*number)(state_));
      if (auto* combo = qobject_cast<QComboBox*>(w)) combo->setCurrentIndex((*number)(state_));
    } else if (auto positions = std::get_if<Function2DPositionList& (*)(State&)>(&c.field)) {
      auto* list = static_cast<QListWidget*>(w);
      const Function2DPositionList& entries = (*positions)(state_);
      // The list is rebuilt from the state on every call. setCurrentRow with a selected value of
      // -1 leaves no current row.
      list->clear();
      for (const auto& entry : entries.entries) list->addItem(Q(entry));
      list->setCurrentRow(entries.selected);
    }
    // Visibility is touched only for entries with a shown condition. Enabling is always set, with
    // a null condition meaning enabled, so a control disabled earlier is re-enabled once its rule
    // allows it.
    if (c.shown) w->setVisible(c.shown(state_));
    w->setEnabled(!c.enabled || c.enabled(state_));
  }
}

}  // namespace curvanta
