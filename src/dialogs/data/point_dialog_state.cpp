// The point and animated point dialogs: relabelling, presets and OK.
#include "dialogs/data/point_dialog_state.h"

#include "common/number_text.h"
#include "dialogs/common/dialog_texts.h"
#include "dialogs/common/field_values.h"

namespace curvanta {

namespace {

// The system colours the swatch starts with: window frames and menu text.
constexpr int32_t kWindowFrameColour = static_cast<int32_t>(0x80000006u);
constexpr int32_t kMenuTextColour = static_cast<int32_t>(0x80000007u);
constexpr int32_t kRed = 255;
constexpr int32_t kBlue = 0xFF0000;  // 0x00BBGGRR

const std::vector<std::string> kPlaneSystems = {"直角坐标系", "极坐标系"};
const std::vector<std::string> kSpaceSystems = {"直角坐标系", "柱面坐标系", "球面坐标系"};

bool PlaneDocument(int32_t graphMode) { return graphMode == 1 || graphMode == 2; }

}  // namespace

PointDialogState PointDialogLoad(bool animated) {
  PointDialogState s;
  s.animated = animated;
  s.caption = animated ? "点动画" : "点属性";
  s.name = animated ? "Untitled" : "";
  s.coordSystems = kPlaneSystems;
  s.xLabel = animated ? "X(t)" : "x";
  s.yLabel = animated ? "Y(t)" : "y";
  s.zLabel = animated ? "Z(t)" : "z";
  s.colour = animated ? kMenuTextColour : kWindowFrameColour;
  s.size = "2";
  return s;
}

void PointCoordChosen(PointDialogState& s, int index, int32_t graphMode) {
  s.coordIndex = index;
  const char* labels[3] = {nullptr, nullptr, nullptr};
  if (PlaneDocument(graphMode)) {
    if (index == 0) labels[0] = "x", labels[1] = "y";
    if (index == 1) labels[0] = "a", labels[1] = "r";
  } else {
    if (index == 0) labels[0] = "x", labels[1] = "y", labels[2] = "z";
    if (index == 1) labels[0] = "a", labels[1] = "r", labels[2] = "z";
    if (index == 2) labels[0] = "a", labels[1] = "b", labels[2] = "r";
  }
  std::string* fields[3] = {&s.xLabel, &s.yLabel, &s.zLabel};
  for (int i = 0; i < 3; ++i)
    if (labels[i]) *fields[i] = s.animated ? std::string(labels[i]) + "(t)" : labels[i];
}

PointDialogState PointPresetForCreate(bool animated, int32_t graphMode, int32_t animFrameCount) {
  PointDialogState s = PointDialogLoad(animated);
  // The third coordinate belongs to 3D documents (and to a 2.5D point, which does not use it);
  // the hollow choice to 2D documents.
  s.zShown = animated ? graphMode == 3 : graphMode != 1;
  s.hollowChoiceShown = graphMode == 1;
  if (graphMode != 1) s.colour = kRed;
  s.coordSystems = graphMode == 3 ? kSpaceSystems : kPlaneSystems;
  PointCoordChosen(s, 0, graphMode);
  if (animated) {
    s.tSegmentsEnabled = false;
    s.tSegments = std::to_string(animFrameCount);
  }
  return s;
}

PointDialogState PointFillForEdit(const GraphItem& g, int32_t graphMode, int32_t animFrameCount) {
  const bool animated = g.GraphType == GraphKind::PointAnim;
  PointDialogState s = PointDialogLoad(animated);
  const bool space = graphMode == 3;
  s.coordSystems = space ? kSpaceSystems : kPlaneSystems;
  const int index = g.CoordType - (space ? 3 : 1);
  PointCoordChosen(s, index >= 0 && index < static_cast<int>(s.coordSystems.size()) ? index : -1,
                   graphMode);
  s.name = g.NameS;
  s.x = space ? g.ExpressX : g.ExpressY;
  s.y = space ? g.ExpressY : g.ExpressZ;
  if (space) s.z = g.ExpressZ;
  s.zShown = space;
  // A 2.5D animated point is edited as a plane one, hollow-or-solid choice included.
  s.hollowChoiceShown = graphMode == 1 || (animated && graphMode == 2);
  s.hollow = g.PointHollow;
  s.colour = g.PointColor;
  s.size = FormatFieldSingle(g.PointSize);
  if (animated) {
    s.minT = FormatFieldSingle(g.MinT);
    s.maxT = FormatFieldSingle(g.MaxT);
    s.tSegments = std::to_string(animFrameCount);
    s.tSegmentsEnabled = false;
  }
  return s;
}

PointAcceptOutcome AcceptPointDialog(PointDialogState& s, int32_t graphMode,
                                     int32_t provisionalID) {
  PointAcceptOutcome out;
  auto refuse = [&](Message m) {
    out.refusal = std::move(m);
    return out;
  };
  const bool plane = PlaneDocument(graphMode);
  auto missing = [&] { return s.x.empty() || s.y.empty() || (!plane && s.z.empty()); };

  float minT = 0.0f, maxT = 0.0f;
  if (s.animated) {
    // Required fields on the typed texts, the frame count, then the filters.
    if (missing() || s.minT.empty() || s.maxT.empty())
      return refuse(NoticeMessage(texts::kFillAllFields));
    if (!(LeadingNumber(s.tSegments) > 0.0)) return refuse(NoticeMessage("段数 t 必须大于 0"));
    if (!FilterExpressionField(s.y) || (s.zShown && !FilterExpressionField(s.z)) ||
        !FilterExpressionField(s.x) || !FilterExpressionField(s.minT) ||
        !FilterNumberField(s.maxT) || !FilterNumberField(s.tSegments))
      return refuse(InvalidInputMessage());
    out.playbackEnabled = true;
  } else {
    // The y box takes an expression, the x and z boxes a number; required after the filters.
    if (!FilterExpressionField(s.y) || (s.zShown && !FilterNumberField(s.z)) ||
        !FilterNumberField(s.x))
      return refuse(InvalidInputMessage());
    if (missing()) return refuse(NoticeMessage(texts::kFillAllFields));
  }

  int32_t coordType = 0;
  if (s.coordIndex >= 0 && s.coordIndex < (plane ? 2 : 3))
    coordType = s.coordIndex + (plane ? 1 : 3);

  if (s.animated) {
    const auto lo = FieldSingle(s.minT), hi = FieldSingle(s.maxT);
    if (!lo || !hi) return refuse(InvalidInputMessage());
    minT = *lo;
    maxT = *hi;
    if (minT > maxT) return refuse(NoticeMessage(texts::kMinTBelowMaxT));
  }
  const auto size = FieldSingle(s.size);
  if (!size) return refuse(InvalidInputMessage());

  // The animated point takes three coordinates when its third row is shown; the point when
  // the document is 3D. Plane points keep theirs in the second and third expression.
  const bool three = s.animated ? s.zShown : graphMode == 3;
  const std::string ex = three ? s.x : "0";
  const std::string ey = three ? s.y : s.x;
  const std::string ez = three ? s.z : s.y;
  auto item = GraphItem::Init(provisionalID, s.name, s.animated ? GraphKind::PointAnim : GraphKind::Point,
                              coordType, ex, ey, ez, 1, 1, 0.0f, 1.0f, 0.0f, 0.0f, 4, kBlue, kBlue, 0,
                              1, 4, 2, 2, false, false, false, 0);
  if (s.animated) {
    item->MaxT = maxT;
    item->MinT = minT;
    item->Animation = true;
  }
  item->FunForm = FormKind::Parametric;
  item->PointHollow = s.hollow;
  item->PointColor = s.colour;
  item->PointSize = *size;
  out.item = std::move(item);
  return out;
}

}  // namespace curvanta
