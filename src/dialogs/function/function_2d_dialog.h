// The 2D function dialog's widgets: twelve pages whose controls mirror a Function2DDialogState.
// Every handler copies the widgets into the state, runs the state's handler and shows the
// state again; OK hands the state to the caller, which decides whether the dialog closes.
#pragma once

#include <QDialog>
#include <functional>
#include <map>
#include <string>

#include "dialogs/common/state_dialog.h"
#include "dialogs/function/function_2d_dialog_state.h"

// The controls of the 2D function dialog: the names they are found by (their objectName), each
// under a name that says what the control is; nothing else spells them.
namespace curvanta::function_2d_controls {

// The names below are each control's objectName. The numbers in them follow no pattern from one
// control to the next (the Y range uses Text10 and Text11 after the T row's Text7 to Text9), so
// always look a control up through its constant and never build a name from a neighbour's. Each
// value must stay unique, because controls_ is a std::map keyed by these strings.
inline constexpr char kPages[] = "SSTab1";
// The name, the coordinate system and the form come first. The form list's items depend on the
// chosen system and on whether the dialog is animated.
inline constexpr char kNameLabel[] = "Label1";
inline constexpr char kName[] = "Text1";
inline constexpr char kCoordSystemLabel[] = "Label2";
inline constexpr char kCoordSystem[] = "Combo1";
inline constexpr char kFormLabel[] = "Label13";
inline constexpr char kForm[] = "Combo3";
// The definition frame holds one or two expression boxes. Their captions come from the state's
// captions, for example "r(a,t)" for the first polar form when animated, or "x(u)" and "y(u)" for
// the Cartesian parametric form.
inline constexpr char kDefinitionFrame[] = "Frame1";
inline constexpr char kExpressionLabel[] = "Label3";
inline constexpr char kExpression[] = "Text2";
inline constexpr char kSecondExpressionLabel[] = "Label4";
inline constexpr char kSecondExpression[] = "Text3";
// The range frame's X captions are relabelled by form. For the parametric forms they read over u,
// such as "最小 u". The Y row carries captions only for the two implicit forms.
inline constexpr char kRangeFrame[] = "Frame2";
inline constexpr char kMinXLabel[] = "Label5";
inline constexpr char kMinX[] = "Text4";
inline constexpr char kMaxXLabel[] = "Label6";
inline constexpr char kMaxX[] = "Text5";
inline constexpr char kSegmentsXLabel[] = "Label7";
inline constexpr char kSegmentsX[] = "Text6";
inline constexpr char kMinYLabel[] = "Label14";
inline constexpr char kMinY[] = "Text10";
inline constexpr char kMaxYLabel[] = "Label15";
inline constexpr char kMaxY[] = "Text11";
// The t row. In an animated create preset its segment count is the animation's frame count and
// cannot be edited.
inline constexpr char kMinTLabel[] = "Label10";
inline constexpr char kMinT[] = "Text7";
inline constexpr char kMaxTLabel[] = "Label11";
inline constexpr char kMaxT[] = "Text8";
inline constexpr char kSegmentsTLabel[] = "Label12";
inline constexpr char kSegmentsT[] = "Text9";
// From here on, each option is a check box, a colour swatch and its caption, usually followed by a
// width or a symbol-and-size combo. Colours are held in the state as 0x00BBGGRR.
inline constexpr char kShowCurve[] = "Check3";
inline constexpr char kCurveColourLabel[] = "Label8";
inline constexpr char kCurveColour[] = "Picture1";
inline constexpr char kCurveWidthLabel[] = "Label9";
inline constexpr char kCurveWidth[] = "Combo2";
inline constexpr char kShowInverse[] = "Check1";
inline constexpr char kInverseColourLabel[] = "Label16";
inline constexpr char kInverseColour[] = "Picture2";
inline constexpr char kInverseWidthLabel[] = "Label17";
inline constexpr char kInverseWidth[] = "Combo4";
inline constexpr char kShowDerivative[] = "Check2";
inline constexpr char kDerivativeColourLabel[] = "Label18";
inline constexpr char kDerivativeColour[] = "Picture3";
inline constexpr char kDerivativeWidthLabel[] = "Label19";
inline constexpr char kDerivativeWidth[] = "Combo5";
// The integral and the arc length each take a from/to range of two text boxes rather than a width.
inline constexpr char kShowIntegral[] = "Check4";
inline constexpr char kIntegralColourLabel[] = "Label20";
inline constexpr char kIntegralColour[] = "Picture4";
inline constexpr char kIntegralRangeLabel[] = "Label38";
inline constexpr char kIntegralFromLabel[] = "Label39";
inline constexpr char kIntegralFrom[] = "Text13";
inline constexpr char kIntegralToLabel[] = "Label40";
inline constexpr char kIntegralTo[] = "Text14";
// Maxima, minima, inflections and roots each take a point symbol and a size instead of a line
// width.
inline constexpr char kShowMaxima[] = "Check5";
inline constexpr char kMaximaColourLabel[] = "Label21";
inline constexpr char kMaximaColour[] = "Picture5";
inline constexpr char kMaximaFrame[] = "Frame3";
inline constexpr char kMaximaSymbolLabel[] = "Label22";
inline constexpr char kMaximaSymbol[] = "Combo6";
inline constexpr char kMaximaSizeLabel[] = "Label23";
inline constexpr char kMaximaSize[] = "Combo7";
inline constexpr char kShowMinima[] = "Check6";
inline constexpr char kMinimaColourLabel[] = "Label24";
inline constexpr char kMinimaColour[] = "Picture6";
inline constexpr char kMinimaFrame[] = "Frame4";
inline constexpr char kMinimaSymbolLabel[] = "Label25";
inline constexpr char kMinimaSymbol[] = "Combo8";
inline constexpr char kMinimaSizeLabel[] = "Label26";
inline constexpr char kMinimaSize[] = "Combo9";
inline constexpr char kShowInflections[] = "Check8";
inline constexpr char kInflectionsColourLabel[] = "Label49";
inline constexpr char kInflectionsColour[] = "Picture8";
inline constexpr char kInflectionsFrame[] = "Frame6";
inline constexpr char kInflectionsSymbolLabel[] = "Label30";
inline constexpr char kInflectionsSymbol[] = "Combo17";
inline constexpr char kInflectionsSizeLabel[] = "Label29";
inline constexpr char kInflectionsSize[] = "Combo11";
inline constexpr char kShowParity[] = "Check7";
inline constexpr char kParityColourLabel[] = "Label27";
inline constexpr char kParityColour[] = "Picture7";
inline constexpr char kParityFrame[] = "Frame5";
inline constexpr char kParityWidthLabel[] = "Label28";
inline constexpr char kParityWidth[] = "Combo10";
inline constexpr char kShowRoots[] = "Check9";
inline constexpr char kRootsColourLabel[] = "Label31";
inline constexpr char kRootsColour[] = "Picture9";
inline constexpr char kRootsSizeLabel[] = "Label32";
inline constexpr char kRootsSize[] = "Combo12";
inline constexpr char kRootsSymbolLabel[] = "Label33";
inline constexpr char kRootsSymbol[] = "Combo13";
// Curvature, tangent and normal each own a position frame with an input box, a list and Add,
// Delete and Reset buttons. These act on that group's Function2DPositionList: a list holds at most
// 50 entries, an entry is added only if it parses as a number, and Delete does nothing while
// nothing is selected.
inline constexpr char kShowCurvature[] = "Check10";
inline constexpr char kCurvatureColourLabel[] = "Label34";
inline constexpr char kCurvatureColour[] = "Picture10";
inline constexpr char kCurvatureFrame[] = "Frame7";
inline constexpr char kCurvatureWidthLabel[] = "Label35";
inline constexpr char kCurvatureWidth[] = "Combo14";
inline constexpr char kCurvaturePositionFrame[] = "Frame8";
inline constexpr char kCurvatureInputLabel[] = "Label36";
inline constexpr char kCurvatureInput[] = "Text12";
inline constexpr char kCurvaturePositionsLabel[] = "Label37";
inline constexpr char kCurvaturePositions[] = "List1";
inline constexpr char kCurvatureAdd[] = "Command3";
inline constexpr char kCurvatureDelete[] = "Command4";
inline constexpr char kCurvatureReset[] = "Command5";
inline constexpr char kShowArcLength[] = "Check13";
inline constexpr char kArcLengthRangeLabel[] = "Label50";
inline constexpr char kArcLengthFromLabel[] = "Label51";
inline constexpr char kArcLengthFrom[] = "Text17";
inline constexpr char kArcLengthToLabel[] = "Label52";
inline constexpr char kArcLengthTo[] = "Text18";
inline constexpr char kShowTangent[] = "Check14";
inline constexpr char kTangentColourLabel[] = "Label43";
inline constexpr char kTangentColour[] = "Picture11";
inline constexpr char kTangentFrame[] = "Frame9";
inline constexpr char kTangentWidthLabel[] = "Label44";
inline constexpr char kTangentWidth[] = "Combo15";
inline constexpr char kTangentPositionFrame[] = "Frame10";
inline constexpr char kTangentInputLabel[] = "Label41";
inline constexpr char kTangentInput[] = "Text15";
inline constexpr char kTangentPositionsLabel[] = "Label42";
inline constexpr char kTangentPositions[] = "List2";
inline constexpr char kTangentAdd[] = "Command6";
inline constexpr char kTangentDelete[] = "Command7";
inline constexpr char kTangentReset[] = "Command8";
// The normal group's buttons are numbered in reverse of the tangent group's (Add is Command11,
// Reset is Command9), so check each one against its constant.
inline constexpr char kShowNormal[] = "Check15";
inline constexpr char kNormalColourLabel[] = "Label48";
inline constexpr char kNormalColour[] = "Picture12";
inline constexpr char kNormalFrame[] = "Frame11";
inline constexpr char kNormalWidthLabel[] = "Label47";
inline constexpr char kNormalWidth[] = "Combo16";
inline constexpr char kNormalPositionFrame[] = "Frame12";
inline constexpr char kNormalInputLabel[] = "Label46";
inline constexpr char kNormalInput[] = "Text16";
inline constexpr char kNormalPositionsLabel[] = "Label45";
inline constexpr char kNormalPositions[] = "List3";
inline constexpr char kNormalAdd[] = "Command11";
inline constexpr char kNormalDelete[] = "Command10";
inline constexpr char kNormalReset[] = "Command9";

}  // namespace curvanta::function_2d_controls

