// The 2D function dialog's OK: filters, checks and the built graph item.
#include "dialogs/function/function_2d_accept.h"

#include <cmath>
#include <vector>

#include "common/number_text.h"
#include "dialogs/common/dialog_texts.h"
#include "dialogs/common/field_values.h"

namespace curvanta {

namespace {

constexpr int32_t kBlue = 0xFF0000;  // 0x00BBGGRR

// Collects conversions and remembers whether any value did not fit.
struct Reader {
  // The flag is sticky. Any failed conversion sets it, and it is checked once after a batch of
  // reads, so one refusal covers all of them.
  bool bad = false;
  float f(const std::string& text) {
    auto v = FieldSingle(text);
    if (!v) bad = true;
    // A failed conversion yields 0 so the build can carry on; the item is discarded by the later
    // check of `bad`.
    return v.value_or(0.0f);
  }
  int32_t i(const std::string& text) {
    auto v = FieldCount(text);
    if (!v) bad = true;
    return v.value_or(0);
  }
  // Item symbols count from 1; no symbol chosen reads as 0.
  static int32_t symbol(int listIndex) { return listIndex < 0 ? 0 : listIndex + 1; }
};

}  // namespace

Function2DAcceptOutcome Function2DAccept(Function2DDialogState& s, int32_t provisionalID) {
  using A = Function2DAnalysis;
  Function2DAcceptOutcome out;
  // The outcome is returned as it stands at the moment of refusal. After step 2 this means
  // graphModeSet is already true, but no item is attached.
  auto refuse = [&](Message m) {
    out.refusal = std::move(m);
    return out;
  };

  // 1. Filters: the shown definition fields, the t range, the enabled options.
  if (!FilterExpressionField(s.expression)) return refuse(InvalidInputMessage());
  // The second expression is filtered only when its row is shown. For forms without that row, its
  // stale text is ignored.
  if (s.rows.secondExpression && !FilterExpressionField(s.secondExpression))
    return refuse(InvalidInputMessage());
  if (!FilterNumberField(s.minX) || !FilterNumberField(s.maxX))
    return refuse(InvalidInputMessage());
  if (s.rows.rangeY && (!FilterNumberField(s.minY) || !FilterNumberField(s.maxY)))
    return refuse(InvalidInputMessage());
  if (s.animated) {
    if (!FilterNumberField(s.minT) || !FilterNumberField(s.maxT))
      return refuse(InvalidInputMessage());
    // The leading count must be greater than 1: "1" is refused and "2" passes.
    if (!(LeadingCount(s.segmentsT) > 1)) return refuse(NoticeMessage(texts::kSegmentsTAboveOne));
  }
  // Each analysis is paired with the text fields it reads; integral and arc length have two each.
  // A field is filtered only while its analysis is enabled, so disabled pages may hold anything.
  const std::pair<A, std::string*> optionFields[] = {
      {A::Curvature, &s.curvaturePositions.input},
      {A::Integral, &s.integral.from},
      {A::Integral, &s.integral.to},
      {A::Tangent, &s.tangentPositions.input},
      {A::Normal, &s.normalPositions.input},
      {A::ArcLength, &s.arcLength.from},
      {A::ArcLength, &s.arcLength.to},
  };
  for (const auto& [option, field] : optionFields) {
    if (s.enabled(option) && !FilterNumberField(*field)) return refuse(InvalidInputMessage());
  }

  // 2, 3, 4. Document kind, system, form.
  out.graphModeSet = true;
  // List position 0 gives coordinate type 1, position 1 gives 2, and any other position, including
  // -1, gives 0.
  const int32_t coordType = s.coordIndex == 0 ? 1 : s.coordIndex == 1 ? 2 : 0;
  // With no form picked, the first form is forced and ApplyForm brings the state's rows in line
  // with it before any fields are checked against it.
  if (s.formIndex < 0) {
    s.formIndex = 0;
    ApplyForm(s);
  }
  // This table maps the form list position to FunForm: 0→2, 1→3, 2→1, 3→4. Positions above 3 fall
  // back to position 0, so they get code 2.
  static const int32_t kFormCode[4] = {2, 3, 1, 4};
  const int form = s.formIndex > 3 ? 0 : s.formIndex;
  const int32_t funForm = kFormCode[form];

  // 5. Required fields and ranges of the form.
  std::vector<const std::string*> required;
  // Any form code that is not Explicit, Parametric or Implicit takes the default branch, which
  // also needs both y ends but no x segment count.
  switch (funForm) {
    case FormKind::Explicit: required = {&s.expression, &s.maxX, &s.segmentsX, &s.minX}; break;
    case FormKind::Parametric:
      required = {&s.expression, &s.secondExpression, &s.maxX, &s.segmentsX, &s.minX};
      break;
    case FormKind::Implicit: required = {&s.expression, &s.maxX, &s.minX}; break;
    default: required = {&s.expression, &s.maxX, &s.minX, &s.minY, &s.maxY}; break;
  }
  if (s.animated) required.insert(required.end(), {&s.minT, &s.maxT, &s.segmentsT});
  for (const std::string* field : required) {
    if (field->empty()) return refuse(NoticeMessage(texts::kFillAllFields));
  }
  // Curve forms need more than one x segment. The other forms need a y range instead, and for them
  // the x segment count is neither required nor read.
  const bool curve = funForm == FormKind::Explicit || funForm == FormKind::Parametric;
  // Written as a negated less-than, so equal ends are refused as well: min 2 with max 2 fails.
  if (!(FieldNumber(s.minX) < FieldNumber(s.maxX)))
    return refuse(NoticeMessage(funForm == FormKind::Parametric ? texts::kMinUBelowMaxU
                                                                : texts::kMinXBelowMaxX));
  if (curve) {
    if (!(LeadingCount(s.segmentsX) > 1))
      return refuse(NoticeMessage(funForm == FormKind::Parametric ? texts::kSegmentsUAboveOne
                                                                  : texts::kSegmentsXAboveOne));
  } else if (!(FieldNumber(s.minY) < FieldNumber(s.maxY))) {
    return refuse(NoticeMessage("最小 y 必须小于最大 y"));
  }

  // 6. Build.
  Reader r;
  // For non-parametric forms, this variable name goes into the Y expression and the user's
  // expression into Z. Function2DEditLineText later shows Z as the function.
  const std::string var = coordType == CoordKind::Plane   ? "x"
                          : coordType == CoordKind::Polar ? "a"
                                                          : "";
  const std::string expY = funForm == FormKind::Parametric ? s.expression : var;
  const std::string expZ = funForm == FormKind::Parametric ? s.secondExpression : s.expression;
  // Curves put a single step over u in [0, 1] and carry the x range on v with the segment count.
  // Explicit x from -1 to 1 in 100 segments gives stepU 1, stepV 100, u 0..1 and v -1..1. Other
  // forms put x on u and y on v, with both step counts 0.
  const int32_t stepU = curve ? 1 : 0;
  const int32_t stepV = curve ? r.i(s.segmentsX) : 0;
  const float minU = curve ? 0.0f : r.f(s.minX);
  const float maxU = curve ? 1.0f : r.f(s.maxX);
  const float minV = curve ? r.f(s.minX) : r.f(s.minY);
  const float maxV = curve ? r.f(s.maxX) : r.f(s.maxY);
  const int32_t lineWidth = r.i(s.curve.width);
  auto item = GraphItem::Init(provisionalID, s.name, GraphKind::Function2D, coordType, "0", expY,
                              expZ, stepU, stepV, minU, maxU, minV, maxV, 4, kBlue, kBlue,
                              s.curve.colour, lineWidth, 4, 2, 2, false, false, false, 0);
  GraphItem& g = *item;
  g.FunForm = funForm;
  g.Show2DCurve = s.curve.show;
  g.ShowInverse = s.inverse.show;
  g.InvColor = s.inverse.colour;
  g.InvWidth = r.i(s.inverse.width);
  g.ShowDev = s.derivative.show;
  g.DevColor = s.derivative.colour;
  g.DevWidth = r.i(s.derivative.width);
  g.ShowInt = s.integral.show;
  g.IntColor = s.integral.colour;
  g.IntFrom = r.f(s.integral.from);
  g.IntTo = r.f(s.integral.to);
  g.ShowMax = s.maxima.show;
  g.MaxColor = s.maxima.colour;
  g.MaxSize = r.i(s.maxima.size);
  // Symbol list positions are stored one higher: position 0 becomes 1, and -1 (nothing picked)
  // becomes 0.
  g.MaxSymbol = Reader::symbol(s.maxima.symbol);
  g.ShowMin = s.minima.show;
  g.MinColor = s.minima.colour;
  g.MinSize = r.i(s.minima.size);
  g.MinSymbol = Reader::symbol(s.minima.symbol);
  g.ShowGuai = s.inflections.show;
  g.GuaiColor = s.inflections.colour;
  g.GuaiSize = r.i(s.inflections.size);
  g.GuaiSymbol = Reader::symbol(s.inflections.symbol);
  g.ShowJO = s.parity.show;
  g.JOColor = s.parity.colour;
  g.JOWidth = r.i(s.parity.width);
  g.ShowRoot = s.roots.show;
  g.RootColor = s.roots.colour;
  g.RootSize = r.i(s.roots.size);
  g.RootSymbol = Reader::symbol(s.roots.symbol);
  g.ShowCurv = s.curvature.show;
  g.CurvColor = s.curvature.colour;
  g.CurvWidth = r.i(s.curvature.width);
  g.ShowLen = s.arcLength.show;
  g.LenFrom = r.f(s.arcLength.from);
  g.LenTo = r.f(s.arcLength.to);
  g.ShowQie = s.tangent.show;
  g.QieColor = s.tangent.colour;
  g.QieWidth = r.i(s.tangent.width);
  g.ShowNml = s.normal.show;
  g.NmlColor = s.normal.colour;
  g.NmlWidth = r.i(s.normal.width);
  // Every number read since `r` was made is covered by this single check; no conversion failure is
  // reported earlier.
  if (r.bad) return refuse(InvalidInputMessage());

  // The three position lists: at most 50 entries each, every entry a float.
  for (auto group : {Function2DPositionGroup::Curvature, Function2DPositionGroup::Tangent,
                     Function2DPositionGroup::Normal}) {
    // Each group is checked in curvature, tangent, normal order. A refusal in a later group leaves
    // earlier groups' `selected` already changed in the state.
    Function2DPositionList& list = s.positions(group);
    if (list.entries.size() > static_cast<size_t>(kMaxPositions))
      return refuse(NoticeMessage(texts::kAtMost50Positions));
    std::vector<float> values;
    for (const auto& entry : list.entries) {
      auto v = FieldSingle(entry);
      if (!v) return refuse(InvalidInputMessage());
      values.push_back(*v);
    }
    const auto count = static_cast<int32_t>(values.size());
    // The setters count from 1. Entries "0.5" and "2" give SetCurvX(1, 0.5) and SetCurvX(2, 2),
    // then CurvNum 2.
    for (int32_t k = 1; k <= count; ++k) {
      const float v = values[static_cast<size_t>(k - 1)];
      switch (group) {
        case Function2DPositionGroup::Curvature: g.SetCurvX(k, v); break;
        case Function2DPositionGroup::Tangent: g.SetQieX(k, v); break;
        case Function2DPositionGroup::Normal: g.SetNmlX(k, v); break;
      }
    }
    switch (group) {
      case Function2DPositionGroup::Curvature: g.CurvNum = count; break;
      case Function2DPositionGroup::Tangent: g.QieNum = count; break;
      case Function2DPositionGroup::Normal: g.NmlNum = count; break;
    }
    // The last entry becomes the selected one, or -1 when the list is empty.
    list.selected = count - 1;
  }

  // 7. Animation.
  if (s.animated) {
    out.playbackEnabled = true;
    // A fresh Reader keeps the t conversions apart from `r`, whose flag was already checked. This
    // reader's flag then speaks only for the two ends.
    Reader t;
    const float minT = t.f(s.minT);
    const float maxT = t.f(s.maxT);
    if (t.bad) return refuse(InvalidInputMessage());
    // Compared as stored: ends that differ only beyond a float's precision would give every
    // frame the same t.
    if (!(minT < maxT)) return refuse(NoticeMessage(texts::kMinTBelowMaxT));
    g.Animation = true;
    // Only the animated case changes the graph type and sets the t range; otherwise the type given
    // to Init stays.
    g.GraphType = GraphKind::Function2DAnim;
    g.MinT = minT;
    g.MaxT = maxT;
  }
  // The item reaches the outcome only here, so every refusal above returns without one.
  out.item = std::move(item);
  return out;
}

// The text is built from the stored form and coordinate type. Implicit gives "…=0", an inequality
// gives its own prefix and "…<0", parametric gives "x=, y=" on a plane and "a=, r=" otherwise, and
// the rest give "y=" or "r=". An explicit plane curve with Z "sin(x)" reads "二维曲线  y=sin(x)".
std::string Function2DEditLineText(const GraphItem& g) {
  const bool animated = g.GraphType == GraphKind::Function2DAnim;
  const std::string curve = animated ? "二维曲线动画  " : "二维曲线  ";
  switch (g.FunForm) {
    case FormKind::Implicit: return curve + g.ExpressZ + "=0";
    case FormKind::Parametric:
      if (g.CoordType == CoordKind::Plane) return curve + "x=" + g.ExpressY + ", y=" + g.ExpressZ;
      return curve + "a=" + g.ExpressY + ", r=" + g.ExpressZ;
    case FormKind::Inequality:
      return std::string(animated ? "二维不等式动画  " : "二维不等式  ") + g.ExpressZ + "<0";
    default: return curve + (g.CoordType == CoordKind::Plane ? "y=" : "r=") + g.ExpressZ;
  }
}

}  // namespace curvanta
