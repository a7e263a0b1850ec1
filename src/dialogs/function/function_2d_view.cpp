// The 2D function dialog's start state, relabelling by system and form, the switching of
// the analysis options, the position lists and the create presets.
#include <algorithm>

#include "dialogs/common/dialog_texts.h"
#include "dialogs/common/field_values.h"
#include "dialogs/function/function_2d_dialog_state.h"
#include "expr/input_filters.h"

namespace curvanta {

// Any group other than Curvature or Tangent falls to normalPositions, so every call returns some
// list.
Function2DPositionList& Function2DDialogState::positions(Function2DPositionGroup group) {
  switch (group) {
    case Function2DPositionGroup::Curvature: return curvaturePositions;
    case Function2DPositionGroup::Tangent: return tangentPositions;
    default: return normalPositions;
  }
}

const Function2DPositionList& Function2DDialogState::positions(
    Function2DPositionGroup group) const {
  // Forwards to the non-const version so the group-to-list mapping lives in a single switch. The
  // result is handed back as const.
  return const_cast<Function2DDialogState&>(*this).positions(group);
}

const std::vector<std::string> kFunction2DSymbolItems = {"实心圆",     "空心圆",   "实心矩形",
                                                         "实心三角形", "实心菱形", "十字丝形"};

// All twelve analyses. Every one of them is disabled for any form above the first.
const std::vector<Function2DAnalysis> kFunction2DAnalyses = {
    Function2DAnalysis::Inverse,     Function2DAnalysis::Derivative, Function2DAnalysis::Integral,
    Function2DAnalysis::Maxima,      Function2DAnalysis::Minima,     Function2DAnalysis::Inflections,
    Function2DAnalysis::Parity,      Function2DAnalysis::Roots,      Function2DAnalysis::Curvature,
    Function2DAnalysis::ArcLength,   Function2DAnalysis::Tangent,    Function2DAnalysis::Normal,
};

// For the first polar form, only these five are switched off.
const std::vector<Function2DAnalysis> kFunction2DPolarDisabled = {
    Function2DAnalysis::Maxima, Function2DAnalysis::Minima,    Function2DAnalysis::Inflections,
    Function2DAnalysis::Roots,  Function2DAnalysis::Curvature,
};

// Only 1 selects the polar items. Any other value, including the start state's -1, gets the
// Cartesian ones.
std::vector<std::string> Function2DFormItems(int coordIndex, bool animated) {
  if (coordIndex == 1) {
    if (animated) return {"r=f(a,t)", "a=f1(u,t),r=f2(u,t)", "f(a,r,t)=0", "f(a,r,t)<0"};
    return {"r=f(a)", "a=f1(u),r=f2(u)", "f(a,r)=0", "f(a,r)<0"};
  }
  if (animated) return {"y=f(x,t)", "x=f1(u,t),y=f2(u,t)", "f(x,y,t)=0", "f(x,y,t)<0"};
  return {"y=f(x)", "x=f1(u),y=f2(u)", "f(x,y)=0", "f(x,y)<0"};
}

std::optional<Function2DDefinitionView> Function2DDefinitionViewFor(int coordIndex, int formIndex,
                                                                    bool animated) {
  // Returns no view for an unknown system or form, so ApplyForm then leaves the captions and rows
  // as they were.
  if ((coordIndex != 0 && coordIndex != 1) || formIndex < 0 || formIndex > 3) return std::nullopt;
  const bool polar = coordIndex == 1;
  // The suffix also closes the argument list. For example, polar with form 0 and animated gives
  // "r" + "(" + "a" + ",t)" = "r(a,t)".
  const std::string t = animated ? ",t)" : ")";
  const std::string first = polar ? "a" : "x";   // the plane's first variable
  const std::string second = polar ? "r" : "y";  // its second
  Function2DDefinitionView v;
  Function2DCaptions& c = v.captions;
  auto rangeCaptions = [&](const std::string& var) {
    c.minX = "最小 " + var;
    c.maxX = "最大 " + var;
    c.segmentsX = "段数 " + var;
  };
  if (formIndex == 0) {
    c.expression = second + "(" + first + t;
    rangeCaptions(first);
    v.rows = {false, true, false};
  } else if (formIndex == 1) {
    c.expression = first + "(u" + t;
    c.secondExpression = second + "(u" + t;
    rangeCaptions("u");
    v.rows = {true, true, false};
  } else {
    c.expression = "f(" + first + "," + second + t;
    rangeCaptions(first);
    c.minY = "最小 " + second;
    c.maxY = "最大 " + second;
    v.rows = {false, false, true};
  }
  return v;
}

std::optional<std::set<Function2DAnalysis>> Function2DAnalysisDisabledFor(int coordIndex,
                                                                         int formIndex) {
  // A form above the first disables every analysis whatever the system. A form of 0 or below is
  // judged by the system, and an unknown system returns nothing, leaving the disabled set
  // unchanged.
  if (formIndex > 0)
    return std::set<Function2DAnalysis>(kFunction2DAnalyses.begin(), kFunction2DAnalyses.end());
  if (coordIndex == 0) return std::set<Function2DAnalysis>();
  if (coordIndex == 1)
    return std::set<Function2DAnalysis>(kFunction2DPolarDisabled.begin(),
                                        kFunction2DPolarDisabled.end());
  return std::nullopt;
}

Function2DDialogState NewFunction2DDialogState() {
  Function2DDialogState s;
  s.animated = true;  // the design shows the t row; every opener decides it
  s.name = "Untitled";
  // No system chosen yet. With -1, ApplyForm finds neither a view nor a disabled set, so captions,
  // rows and disabled stay untouched.
  s.coordIndex = -1;
  s.formItems = Function2DFormItems(0, false);
  s.formIndex = 0;
  // Start colours as 0x00BBGGRR.
  s.curve = {true, 0xFF0000, "1"};
  s.inverse.colour = 0x0000FF;
  s.derivative.colour = 0xFF00FF;
  s.integral.colour = 0x0080FF;
  s.maxima.colour = 0x004000;
  s.minima.colour = 0x404080;
  s.parity.colour = 0xC0C000;
  s.inflections.colour = 0x800080;
  s.roots.colour = 0x400040;
  s.curvature.colour = 0x008000;
  s.tangent.colour = 0x000080;
  s.normal.colour = 0x004040;
  return s;
}

void ApplyForm(Function2DDialogState& s) {
  if (auto view = Function2DDefinitionViewFor(s.coordIndex, s.formIndex, s.animated)) {
    s.captions = view->captions;
    s.rows = view->rows;
  }
  if (auto off = Function2DAnalysisDisabledFor(s.coordIndex, s.formIndex)) s.disabled = *off;
}

void ApplyCoordinateSystem(Function2DDialogState& s) {
  // The memo never goes negative. A formIndex of -1 is remembered as 0, and that 0 becomes the
  // form once a known system is applied.
  s.formIndexMemo = s.formIndex < 0 ? 0 : s.formIndex;
  if (s.coordIndex == 0 || s.coordIndex == 1) {
    s.formItems = Function2DFormItems(s.coordIndex, s.animated);
    s.formIndex = s.formIndexMemo;
  }
  ApplyForm(s);
}

std::optional<curvanta::Message> AddPosition(Function2DDialogState& s,
                                             Function2DPositionGroup group) {
  Function2DPositionList& list = s.positions(group);
  std::string cleaned;
  // On a bad number, both the input and the entries stay as they were.
  if (!CheckNumberText(list.input, cleaned)) return InvalidInputMessage();
  // Once 50 entries are held, each further Add returns the notice and keeps the input.
  if (list.entries.size() >= 50) return NoticeMessage(texts::kAtMost50Positions);
  list.entries.push_back(cleaned);
  list.input.clear();
  return std::nullopt;
}

void DeletePosition(Function2DDialogState& s, Function2DPositionGroup group) {
  Function2DPositionList& list = s.positions(group);
  if (list.selected < 0 || list.selected >= static_cast<int>(list.entries.size())) return;
  // The selection is cleared after the erase so that it does not land on the entry that moved into
  // the deleted slot.
  list.entries.erase(list.entries.begin() + list.selected);
  list.selected = -1;
}

void ResetPositions(Function2DDialogState& s, Function2DPositionGroup group) {
  // Replaces the whole list, clearing the entries, the input and the selection.
  s.positions(group) = Function2DPositionList{};
}

Function2DDialogState Function2DPresetForCreate(bool polar, bool animated, int32_t animFrameCount) {
  Function2DDialogState s = NewFunction2DDialogState();
  s.caption = animated ? "二维函数图形动画属性" : "二维函数图形属性";
  s.animated = animated;
  s.coordIndex = polar ? 1 : 0;
  // The start state's formIndex is 0, so this leaves the first form chosen, with that form's
  // captions, rows and disabled set.
  ApplyCoordinateSystem(s);
  s.formItems = Function2DFormItems(s.coordIndex, animated);
  s.formIndex = 0;
  s.captions.expression =
      polar ? (animated ? "r(a,t)" : "r(a)") : (animated ? "y(x,t)" : "y(x)");
  // For example, a frame count of 30 makes segmentsT "30" and locks the field.
  if (animated) {
    s.segmentsTEditable = false;
    s.segmentsT = std::to_string(animFrameCount);
  }
  return s;
}

}  // namespace curvanta