// Declaring these here keeps the Qt widget headers out of this header. Any file that uses these
// members must include those headers itself.
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

namespace curvanta {

// Used only through pointers in this header.
class Swatch;
class TwoRowTabs;

// The dialog keeps its data in a Function2DDialogState held by StateDialog. ToState and FromState
// are the only bridge between the widgets and that state. A handler that reads a widget directly
// instead of going through ToState would see stale state.
class Function2DDialog : public StateDialog<Function2DDialogState> {
  Q_OBJECT

 public:
  // `onOk` runs OK on the state; true closes the dialog as accepted.
  Function2DDialog(Function2DDialogState state, std::function<bool(Function2DDialogState&)> onOk, QWidget* parent = nullptr);

 private:
  // Fills tabs_ with the function page, the property page and the analysis pages.
  void BuildPages();
  QWidget* FunctionPage();
  QWidget* PropertyPage();
  // `page` selects which analysis page is built.
  QWidget* AnalysisPage(int page);
  // Builds the position frame of one group (curvature, tangent or normal) inside `parent`.
  QWidget* PositionGroup(Function2DPositionGroup group, QWidget* parent);
  // These factories each take one of the function_2d_controls names together with the parent
  // widget the new control is created under.
  QLabel* Label(const char* name, const char* caption, QWidget* parent);
  QLineEdit* Text(const char* name, QWidget* parent);
  QComboBox* Combo(const char* name, QWidget* parent);
  QComboBox* WidthCombo(const char* name, QWidget* parent);
  QComboBox* SizeCombo(const char* name, QWidget* parent);
  QComboBox* SymbolCombo(const char* name, QWidget* parent);
  QCheckBox* Check(const char* name, const char* caption, QWidget* parent);
  curvanta::Swatch* Picture(const char* name, QWidget* parent);
  QPushButton* Button(const char* name, const char* caption, QWidget* parent);
  // Takes a name and a widget and returns a widget. Every factory above receives a name in the
  // same way.
  QWidget* Named(const char* name, QWidget* widget);
  // Wires the colour swatches to the dialog.
  void ConnectSwatches();

  // Copies every control's value into the state before the state's handler runs.
  void ToState() override;
  // Shows the state in the controls again after a handler has changed it, including the refilled
  // form list, the captions, the visible rows and the disabled analyses.
  void FromState() override;

  TwoRowTabs* tabs_ = nullptr;
  // Holds four items per system and mode, taken from the state's formItems.
  QComboBox* forms_ = nullptr;                // the form list, refilled by system and mode
  // Filled as controls are named. An entry only points at a control that was created and
  // registered under that name.
  std::map<std::string, QWidget*> controls_;  // every named control
};

}  // namespace curvanta
